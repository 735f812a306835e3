/*
 * Drives the overlay scroll bars on a real QTreeWidget and checks their state, their rectangles
 * and the grey values of grabbed pixels. Fixture builds the list and attaches the overlay; a test
 * usually reveals a bar with HandleMouseWheel(), calls shot() to have it painted, and only then
 * reads the bar rectangles or presses on them. Timer actions are called directly, so no test waits
 * for a timeout. Direct calls to the overlay take coordinates of the list, while events sent
 * through Qt go to the viewport and need inViewport() first.
 */
#include "controls/appearance.h"
#include "controls/overlayscrollbars.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// Fixed colours make the expected greys independent of the desktop theme. setColor() without a
// colour group sets the role for the active, inactive and disabled groups alike.
QPalette palette(bool dark)
{
    QPalette p;
    p.setColor(QPalette::Window, dark ? QColor(0x323232) : QColor(0xEFEFEF));
    p.setColor(QPalette::Base, dark ? QColor(0x1E1E1E) : QColor(0xFFFFFF));
    p.setColor(QPalette::WindowText, dark ? QColor(0xFFFFFF) : QColor(Qt::black));
    p.setColor(QPalette::Text, dark ? QColor(0xFFFFFF) : QColor(Qt::black));
    return p;
}

// A list 202 px high with rows of 20 px, as the examples of the bars use, and
// optionally columns wider than the list.
struct Fixture
{
    QTreeWidget list;
    OverlayScrollBars *overlay = nullptr;

    // The default column of 280 px is narrower than the list, so there is nothing to scroll
    // sideways unless a test passes wider columns. The two flags go to attach() and choose the
    // bars it serves.
    explicit Fixture(int rows, QList<int> columns = {280}, bool vertical = true, bool horizontal = false)
    {
        list.setHeaderHidden(true);
        list.setRootIsDecorated(false);
        list.setUniformRowHeights(true);
        list.setColumnCount(int(columns.size()));
        // Otherwise the header would stretch the last column to fill the list, and its width would
        // no longer be the one asked for.
        list.header()->setStretchLastSection(false);
        for (int c = 0; c < columns.size(); ++c)
            list.setColumnWidth(c, columns[c]);
        for (int row = 0; row < rows; ++row) {
            auto *item = new QTreeWidgetItem(&list, {QStringLiteral("row %1").arg(row)});
            // Fixes the row height at 20 px whatever the font and style; the bar lengths and row
            // counts in the tests depend on it.
            item->setSizeHint(0, QSize(40, 20));
        }
        list.resize(300, 202);
        overlay = new OverlayScrollBars(&list);
        overlay->attach(&list, vertical, horizontal);
        list.show();
        // Only a warning, as the checks of the test itself decide whether it passes.
        if (!QTest::qWaitForWindowExposed(&list))
            qWarning("list not exposed");
    }

    // grab() renders the list with its child widgets at once, without waiting for a paint event.
    // Tests also call it for that effect alone, before they read a bar rectangle. The fixed format
    // gives plain opaque pixels.
    QImage shot() { return list.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The viewport lies inside the list's frame, so the same point has other coordinates there.
    QPoint inViewport(QPoint overlayPoint) { return list.viewport()->mapFrom(&list, overlayPoint); }

    // The angle is in eighths of a degree, as Qt defines it, and a negative x turns to the right.
    // The pixel delta is left empty so that only the angle counts. sendEvent() returns after the
    // event was handled, so results can be checked straight away.
    void sendWheel(QPoint angle)
    {
        const QPointF at = inViewport(QPoint(100, 100));
        QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
    }
};

// The palette belongs to the application and outlives a test. Events still queued after the change
// are handled here, before the test goes on.
void usePalette(bool dark)
{
    QApplication::setPalette(palette(dark));
    QApplication::processEvents();
}

int grey(const QImage &image, QPoint at)
{
    return qGray(image.pixel(at));
}

} // namespace

