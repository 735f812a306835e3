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

// The window's frame pulled back into an available area: its top and left not
// above or left of the area, and not taller or wider than the area. The right
// and bottom edges may overhang: a window that fits in size keeps its place.
QRectF boundsWithin(const QRectF &frame, const QRect &available);

} // namespace Placement

namespace Titbits {
// The product title in the interface language, for window title bars.
QString returnWinSheetTitle();
} // namespace Titbits
