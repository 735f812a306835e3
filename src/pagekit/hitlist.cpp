/*
 * Fills tree-widget result lists from search rows, reads the verses back and deletes the chosen
 * rows. The verse and an optional sort key are stored in data roles of the first cell, where the
 * lookups and the comparison find them later. Both deleting overloads share one template for the
 * blocked signals, the flag and the next choice; each passes in its own way to remove and to
 * select.
 */
#include "hitlist.h"

#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "search/hitrows.h"

#include <algorithm>
#include <type_traits>

namespace HitList {

namespace {

constexpr int verseRole = Qt::UserRole;
constexpr int sortKeyRole = Qt::UserRole + 1;

} // namespace

void fill(ListBox *list, const QList<WordSearch::HitRow> &rows)
{
    QFont italic = list->font();
    italic.setItalic(true);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const WordSearch::HitRow &row : rows) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, row.text);
        item->setData(0, verseRole, row.verseIndex);
        if (row.italic)
            item->setFont(0, italic);
        // The sort key is optional; a row without one gets no data under that role, and
        // compareRows then reads it as 0.
        if (row.sortKey)
            item->setData(0, sortKeyRole, *row.sortKey);
        items.append(item);
    }
    list->addTopLevelItems(items);
}

int verseIndex(const QTreeWidgetItem *row)
{
    bool ok = false;
    // A missing tag leaves ok false, so an untagged row gives -1 rather than verse 0.
    const int verse = row ? row->data(0, verseRole).toInt(&ok) : -1;
    return ok ? verse : -1;
}

QList<int> chosenVerses(const ListBox *list)
{
    QList<int> verses;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        if (item->isSelected())
            verses.append(verseIndex(item));
    }
    return verses;
}

bool compareRows(const ListBox *list, int row1, int row2, int &result)
{
    const QTreeWidgetItem *first = list->topLevelItem(row1);
    const QTreeWidgetItem *second = list->topLevelItem(row2);
    if (!first || !second)
        return false;
    const int a = first->data(0, sortKeyRole).toInt();
    const int b = second->data(0, sortKeyRole).toInt();
    // Yields -1, 0 or 1 without a subtraction of keys that could overflow: 3 against 7 gives 0 - 1
    // = -1.
    result = (a > b) - (a < b);
    return true;
}

namespace {

// Removes the chosen rows with the list's signals held back, then chooses
// the row that took the first one's place.
template <typename List, typename Remove, typename Select>
void deleteChosen(List *list, int count, int first, const Remove &remove, const Select &select,
                  const std::function<void()> &changed, bool *deleting)
{
    // An empty list passes this test although first is -1, and ends in changed() below.
    if (first < 0 && count > 0)
        return;
    bool ignored = false;
    bool &guard = deleting ? *deleting : ignored;
    guard = true;
    {
        // The blocker lives only in this block, so signals flow again before the new row is
        // chosen.
        const QSignalBlocker quiet(list);
        remove();
    }
    guard = false;
    const int remaining = [list] {
        if constexpr (std::is_same_v<List, ListBox>)
            return list->topLevelItemCount();
        else
            return list->rowCount();
    }();
    // With 5 rows of which 3 and 4 go, first is 3 and remaining is 3, so min(3, 2) chooses row 2.
    if (remaining == 0)
        changed();
    else
        select(std::min(first, remaining - 1));
}

} // namespace

void DoDeleting(ListBox *list, const std::function<void()> &changed, bool *deleting)
{
    const int count = list->topLevelItemCount();
    deleteChosen(
        list, count, PageControls::firstSelectedRow(list),
        [list, count] {
            if (int(list->selectedItems().size()) == count) {
                list->clear();
                return;
            }
            // Goes from the bottom up so that taking a row does not renumber those still to be
            // tested. A taken item belongs to the caller, hence the delete.
            for (int row = count - 1; row >= 0; --row) {
                if (list->topLevelItem(row)->isSelected())
                    delete list->takeTopLevelItem(row);
            }
        },
        [list, &changed](int row) { PageControls::selectRow(list, row, changed); }, changed, deleting);
}

void DoDeleting(HitListBox *list, const std::function<void()> &changed, bool *deleting)
{
    deleteChosen(
        list, list->rowCount(), list->firstSelectedRow(), [list] { list->removeSelectedRows(); },
        [list, &changed](int row) { list->selectRow(row, changed); }, changed, deleting);
}

} // namespace HitList