class TestOverlayScrollBars : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and data row, so a dark row leaves no dark
    // palette behind for the next one.
    void init() { usePalette(false); }

    // As the program makes them: hidden, with no list and no timers.
    void switchedOffByDefault()
    {
        QTreeWidget list;
        auto *overlay = new OverlayScrollBars(&list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(overlay->isHidden());
        QVERIFY(!overlay->owner);
        QVERIFY(!overlay->VerticalHideTimer && !overlay->HorizontalFadeTimer);
        QCOMPARE(overlay->VerticalValue(), 0);
        overlay->setVerticalValue(5);
        QCOMPARE(overlay->VerticalValue(), 0);
        // Without attach() there is neither a list nor a timer, so the handlers below meet null
        // pointers and must return early. False means that the overlay did not take the event.
        QVERIFY(!overlay->MouseDown(290, 100));
        QVERIFY(!overlay->HandleMouseWheel(290, 100, 30, 30));
        overlay->VerticalHideTimerAction();
        overlay->MouseUp(10, 10);
    }

    void colours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QRgb>("shade");
        QTest::addColumn<QList<int>>("transparencies");
        QTest::newRow("light") << false << QRgb(0x000000) << QList<int>{240, 198, 127};
        QTest::newRow("dark") << true << QRgb(0xFFFFFF) << QList<int>{238, 230, 144};
    }

    void colours()
    {
        QFETCH(bool, dark);
        QFETCH(QRgb, shade);
        QFETCH(QList<int>, transparencies);
        usePalette(dark);
        // Made after usePalette(), because the expected colours depend on the palette in force.
        OverlayScrollBars overlay;
        const QList<QColor> colours = {overlay.kBackColor, overlay.kBorderColor, overlay.kBarColor};
        for (int i = 0; i < 3; ++i) {
            // rgb() carries a full alpha byte, which the mask removes so that only the shade is
            // compared; the transparency is checked on its own.
            QCOMPARE(colours[i].rgb() & 0xFFFFFF, shade);
            QCOMPARE(Appearance::transparencyOf(colours[i]), transparencies[i]);
        }
    }

    void wheelRevealsTheBar_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<bool>("widened");
        QTest::addColumn<int>("barGrey");
        // Half-opaque black over the white list, and over the faint track
        // when widened.
        QTest::newRow("over the list") << 100 << QRect(290, 4, 7, 54) << false << 127;
        // Widening moves only the left edge, from 290 to 286; both bars end at x 296. A
        // transparency of 240 leaves the white list at 240 under the track, and the bar at 127
        // turns that into 240 * 127 / 255, about 120.
        QTest::newRow("in the bar's strip") << 290 << QRect(286, 4, 11, 54) << true << 120;
    }

    void wheelRevealsTheBar()
    {
        QFETCH(int, x);
        QFETCH(QRect, bar);
        QFETCH(bool, widened);
        QFETCH(int, barGrey);
        Fixture f(40);
        const QImage before = f.shot();
        // The overlay shows its bar but leaves an upright turn to the list. The bar's top at 4
        // belongs to value 0, so this call has not scrolled anything.
        QVERIFY(!f.overlay->HandleMouseWheel(x, 100, 0, 20));
        QVERIFY(f.overlay->VerticalBarVisible);
        QCOMPARE(f.overlay->isExpandedVertical, widened);
        // The countdown to hiding runs only while the pointer is away from the strip.
        QCOMPARE(f.overlay->VerticalHideTimer->isActive(), !widened);

        const QImage after = f.shot();
        QCOMPARE(f.overlay->VerticalBarRect, bar);
        // Two grey levels of leeway allow for rounding when the colours are blended.
        QVERIFY2(qAbs(grey(after, bar.center()) - barGrey) <= 2, qPrintable(QString::number(grey(after, bar.center()))));
        const QPoint belowBar(bar.center().x(), bar.bottom() + 20);
        if (widened) {
            // The faint track runs the list's height beside the bar, with its
            // border line on the inner side.
            QCOMPARE(grey(after, belowBar), 240);
            // The border is less transparent than the track, 198 against 240, so it comes out
            // darker. Three pixels further in the list is untouched.
            QVERIFY(grey(after, QPoint(283, 120)) < 240);
            QCOMPARE(grey(after, QPoint(280, 120)), grey(before, QPoint(280, 120)));
        } else {
            QCOMPARE(grey(after, belowBar), grey(before, belowBar));
        }
    }

    void fade_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("light") << false << QList<int>{159, 191, 223, 255};
        QTest::newRow("dark") << true << QList<int>{176, 208, 240, 255};
    }

    // After the hide timer, each fade tick makes the bar more transparent; it
    // goes on the tick after it became invisible, ready to show in full again.
    void fade()
    {
        QFETCH(bool, dark);
        QFETCH(QList<int>, steps);
        usePalette(dark);
        Fixture f(40);
        f.overlay->HandleMouseWheel(100, 100, 0, 20);
        f.shot();
        // Called in place of waiting for the timer. It starts the fade timer, which has to repeat
        // because one fade takes several ticks.
        f.overlay->VerticalHideTimerAction();
        QVERIFY(f.overlay->VerticalFadeTimer->isActive());
        QVERIFY(!f.overlay->VerticalFadeTimer->isSingleShot());
        const QRgb shade = f.overlay->kBarColor.rgb() & 0xFFFFFF;
        for (int expected : steps) {
            f.overlay->VerticalFadeTimerAction();
            QCOMPARE(Appearance::transparencyOf(f.overlay->VerticalBarColor), expected);
            QCOMPARE(f.overlay->VerticalBarColor.rgb() & 0xFFFFFF, shade);
            // Even at 255, where nothing can be seen any more, the bar still counts as visible;
            // the next tick switches it off and restores its full colour.
            QVERIFY(f.overlay->VerticalBarVisible);
        }
        f.overlay->VerticalFadeTimerAction();
        QVERIFY(!f.overlay->VerticalBarVisible);
        QVERIFY(!f.overlay->VerticalFadeTimer->isActive());
        QCOMPARE(f.overlay->VerticalBarColor, f.overlay->kBarColor);
    }

    void fadeWaitsWhileThePointerIsOverABar()
    {
        Fixture f(40, {280}, true, true);
        f.overlay->HandleMouseWheel(100, 100, 0, 20);
        f.overlay->isOverHorizontalBar = true;
        // Ten ticks are twice the five that a whole fade takes in light colours. The pointer over
        // the horizontal bar holds back the vertical one too.
        for (int tick = 0; tick < 10; ++tick)
            f.overlay->VerticalFadeTimerAction();
        QCOMPARE(Appearance::transparencyOf(f.overlay->VerticalBarColor), 127);
        QVERIFY(f.overlay->VerticalBarVisible);
    }

    // The pointer near the right edge widens the bar and holds it; leaving the
    // strip starts the countdown again.
    void hoverOverTheStrip()
    {
        Fixture f(40);
        f.overlay->HandleMouseWheel(100, 100, 0, 20);
        f.overlay->VerticalBarColor.setAlpha(40); // half-way through a fade
        QTest::mouseMove(f.list.viewport(), f.inViewport(QPoint(292, 100)));
        QVERIFY(f.overlay->isOverVerticalBar);
        QVERIFY(f.overlay->isExpandedVertical);
        QVERIFY(!f.overlay->VerticalHideTimer->isActive());
        // Entering the strip undoes a fade that is under way, so the bar is back in its full
        // colour.
        QCOMPARE(f.overlay->VerticalBarColor, f.overlay->kBarColor);
        f.shot();
        QCOMPARE(f.overlay->VerticalBarRect.width(), 11);

        QTest::mouseMove(f.list.viewport(), f.inViewport(QPoint(100, 100)));
        QVERIFY(!f.overlay->isOverVerticalBar);
        QVERIFY(f.overlay->VerticalHideTimer->isActive());
    }

    void hiddenBarIsNotRevealedByItsStrip()
    {
        Fixture f(40);
        QTest::mouseMove(f.list.viewport(), f.inViewport(QPoint(292, 100)));
        QVERIFY(!f.overlay->VerticalBarVisible);
        QVERIFY(!f.overlay->isOverVerticalBar);
    }

    // A drag of 10 px moves the list 2 rows; the list underneath does not see
    // the press, so its selection stays.
    void dragTheBar()
    {
        Fixture f(40);
        // The wheel at x 292 lies in the strip, so the bar is widened to x 286 to 296. It covers y
        // 4 to 57, and the press at y 30 falls on it.
        f.overlay->HandleMouseWheel(292, 100, 0, 20);
        f.shot();
        QTest::mouseMove(f.list.viewport(), f.inViewport(QPoint(292, 30)));
        const QPoint onBar = f.inViewport(QPoint(292, 30));
        QTest::mousePress(f.list.viewport(), Qt::LeftButton, {}, onBar);
        QVERIFY(f.overlay->IsVerticalBarClicked);
        QTest::mouseMove(f.list.viewport(), onBar + QPoint(0, 10));
        QCOMPARE(f.overlay->VerticalValue(), 2);
        QTest::mouseMove(f.list.viewport(), onBar + QPoint(0, 14));
        // The 4 px added since the last move are 0.86 of a row at 4.67 px per row, too little for
        // a third one.
        QCOMPARE(f.overlay->VerticalValue(), 2);
        QTest::mouseRelease(f.list.viewport(), Qt::LeftButton, {}, onBar + QPoint(0, 14));
        QVERIFY(!f.overlay->IsVerticalBarClicked);
        QVERIFY(f.list.selectedItems().isEmpty());
    }

    void clickOnTheTrack_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("expected");
        QTest::newRow("above the bar") << 40 << 13;
        QTest::newRow("below the bar") << 180 << 28;
    }

    void clickOnTheTrack()
    {
        QFETCH(int, y);
        QFETCH(int, expected);
        Fixture f(40);
        f.overlay->setVerticalValue(20);
        f.overlay->HandleMouseWheel(292, 100, 0, 20);
        f.shot();
        // With row 20 of 30 at the top the bar starts at 4.7 + 140 * 20 / 30, about 98, and ends
        // near 151, so y 40 lies above it and y 180 below.
        QVERIFY(f.overlay->VerticalBarRect.top() > 40 && f.overlay->VerticalBarRect.bottom() < 180);
        QVERIFY(f.overlay->MouseDown(292, y));
        QVERIFY(f.overlay->isVerticalScrollClicked);
        f.overlay->MouseUp(292, y);
        QCOMPARE(f.overlay->VerticalValue(), expected);
        QVERIFY(!f.overlay->isVerticalScrollClicked);
        // The release lay in the bar's band, so the bar stays up.
        QVERIFY(!f.overlay->VerticalHideTimer->isActive());
        // A release outside the band starts the countdown that the release before had held back.
        f.overlay->MouseUp(100, 100);
        QVERIFY(f.overlay->VerticalHideTimer->isActive());
    }

    // Clicks beside the bars still reach the list.
    void listKeepsItsClicks()
    {
        Fixture f(40);
        f.overlay->HandleMouseWheel(100, 100, 0, 20);
        QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.inViewport(QPoint(60, 50)));
        QVERIFY(f.list.currentItem());
        // Rows are 20 px high, so y 50 falls in the third one, which covers about 40 to 59 and is
        // numbered from 0.
        QCOMPARE(f.list.currentItem()->text(0), QStringLiteral("row 2"));
    }

    void barGoesWhenAllRowsFit()
    {
        Fixture f(5);
        QVERIFY(!f.overlay->HandleMouseWheel(100, 100, 0, 20));
        QVERIFY(!f.overlay->VerticalBarVisible);
        // Set by hand, as if the rows had been removed while the bar was showing. Painting finds
        // nothing to scroll and takes the bar down.
        f.overlay->VerticalBarVisible = true;
        f.shot();
        QVERIFY(!f.overlay->VerticalBarVisible);
    }

    void disabledListShowsNoBars()
    {
        Fixture f(40);
        f.overlay->HandleMouseWheel(100, 100, 0, 20);
        f.list.setEnabled(false);
        const QImage image = f.shot();
        // x 293 lies where the revealed bar would be and x 250 on the plain list beside it; equal
        // greys mean that no bar was painted.
        QCOMPARE(grey(image, QPoint(293, 30)), grey(image, QPoint(250, 30)));
        QVERIFY(!f.overlay->HandleMouseWheel(100, 100, 0, 20));
        f.overlay->MouseMove(292, 100);
        QVERIFY(!f.overlay->isOverVerticalBar);
    }

    // A sideways turn moves the list once, by the overlay, within its limits.
    void sidewaysWheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("expected");
        // A turn of 180 units moves the list 180 / 6 = 30 px. The limits are 0 and 750 - 300 =
        // 450, so 440 + 30 ends at 450.
        QTest::newRow("right by 30") << 0 << -180 << 30;
        QTest::newRow("left by 30") << 100 << 180 << 70;
        QTest::newRow("stops at the left") << 10 << 180 << 0;
        QTest::newRow("stops at the right") << 440 << -180 << 450;
    }

    void sidewaysWheel()
    {
        QFETCH(int, start);
        QFETCH(int, angle);
        QFETCH(int, expected);
        Fixture f(40, {250, 250, 250}, true, true);
        f.overlay->setHorizontalValue(start);
        f.sendWheel(QPoint(angle, 0));
        QCOMPARE(f.overlay->HorizontalValue(), expected);
        // The list's own scroll bar must agree with the overlay; had the list handled the turn as
        // well, it would have moved further than expected.
        QCOMPARE(f.list.horizontalScrollBar()->value(), expected);
        // 750 px of columns make the bar 113.2 px long, less than the 292 of a full one, so it is
        // expected in each row, even where the list stops at 0.
        QCOMPARE(f.overlay->HorizontalBarVisible, expected > 0 || f.overlay->HorizontalBarSize() < 292);
    }

    void horizontalBarFollowsTheList()
    {
        Fixture f(40, {250, 250, 250}, true, true);
        // y 195 lies in the strip at the bottom, so the bar widens. The 450 px bring the list to
        // its right end, where the bar starts at 183.4 with a length of 113.2; the rectangle keeps
        // the whole pixels.
        f.overlay->HandleMouseWheel(100, 195, 450, 0);
        QVERIFY(f.overlay->isExpandedHorizontal);
        f.shot();
        QCOMPARE(f.overlay->HorizontalBarRect, QRect(183, 188, 113, 11));
        // x 20 is left of the bar, so the click pages back by the list's width: 450 - 300 = 150.
        QVERIFY(f.overlay->MouseDown(20, 195));
        QVERIFY(f.overlay->isHorizontalScrollClicked);
        f.overlay->MouseUp(20, 195);
        QCOMPARE(f.overlay->HorizontalValue(), 150);
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TestOverlayScrollBars)
#include "tst_overlayscrollbars.moc"
