#pragma once

#include <QRect>

class QWidget;

namespace Titbits {
// The available area of the screen windows are being placed on
// (currentScreenIndex); a number that names no screen counts as the main one.
QRect availableArea();
// Shows a window and brings it in front of the others.
void bringForward(QWidget *window);
} // namespace Titbits
