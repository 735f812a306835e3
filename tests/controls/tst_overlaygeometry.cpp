/*
 * Checks the arithmetic behind overlay scroll bars without painting or real widgets: bar length
 * and position, drags, page clicks, limited writes and the steps of a fade. A test links a
 * FakeList to an Overlay through owner, calls a geometry method and reads the scroll position back
 * from the list. The expected numbers hang together: a 202-px control counts as 200 px of track
 * and shows ten 20-px rows, so 40 rows scroll to 30 at most. A change to the defaults of either
 * struct therefore shifts the expected values in the data tables.
 */
#include "controls/overlaygeometry.h"

#include <QList>
#include <QStringList>
#include <QTest>

namespace {

// A list as the overlay sees it, scrolled freely; the list itself limits
// nothing, so the tests see exactly what the overlay writes.
struct FakeList : OverlayOwner
{
    int rows = 0;
    int rowHeight = 20;
    int top = 0;
    int left = 0;
    bool header = false;
    bool expandable = false;
    QList<int> columns;
    // Kept apart from w and h of Overlay. Tests that resize the control change only those, which
    // shows that the limits follow the control's own size: 500 px of columns with w at 50 give a
    // maximum of 450 while this width stays 300.
    int width = 300;
    int height = 202;
    int refreshes = 0;
    // Mutable because WidthActual() is const and still has to count its calls for the cache test.
    mutable int widthReads = 0;

