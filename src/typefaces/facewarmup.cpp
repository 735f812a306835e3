#include "facewarmup.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

namespace FaceWarmUp {

namespace {

QString range(char16_t first, char16_t last, const QString &base = {})
{
    QString text;
    for (char16_t c = first; c <= last; ++c) {
        // A code point no script has would only send the lookup through
        // every face of the system.
        if (QChar(c).category() != QChar::Other_NotAssigned)
            text += base + QChar(c);
    }
    return text;
}

void warmOne(QWidget *pane, const Sample &sample)
{
    // Laid out on the pane the face is resolved at the pane's resolution, as
    // the pane's own text will be.
    QTextLayout layout(sample.text, sample.font, pane);
    // An empty line and a block's height take the face of no script, which
    // is a face of its own to the cache.
    QFontMetricsF(sample.font, pane).lineSpacing();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1000);
    layout.endLayout();
    const qreal ratio = pane->devicePixelRatioF();
    const QSizeF size = layout.boundingRect().size() * ratio;
    QImage image(std::max(1, int(size.width()) + 1), std::max(1, int(size.height()) + 1),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layout.draw(&painter, QPointF());
}

void warmFrom(const QPointer<QWidget> &pane, const QList<Sample> &samples, qsizetype next)
{
    if (!pane || next >= samples.size())
        return;
    warmOne(pane, samples.at(next));
    QTimer::singleShot(0, pane, [pane, samples, next] { warmFrom(pane, samples, next + 1); });
}

} // namespace

QString banglaLetters()
{
    // Vowel signs and the virama on a consonant, as they stand in words; the
    // conjuncts and the reph and ya-phala forms take glyphs of their own.
    return range(u'\u0985', u'\u09B9') + QLatin1Char(' ') + range(u'\u09BC', u'\u09CD', QStringLiteral("\u0995"))
        + QStringLiteral(" \u0995\u0981 \u0995\u0982 \u0995\u0983 \u09CE \u09DC\u09DD\u09DF ")
        + range(u'\u09E6', u'\u09EF')
        + QStringLiteral(" \u0995\u09CD\u09B7 \u09A4\u09CD\u09B0 \u09A8\u09CD\u09A4 \u09B8\u09CD\u09A4 "
                         "\u09A8\u09CD\u09A6 \u09AA\u09CD\u09B0 \u09B6\u09CD\u09B0 \u099C\u09CD\u099E "
                         "\u09A6\u09CD\u09AF \u09B0\u09CD\u09AE \u0997\u09CD\u09B0 \u09AC\u09CD\u09AF "
                         "\u0964 \u0965");
}

QString hebrewLetters()
{
    return range(u'\u05D0', u'\u05EA') + QLatin1Char(' ') + range(u'\u05B0', u'\u05BD', QStringLiteral("\u05D1"))
        + QStringLiteral(" \u05D1\u05BF \u05E9\u05C1 \u05E9\u05C2 \u05D1\u05C7 \u05BE \u05C0 \u05C3 \u200F");
}

QString latinLetters()
{
    return range(u'A', u'Z') + range(u'a', u'z') + range(u'0', u'9')
        + QStringLiteral(" []().,;:!?'\"-\u2013\u2014\u2018\u2019\u201C\u201D \u2066\u2069");
}

QString greekLetters()
{
    return range(u'\u0391', u'\u03A9') + range(u'\u03B1', u'\u03C9');
}

void warm(QWidget *pane, const QList<Sample> &samples)
{
    QTimer::singleShot(0, pane, [pane = QPointer<QWidget>(pane), samples] { warmFrom(pane, samples, 0); });
}

} // namespace FaceWarmUp
