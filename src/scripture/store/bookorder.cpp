#include "bookorder.h"

#include "booktables.h"

#include <array>

namespace {

// Position in the Hebrew Bible order of each book, by canonical index. Ruth,
// for one, stands among the Writings; Judith comes before Tobit.
constexpr std::array<int, Titbits::bookCount> hebrewPositions{
    0,  1,  2,  3,  4,  5,  6,  29, 7,  8,  9,  10, 37, 38, 35, 36, 40, 39, 33, 41, 42, 27, 26, 28, 31,
    30, 43, 44, 11, 12, 32, 45, 13, 34, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 47, 48, 49, 50,
    51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73};

} // namespace

void Titbits::createSortDict()
{
    bookSortDict.clear();
    bookIndexDict.clear();
    if (banglaBooksTags.size() != bookCount)
        return;
    for (int i = 0; i < bookCount; ++i) {
        bookSortDict.insert(banglaBooksTags.at(i), QString::number(hebrewPositions[i]));
        bookIndexDict.insert(banglaBooksTags.at(i), i);
    }
}

int BookOrder::hebrewPosition(int bookIndex)
{
    if (bookIndex < 0 || bookIndex >= Titbits::bookCount)
        return -1;
    return hebrewPositions[bookIndex];
}

QString BookOrder::keyOf(const QString &bookTag, bool hebrewOrder)
{
    if (Titbits::bookSortDict.isEmpty())
        Titbits::createSortDict();
    if (hebrewOrder)
        return Titbits::bookSortDict.value(bookTag);
    const auto found = Titbits::bookIndexDict.constFind(bookTag);
    if (found == Titbits::bookIndexDict.constEnd())
        return {};
    // The New Testament stands one place up in both orders, so 46 stays free
    // for its introduction and no two rows of the introductions list tie.
    return QString::number(*found < Titbits::firstNewTestamentBook ? *found : *found + 1);
}
