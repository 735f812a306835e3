/*
 * Turns a hit into the text of its row: the verse's key is split at its commas into book, chapter
 * and verse, and an index outside the store gives an empty string.
 */
#include "resultline.h"

#include "bookranges.h"

#include "scripture/references/references.h"
#include "scripture/store/scripturestore.h"

namespace WordSearch {

QString resultLine(const ScriptureStore &store, int verseIndex, const BookSpans &spans, const QStringList &shortTags)
{
    if (verseIndex < 0 || verseIndex >= store.arrayPair.size())
        return QString();
    const Pair &verse = store.arrayPair.at(verseIndex);
    const QStringList fields = verse.Left.split(QLatin1Char(','));
    // A book number with no entry in shortTags falls back to the book tag in the verse's own key.
    QString tag = shortTags.value(spans.bookOf(verseIndex), fields.value(0));
    // Hosea's Bangla tag is the whole name; the line shows its short form.
    if (tag == QStringLiteral("হোশেয়া"))
        tag = QStringLiteral("হো");
    QString line = QLatin1Char('[') + tag + QLatin1Char(' ')
        + References::beautifyVal(fields.value(1), fields.value(2)) + QStringLiteral("] ") + verse.Right.trimmed();
    return line.replace(QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace WordSearch
