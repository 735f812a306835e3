/*
 * Fills, sorts, paints and reads the book lists, all through data stored on the rows. The fill
 * functions write a tag, a Bible-order index and a sort key on each book row, while group rows get
 * only a sort key. Resorting rewrites the keys from the tags, comparison reads the keys, and the
 * index finds a book again after a refill. Selected rows are turned into search ranges by their
 * tags, and mouse presses are caught on the viewport before the list sees them.
 */
#include "booklistbox.h"

#include "controls/appearance.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "pagekit/eventhook.h"
#include "pagekit/listbox.h"
#include "pagekit/pagecontrols.h"
#include "passages/booklist.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "search/bookranges.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace BookListBox {

namespace {

constexpr int tagRole = Qt::UserRole;
constexpr int sortKeyRole = Qt::UserRole + 1;

// Row numbers mean different things in the two kinds of list. Without groups the row is already a
// book row; with them FirstBookRow is subtracted first, so that row FirstBookRow is tested as book
// row 0.
bool isOldTestamentPlace(int row, bool withGroups)
{
    if (!withGroups)
        return Passages::isOldTestamentRow(row);
    if (row < WordSearch::FirstBookRow)
        return row == WordSearch::OldTestamentRow;
    return Passages::isOldTestamentRow(row - WordSearch::FirstBookRow);
}

} // namespace

QStringList arrayBooks(const QString &lang)
{
    return Passages::bookTitles(txt::mainWin::booksTitle(lang), QString::fromUtf8(txt::mainWin::booksTitle.english),
                                Titbits::banglaBooksTags);
}

