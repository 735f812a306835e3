#pragma once

#include <QHash>
#include <QString>

// The two orders in which the Old Testament can be listed. Every list that the
// user may see in either order keys its book rows from these dictionaries.
namespace Titbits {

// Bangla book tag -> position in the Hebrew Bible order, as decimal text: Law,
// Prophets and Writings (0 to 38), then the seven books outside the Hebrew
// canon (39 to 45); the New Testament 47 to 73. No book holds 46, which keeps
// a place free for the New Testament introduction between the Testaments.
inline QHash<QString, QString> bookSortDict;
// Bangla book tag -> canonical index 0 to 72.
inline QHash<QString, int> bookIndexDict;

// Builds both dictionaries anew from Titbits::banglaBooksTags, which must hold
// the 73 tags; does nothing when it does not.
void createSortDict();

} // namespace Titbits

namespace BookOrder {

// The Hebrew Bible position of the book of canonical index 0 to 72.
int hebrewPosition(int bookIndex);

// The sort key of a book tag in the chosen order, as decimal text; empty for a
// tag that is no book. In the canonical order the Old Testament keys are the
// canonical index and the New Testament's the index plus one, as in the Hebrew
// order, so every book and both introductions have keys of their own. Builds
// the dictionaries on first use.
QString keyOf(const QString &bookTag, bool hebrewOrder);

} // namespace BookOrder
