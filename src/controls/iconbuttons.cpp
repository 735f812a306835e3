#include "iconbuttons.h"

#include "controls/appearance.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QPainter>

HighlightIconCanvas::HighlightIconCanvas(const char *pictureName, bool &flag, QWidget *parent)
    : CanvasControl(parent)
    , m_pictureName(pictureName)
    , m_flag(flag)
{
}

bool HighlightIconCanvas::MouseDown(int, int)
{
    m_flag = true;
    update();
    return true;
}

void HighlightIconCanvas::MouseDrag(int x, int y)
{
    const bool inside = isInside(x, y);
    if (inside != m_flag) {
        m_flag = inside;
        update();
    }
}

void HighlightIconCanvas::MouseEnter()
{
    m_flag = true;
    update();
}

void HighlightIconCanvas::MouseExit()
{
    m_flag = false;
    update();
}

void HighlightIconCanvas::Paint(QPainter &g)
{
    QColor c = Appearance::textColor(this);
    if (m_flag)
        c = Appearance::buttonHighlight(this);
    if (!isEnabled())
        c = Appearance::disabledTextColor(this);
    const QPixmap icon = pictureFor(g, m_pictureName);
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(icon, c), QPointF(0, 0));
}

fullTextCanvas::fullTextCanvas(QWidget *parent)
    : HighlightIconCanvas("fullscreenWin", isDown, parent)
{
}

void fullTextCanvas::MouseEnter()
{
    setToolTip(txt::Titbits::kZoomTxt(Titbits::interfaceLanguage()));
    HighlightIconCanvas::MouseEnter();
}

infoCanvas::infoCanvas(QWidget *parent)
    : HighlightIconCanvas("infoWin", mPressed, parent)
{
}

keyboardCanvas::keyboardCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

bool keyboardCanvas::MouseDown(int, int)
{
    isDown = true;
    update();
    return true;
}

void keyboardCanvas::MouseDrag(int x, int y)
{
    const bool inside = isInside(x, y);
    if (inside != isDown) {
        isDown = inside;
        update();
    }
}

void keyboardCanvas::Paint(QPainter &g)
{
    // The enabled state is not consulted: the frame alone shows a press.
    const QColor c = isDown ? QColor(0x808080) : Appearance::textColor(this);
    const ProjectPicture picture = ProjectPicture::named(QStringLiteral("keyboardWin"));
    drawPicture(g, picture, QPointF(0, 2));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    // Half a pixel in from the left edge keeps the one-pixel frame sharp.
    g.drawRoundedRect(QRectF(0.5, 2.5, picture.width() - 3 - 1, picture.height() - 1), 2.5, 2.5);
}

LinkPictureCanvas::LinkPictureCanvas(const char *pictureName, QPointF pictureAt, QWidget *parent)
    : CanvasControl(parent)
    , m_pictureName(pictureName)
    , m_pictureAt(pictureAt)
{
}

bool LinkPictureCanvas::MouseDown(int, int)
{
    mPressed = true;
    update();
    return true;
}

void LinkPictureCanvas::MouseDrag(int x, int y)
{
    const bool inside = isInside(x, y);
    if (inside != mPressed) {
        mPressed = inside;
        update();
    }
}

void LinkPictureCanvas::MouseEnter()
{
    mEntered = true;
    update();
}

void LinkPictureCanvas::MouseExit()
{
    mEntered = false;
    update();
}

void LinkPictureCanvas::Paint(QPainter &g)
{
    drawPicture(g, ProjectPicture::named(QLatin1String(m_pictureName)), m_pictureAt);
}

appsCanvas::appsCanvas(QWidget *parent)
    : LinkPictureCanvas("appsWin", QPointF(0, -2), parent)
{
}

bookCanvas::bookCanvas(QWidget *parent)
    : LinkPictureCanvas("bookWin", QPointF(-2, -2), parent)
{
}
