#include "pagekit/balloonplacement.h"

#include <QTest>

using namespace BalloonPlacement;

Q_DECLARE_METATYPE(BalloonPlacement::Side)
Q_DECLARE_METATYPE(BalloonPlacement::Action)

class TestBalloonPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A beside-button closes a shown balloon on any release; a below-button
    // only on a release inside it, and never opens one from outside.
    void release_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<Action>("action");
        QTest::newRow("beside, hidden, inside") << Side::Beside << false << true << Action::Show;
        QTest::newRow("beside, hidden, outside") << Side::Beside << false << false << Action::Nothing;
        QTest::newRow("beside, shown, inside") << Side::Beside << true << true << Action::Hide;
        QTest::newRow("beside, shown, outside") << Side::Beside << true << false << Action::Hide;
        QTest::newRow("below, hidden, inside") << Side::Below << false << true << Action::Show;
        QTest::newRow("below, hidden, outside") << Side::Below << false << false << Action::Nothing;
        QTest::newRow("below, shown, inside") << Side::Below << true << true << Action::Hide;
        QTest::newRow("below, shown, outside") << Side::Below << true << false << Action::Nothing;
    }

    void release()
    {
        QFETCH(Side, side);
        QFETCH(bool, visible);
        QFETCH(bool, inside);
        QFETCH(Action, action);
        QCOMPARE(onRelease(side, visible, inside), action);
    }

    void besideIsCentredOnTheButton()
    {
        // A 20 x 20 button at 13, 179 and a balloon 210 high.
        const Placement placed = beside(QRect(13, 179, 20, 20), 398, 210, QSize(20, 43), 6, 600);
        QCOMPARE(placed.container, QRect(33, 84, 398, 210));
        // 84 + 105 - 21.5 + 1 = 168.5, the half dropped; the tip lies at the
        // button's middle row.
        QCOMPARE(placed.pointer, QPoint(39, 168));
        QCOMPARE(placed.pointer.y() + 43 / 2, 189);
    }

    // Centred, it would start above the window and hide its first lines.
    void besideNearTheTopStartsAtTheTop_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<QRect>("container");
        QTest::newRow("fits below") << 210 << 600 << QRect(33, 0, 398, 210);
        QTest::newRow("taller than the window") << 700 << 520 << QRect(33, 0, 398, 520);
    }

    void besideNearTheTopStartsAtTheTop()
    {
        QFETCH(int, height);
        QFETCH(int, contentHeight);
        QFETCH(QRect, container);
        const Placement placed = beside(QRect(13, 20, 20, 20), 398, height, QSize(20, 43), 6, contentHeight);
        QCOMPARE(placed.container, container);
        // The pointer still points at the button's middle row (30 - 21.5 + 1,
        // the half dropped), as when the balloon is centred.
        QCOMPARE(placed.pointer, QPoint(39, 9));
    }

    // Near the bottom it would end below the window: it ends at its bottom.
    void besideNearTheBottomEndsAtTheBottom()
    {
        // The button's middle row is 550; centred, the balloon would end at 655.
        const Placement placed = beside(QRect(13, 540, 20, 20), 398, 210, QSize(20, 43), 6, 600);
        QCOMPARE(placed.container, QRect(33, 390, 398, 210));
        QCOMPARE(placed.pointer, QPoint(39, 529));
        // A pointer that would leave the balloon stays at its lower end.
        const Placement low = beside(QRect(13, 590, 20, 20), 398, 210, QSize(20, 43), 6, 600);
        QCOMPARE(low.pointer.y(), 600 - 43);
    }

    void belowIsFlushRight_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("pointerLeft");
        QTest::newRow("reading page") << 0 << 764;
        QTest::newRow("comparison, moved left") << -3 << 761;
    }

    void belowIsFlushRight()
    {
        QFETCH(int, shift);
        QFETCH(int, pointerLeft);
        // An 18 x 18 button at 777, 220 in a window 850 wide.
        const Placement placed = below(QRect(777, 220, 18, 18), 850, QSize(398, 100), QSize(43, 20), 5, shift);
        QCOMPARE(placed.container, QRect(452, 238, 398, 100));
        QCOMPARE(placed.pointer, QPoint(pointerLeft, 243));
    }
};

QTEST_GUILESS_MAIN(TestBalloonPlacement)
#include "tst_balloonplacement.moc"
