/*
 * Turns a book list's selection into runs of verse indexes and finds the book a verse lies in. The
 * BookSpans constructor reads the offsets into a list sorted by first verse and a hash by tag;
 * rangeOf and bookOf then work by binary search in the sorted list. bookRanges relies on rangeOf
 * for single books and for the border between the testaments, and splitRanges and joinRanges carry
 * ranges to and from two parallel arrays.
 */
#include "bookranges.h"

#include "scripture/store/booktables.h"

#include <algorithm>

namespace WordSearch {

BookSpans::BookSpans(const QHash<QString, QString> &offsets, const QStringList &bookTags, int verseCount)
    : m_tags(bookTags)
    , m_verseCount(std::max(verseCount, 0))
{
    for (int book = 0; book < bookTags.size(); ++book) {
        const auto found = offsets.constFind(bookTags.at(book));
        if (found == offsets.cend())
            continue;
        bool ok = false;
        const int start = found->toInt(&ok);
        // A negative verse count was clamped to 0, in which case no offset passes. A tag that
        // occurs twice keeps its first place, so the list and the hash hold the same books.
        if (!ok || start < 0 || start >= m_verseCount || m_startOfTag.contains(bookTags.at(book)))
            continue;
        m_starts.emplace_back(start, book);
        m_startOfTag.insert(bookTags.at(book), start);
    }
    // The binary searches need ascending starts, which the order of the tags does not guarantee.
    // Being stable, the sort leaves books with the same first verse in tag order, and bookOf then
    // picks the later one.
    std::stable_sort(m_starts.begin(), m_starts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
}

BookSpans::BookSpans(int verseCount)
    : BookSpans(Titbits::bookOffsets, Titbits::banglaBooksTags, verseCount)
{
}

std::optional<VerseRange> BookSpans::rangeOf(const QString &bookTag) const
{
    const auto found = m_startOfTag.constFind(bookTag);
    if (found == m_startOfTag.cend())
        return std::nullopt;
    // With starts 0, 50 and 90 in 120 verses, the book at 50 gets 50 to 89 and the one at 90 gets
    // 90 to 119.
    const int start = *found;
    // The next book that begins after this one ends it.
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), start,
                                       [](int value, const auto &entry) { return value < entry.first; });
    const int last = next == m_starts.end() ? m_verseCount - 1 : next->first - 1;
    return VerseRange{start, last};
}

int BookSpans::bookOf(int verseIndex) const
{
    if (verseIndex < 0 || verseIndex >= m_verseCount)
        return -1;
    // Verse 89 of that example finds the start 90 and steps back to the book at 50. A result at
    // begin() has nothing before it to step back to, hence the -1.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), verseIndex,
                                        [](int value, const auto &entry) { return value < entry.first; });
    return after == m_starts.begin() ? -1 : std::prev(after)->second;
}

QString BookSpans::tagOf(int bookIndex) const
{
    return m_tags.value(bookIndex);
}

BookRanges bookRanges(int firstSelectedRow, const QStringList &selectedBookTags, const BookSpans &spans)
{
    BookRanges result;
    const int last = spans.verseCount() - 1;
    if (firstSelectedRow < 0 || last < 0)
        return result;
    if (firstSelectedRow == AllBooksRow) {
        result.ranges.append({0, last});
        return result;
    }
    if (firstSelectedRow == OldTestamentRow || firstSelectedRow == NewTestamentRow) {
        // Without the first verse of Matthew there is no border between the
        // testaments: searching either from Genesis would be a lie.
        const QString matthew = spans.tagOf(Titbits::firstNewTestamentBook);
        const std::optional<VerseRange> nt = spans.rangeOf(matthew);
        if (!nt) {
            result.skippedBooks.append(matthew);
        } else if (firstSelectedRow == OldTestamentRow) {
            // A New Testament that starts at verse 0 leaves nothing before it; the range would
            // otherwise run from 0 to -1.
            if (nt->first > 0)
                result.ranges.append({0, nt->first - 1});
        } else {
            result.ranges.append({nt->first, last});
        }
        return result;
    }
    for (const QString &tag : selectedBookTags) {
        if (const std::optional<VerseRange> range = spans.rangeOf(tag))
            result.ranges.append(*range);
        else
            result.skippedBooks.append(tag);
    }
    return result;
}

void splitRanges(const QList<VerseRange> &ranges, QList<int> &firsts, QList<int> &lasts)
{
    firsts.clear();
    lasts.clear();
    for (const VerseRange &range : ranges) {
        firsts.append(range.first);
        lasts.append(range.last);
    }
}

QList<VerseRange> joinRanges(const QList<int> &firsts, const QList<int> &lasts)
{
    QList<VerseRange> ranges;
    for (qsizetype r = 0; r < std::min(firsts.size(), lasts.size()); ++r)
        ranges.append({firsts.at(r), lasts.at(r)});
    return ranges;
}

} // namespace WordSearch
