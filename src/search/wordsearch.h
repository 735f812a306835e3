#pragma once

#include "bookranges.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ScriptureStore;

namespace WordSearch {

// The rows of the word filter: how a word must stand in a verse.
enum WordFilter { PartOfWord = 0, WordStart = 1, WholeWord = 2 };

struct Query
{
    QStringList words;        // the entries of the word list, as listed
    int filter = PartOfWord;  // a WordFilter
    bool allWords = false;    // every entry must occur, not just one
};

// One entry made ready for the scan. A plain word is looked for in the search
// form of the verses, a phrase (an entry that holds a blank or punctuation)
// in the verse text as written. blankBefore and blankAfter ask for a blank, or
// the edge of the text, on that side of an occurrence.
struct SearchItem
{
    QString text;
    QString variant; // the form ending in "তে" of an entry ending in khanda ta, or empty
    bool phrase = false;
    bool blankBefore = false;
    bool blankAfter = false;
};

// The entries sorted, without repeats and without entries that hold nothing
// but blanks (those would match every verse), classified and given the filter.
QList<SearchItem> prepareItems(const QStringList &words, int filter);

// Whether an item, or its variant, occurs in a text of its kind.
bool occursIn(const SearchItem &item, QStringView text);

// The verseIndex of every verse that answers the query, range by range, each
// range ascending. Ranges are clamped to the Bible. Reads the store's search
// form and verse text; the store is not changed.
QList<int> findVerses(const ScriptureStore &store, const Query &query, const QList<VerseRange> &ranges);

// Orders hits by the position of their book in bookSortDict (Bangla tag ->
// position in the Hebrew-canon order, in decimal), keeping the verses of one
// book in their order. The book of a hit is the one its verseIndex lies in;
// hits of a book the dictionary does not know go last, in their order.
void sortByBookOrder(QList<int> &hits, const BookSpans &spans, const QHash<QString, QString> &bookSortDict);

} // namespace WordSearch
