#pragma once

#include "scripture/store/pair.h"

#include <QList>
#include <QString>

// Finding the verses a passage names in the in-memory Bible. A wanted key is a
// verse key ("মথি,৪,১২") put together from a reference; the verse that answers
// it may carry a combined label ("৪২-৪৩") or a letter.
namespace Passages {

enum class KeyTests {
    Three, // equal, the first half of a combined label, or either half
    Two,   // equal, or the first half of a combined label
    Equal, // the whole key only, as the comparison selectors write it
};

bool keyMatches(const QString &key, const QString &wanted, KeyTests tests = KeyTests::Three);

// The book field of a verse key.
QString bookOf(const QString &key);

// The verseIndex of a book's first verse, or 0 when the book is unknown, so
// that a walk then starts at the beginning of the Bible.
qsizetype bookStart(const QString &bookTag);

// One run of verses: from the first verse that answers start to the first one
// after it that answers end, both included.
struct VerseRun
{
    QString book; // where the walk starts; the book of both keys
    QString start;
    QString end;
    bool operator==(const VerseRun &other) const = default;
};

// Inclusive verseIndexes; empty when the first verse was not found.
struct RunVerses
{
    qsizetype first = -1;
    qsizetype last = -1;
    // False when the end was never met and the run stopped at the end of the
    // first verse's book instead of running on through the books after it.
    bool endFound = false;

    bool isEmpty() const { return first < 0; }
    qsizetype count() const { return isEmpty() ? 0 : last - first + 1; }
};

RunVerses walk(const QList<Pair> &bible, const VerseRun &run, KeyTests tests = KeyTests::Three);
// The one verse a single reference names (the run's start only).
RunVerses findVerse(const QList<Pair> &bible, const VerseRun &run, KeyTests tests = KeyTests::Three);

// "আদি,২,৪" from a book tag and "২:৪": the first ":" becomes ",".
QString wantedKey(const QString &book, const QString &chapterVerse);

} // namespace Passages
