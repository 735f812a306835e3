/*
 * Paints small picture buttons and supplies their accessible texts in the interface language. The
 * constructors hand CanvasButton flags for what the owner hears, and the shared bases keep a
 * picture name that is looked up again at each paint. HighlightIconCanvas uses its picture as a
 * template tinted by state, LinkPictureCanvas draws its picture unchanged, and keyboardCanvas puts
 * a state-coloured frame over an unchanged picture. The names are stored as bare pointers, so they
 * must outlive the button, as the string literals passed here do.
 */
#include "iconbuttons.h"

#include "controls/appearance.h"
#include "controls/canvascontrol.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QPainter>

using namespace CanvasPaint;

HighlightIconCanvas::HighlightIconCanvas(const char *pictureName, int ownerHears, QWidget *parent)
    : CanvasButton(ownerHears, parent)
    , m_pictureName(pictureName)
{
}

void HighlightIconCanvas::Paint(QPainter &g)
{
    QColor c = Appearance::textColor(this);
    if (isLit())
        c = Appearance::buttonHighlight(this);
    // Tested last, so a disabled button takes the disabled colour even while it is lit.
    if (!isEnabled())
        c = Appearance::disabledTextColor(this);
    const QPixmap icon = pictureFor(g, m_pictureName);
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(icon, c), QPointF(0, 0));
}

fullTextCanvas::fullTextCanvas(QWidget *parent)
    : HighlightIconCanvas("fullscreenWin", OwnerHearsReleaseInside, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QString fullTextCanvas::accessibleText() const
{
    return txt::Titbits::kZoomTxt(Titbits::interfaceLanguage());
}

infoCanvas::infoCanvas(QWidget *parent)
    : HighlightIconCanvas("infoWin", OwnerHearsRelease, parent)
{
}

QString infoCanvas::accessibleText() const
{
    return txt::Titbits::kHelp(Titbits::interfaceLanguage());
}

keyboardCanvas::keyboardCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsRelease | OwnerHearsHover, parent)
{
}

void keyboardCanvas::Paint(QPainter &g)
{
    // The enabled state is not consulted: the frame alone shows a press.
    const QColor c = isDown() ? QColor(0x808080) : Appearance::textColor(this);
    // The frame below is measured from this picture, not from the widget. It covers the picture's
    // full height but stops three pixels short of its width: a picture 30 wide gets a path from
    // 0.5 to 26.5, whose stroke covers 0 to 27.
    const ProjectPicture picture = ProjectPicture::named(QStringLiteral("keyboardWin"));
    drawPicture(g, picture, QPointF(0, 2));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    // Half a pixel in from the left edge keeps the one-pixel frame sharp.
    g.drawRoundedRect(QRectF(0.5, 2.5, picture.width() - 3 - 1, picture.height() - 1), 2.5, 2.5);
}

QString keyboardCanvas::accessibleText() const
{
    return Localization::plainCaption(txt::Titbits::kAlphaShow(Titbits::interfaceLanguage()));
}

LinkPictureCanvas::LinkPictureCanvas(const char *pictureName, QPointF pictureAt, QWidget *parent)
    : CanvasButton(OwnerHearsRelease, parent)
    , m_pictureName(pictureName)
    , m_pictureAt(pictureAt)
{
}

void LinkPictureCanvas::Paint(QPainter &g)
{
    drawPicture(g, ProjectPicture::named(QLatin1String(m_pictureName)), m_pictureAt);
}

// At y -2 the picture's top two rows lie above the button's own origin.
appsCanvas::appsCanvas(QWidget *parent)
    : LinkPictureCanvas("appsWin", QPointF(0, -2), parent)
{
}

QString appsCanvas::accessibleText() const
{
    return txt::Controls::kApps(Titbits::interfaceLanguage());
}

bookCanvas::bookCanvas(QWidget *parent)
    : LinkPictureCanvas("bookWin", QPointF(-2, -2), parent)
{
}

QString bookCanvas::accessibleText() const
{
    return txt::Controls::kBook(Titbits::interfaceLanguage());
}
