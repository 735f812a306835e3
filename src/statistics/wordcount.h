#pragma once

#include <QString>
#include <QStringView>

class ScriptureStore;
namespace WordSearch {
struct VerseRange;
}

namespace Statistics {

// How a counted word must stand: anywhere, at the start of a word, or as a
// whole word. The numbers are the rows of the window's match menu.
enum class MatchMode { Contains = 0, StartsWith = 1, WholeWord = 2 };

// The form in which a word is counted: nukta letters composed, khanda ta as ta,
// blanks and marks trimmed; empty when nothing of a word remains.
QString countedForm(QStringView word);

// The occurrences of word (already in countedForm) in one text in search form,
// none overlapping another. A word starts after a blank and ends before one;
// the search form has a blank at each end, so the first and the last word of a
// verse count like the others, and "w w" holds two whole words.
qint64 countIn(QStringView searchForm, QStringView word, MatchMode mode);

// The occurrences in the verses of range, counted verse by verse in their
// search forms: a count over the Bible is the sum of the counts over its books.
qint64 countWord(const ScriptureStore &store, const WordSearch::VerseRange &range, QStringView word, MatchMode mode);

} // namespace Statistics
