#pragma once

#include "shell/menubar.h"

#include <QMenu>
#include <QTest>

#include <initializer_list>

namespace MenuClicks {

// Chooses an entry of a window's menu bar with the mouse, as the user does: a
// click on the menu's title, then on each entry down to the item. False when
// there is no bar, a menu does not open, or an entry on the way is disabled or
// out of sight.
inline bool choose(MenuBar1 *bar, std::initializer_list<MenuItem> path)
{
    if (!bar)
        return false;
    QWidget *from = bar;
    for (MenuItem item : path) {
        QAction *action = bar->item(item);
        auto *menu = qobject_cast<QMenu *>(from);
        const QRect where = menu ? menu->actionGeometry(action) : bar->actionGeometry(action);
        if (!action->isEnabled() || !from->rect().contains(where.center()))
            return false;
        QTest::mouseClick(from, Qt::LeftButton, {}, where.center());
        if (QMenu *opened = action->menu()) {
            if (!QTest::qWaitFor([opened] { return opened->isVisible(); }, 2000))
                return false;
            from = opened;
        }
    }
    return true;
}

// The copy of the application's menu bar that a window shows.
inline MenuBar1 *barOf(const QWidget *window)
{
    return window->findChild<MenuBar1 *>();
}

} // namespace MenuClicks
