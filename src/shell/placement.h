#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

// Where a window goes on the desktop: plain geometry, so that it can be tested
// without screens.
namespace Placement {

// The first screen (by index) that holds the whole window, else the one that
// holds the largest part of it; -1 for a window without area or on no screen.
int screenIndexFor(const QRect &window, const QList<QRect> &screens);

// The window's frame pulled back into an available area: not taller or wider
// than the area, its top and left inside it. A window partly past the right or
// bottom edge keeps its place; one wholly outside comes back in whole.
QRectF boundsWithin(const QRectF &frame, const QRect &available);

// The frame moved left and up, as far as it takes to end inside the area.
QRectF pulledInside(const QRectF &frame, const QRect &available);

} // namespace Placement
