#pragma once

class QWidget;

// Gives the keyboard back when a window of the program closes: to the window
// that was active when it opened, or, that one gone, to the one that was
// active before that, and in the end to the main window.
//
// The window manager does this by itself for one window at a time, but two
// windows closed in one turn (a box and the window that showed it) unmap
// back to back, and its fallback can then land on no window at all: the
// program keeps running with nothing taking its keys.
namespace KeyboardReturn {

// Starts following the windows that open and close; mainWindow is where the
// keyboard goes when no window it came from is left. A later call names
// another main window and follows on as before. Needs the application object.
void follow(QWidget *mainWindow);

} // namespace KeyboardReturn
