#include "placement.h"

#include <algorithm>

namespace Placement {

int screenIndexFor(const QRect &window, const QList<QRect> &screens)
{
    const qint64 area = qint64(window.width()) * window.height();
    if (window.width() <= 0 || window.height() <= 0)
        return -1;
    int best = -1;
    double bestShare = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect &screen = screens.at(i);
        int left = window.x() - screen.x();
        int top = window.y() - screen.y();
        int right = left + window.width();
        int bottom = top + window.height();
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, screen.width());
        bottom = std::min(bottom, screen.height());
        if (left >= right || top >= bottom)
            continue;
        const qint64 overlap = qint64(right - left) * (bottom - top);
        if (overlap == area)
            return i;
        // Ties between equal shares go to the lower index.
        const double share = double(overlap) / double(area);
        if (share > bestShare) {
            bestShare = share;
            best = i;
        }
    }
    return best;
}

QRectF boundsWithin(const QRectF &frame, const QRect &available)
{
    QRectF bounds = frame;
    if (frame.top() < available.top())
        bounds.moveTop(available.top());
    if (frame.height() > available.height()) {
        bounds.setTop(available.top());
        bounds.setHeight(available.height());
    }
    if (frame.width() > available.width()) {
        bounds.setLeft(available.left());
        bounds.setWidth(available.width());
    }
    if (frame.left() < available.left())
        bounds.moveLeft(available.left());
    // A window reaching past the right or bottom edge keeps its place: the user
    // may have left it so. One with no part inside the area at all (a place
    // kept from a monitor that is gone, or a number no screen reaches) could
    // not be reached to be moved back: that one comes back in whole.
    if (!bounds.intersects(QRectF(available)))
        bounds = pulledInside(bounds, available);
    return bounds;
}

QRectF pulledInside(const QRectF &frame, const QRect &available)
{
    QRectF bounds = frame;
    const qreal right = qreal(available.x()) + available.width();
    const qreal bottom = qreal(available.y()) + available.height();
    if (bounds.right() > right)
        bounds.moveRight(right);
    if (bounds.bottom() > bottom)
        bounds.moveBottom(bottom);
    return bounds;
}

} // namespace Placement
