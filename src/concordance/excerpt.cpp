#include "excerpt.h"

#include <QStringList>

namespace Concordance {

namespace {

qsizetype centreOf(const QStringList &words, const QString &needle)
{
    const QString trimmed = needle.trimmed();
    if (trimmed.isEmpty())
        return -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i).contains(trimmed, Qt::CaseSensitive))
            return i;
    }
    return -1;
}

} // namespace

QString ReturnShortened(const QString &verseText, const QString &word, const QString &variant, int before, int after)
{
    // Split at single blanks: a double blank inside the verse is an empty
    // word, which counts towards the context like any other.
    const QStringList words = verseText.trimmed().split(QLatin1Char(' '));
    qsizetype centre = centreOf(words, word);
    if (centre < 0)
        centre = centreOf(words, variant);
    if (centre < 0)
        return verseText;
    const qsizetype last = words.size() - 1;
    const qsizetype from = centre <= before ? 0 : centre - before;
    const qsizetype to = centre + after < last ? centre + after : last;
    QStringList kept = words.mid(from, to - from + 1);
    if (from > 0)
        kept.first().prepend(QChar(0x2026));
    if (to < last)
        kept.last().append(QChar(0x2026));
    return QLatin1Char(' ') + kept.join(QLatin1Char(' '));
}

} // namespace Concordance
