/*
 * Stateless helpers over Qt widgets: two work on the top-level rows of a tree list, one sorts key
 * presses, and the rest change fonts or fill a cell's background. They act on what the caller
 * passes in and keep nothing between calls.
 */
#include "pagecontrols.h"

#include "controls/appearance.h"

#include <QKeyEvent>
#include <QPainter>
#include <QKeySequence>
#include <QTreeWidget>

namespace PageControls {

int firstSelectedRow(const QTreeWidget *list)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

void selectRow(QTreeWidget *list, int row, const std::function<void()> &changed)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    if (!item)
        return;
    // Read before the selection moves: Qt signals no selection change when the same row stays the
    // sole selection, so changed is called by hand below. Otherwise the list's own signal tells of
    // the choice, and calling changed as well could report it twice.
    const bool alreadyAlone = item->isSelected() && list->selectedItems().size() == 1;
    list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    if (alreadyAlone)
        changed();
}

bool isNavigationOrEditingKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    default:
        break;
    }
    return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
        || key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Undo)
        || key->matches(QKeySequence::Redo);
}

void setPixelSize(QWidget *control, int size)
{
    QFont font = control->font();
    // A font sized in points gives -1 here, so it is replaced.
    if (font.pixelSize() == size)
        return;
    font.setPixelSize(size);
    control->setFont(font);
}

void setBold(QWidget *control, bool bold)
{
    QFont font = control->font();
    font.setBold(bold);
    control->setFont(font);
}

bool paintListBase(const QWidget *list, QPainter &g, const QRect &cell)
{
    if (Appearance::isDark(list))
        g.fillRect(cell, Appearance::darkListBase());
    return false;
}

} // namespace PageControls
