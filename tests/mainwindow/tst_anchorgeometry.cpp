/*
 * Checks, on bare rectangles and without any widget, the arithmetic by which a control follows its
 * window. Letters are parsed into a mask of lock flags; the mask, the design rectangle and the
 * window's growth then give the new rectangle. The geometry rows pass through the letter parser as
 * well, so a parser fault shows up in both tests.
 */
#include "pagekit/anchorgeometry.h"

#include <QTest>

using namespace Anchor;

class TestAnchorGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lockLetters_data()
    {
        QTest::addColumn<QString>("letters");
        // Qt Test checks column types, so the unsigned(...) casts in the rows and the QFETCH must
        // both name this type.
        QTest::addColumn<unsigned>("expected");
        QTest::newRow("all") << "L T R B" << unsigned(LockLeft | LockTop | LockRight | LockBottom);
        QTest::newRow("top right") << "T R" << unsigned(LockTop | LockRight);
        QTest::newRow("none") << "none" << unsigned(NoLocks);
        QTest::newRow("dash") << "-" << unsigned(NoLocks);
        QTest::newRow("unspaced") << "TRB" << unsigned(LockTop | LockRight | LockBottom);
    }
    void lockLetters()
    {
        QFETCH(QString, letters);
        QFETCH(unsigned, expected);
        const QByteArray latin = letters.toLatin1();
        // The view only borrows the bytes of latin, so the array has to outlive the call.
        QCOMPARE(locks(std::string_view(latin.constData(), latin.size())), expected);
    }

    void anchored_data()
    {
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QSize>("grow");
        QTest::addColumn<QRect>("expected");
        const QRect r(100, 200, 50, 20);
        QTest::newRow("no locks keeps its place") << r << "" << QSize(300, 100) << r;
        QTest::newRow("left and top keep their place") << r << "L T" << QSize(300, 100) << r;
        QTest::newRow("right follows the edge") << r << "R" << QSize(300, 100) << QRect(400, 200, 50, 20);
        QTest::newRow("bottom follows the edge") << r << "B" << QSize(300, 100) << QRect(100, 300, 50, 20);
        QTest::newRow("left and right stretch") << r << "L R" << QSize(300, 100) << QRect(100, 200, 350, 20);
        QTest::newRow("top and bottom stretch") << r << "T B" << QSize(300, 100) << QRect(100, 200, 50, 120);
        QTest::newRow("all four stretch both ways") << r << "L T R B" << QSize(30, 40) << QRect(100, 200, 80, 60);
        QTest::newRow("shrinking moves back") << r << "R B" << QSize(0, -110) << QRect(100, 90, 50, 20);
        // 20 - 110 would be -90; the height stops at 0 while the top lock holds y at 200.
        QTest::newRow("a stretch never goes negative") << r << "T B" << QSize(0, -110) << QRect(100, 200, 50, 0);
        // The width takes all the growth, 908 + 430 = 1338. Without B the extra 340 leaves the
        // height at 4, and the negative origin is kept.
        QTest::newRow("outside the window still follows") << QRect(-29, -6, 908, 4) << "L T R" << QSize(430, 340)
                                                           << QRect(-29, -6, 1338, 4);
    }
    void anchored()
    {
        QFETCH(QRect, design);
        QFETCH(QString, letters);
        QFETCH(QSize, grow);
        QFETCH(QRect, expected);
        const QByteArray latin = letters.toLatin1();
        QCOMPARE(anchoredRect(design, locks(std::string_view(latin.constData(), latin.size())), grow), expected);
    }
};

QTEST_GUILESS_MAIN(TestAnchorGeometry)
#include "tst_anchorgeometry.moc"
