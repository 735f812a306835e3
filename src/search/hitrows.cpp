/*
 * Turns the verse indexes a search found into the rows of a result list. hitRows has listedVerses
 * order and filter the hits, then hitRow builds a row from each verse's key in the store. A null
 * bookSortDict turns off both the sorting and the sort keys, so both steps must get the same
 * pointer.
 */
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
    // A book the dictionary lacks gives an empty string, which fails to convert and so takes the
    // greatest int as its key.
    const int position = bookSortDict.value(spans.tagOf(book)).toInt(&ok);
    return ok ? position : last;
}

QList<int> listedVerses(const ScriptureStore &store, QList<int> hits, const BookSpans &spans,
                        const QHash<QString, QString> *bookSortDict)
{
    if (bookSortDict)
        sortByBookOrder(hits, spans, *bookSortDict);
    const qsizetype verses = store.arrayPair.size();
    // The bound is the store's own size, because hitRow reads the store with at(), which requires
    // an index in range.
    hits.removeIf([verses](int v) { return v < 0 || v >= verses; });
    return hits;
}

HitRow hitRow(const ScriptureStore &store, int verseIndex, const BookSpans &spans, const QStringList &bookNames,
              const QHash<QString, QString> *bookSortDict)
{
    const QString &key = store.arrayPair.at(verseIndex).Left;
    HitRow row;
    row.verseIndex = verseIndex;
    row.text = References::beautify(key, bookNames);
    row.italic = isGreekOnlyKey(key) || isDanielAddition(key);
    if (bookSortDict)
        row.sortKey = bookOrderKey(verseIndex, spans, *bookSortDict);
    return row;
}

QList<HitRow> hitRows(const ScriptureStore &store, QList<int> hits, const BookSpans &spans, const QStringList &bookNames,
                      const QHash<QString, QString> *bookSortDict)
{
    const QList<int> verses = listedVerses(store, std::move(hits), spans, bookSortDict);
    QList<HitRow> rows;
    rows.reserve(verses.size());
    for (int v : verses)
        rows.append(hitRow(store, v, spans, bookNames, bookSortDict));
    return rows;
}

} // namespace WordSearch
