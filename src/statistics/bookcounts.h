#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <string_view>

class ScriptureStore;
namespace WordSearch {
class BookSpans;
}

namespace Statistics {

// Which words a count of words takes: every one, none of a single character,
// or neither those nor the stop words.
enum class WordOption { All = 0, NoSingleCharacters = 1, NoStopWords = 2 };

// The words the third option leaves out, as the window also shows them.
inline constexpr std::u16string_view statStopWords =
    u"\u09B8\u09C7,\u09B8\u09C7\u0987,\u09AF\u09C7,\u09AF\u09BE,\u09AF\u09BE\u0981,\u09A4\u09BE,\u09A4\u09BE\u0981,"
    u"\u09A4\u09BE\u0987,\u09A4\u09CB,\u098F\u09AC\u0982,\u0986\u09B0,\u0986\u09B0\u0993,\u099F\u09BE,\u099F\u09BF";

struct BookFigures
{
    int chapters = 0;
    int verses = 0;
    qint64 words = 0;

    BookFigures &operator+=(const BookFigures &other)
    {
        chapters += other.chapters;
        verses += other.verses;
        words += other.words;
        return *this;
    }
    friend bool operator==(const BookFigures &, const BookFigures &) = default;
};

// The chapters of a book from its chapter labels ("1:2:…"): a chapter 0 before
// others is a prologue and no chapter, while a book whose one label is "0" has
// one chapter.
int chapterCount(QStringView chapterLabels);

// The verses of a book from its labels ("1:2:…*1:2:…"): each chapter counts its
// highest verse number, so a double label "33/100" counts 100, a combined "1-2"
// counts 2, and a lettered "12a" standing after "30" leaves 30. A number of
// a thousand or more, found only in a damaged label, counts 999.
int verseCount(QStringView verseLabels);

// The words of a verse in search form (blanks where the marks were), split at
// blanks, under the option.
qint64 wordCount(QStringView searchForm, WordOption option);

// The figures of the book at Bible-order index book. Its words come from the
// search forms of its verses; a book without verses counts none.
BookFigures bookFigures(const ScriptureStore &store, const WordSearch::BookSpans &spans, int book,
                        WordOption option);

// The three total rows of a count: the Old Testament (the first 46 books), the
// New Testament and the whole Bible, each the sum of its books.
struct Totals
{
    BookFigures oldTestament;
    BookFigures newTestament;
    BookFigures all;
};
Totals totalsOf(const QList<BookFigures> &books);

} // namespace Statistics
