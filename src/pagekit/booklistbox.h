#pragma once

#include <QRect>
#include <QStringList>

#include <functional>

class ListBox;
class QPainter;
class QTreeWidgetItem;
namespace WordSearch {
class BookSpans;
struct BookRanges;
}

// The six book lists of the main window (reading, word search, topics, the
// two comparison selectors, concordance) share their rows, their order and
// their colours. A book row keeps the book's Bangla tag as the tag of its
// first cell, the book's index in Bible order as the tag of its second and the
// sort key as its row tag. The two lists in which several books can be chosen
// begin with three group rows, "All books", "Old Testament" and "New
// Testament", whose row tags -3, -2 and -1 keep them first in any order.
namespace BookListBox {

// The 73 book names in the interface language (lang "bn" or empty), in Bible
// order: the names the lists show and the result lists' references use.
QStringList arrayBooks(const QString &lang);

// Empties the list and puts in one row per book of names (in Bible order), in
// the book order the preferences choose, after the group rows when withGroups
// is set. No change handler hears the refill, and no row is left selected:
// the caller chooses, as a user's choice would be heard.
void fill(ListBox *list, const QStringList &names, bool withGroups, const QString &lang);

// Selects the first row as a user's choice would (its handler runs, also when
// the row was already chosen) and scrolls it to the top.
void selectFirst(ListBox *list, const std::function<void()> &handler);

// Empties the list and puts in one row per book, its name in the interface
// language, in the order the preferences choose. Without keepSelection the
// first row is selected; with it the book chosen before is chosen again.
void fill(ListBox *list, bool keepSelection);

// Gives the book rows the sort keys of the book order the preferences now
// choose and sorts the list by them; the group rows stay first and the
// chosen rows stay chosen.
void resort(ListBox *list);

QString bookTag(const QTreeWidgetItem *row);
int bookIndex(const QTreeWidgetItem *row);
// The selected row, or null.
QTreeWidgetItem *selectedRow(const ListBox *list);

// Orders two rows by their sort keys.
bool compareRows(const ListBox *list, int row1, int row2, int &result);

// Fills a cell with the colour of its Testament; in the dark appearance the
// cell is first given the dark base. True when the list has no rows, so that
// nothing more is drawn. A list with the group rows gives "All books" a colour
// of its own and each Testament's row the colour of its books. A chosen row
// is filled like the others: the list draws its selection over the fill.
bool paintRow(const ListBox *list, QPainter &g, int row, const QRect &cell, bool withGroups = false);

// The lists with group rows, in which several books can be chosen:

// The verses the chosen rows stand for, as the search reads them: the first
// chosen row decides alone when it is a group row; otherwise every chosen
// book gives its own range, from the top of the list down.
WordSearch::BookRanges chosenRanges(const ListBox *list, const WordSearch::BookSpans &spans);

// A Control or Shift click on a row not yet chosen keeps the groups apart
// from the books: on a group row it clears every other row, on a book the
// group rows. Run before the list applies the click, which then adds the row.
void keepGroupsApart(ListBox *list, int row);

// Hands a mouse press on a row to handler (the row's index) before the list
// applies it; a handler that answers true keeps the press from the list.
void onRowPress(ListBox *list, const std::function<bool(int row)> &handler);

} // namespace BookListBox
