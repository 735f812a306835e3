/*
 * Shortens a reference group to a one-line menu caption.
 */
#include "grouplabel.h"

#include <QStringList>

namespace References {

QString groupLabel(const QString &group)
{
    QStringList parts = group.split(QLatin1Char(';'));
    for (QString &part : parts) {
        part.replace(QStringLiteral(", "), QStringLiteral(","));
        const qsizetype comma = part.indexOf(QLatin1Char(','));
        // Only the first comma, after the book, becomes a space; later ones keep separating
        // chapter and verses.
        if (comma >= 0)
            part[comma] = QLatin1Char(' ');
    }
    QString label = parts.join(QStringLiteral("; "));
    if (label.size() > 27)
        label = label.left(22).trimmed() + QChar(0x2026);
    return label.trimmed();
}

} // namespace References
