#include "overlaygeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Rows that fit a height, in the list's own rounding: the quotient floored.
double rowsThatFit(int height, int rowHeight)
{
    return std::floor(double(height - 2) / rowHeight);
}

} // namespace

int OverlayScrollGeometry::VerticalMaximum() const
{
    if (!owner || owner->RowHeight() <= 0)
        return 0;
    return int(owner->ListCount() - rowsThatFit(controlHeight(), owner->RowHeight()));
}

double OverlayScrollGeometry::VerticalBarRatio() const
{
    const int contentHeight = owner ? owner->ListCount() * owner->RowHeight() : 0;
    if (contentHeight <= 0)
        return std::numeric_limits<double>::infinity();
    return std::max(double(controlHeight() - 2) / contentHeight, 0.3);
}

double OverlayScrollGeometry::VerticalBarSize() const
{
    return std::max((controlHeight() - 2) * VerticalBarRatio() - 6, 20.0);
}

double OverlayScrollGeometry::VerticalBarPosition() const
{
    const int maximum = VerticalMaximum();
    // Nothing to scroll: the bar stands at the top rather than at a position
    // computed by dividing by zero.
    const double travel = maximum > 0 ? double(controlHeight() - 2) / maximum * VerticalValue() : 0.0;
    return (travel + 1) * (1 - VerticalBarRatio()) + 4;
}

int OverlayScrollGeometry::HorizontalMaxWidth()
{
    if (!owner)
        return 0;
    const int columns = owner->ColumnCount();
    const QString widths = owner->ColumnWidths();
    if (m_maxWidth == 0 || columns != m_maxWidthColumns || widths != m_maxWidthText) {
        int sum = 0;
        for (int column = 0; column < columns; ++column)
            sum += owner->WidthActual(column);
        m_maxWidth = sum;
        m_maxWidthColumns = columns;
        m_maxWidthText = widths;
    }
    return m_maxWidth;
}

int OverlayScrollGeometry::HorizontalMaximum()
{
    return std::max(HorizontalMaxWidth() - controlWidth(), 0);
}

double OverlayScrollGeometry::HorizontalBarRatio()
{
    const int whole = HorizontalMaximum() + controlWidth();
    if (whole <= 0)
        return 1.0;
    return std::max(double(controlWidth()) / whole, 0.3);
}

double OverlayScrollGeometry::HorizontalBarSize()
{
    return (controlWidth() - 2) * HorizontalBarRatio() - 6;
}

double OverlayScrollGeometry::HorizontalBarPosition()
{
    const int maximum = HorizontalMaximum();
    // Columns that fit leave the bar at the left end (its length then spans
    // the control) instead of dividing by zero.
    const double travel = maximum > 0 ? double(controlWidth() - 2) / maximum * HorizontalValue() : 0.0;
    return (travel + 1) * (1 - HorizontalBarRatio()) + 4;
}

int OverlayScrollGeometry::VerticalValue() const
{
    return owner ? owner->ScrollPosition() : 0;
}

bool OverlayScrollGeometry::storeVerticalValue(int v)
{
    int highest = VerticalMaximum();
    if (owner->HasHeader())
        highest -= 1;
    const int stored = highest < 0 ? 0 : std::min(std::max(0, v), highest);
    owner->setScrollPosition(stored);
    return v >= 0 && v > highest;
}

void OverlayScrollGeometry::setVerticalValue(int v)
{
    if (owner && storeVerticalValue(v))
        owner->Refresh();
}

int OverlayScrollGeometry::HorizontalValue() const
{
    return owner ? owner->ScrollPositionX() : 0;
}

void OverlayScrollGeometry::setHorizontalValue(double v)
{
    if (!owner)
        return;
    owner->setScrollPositionX(int(std::min(std::max(0.0, v), double(HorizontalMaximum()))));
}

double OverlayScrollGeometry::verticalDragStep() const
{
    const int maximum = VerticalMaximum();
    if (maximum <= 0)
        return 0;
    return double(controlHeight() - 2) / maximum * (1 - VerticalBarRatio());
}

double OverlayScrollGeometry::horizontalDragStep()
{
    const int maximum = HorizontalMaximum();
    if (maximum <= 0)
        return 0;
    return double(controlWidth() - 2) / maximum * (1 - HorizontalBarRatio());
}

void OverlayScrollGeometry::dragVerticalTo(int y)
{
    const double step = verticalDragStep();
    if (step <= 0)
        return;
    const int d = y - lastY;
    if (std::abs(d) >= step) {
        setVerticalValue(int(VerticalValue() + d / step));
        lastY = y;
    }
}

void OverlayScrollGeometry::dragHorizontalTo(int x)
{
    const double step = horizontalDragStep();
    if (step <= 0)
        return;
    const int d = x - lastX;
    if (std::abs(d) >= step) {
        setHorizontalValue(int(HorizontalValue() + d / step));
        lastX = x;
    }
}

void OverlayScrollGeometry::pageVertical(int y, int barTop)
{
    if (!owner || owner->RowHeight() <= 0)
        return;
    const double rowsShown = double(owner->Height()) / owner->RowHeight();
    // A page up keeps four rows of the old view in sight, a page down two.
    if (y < barTop)
        setVerticalValue(int(VerticalValue() - rowsShown + 4));
    else
        setVerticalValue(int(rowsShown + VerticalValue() - 2));
}

void OverlayScrollGeometry::pageHorizontal(int x, int barLeft)
{
    if (!owner)
        return;
    if (x < barLeft)
        setHorizontalValue(HorizontalValue() - owner->Width());
    else
        setHorizontalValue(HorizontalValue() + owner->Width());
}

void OverlayScrollGeometry::pullBackVertical()
{
    if (!owner || owner->AllowExpandableRows() || owner->RowHeight() <= 0)
        return;
    const double fitting = double(controlHeight() - 2) / owner->RowHeight();
    const int n = owner->ListCount();
    // Called while the bars are painted: the list is redrawn by the scroll
    // itself, if any, and a refresh asked from here would bring the next
    // paint, and the next, for as long as the list is shown.
    if (fitting > n - VerticalValue() + 1)
        storeVerticalValue(int(n - fitting + 1));
}

void OverlayScrollGeometry::pullBackHorizontal()
{
    if (!owner)
        return;
    const int room = HorizontalMaxWidth() - controlWidth();
    if (HorizontalValue() > room)
        setHorizontalValue(room + 1);
}

int OverlayScrollGeometry::nextFadeTransparency(int transparency)
{
    return std::min(transparency + 32, 255);
}