    int ListCount() const override { return rows; }
    int RowHeight() const override { return rowHeight; }
    int ScrollPosition() const override { return top; }
    void setScrollPosition(int row) override { top = row; }
    int ScrollPositionX() const override { return left; }
    void setScrollPositionX(int pixels) override { left = pixels; }
    bool HasHeader() const override { return header; }
    bool AllowExpandableRows() const override { return expandable; }
    int ColumnCount() const override { return int(columns.size()); }
    int WidthActual(int column) const override
    {
        ++widthReads;
        return columns.at(column);
    }
    // Gives {100, 200} as the text 100,200. Apart from WidthActual() this is the member in which a
    // changed column width shows, so a change can be noticed without reading the widths one by
    // one.
    QString ColumnWidths() const override
    {
        QStringList texts;
        for (int c : columns)
            texts.append(QString::number(c));
        return texts.join(QLatin1Char(','));
    }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Refresh() override { ++refreshes; }
};

struct Overlay : OverlayScrollGeometry
{
    int w = 300;
    int h = 202;
    int controlWidth() const override { return w; }
    int controlHeight() const override { return h; }
};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data only fills the table
// for the slot of the same name, which then runs once per row; the QFETCH names and types must
// match the addColumn calls.
class TestOverlayGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vertical_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("position");
        // Rows of 20 px throughout.
        QTest::newRow("40 rows, top") << 202 << 40 << 0 << 30 << 0.3 << 54.0 << 4.7;
        // The bar's free travel is (1 - 0.3) * 200 = 140 px. Value 15 of 30 is half of it, so 70
        // px are added to the 4.7 at the top.
        QTest::newRow("40 rows, middle") << 202 << 40 << 15 << 30 << 0.3 << 54.0 << 74.7;
        QTest::newRow("40 rows, end") << 202 << 40 << 30 << 30 << 0.3 << 54.0 << 144.7;
        // Ten of 100 rows would give a ratio of 0.1. The floor lifts it to 0.3, and the length is
        // again 0.3 * 200 - 6 = 54.
        QTest::newRow("100 rows keep the 0.3 floor") << 202 << 100 << 0 << 90 << 0.3 << 54.0 << 4.7;
        QTest::newRow("20 rows, half shown") << 202 << 20 << 5 << 10 << 0.5 << 94.0 << 54.5;
        // Two rows count as shown here, hence 100 - 2 = 98. The length would come to 0.3 * 58 - 6
        // = 11.4 px and is raised to 20.
        QTest::newRow("short control, bar at its minimum") << 60 << 100 << 0 << 98 << 0.3 << 20.0 << 4.7;
        // Nothing is limited when the rows fit: the maximum is 5 - 10 = -5 and the ratio 10 / 5 =
        // 2.0, which makes the bar longer than the control. Code that uses the maximum as a limit
        // has to expect a negative number.
        QTest::newRow("rows that fit") << 202 << 5 << 0 << -5 << 2.0 << 394.0 << 3.0;
        QTest::newRow("rows that just fit") << 202 << 10 << 0 << 0 << 1.0 << 194.0 << 4.0;
    }

    void vertical()
    {
        QFETCH(int, height);
        QFETCH(int, rows);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(double, ratio);
        QFETCH(double, size);
        QFETCH(double, position);
        FakeList list;
        list.rows = rows;
        list.top = value;
        Overlay overlay;
        overlay.h = height;
        // The list is declared before the overlay, so it is destroyed after it and the pointer
        // stays valid for the overlay's whole life.
        overlay.owner = &list;
        QCOMPARE(overlay.VerticalMaximum(), maximum);
        QCOMPARE(overlay.VerticalBarRatio(), ratio);
        QCOMPARE(overlay.VerticalBarSize(), size);
        // Fractions such as 0.3 have no exact binary form, so the position is compared with a
        // tolerance; on failure the computed value is printed.
        QVERIFY2(qAbs(overlay.VerticalBarPosition() - position) < 1e-9,
                 qPrintable(QString::number(overlay.VerticalBarPosition())));
    }

    void emptyListHasNoBar()
    {
        FakeList list;
        Overlay overlay;
        overlay.owner = &list;
        // Ten visible rows divided by no rows is infinite in floating point. The length then only
        // has to reach h - 8 = 194, the length at a ratio of 1, which an infinite length does as
        // well.
        QVERIFY(qIsInf(overlay.VerticalBarRatio()));
        QVERIFY(overlay.VerticalBarSize() >= overlay.h - 8);
        list.rows = 10;
        list.rowHeight = 0; // a list not laid out yet
        // A row height of 0 must not end in an integer division by zero. The maximum is 0, so the
        // drag and the page click below have nowhere to go and leave the list at the top.
        QCOMPARE(overlay.VerticalMaximum(), 0);
        QVERIFY(overlay.VerticalBarSize() >= overlay.h - 8);
        overlay.dragVerticalTo(100);
        overlay.pageVertical(150, 40);
        QCOMPARE(list.top, 0);
    }

    void horizontal_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("position");
        // 300 / 750 gives 0.4, and the length is 0.4 * 298 - 6 = 113.2. At the right end the bar
        // has moved on by 0.6 * 298 = 178.8 px, from 4.6 to 183.4.
        QTest::newRow("750 over 300, left") << 300 << QList<int>{250, 250, 250} << 0 << 450 << 0.4 << 113.2 << 4.6;
        QTest::newRow("750 over 300, right") << 300 << QList<int>{250, 250, 250} << 450 << 450 << 0.4 << 113.2 << 183.4;
        // The ratio has the same floor of 0.3, but the length of 0.3 * 48 - 6 = 8.4 px is kept,
        // unlike the vertical bar with its 20 px.
        QTest::newRow("narrow control, no minimum") << 50 << QList<int>{500} << 0 << 450 << 0.3 << 8.4 << 4.7;
        // Columns that fit: the bar spans the control from its left end.
        QTest::newRow("columns that fit") << 300 << QList<int>{100, 100} << 0 << 0 << 1.0 << 292.0 << 4.0;
    }

    void horizontal()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, columns);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(double, ratio);
        QFETCH(double, size);
        QFETCH(double, position);
        FakeList list;
        list.columns = columns;
        list.left = value;
        Overlay overlay;
        overlay.w = width;
        overlay.owner = &list;
        QCOMPARE(overlay.HorizontalMaximum(), maximum);
        QCOMPARE(overlay.HorizontalBarRatio(), ratio);
        QVERIFY(qAbs(overlay.HorizontalBarSize() - size) < 1e-9);
        QVERIFY2(qAbs(overlay.HorizontalBarPosition() - position) < 1e-9,
                 qPrintable(QString::number(overlay.HorizontalBarPosition())));
    }

    void maxWidthIsSummedAgainOnlyWhenColumnsChange()
    {
        FakeList first, second;
        first.columns = {100, 200};
        second.columns = {400, 400, 400};
        Overlay a, b;
        a.owner = &first;
        b.owner = &second;
        QCOMPARE(a.HorizontalMaxWidth(), 300);
        QCOMPARE(b.HorizontalMaxWidth(), 1200);
        // Asked again after the other overlay, so a sum shared between overlays would show up here
        // as 1200.
        QCOMPARE(a.HorizontalMaxWidth(), 300);
        const int reads = first.widthReads;
        a.HorizontalMaxWidth();
        QCOMPARE(first.widthReads, reads);

        // First a width changes while the number of columns stays the same, then a column is
        // added. Both must lead to a new sum.
        first.columns = {100, 250};
        QCOMPARE(a.HorizontalMaxWidth(), 350);
        first.columns.append(50);
        QCOMPARE(a.HorizontalMaxWidth(), 400);
    }

    void writeVerticalValue_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("within") << 40 << false << 12 << 12 << false;
        QTest::newRow("below 0") << 40 << false << -5 << 0 << false;
        // A repaint is asked for only when the value was cut down to the maximum. A negative value
        // is raised to 0 without one, and a value exactly at the maximum passes unchanged.
        QTest::newRow("above the maximum") << 40 << false << 31 << 30 << true;
        QTest::newRow("at the maximum") << 40 << false << 30 << 30 << false;
        QTest::newRow("header takes a row") << 40 << true << 30 << 29 << true;
        // The maximum is -5 here, yet 0 is stored: the lower limit wins over the upper one.
        QTest::newRow("rows that fit") << 5 << false << 3 << 0 << true;
    }

    void writeVerticalValue()
    {
        QFETCH(int, rows);
        QFETCH(bool, header);
        QFETCH(int, written);
        QFETCH(int, stored);
        QFETCH(bool, refreshed);
        FakeList list;
        list.rows = rows;
        list.header = header;
        Overlay overlay;
        overlay.owner = &list;
        overlay.setVerticalValue(written);
        QCOMPARE(overlay.VerticalValue(), stored);
        QCOMPARE(list.refreshes > 0, refreshed);
    }

    void writeHorizontalValue_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<int>("stored");
        // The fraction is dropped, not rounded. The maximum for the row further down is 750 - 300
        // = 450.
        QTest::newRow("within") << 120.7 << 120;
        QTest::newRow("below 0") << -30.0 << 0;
        QTest::newRow("beyond the maximum") << 900.0 << 450;
    }

    void writeHorizontalValue()
    {
        QFETCH(double, written);
        QFETCH(int, stored);
        FakeList list;
        list.columns = {750};
        Overlay overlay;
        overlay.owner = &list;
        overlay.setHorizontalValue(written);
        QCOMPARE(overlay.HorizontalValue(), stored);
    }

    void withoutOwnerValuesAreZero()
    {
        Overlay overlay;
        // With no owner there is nowhere to store a value, so writes, drags and page clicks must
        // return without touching the null pointer.
        overlay.setVerticalValue(5);
        overlay.setHorizontalValue(5);
        overlay.dragVerticalTo(50);
        overlay.pageVertical(5, 10);
        QCOMPARE(overlay.VerticalValue(), 0);
        QCOMPARE(overlay.HorizontalValue(), 0);
        QCOMPARE(overlay.HorizontalMaxWidth(), 0);
        QVERIFY(!overlay.OverlayEnabled());
    }

    // A drag moves one row per 4.67 px of bar travel (202-px control, 40
    // rows of 20 px); shorter movements add up.
    void dragVertical_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("pointer");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("10 px down moves 2 rows") << 10 << QList<int>{60} << QList<int>{12};
        QTest::newRow("4 px moves nothing") << 10 << QList<int>{54} << QList<int>{10};
        // 3 px are 0.64 of a row and move nothing. The second step reaches 6 px from the start at
        // 50, which is 1.29 rows, so the starting point must not advance while the list stands
        // still.
        QTest::newRow("small steps add up") << 10 << QList<int>{53, 56} << QList<int>{10, 11};
        // The sum is truncated, so a drag upwards moves one row further than
        // the same drag downwards.
        QTest::newRow("10 px up") << 10 << QList<int>{40} << QList<int>{7};
        QTest::newRow("stops at the end") << 28 << QList<int>{90} << QList<int>{30};
        QTest::newRow("stops at the top") << 2 << QList<int>{0} << QList<int>{0};
    }

    void dragVertical()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, pointer);
        QFETCH(QList<int>, values);
        FakeList list;
        list.rows = 40;
        list.top = start;
        Overlay overlay;
        overlay.owner = &list;
        // A drag is measured from lastY, so it has to be set before the first dragVerticalTo().
        overlay.lastY = 50;
        for (qsizetype i = 0; i < pointer.size(); ++i) {
            overlay.dragVerticalTo(pointer[i]);
            QCOMPARE(list.top, values[i]);
        }
    }

    void dragHorizontal()
    {
        // 300-px control over 750 px of columns: 0.6 * 298 / 450 px of bar
        // travel per pixel of the list.
        FakeList list;
        list.columns = {750};
        Overlay overlay;
        overlay.owner = &list;
        overlay.lastX = 100;
        overlay.dragHorizontalTo(130);
        // 30 px divided by 0.397 px of travel is 75.5, cut to 75. Since the list moved, lastX now
        // holds the new pointer position.
        QCOMPARE(list.left, 75);
        QCOMPARE(overlay.lastX, 130);
        overlay.dragHorizontalTo(-1000);
        QCOMPARE(list.left, 0);
    }

    void pageVertical_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("clickY");
        QTest::addColumn<int>("expected");
        // The bar's top is at 40 in every row.
        QTest::newRow("above the bar keeps 4 rows") << 20 << 10 << 13;
        // Paging down moves 8 rows, the ten shown less 2 kept in view, so 20 becomes 28. From 25
        // the sum of 33 is cut to 30.
        QTest::newRow("below the bar keeps 2 rows") << 20 << 150 << 28;
        QTest::newRow("page up from near the top") << 3 << 10 << 0;
        QTest::newRow("page down near the end") << 25 << 150 << 30;
    }

    void pageVertical()
    {
        QFETCH(int, start);
        QFETCH(int, clickY);
        QFETCH(int, expected);
        FakeList list;
        list.rows = 40;
        list.top = start;
        Overlay overlay;
        overlay.owner = &list;
        overlay.pageVertical(clickY, 40);
        QCOMPARE(list.top, expected);
    }

    void pageHorizontal_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("clickX");
        QTest::addColumn<int>("expected");
        QTest::newRow("right of the bar") << 0 << 200 << 300;
        // A page is the control's width of 300 px. 300 + 300 = 600 is cut to the maximum of 450,
        // and in the last row 100 - 300 is raised to 0.
        QTest::newRow("right, at the end") << 300 << 250 << 450;
        QTest::newRow("left of the bar") << 400 << 10 << 100;
        QTest::newRow("left, at the start") << 100 << 10 << 0;
    }

    void pageHorizontal()
    {
        QFETCH(int, start);
        QFETCH(int, clickX);
        QFETCH(int, expected);
        FakeList list;
        list.columns = {750};
        list.left = start;
        Overlay overlay;
        overlay.owner = &list;
        overlay.pageHorizontal(clickX, 100);
        QCOMPARE(list.left, expected);
    }

    void pullBack_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("expandable");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range stays") << 40 << 30 << false << 30;
        // 35 rows less the ten shown leave a maximum of 25, so a list standing at 30 is moved
        // there.
        QTest::newRow("rows removed pulls back") << 35 << 30 << false << 25;
        QTest::newRow("all rows gone") << 0 << 30 << false << 0;
        // The maximum is 1 - 10 = -9. The position must stay at 0 and not follow it below zero.
        QTest::newRow("one row with room for ten") << 1 << 0 << false << 0;
        QTest::newRow("expandable rows are left alone") << 35 << 30 << true << 30;
    }

    // Done while the bars paint, so it never asks for another paint.
    void pullBack()
    {
        QFETCH(int, rows);
        QFETCH(int, top);
        QFETCH(bool, expandable);
        QFETCH(int, expected);
        FakeList list;
        list.rows = rows;
        list.top = top;
        list.expandable = expandable;
        Overlay overlay;
        overlay.owner = &list;
        overlay.pullBackVertical();
        QCOMPARE(list.top, expected);
        QCOMPARE(list.refreshes, 0);
    }

    void pullBackHorizontal()
    {
        FakeList list;
        list.columns = {750};
        list.left = 450;
        Overlay overlay;
        overlay.owner = &list;
        overlay.pullBackHorizontal();
        QCOMPARE(list.left, 450);
        // The maximum falls from 450 to 500 - 300 = 200 while the list still stands at 450.
        list.columns = {500}; // a column narrowed
        overlay.pullBackHorizontal();
        QCOMPARE(list.left, 200);
    }

    void fadeSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("steps");
        // A step adds 32 and stops at 255: 127, 159, 191, 223, 255. The dark bar would reach 272
        // on its fourth step and is held at 255, and a further step changes nothing.
        QTest::newRow("light bar") << 127 << QList<int>{159, 191, 223, 255, 255};
        QTest::newRow("dark bar") << 144 << QList<int>{176, 208, 240, 255, 255};
    }

    void fadeSteps()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, steps);
        int transparency = start;
        for (int expected : steps) {
            transparency = OverlayScrollGeometry::nextFadeTransparency(transparency);
            QCOMPARE(transparency, expected);
        }
    }
};

// The guiless main creates only a QCoreApplication, which is enough because no widget is made
// here. The moc include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestOverlayGeometry)
#include "tst_overlaygeometry.moc"
