/*
 * Decides what a mouse release does to a balloon and computes where the balloon and its pointer
 * go, both in the coordinates of the button's rectangle.
 */
#include "balloonplacement.h"

namespace BalloonPlacement {

Action onRelease(Side side, bool balloonVisible, bool releaseInside)
{
    // A visible balloon beside its button hides on a release anywhere; the other kind reacts only
    // to a release inside.
    if (side == Side::Beside) {
        if (balloonVisible)
            return Action::Hide;
        return releaseInside ? Action::Show : Action::Nothing;
    }
    if (!releaseInside)
        return Action::Nothing;
    return balloonVisible ? Action::Hide : Action::Show;
}

Placement beside(const QRect &button, int containerWidth, int containerHeight, const QSize &leftPointer,
                 int leftPointerOffset, int contentHeight)
{
    // Adding the width gives the first column past the button; QRect::right() would be one less.
    const int left = button.left() + button.width();
    const int top = int(button.top() + button.height() / 2.0 - containerHeight / 2.0);
    // For a button at top 100, height 20, a container 60 high starts at 80, and a pointer 16 high
    // at 103.
    const int pointerTop = int(top + containerHeight / 2.0 - leftPointer.height() / 2.0 + 1);
    if (top >= 0 && top + containerHeight <= contentHeight)
        return {QRect(left, top, containerWidth, containerHeight), QPoint(left + leftPointerOffset, pointerTop)};
    // Moved inside the content area (shortened to it when taller); the
    // pointer stays at the button's middle row as far as the balloon reaches.
    const int height = qMax(leftPointer.height(), qMin(containerHeight, contentHeight));
    // The inner qMax keeps the bounds in order when the pointer is taller than the content.
    const int placedTop = qBound(0, top, qMax(0, contentHeight - height));
    const int middlePointer = int(button.top() + button.height() / 2.0 - leftPointer.height() / 2.0 + 1);
    // The height is at least the pointer's, so the upper bound never falls below placedTop.
    const int pointer = qBound(placedTop, middlePointer, placedTop + height - leftPointer.height());
    return {QRect(left, placedTop, containerWidth, height), QPoint(left + leftPointerOffset, pointer)};
}

Placement below(const QRect &button, int contentWidth, const QSize &containerSize, const QSize &topPointer,
                int topPointerOffset, int shift)
{
    // Aligned to the content's right edge, whatever the button's position; only the pointer
    // follows the button's middle.
    const int left = contentWidth - containerSize.width();
    const int top = button.top() + button.height();
    const int pointerLeft = int(button.left() + button.width() / 2.0 - topPointer.width() / 2.0) + shift;
    return {QRect(QPoint(left, top), containerSize), QPoint(pointerLeft, top + topPointerOffset)};
}

} // namespace BalloonPlacement
