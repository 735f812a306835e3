#pragma once

#include <functional>

class QAction;
class QMenu;
class QTextEdit;

// The context menu of a passage pane (the comparison panes and the topic
// text): the speech item, then the copy item when more than one character is
// selected, then the zoom item. Copy and zoom appear only while the pane holds
// text; the zoom item is enabled while a window serves the zoom request. The
// reference groups of the pane's links follow.
namespace PaneMenu {

void build(QTextEdit *area, QMenu *menu);
// Carries out the chosen item; false when it was none of the pane's items.
bool act(const QAction *item, QTextEdit *area);

// Builds the menu, shows it at a place of the area's viewport and acts on
// the chosen item.
void exec(QTextEdit *area, int x, int y);

// Hands the system's context-menu click in the area, whichever button or key
// makes it, to the pane's handler with its point in the viewport; the Menu key
// and Shift+F10 make it at the caret. A handler that returns true has shown
// the pane's menu, and the area's own standard menu stays away.
void onRequest(QTextEdit *area, std::function<bool(int x, int y)> handler);

} // namespace PaneMenu
