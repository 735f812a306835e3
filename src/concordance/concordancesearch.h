#pragma once

#include "search/bookranges.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScriptureStore;

namespace Concordance {

// A word of the concordance made ready for the scan. A word that holds the
// non-breaking hyphen is looked for in the verse text as written, any other in
// the search form of the verses; the filter is already in `text`.
struct SearchWord
{
    QString text;      // what a verse must contain
    QString header;    // the word as its block is headed: its search form, trimmed
    bool stored = false;
    int filter = 0;    // WordSearch::WordFilter
    // The "তে" form of a stored-text word that ends in khanda ta (filters 0
    // and 1): such a word is found in that form too. Empty for any other word.
    QString variant;
};

SearchWord prepareWord(QStringView row, int filter);

// The form an excerpt centres on besides the word itself: the "তে" form of a
// word as listed that ends in khanda ta, unless whole words are asked for.
QString excerptVariant(QStringView row, int filter);

// Whether one verse holds the word. An empty word is in no verse: a row of
// punctuation alone would otherwise stand for every verse of the Bible.
bool verseHolds(const ScriptureStore &store, const SearchWord &word, int verseIndex);

// Every verse of the ranges that holds the word, range by range in the given
// order, ascending within a range, each verse once. Ranges are clamped to the
// Bible.
QList<int> findOccurrences(const ScriptureStore &store, const SearchWord &word,
                           const QList<WordSearch::VerseRange> &ranges);

// The word list as a run uses it: sorted, ignoring letter case; of equal
// words the first kept; rows empty or of blanks alone left out.
QStringList tidyWordList(const QStringList &rows);

} // namespace Concordance
