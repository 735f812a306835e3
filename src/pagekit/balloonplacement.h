#pragma once

#include <QPoint>
#include <QRect>

// Where the tips balloon goes when a help button is released. Two kinds of
// button exist: one opens the balloon beside itself with the pointer on the
// balloon's left, the other below itself, flush with the window's right edge,
// with the pointer on top. All values are window coordinates; halves are
// dropped toward zero.
namespace BalloonPlacement {

enum class Side { Beside, Below };
enum class Action { Nothing, Hide, Show };

// Beside-buttons close a shown balloon on any release; below-buttons act only
// on a release inside them.
Action onRelease(Side side, bool balloonVisible, bool releaseInside);

struct Placement
{
    QRect container;
    QPoint pointer; // top-left of the visible pointer
};

// Centred on the button's middle, the left pointer at the middle of the
// balloon's height; the pointer keeps its left offset inside the balloon. A
// balloon that would start above the content area or end below it is moved
// inside it, and shortened to its height when taller (its text scrolls), the
// pointer still at the button's middle: every line must stay readable.
Placement beside(const QRect &button, int containerWidth, int containerHeight, const QSize &leftPointer,
                 int leftPointerOffset, int contentHeight);

// Right under the button, flush with the right edge of the content area; the
// top pointer under the button's middle, moved by shift pixels.
Placement below(const QRect &button, int contentWidth, const QSize &containerSize, const QSize &topPointer,
                int topPointerOffset, int shift);

} // namespace BalloonPlacement
