/*
 * Chooses the font family for Bangla and measures how tall a wrapped text stands in a given font.
 */
#include "families.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace Titbits {

QString banglaFamily()
{
    return banglaFontName.isEmpty() ? QStringLiteral("Noto Sans Bengali") : banglaFontName;
}

int ReturnHeight(const QString &text, const QString &fontName, int size, int width)
{
    QFont font = QGuiApplication::font();
    if (fontName == QLatin1String("SmallSystem"))
        font.setPointSize(size == 0 ? 11 : size);
    else if (fontName == QLatin1String("System"))
        font.setPointSize(size == 0 ? 13 : size);
    else {
        font.setFamily(fontName);
        font.setPointSize(size == 0 ? 13 : size);
    }
    const QFontMetrics metrics(font);
    // A width of 500 wraps at 410, and one of 90 or less at a single pixel rather than at a
    // negative width. The height of 1 << 20 leaves the text room to grow downwards.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(1, width - 90), 1 << 20),
                                              Qt::TextWordWrap, text);
    return bounds.height() + metrics.ascent();
}

} // namespace Titbits
