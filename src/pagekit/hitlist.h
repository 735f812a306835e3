#pragma once

#include <QList>

#include <functional>

class HitListBox;
class ListBox;
class QTreeWidgetItem;
namespace WordSearch {
struct HitRow;
}

// The result lists of the word and concordance pages: a row per verse found,
// its reference as the text, its verseIndex as the tag of its first cell and,
// while the list follows the Hebrew order of the books, its book's place in
// that order as the row tag.
namespace HitList {

// Appends the rows in one go: a list told of each row would lay itself out
// thousands of times. Verses of the Greek Bible alone are set in italics.
void fill(ListBox *list, const QList<WordSearch::HitRow> &rows);

// The verse of a row, or -1 for none.
int verseIndex(const QTreeWidgetItem *row);
// The verses of the chosen rows, from the top of the list down.
QList<int> chosenVerses(const ListBox *list);

// Orders two rows by their row tags, as numbers.
bool compareRows(const ListBox *list, int row1, int row2, int &result);

// Removes the chosen rows (every row when all are chosen, or the list is
// empty), then chooses the row that took the first one's place, or the last
// row; changed runs once for the new choice. With no row chosen nothing is
// removed or chosen. *deleting is set while rows go.
void DoDeleting(ListBox *list, const std::function<void()> &changed, bool *deleting = nullptr);
void DoDeleting(HitListBox *list, const std::function<void()> &changed, bool *deleting = nullptr);

} // namespace HitList
