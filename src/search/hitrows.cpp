#include "hitrows.h"

#include "bookranges.h"
#include "wordentry.h"
#include "wordsearch.h"

#include "scripture/references/references.h"
#include "scripture/store/scripturestore.h"

#include <limits>

namespace WordSearch {

bool listsInBookOrder(int firstSelectedRow, bool sortByBookOrder)
{
    return sortByBookOrder && firstSelectedRow < NewTestamentRow;
}

int bookOrderKey(int verseIndex, const BookSpans &spans, const QHash<QString, QString> &bookSortDict)
{
    constexpr int last = std::numeric_limits<int>::max();
    const int book = spans.bookOf(verseIndex);
    if (book < 0)
        return last;
    bool ok = false;
    const int position = bookSortDict.value(spans.tagOf(book)).toInt(&ok);
    return ok ? position : last;
}

QList<HitRow> hitRows(const ScriptureStore &store, QList<int> hits, const BookSpans &spans, const QStringList &bookNames,
                      const QHash<QString, QString> *bookSortDict)
{
    if (bookSortDict)
        sortByBookOrder(hits, spans, *bookSortDict);
    QList<HitRow> rows;
    rows.reserve(hits.size());
    for (int v : std::as_const(hits)) {
        if (v < 0 || v >= store.arrayPair.size())
            continue;
        const QString &key = store.arrayPair.at(v).Left;
        HitRow row;
        row.verseIndex = v;
        row.text = References::beautify(key, bookNames);
        row.italic = isGreekOnlyKey(key) || isDanielAddition(key);
        if (bookSortDict)
            row.sortKey = bookOrderKey(v, spans, *bookSortDict);
        rows.append(row);
    }
    return rows;
}

} // namespace WordSearch
