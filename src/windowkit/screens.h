#pragma once

#include <QRect>

class QWidget;

namespace Titbits {
// The available area of the screen windows are being placed on
// (currentScreenIndex); a number that names no screen counts as the main one.
QRect availableArea();
// Shows a window and brings it in front of the others, with the keyboard.
void bringForward(QWidget *window);
// Shows a window in front of the others while the keyboard stays where it
// is, for a window opened beside the one the user is typing in. Only this
// showing goes without the keyboard: a later one takes it as usual.
void showBeside(QWidget *window);
} // namespace Titbits
