#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace WordSearch {

// A run of verses by verseIndex, both ends included.
struct VerseRange
{
    int first = 0;
    int last = -1;

    friend bool operator==(const VerseRange &, const VerseRange &) = default;
};

// Where each book lies in the Bible, from the table of book offsets. A book
// whose offset is missing, unreadable or outside the Bible has no place: it is
// never given the verses of another book.
class BookSpans
{
public:
    // offsets: Bangla book tag -> verseIndex of its first verse, in decimal;
    // bookTags: the 73 Bangla tags in Bible order.
    BookSpans(const QHash<QString, QString> &offsets, const QStringList &bookTags, int verseCount);
    // From the program's tables (Titbits::bookOffsets and Titbits::banglaBooksTags).
    explicit BookSpans(int verseCount);

    // The verses of the book with that Bangla tag: from its first verse to the
    // verse before the next book that has a place, or to the end of the Bible.
    std::optional<VerseRange> rangeOf(const QString &bookTag) const;
    // The Bible-order index of the book a verse belongs to, found from the
    // verse's position alone; -1 before the first book or outside the Bible.
    int bookOf(int verseIndex) const;
    QString tagOf(int bookIndex) const;
    int verseCount() const { return m_verseCount; }

private:
    QStringList m_tags;
    int m_verseCount = 0;
    std::vector<std::pair<int, int>> m_starts; // (first verse, book index), ascending
    QHash<QString, int> m_startOfTag;
};

// The first rows of a book list that offers groups (the word page's and the
// concordance's): every book, the Old Testament, the New Testament; the books
// follow from FirstBookRow.
enum BookListRow { AllBooksRow = 0, OldTestamentRow = 1, NewTestamentRow = 2, FirstBookRow = 3 };

struct BookRanges
{
    QList<VerseRange> ranges; // in the order of the list's selected rows
    QStringList skippedBooks; // chosen books that have no place in the offsets
};

// The verses a book list's selection stands for. firstSelectedRow is the list's
// first selected row (-1 for none): a group row there decides alone, whatever
// else is selected; otherwise selectedBookTags, the tags of the selected book
// rows from the top of the list down, give one range each. A book, or for the
// testaments the first book of the New Testament, that has no place in the
// offsets is left out and named in skippedBooks.
BookRanges bookRanges(int firstSelectedRow, const QStringList &selectedBookTags, const BookSpans &spans);

// The ranges as the pages keep them, the first and the last verse of each in
// two arrays, and back; entries that lack a partner in the other array are
// no range.
void splitRanges(const QList<VerseRange> &ranges, QList<int> &firsts, QList<int> &lasts);
QList<VerseRange> joinRanges(const QList<int> &firsts, const QList<int> &lasts);

} // namespace WordSearch
