#pragma once

#include <QRect>

class ListBox;
class QPainter;
class QString;
class QTreeWidgetItem;

// The book lists of the reading, topics and comparison pages share their rows,
// their order and their colours. A row keeps the book's Bangla tag as the tag
// of its first cell, the book's index in Bible order as the tag of its second
// and the sort key as its row tag.
namespace BookListBox {

// Empties the list and puts in one row per book, its name in the interface
// language, in the order the preferences choose. Without keepSelection the
// first row is selected; with it the book chosen before is chosen again.
void fill(ListBox *list, bool keepSelection);

QString bookTag(const QTreeWidgetItem *row);
int bookIndex(const QTreeWidgetItem *row);
// The selected row, or null.
QTreeWidgetItem *selectedRow(const ListBox *list);

// Orders two rows by their sort keys.
bool compareRows(const ListBox *list, int row1, int row2, int &result);

// Fills a cell with the colour of its Testament; in the dark appearance the
// cell is first given the dark base. True when the list has no rows, so that
// nothing more is drawn.
bool paintRow(const ListBox *list, QPainter &g, int row, const QRect &cell);

} // namespace BookListBox
