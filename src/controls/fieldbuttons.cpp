#include "fieldbuttons.h"

#include "controls/appearance.h"
#include "controls/orvelcocoa.h"
#include "typefaces/families.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>

namespace {

// The press protocol of the three field buttons: the flag follows the pointer
// while a press is dragged.
void followDrag(CanvasControl *control, bool &isDown, int x, int y)
{
    const bool inside = control->isInside(x, y);
    if (inside != isDown) {
        isDown = inside;
        control->update();
    }
}

// A family of the program's own fonts, when it is available to this run;
// otherwise the system's fallback for the script draws the letters.
QString familyIfInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family) ? family : QString();
}

struct AlphabetLabel
{
    QString text;
    QString family;
    int size;
    qreal xShift;
    qreal baseline;
};

bool alphabetLabel(int language, AlphabetLabel &label)
{
    const QString bangla = Titbits::banglaFamily();
    switch (language) {
    case pictCanvas::Bangla:
        label = {QStringLiteral("\u0985-\u09B9"), bangla, 20, 0, 24};
        return true;
    case pictCanvas::Latin:
        label = {QStringLiteral("A-Z"), bangla, 16, 0, 23.5};
        return true;
    case pictCanvas::Greek:
        label = {QStringLiteral("\u03B1-\u03C9"), QStringLiteral("Times New Roman"), 17, 0.5, 22.5};
        return true;
    case pictCanvas::Hebrew:
        label = {QStringLiteral("\u05D0-\uFB28"), Titbits::hebrewFontName.isEmpty() ? familyIfInstalled(QStringLiteral("Noto Sans Hebrew")) : Titbits::hebrewFontName, 16, 1, 23};
        return true;
    case pictCanvas::Syriac:
        label = {QStringLiteral("\u0710-\u072C"), Titbits::syriacFontName.isEmpty() ? familyIfInstalled(QStringLiteral("Noto Sans Syriac Estrangela"))
                                                                  : Titbits::syriacFontName,
                 14, 0, 23};
        return true;
    default:
        return false;
    }
}

} // namespace

roundCanvas::roundCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

void roundCanvas::Paint(QPainter &g)
{
    const bool dark = Appearance::isDark(this);
    const int W = width(), H = height();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(dark ? QColor(0x4C4C4C) : Appearance::darkTingeColor(this), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 4, 4);
    g.setPen(Qt::NoPen);
    g.setBrush(dark ? QColor(0x4C4C4C) : QColor(0xFFFFFF));
    g.drawRoundedRect(QRectF(1, 1, W - 2, H - 2), 4, 4);
    QPixmap find = pictureFor(g, "findWin");
    if (dark)
        find = OrvelCocoa::NSIconTemplateSetColor(find, QColor(0xFFFFFF));
    drawPixmap(g, find, QPointF(5, 4));
}

closeCanvas::closeCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

bool closeCanvas::MouseDown(int, int)
{
    isDown = true;
    update();
    return true;
}

void closeCanvas::Paint(QPainter &g)
{
    if (!showX) {
        drawPixmap(g, pictureFor(g, "findWin"), QPointF(0, 0));
        return;
    }
    const QColor c = Appearance::isDark(this) ? QColor(isDown ? 0xAAAAAA : 0xFFFFFF)
                                              : QColor(isDown ? 0x808080 : 0x000000);
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(pictureFor(g, "closeWin"), c), QPointF(0, 0));
}

void closeCanvas::MouseUp(int x, int y)
{
    isDown = false;
    update();
    // A button not yet tied to its field has nothing to clear.
    if (isInside(x, y) && mTextField)
        mTextField->setText(QString());
}

void closeCanvas::MouseDrag(int x, int y)
{
    followDrag(this, isDown, x, y);
}

addCanvas::addCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

void addCanvas::Paint(QPainter &g)
{
    const QColor c = isEnabled() ? Appearance::textColor(this) : Appearance::disabledTextColor(this);
    const qreal W = width(), H = height();
    g.fillRect(QRectF(0, H / 2 - 0.5, W, 1), c);
    if (isPlus)
        g.fillRect(QRectF(W / 2 - 0.5, 0, 1, H), c);
}

bool addCanvas::MouseDown(int, int)
{
    isDown = true;
    update();
    return true;
}

void addCanvas::MouseDrag(int x, int y)
{
    followDrag(this, isDown, x, y);
}

pictCanvas::pictCanvas(QWidget *parent)
    : CanvasControl(parent)
{
}

void pictCanvas::Paint(QPainter &g)
{
    // The owner gives the key face before the button is shown; until then
    // there is nothing to draw.
    if (pictPict.isNull())
        return;
    const bool dark = Appearance::isDark(this);
    QPixmap p = pictureFor(g, pictPict);
    if (dark)
        p = OrvelCocoa::NSIconTemplateSetColor(p, QColor(0xD5D5D5));
    if (isDown)
        p = OrvelCocoa::NSIconTemplateSetColor(p, QColor(0x808080));
    drawPixmap(g, p, QPointF(0, 2.5));

    const QColor c = isDown ? QColor(0x808080) : (dark ? QColor(0xD5D5D5) : QColor(0x212121));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0.5, 2.5, pictPict.width() - 1, pictPict.height() - 1), 2.5, 2.5);

    AlphabetLabel label;
    if (!alphabetLabel(pDictLanguage, label))
        return;
    QFont font = this->font();
    if (!label.family.isEmpty())
        font.setFamily(label.family);
    font.setPixelSize(label.size);
    font.setBold(false);
    font.setStyleStrategy(QFont::PreferAntialias);
    g.setFont(font);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(label.text);
    g.drawText(QPointF((width() - textWidth) / 2 + label.xShift, label.baseline), label.text);
}

bool pictCanvas::MouseDown(int, int)
{
    isDown = true;
    update();
    return true;
}

void pictCanvas::MouseDrag(int x, int y)
{
    followDrag(this, isDown, x, y);
}
