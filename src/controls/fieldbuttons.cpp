#include "fieldbuttons.h"

#include "controls/appearance.h"
#include "controls/orvelcocoa.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "typefaces/families.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

using namespace CanvasPaint;

namespace {

// The magnifier shows in the grey of a field's placeholder text on the light
// field and in white on the dark one, where a grey one would all but vanish.
QColor findIconColor(const QWidget *control)
{
    return Appearance::lightDark(control, QColor(0x5E5E5E), QColor(0xFFFFFF));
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

// The letters keep this much room from the outer edge of the key's frame.
constexpr qreal labelMargin = 2.5;
// Below this size the letters would no longer read; none comes near it.
constexpr int smallestLabelSize = 8;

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
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(pictureFor(g, "findWin"), findIconColor(this)), QPointF(5, 4));
}

closeCanvas::closeCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsNothing, parent)
{
    connect(this, &QAbstractButton::clicked, this, &closeCanvas::clearField);
}

void closeCanvas::Paint(QPainter &g)
{
    if (!showX) {
        drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(pictureFor(g, "findWin"), findIconColor(this)), QPointF(0, 0));
        return;
    }
    const QColor c = Appearance::isDark(this) ? QColor(isDown() ? 0xAAAAAA : 0xFFFFFF)
                                              : QColor(isDown() ? 0x808080 : 0x000000);
    drawPixmap(g, OrvelCocoa::NSIconTemplateSetColor(pictureFor(g, "closeWin"), c), QPointF(0, 0));
}

void closeCanvas::clearField()
{
    // A button not yet tied to its field has nothing to clear.
    if (mTextField)
        mTextField->setText(QString());
}

QString closeCanvas::accessibleText() const
{
    return txt::Controls::kClearField(Titbits::interfaceLanguage());
}

addCanvas::addCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsRelease, parent)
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

QString addCanvas::accessibleText() const
{
    const QString lang = Titbits::interfaceLanguage();
    return isPlus ? txt::Controls::kAdd(lang) : txt::Controls::kRemove(lang);
}

pictCanvas::pictCanvas(QWidget *parent)
    : CanvasButton(OwnerHearsRelease, parent)
{
}

QRectF pictCanvas::faceRect() const
{
    return QRectF(QPointF(0, 2.5), QSizeF(pictPict.size()));
}

bool pictCanvas::keyLabel(KeyLabel &label) const
{
    AlphabetLabel design;
    if (!alphabetLabel(pDictLanguage, design))
        return false;
    label.text = design.text;
    label.font = font();
    if (!design.family.isEmpty())
        label.font.setFamily(design.family);
    label.font.setBold(false);
    label.font.setStyleStrategy(QFont::PreferAntialias);
    // The design sizes suit the program's own fonts; another family can write
    // the same letters wider or taller, so the size comes down until the ink
    // stays clear of the frame.
    const QRectF room = faceRect().adjusted(labelMargin, labelMargin, -labelMargin, -labelMargin);
    for (int size = design.size;; --size) {
        label.font.setPixelSize(size);
        const QFontMetricsF metrics(label.font);
        label.origin = QPointF((width() - metrics.horizontalAdvance(label.text)) / 2 + design.xShift, design.baseline);
        if (size == smallestLabelSize || room.contains(metrics.tightBoundingRect(label.text).translated(label.origin)))
            return true;
    }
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
    if (isDown())
        p = OrvelCocoa::NSIconTemplateSetColor(p, QColor(0x808080));
    drawPixmap(g, p, faceRect().topLeft());

    const QColor c = isDown() ? QColor(0x808080) : (dark ? QColor(0xD5D5D5) : QColor(0x212121));
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(c, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(0.5, 2.5, pictPict.width() - 1, pictPict.height() - 1), 2.5, 2.5);

    KeyLabel label;
    if (!keyLabel(label))
        return;
    g.setFont(label.font);
    g.drawText(label.origin, label.text);
}

QString pictCanvas::accessibleText() const
{
    const QString lang = Titbits::interfaceLanguage();
    switch (pDictLanguage) {
    case Latin: return txt::Titbits::kInserterLatin(lang);
    case Greek: return txt::Titbits::kInserterGreek(lang);
    case Hebrew: return txt::Titbits::kInserterHebrew(lang);
    case Syriac: return txt::Titbits::kInserterSyriac(lang);
    default: return txt::Titbits::kInserter(lang);
    }
}