void fill(ListBox *list, const QStringList &names, bool withGroups, const QString &lang)
{
    // The list's signals stay blocked until this function returns, so neither the clearing, the
    // new rows nor the final reset of the current item reaches a change handler.
    const QSignalBlocker quiet(list);
    list->clear();
    // Bangla script wants taller rows than the font alone gives.
    list->setDefaultRowHeight(lang == QLatin1String("bn") ? 20 : -1);
    if (withGroups) {
        const QString groups[] = {txt::mainWin::kAllBooks(lang), txt::mainWin::kOT(lang), txt::mainWin::kNT(lang)};
        for (int group = 0; group < 3; ++group)
            list->AddRow(groups[group])->setData(0, sortKeyRole, group - 3);
    }
    for (const Passages::BookRow &book : Passages::bookRows(names, Titbits::banglaBooksTags, Titbits::sortByBookOrder)) {
        QTreeWidgetItem *row = list->AddRow(book.text);
        row->setData(0, tagRole, book.tag);
        row->setData(0, sortKeyRole, book.sortKey);
        row->setData(1, tagRole, book.index);
    }
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

void selectFirst(ListBox *list, const std::function<void()> &handler)
{
    QTreeWidgetItem *first = list->topLevelItem(0);
    if (!first)
        return;
    PageControls::selectRow(list, 0, handler);
    list->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

// The inner fill blocks signals only while it runs, so the setCurrentItem at the end is heard by
// change handlers like any other choice.
void fill(ListBox *list, bool keepSelection)
{
    // The book is kept, not the row: the order may have changed.
    const int previous = keepSelection && selectedRow(list) ? bookIndex(selectedRow(list)) : -1;
    const QString lang = Titbits::interfaceLanguage();
    fill(list, arrayBooks(lang), false, lang);
    // The first row is the fallback, both when nothing is to be kept and when the earlier book is
    // not found. It is null for an empty list, and then nothing is selected.
    QTreeWidgetItem *chosen = list->topLevelItem(0);
    for (int r = 0; previous >= 0 && r < list->topLevelItemCount(); ++r) {
        if (bookIndex(list->topLevelItem(r)) == previous)
            chosen = list->topLevelItem(r);
    }
    if (chosen)
        list->setCurrentItem(chosen);
}

void resort(ListBox *list)
{
    const bool hebrew = Titbits::sortByBookOrder;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        // A row without a tag is a group row. It is skipped and keeps its negative key, since
        // there is no book to look a key up for.
        const QString tag = item->data(0, tagRole).toString();
        if (!tag.isEmpty())
            item->setData(0, sortKeyRole, BookOrder::keyOf(tag, hebrew).toInt());
    }
    list->sortItems(0, Qt::AscendingOrder);
}

QString bookTag(const QTreeWidgetItem *row)
{
    return row ? row->data(0, tagRole).toString() : QString();
}

int bookIndex(const QTreeWidgetItem *row)
{
    return row ? row->data(1, tagRole).toInt() : -1;
}

QTreeWidgetItem *selectedRow(const ListBox *list)
{
    const QList<QTreeWidgetItem *> rows = list->selectedItems();
    return rows.isEmpty() ? nullptr : rows.constFirst();
}

// Returns false, with result untouched, when either row does not exist. Otherwise result is -1, 0
// or 1: keys -3 and -1 differ by -2 and give -1. The keys are subtracted as 64-bit values, so int
// keys cannot overflow.
bool compareRows(const ListBox *list, int row1, int row2, int &result)
{
    const QTreeWidgetItem *first = list->topLevelItem(row1);
    const QTreeWidgetItem *second = list->topLevelItem(row2);
    if (!first || !second)
        return false;
    const qlonglong difference = first->data(0, sortKeyRole).toLongLong() - second->data(0, sortKeyRole).toLongLong();
    result = difference < 0 ? -1 : (difference > 0 ? 1 : 0);
    return true;
}

bool paintRow(const ListBox *list, QPainter &g, int row, const QRect &cell, bool withGroups)
{
    const bool dark = Appearance::isDark(list);
    if (dark)
        g.fillRect(cell, Appearance::darkListBase());
    if (list->topLevelItemCount() == 0)
        return true;
    QRgb colour = 0;
    if (withGroups && row == WordSearch::AllBooksRow)
        colour = dark ? 0x4C1815 : 0xFFECE0;
    else if (isOldTestamentPlace(row, withGroups))
        colour = dark ? 0x053232 : 0xEDFEDC;
    else
        colour = dark ? 0x022241 : 0xD6F0FE;
    // QColor takes the value as opaque and ignores its alpha byte, so the colours above need none.
    g.fillRect(cell, QColor(colour));
    return false;
}

WordSearch::BookRanges chosenRanges(const ListBox *list, const WordSearch::BookSpans &spans)
{
    const int first = PageControls::firstSelectedRow(list);
    QStringList books;
    // No row before the first selected one can be selected, so the scan starts there, but not
    // before FirstBookRow: group rows carry no book tag and must stay out of books. Which range a
    // group row stands for is left to bookRanges, which gets first as well.
    for (int row = std::max(first, int(WordSearch::FirstBookRow)); row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->isSelected())
            books.append(bookTag(list->topLevelItem(row)));
    }
    return WordSearch::bookRanges(first, books, spans);
}

void keepGroupsApart(ListBox *list, int row)
{
    if (!(QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        return;
    const QTreeWidgetItem *clicked = list->topLevelItem(row);
    if (!clicked || clicked->isSelected())
        return;
    // A click on a group row clears to the end of the list, a click on a book only the rows before
    // FirstBookRow, so other chosen books stay chosen.
    const int lastCleared = row < WordSearch::FirstBookRow ? list->topLevelItemCount() - 1 : WordSearch::FirstBookRow - 1;
    for (int other = 0; other <= lastCleared; ++other) {
        if (other != row)
            list->topLevelItem(other)->setSelected(false);
    }
}

void onRowPress(ListBox *list, const std::function<bool(int row)> &handler)
{
    // Mouse events of an item view arrive at its viewport, and itemAt expects viewport
    // coordinates, so the hook sits there. A press beside the rows finds no item, and the list
    // handles it as usual. The hook is a child of the viewport and goes with the list, so the
    // captured pointer does not outlive it.
    EventHook::on(list->viewport(), QEvent::MouseButtonPress, [list, handler](QEvent *event) {
        const QTreeWidgetItem *item = list->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        return item && handler(list->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)));
    });
}

} // namespace BookListBox
