#pragma once

class MenuBar1;

// When the menu bars are prepared, so that an item shows what its window
// holds whenever it is read: in the opened menu, by a screen reader that
// reads the bar unopened, and by a key matched against the shortcuts.
//
// What is followed, and why:
// - each key, where Qt first offers it before matching it: the bar of the
//   key's window is prepared then, so that a shortcut acts exactly while its
//   item is offered. A key typed in a small window that works for another
//   (a word list) acts as the menu of the window it serves has it, and the
//   Quit keys quit from any other window without a bar;
// - a key or a mouse button let go: what the user did may have changed what
//   the items depend on;
// - the active window changing, a window shown or hidden, reading aloud
//   starting or ending, the focus moving (also when the program moves it);
// - what a widget shows that the items read, changed by a timer or a thread
//   with no key or click after it: a text area's or line field's text and
//   selection, a list's rows and chosen row, the page of a stack or a tab
//   bar, a combo box's choice, a checkable button. A widget is followed from
//   its first Polish, before it first shows, through what it has then: a
//   list view through the models it has at that moment, so a model it is
//   given later (setModel) is not followed. The program's lists get theirs
//   when they are made.
// All but the keys are answered by one preparation of every bar once the
// turn of the event loop is over, however many changes the turn made. A
// preparation only reads the windows: a change it made to what is followed
// would ask for another preparation after it.
//
// The same watch opens the bar on F10.
namespace MenuBarWatch {

// Follows the application's events for every bar, from now on; called once,
// by the application's bar, which owns the watch.
void start(MenuBar1 &applicationBar);

// Every bar, once the turn is over; once for every call made before it.
void prepareSoon();

// A preparation is asked for and not yet made.
bool preparationPending();

} // namespace MenuBarWatch
