#pragma once

#include <QSize>

class QPoint;
class QWidget;

namespace Titbits {
// The screen that shows a window: the first that holds it whole, else the one
// holding most of it; -1 when it has no area or lies on no screen.
int GetScreenIndex(const QWidget *window);
// Pulls a window's frame into the available area of its screen and records
// that screen in currentScreenIndex.
void resetBounds(QWidget *window);
// Keeps a window's frame, title bar included, on its screen's available area,
// as resetBounds does, without recording the screen. A window not yet framed
// is placed by the frame it will get, and placed again once it has it, if
// that differs.
void keepFrameOnScreen(QWidget *window);
// The most a window's content can take on its screen (its owner's, for a
// window that has one) inside the frame it has or will have; invalid when
// there is no screen.
QSize roomInsideFrame(const QWidget *window);
// Holds a window's size to what the available area of its screen (its
// owner's, for a window that has one) leaves inside its frame, without moving
// it: for a window the window manager places.
void fitFrameToScreen(QWidget *window);
// Puts the window's content, below its title bar, at this point: the place a
// window keeps is that of its content, which Qt can place also before the
// window manager has framed the window.
void moveContent(QWidget *window, QPoint topLeft);
// Closes the reference pop-up and the last opened Bangla word-inserter window.
void CloseTheWindows();
// Closes the reference pop-up window when one is open.
void closeRefsWin();
// Finishes the showing of a window: hides it when flags carry the hide flag
// (0x10000), otherwise repaints it.
void AnimateWindowWFS(QWidget *window, int time, int flags);
} // namespace Titbits
