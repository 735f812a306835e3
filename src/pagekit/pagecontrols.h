#pragma once

#include <functional>

class QKeyEvent;
class QPainter;
class QRect;
class QTreeWidget;
class QWidget;

// Small things the search pages do alike to their lists, fields and labels.
namespace PageControls {

// The first selected row of a list, or -1.
int firstSelectedRow(const QTreeWidget *list);

// Selects one row alone, raising the selection change even when the row was
// already the selected one, as a choice made in code does here.
void selectRow(QTreeWidget *list, int row, const std::function<void()> &changed);

// Keys a Bangla entry field lets through whatever its filter says: moving,
// deleting, and the clipboard and undo shortcuts.
bool isNavigationOrEditingKey(const QKeyEvent *key);

// Sets the control's font size in pixels; no font change when it has it.
void setPixelSize(QWidget *control, int size);

// Makes the control's font bold or regular, the rest of it kept.
void setBold(QWidget *control, bool bold);

// The background of a cell of the word and result lists: the dark list base
// in the dark appearance, the list's own otherwise. Always false: the list
// still draws its selection.
bool paintListBase(const QWidget *list, QPainter &g, const QRect &cell);

} // namespace PageControls
