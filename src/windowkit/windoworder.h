#pragma once

#include <QList>

class QWidget;

// The order in which the program's top-level windows were last activated.
// Qt keeps no front-to-back list of windows; a window that works for the
// window behind it (a word inserter) asks here which one that is.
namespace WindowOrder {

// Starts following the activations; later calls do nothing. Needs the
// application object.
void follow();

// The visible top-level windows, the most recently activated first. Pop-up
// menus and tool tips are never listed.
QList<QWidget *> recent();

// The most recently activated visible window other than this one, or null.
QWidget *lastActiveBesides(const QWidget *window);

} // namespace WindowOrder
