#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ScriptureStore;

namespace WordSearch {

class BookSpans;

// Whether a page lists its hits in the Hebrew order of the books: when the
// preferences choose that order and the book list's first chosen row lies
// above the New Testament's (all books, the Old Testament, or no row at all).
// A single book, or the New Testament, keeps the order of the scan.
bool listsInBookOrder(int firstSelectedRow, bool sortByBookOrder);

// The sort key of a hit in that order: the position of its book in
// bookSortDict (Bangla tag -> position, in decimal), compared as a number.
// Hits outside every book, or of a book the dictionary lacks, come last.
int bookOrderKey(int verseIndex, const BookSpans &spans, const QHash<QString, QString> &bookSortDict);

// One row of a result list.
struct HitRow
{
    int verseIndex = -1;
    QString text;               // the verse's reference, with the list's book names
    bool italic = false;        // a verse of the Greek Bible alone, or of the Greek additions to Daniel
    std::optional<int> sortKey; // its book's place in the Hebrew order, when the list follows it

    friend bool operator==(const HitRow &, const HitRow &) = default;
};

// The verses of a search's hits in the order a result list shows them: with
// bookSortDict in the Hebrew order of the books, each book's verses kept in
// their order; without it in the order of the hits. Hits outside the Bible are
// left out.
QList<int> listedVerses(const ScriptureStore &store, QList<int> hits, const BookSpans &spans,
                        const QHash<QString, QString> *bookSortDict);

// The row of one listed verse, named with bookNames (the 73 names of the
// interface language, in Bible order); its sort key only with bookSortDict.
HitRow hitRow(const ScriptureStore &store, int verseIndex, const BookSpans &spans, const QStringList &bookNames,
              const QHash<QString, QString> *bookSortDict);

// The rows of a search's hits, named with bookNames (the 73 names of the
// interface language, in Bible order). With bookSortDict the rows follow the
// Hebrew order of the books, each book's verses kept in their order, and carry
// their sort key; without it they stay in the order of the hits. A hit outside
// the Bible gives no row.
QList<HitRow> hitRows(const ScriptureStore &store, QList<int> hits, const BookSpans &spans, const QStringList &bookNames,
                      const QHash<QString, QString> *bookSortDict);

} // namespace WordSearch
