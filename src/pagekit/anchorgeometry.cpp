#include "anchorgeometry.h"

#include <algorithm>

namespace Anchor {

namespace {

// One direction: start and length of the control after the area grew by delta.
void anchorSpan(int &start, int &length, bool lockStart, bool lockEnd, int delta)
{
    if (lockStart && lockEnd)
        length += delta;
    else if (lockEnd)
        start += delta;
}

} // namespace

QRect anchoredRect(const QRect &design, unsigned locks, QSize grow)
{
    int left = design.left();
    int width = design.width();
    int top = design.top();
    int height = design.height();
    anchorSpan(left, width, locks & LockLeft, locks & LockRight, grow.width());
    anchorSpan(top, height, locks & LockTop, locks & LockBottom, grow.height());
    // A window at its smallest never turns a stretched control inside out.
    return QRect(left, top, std::max(0, width), std::max(0, height));
}

} // namespace Anchor
