#pragma once

#include <QString>

// What the overlay scroll bars read and move of the list they lie on.
class OverlayOwner
{
public:
    virtual ~OverlayOwner() = default;

    virtual int ListCount() const = 0;
    virtual int RowHeight() const = 0;
    // First visible row.
    virtual int ScrollPosition() const = 0;
    virtual void setScrollPosition(int row) = 0;
    // Horizontal scroll offset in pixels.
    virtual int ScrollPositionX() const = 0;
    virtual void setScrollPositionX(int pixels) = 0;
    virtual bool HasHeader() const = 0;
    virtual bool AllowExpandableRows() const = 0;
    virtual int ColumnCount() const = 0;
    virtual int WidthActual(int column) const = 0;
    // The list's column-widths setting as text; a change means the widths
    // must be summed again.
    virtual QString ColumnWidths() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Redraws the whole list, background included.
    virtual void Refresh() = 0;
};

// The values and geometry of the overlay scroll bars: bar lengths and
// positions from the list's rows, row height and column widths, the scroll
// values with their limits, and how a drag or a click on the track moves the
// list. Width and height are the overlay's own.
class OverlayScrollGeometry
{
public:
    virtual ~OverlayScrollGeometry() = default;

    OverlayOwner *owner = nullptr;
    int lastX = 0;
    int lastY = 0;

    virtual int controlWidth() const = 0;
    virtual int controlHeight() const = 0;

    // The highest first visible row; 0 or less when every row fits.
    int VerticalMaximum() const;
    // The visible share of the list, at least 0.3; infinite for an empty list.
    double VerticalBarRatio() const;
    double VerticalBarSize() const;
    double VerticalBarPosition() const;

    // Total width of the owner's columns, summed again when they change.
    int HorizontalMaxWidth();
    int HorizontalMaximum();
    double HorizontalBarRatio();
    double HorizontalBarSize();
    double HorizontalBarPosition();

    int VerticalValue() const;
    void setVerticalValue(int v);
    int HorizontalValue() const;
    void setHorizontalValue(double v);

    bool OverlayEnabled() const { return false; }

    // A drag of the vertical bar to y: the list moves one row for every step
    // of bar travel; smaller movements add up until they make a step.
    void dragVerticalTo(int y);
    void dragHorizontalTo(int x);
    // A click on the track: a page towards the click. barTop and barLeft are
    // where the bar was drawn.
    void pageVertical(int y, int barTop);
    void pageHorizontal(int x, int barLeft);

    // A list scrolled past its last row (rows removed) is pulled back.
    void pullBackVertical();
    void pullBackHorizontal();

    // The transparency of a fading bar after one more step (255: invisible).
    static int nextFadeTransparency(int transparency);

private:
    // Stores v within the limits; true when v lay past the highest value.
    bool storeVerticalValue(int v);
    double verticalDragStep() const;
    double horizontalDragStep();

    int m_maxWidth = 0;
    int m_maxWidthColumns = 0;
    QString m_maxWidthText;
};
