#pragma once

#include <functional>

class AncientInserterHost;
class QLineEdit;
class QWidget;

// What the keyboard and word-list buttons beside a Bangla entry field open,
// for the search pages and the windows that have such a field.
namespace Titbits {

// Starts the desktop's character map (without a shell) for the field; when
// none can be started, says so in a message over the field's window. The
// field takes the keyboard focus, so that the characters picked there are
// pasted into it.
void showCharPalette(QWidget *field);

// Closes the open Bangla word inserter; false when none was open.
bool closeInserterWin();

// How the Bangla inserter comes back for the main window's pages a moment
// after a window that had taken it went away; the main window sets it.
void setInserterComeback(std::function<void()> comeback);

// For a window that goes away while the inserter works for it: closes the
// inserter and, when one was open, has it come back for the main window.
bool handInserterBack();

// The word-list button: a click closes the open inserter, wherever it is
// released; otherwise a release inside the button asks for the inserter
// typing into the field. Nothing happens while no window serves it.
void toggleInserter(QLineEdit *field, bool releasedInside);

// Closes the open word inserter of an ancient text; false when none was open.
bool closeInserterWinOther();

// The word-list button and menu item of a window that searches an ancient
// text: the same toggle, for the inserter of the host's text. The list opened
// takes the keyboard when withKeyboard is set (the menu command and its key);
// else the host keeps it (the button, beside the search field).
void toggleInserterOther(AncientInserterHost *host, bool releasedInside, bool withKeyboard = false);

} // namespace Titbits
