#include "wordcolouring.h"

#include "scripture/store/searchform.h"
#include "substringscan.h"
#include "wordsearch.h"

namespace WordSearch {

namespace {

// Appends the occurrences of needle in text that stand as the item asks, one
// after the other without overlapping; offset maps a place in text to one in
// the line. An occurrence followed by ending takes it into its span.
void appendOccurrences(QList<ColourSpan> &spans, QStringView text, qsizetype offset, QStringView needle,
                       const SearchItem &item, int colour, QStringView ending = {})
{
    const qsizetype m = needle.size();
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype at = -1;
        Scan::findIf(text.sliced(from), needle, [&](qsizetype place) {
            const qsizetype p = from + place;
            if ((item.blankBefore && p > 0 && text[p - 1] != QLatin1Char(' '))
                || (item.blankAfter && p + m < text.size() && text[p + m] != QLatin1Char(' ')))
                return false;
            at = p;
            return true;
        });
        if (at < 0)
            return;
        const qsizetype length = !ending.isEmpty() && text.sliced(at + m).startsWith(ending) ? m + ending.size() : m;
        spans.append({at - offset, length, colour});
        from = at + length;
    }
}

} // namespace

QList<ColourSpan> colourSpans(QStringView line, const QStringList &words, int filter)
{
    QList<ColourSpan> spans;
    // The search form has one blank more at the front and otherwise the same
    // characters in the same places.
    const QString searchForm = SetSearchSubArray(line);
    for (int row = 0; row < words.size(); ++row) {
        const QList<SearchItem> prepared = prepareItems({words.at(row)}, filter);
        if (prepared.isEmpty())
            continue;
        const SearchItem &item = prepared.constFirst();
        const QStringView text = item.phrase ? line : QStringView(searchForm);
        const qsizetype offset = item.phrase ? 0 : 1;
        // A plain word written with khanda ta is searched for with ta, which
        // also finds its "তে" form: that form is coloured whole.
        const bool khandaTa = !item.phrase && composeNukta(words.at(row)).trimmed().endsWith(QChar(0x09CE));
        appendOccurrences(spans, text, offset, item.text, item, row,
                          khandaTa ? QStringView(u"\u09C7") : QStringView());
        if (!item.variant.isEmpty())
            appendOccurrences(spans, text, offset, item.variant, item, row);
    }
    return spans;
}

} // namespace WordSearch
