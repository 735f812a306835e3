/*
 * Drives the colour swatch, the colour well and the image well with simulated mouse events, and
 * compares rendered pixels, stored colours and signal counts. The init() slot puts the light
 * appearance back before each test run, so a dark row cannot leak into the next one. Swatches are
 * placed in a Host and drawn with shot(). The picker test has to arm its answer before it opens
 * the dialog, because the opening call returns after the dialog is closed.
 */
#include "controltesting.h"

#include "controls/swatches.h"

#include <QColorDialog>
#include <QSignalSpy>
#include <QTimer>

using namespace ControlTesting;

namespace {

// Answers the colour picker as soon as it shows.
void answerPicker(const QColor &choice, bool confirm)
{
    // On the heap, because the timer has to outlive this function: it fires later, from the event
    // loop the dialog runs.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, choice, confirm] {
        auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // Until a colour dialog is the active modal widget, wait for the next tick.
        if (!picker)
            return;
        // Set in both cases, so that the cancelled row shows a picked colour being thrown away.
        picker->setCurrentColor(choice);
        confirm ? picker->accept() : picker->reject();
        // Deleted later and not at once, since the timer is still emitting the signal that runs
        // this lambda.
        poll->deleteLater();
    });
    poll->start(10);
}

} // namespace

class TestSwatches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { useAppearance(false); }

    void swatchRings_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("frame");
        QTest::addColumn<QColor>("ring");
        QTest::newRow("light") << false << QColor(0x9F9F9F) << QColor(0xFFFFFF);
        QTest::newRow("dark") << true << QColor(0x1A1A1A) << QColor(0x5A5A5A);
    }

    // The colour sits in a light ring inside a dark frame; a press darkens
    // the ring, a drag out restores it, and the colour never changes.
    void swatchRings()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, frame);
        QFETCH(QColor, ring);
        useAppearance(dark);
        Host host;
        auto *swatch = host.place<mCanvas>(QSize(96, 24));
        swatch->mColor = QColor(0xC01020);
        const auto check = [&](const QColor &expectedRing) {
            const QImage image = shot(swatch);
            // On a 96 by 24 swatch the last column is 95 and the last row 23, so these points lie
            // on the outermost pixel line.
            for (const QPoint at : {QPoint(0, 0), QPoint(95, 0), QPoint(0, 23), QPoint(95, 23), QPoint(40, 0), QPoint(40, 23)})
                QCOMPARE(QColor(image.pixel(at)), frame);
            // One pixel further in: columns 1 and 94, rows 1 and 22.
            for (const QPoint at : {QPoint(1, 1), QPoint(94, 22), QPoint(40, 1), QPoint(1, 12)})
                QCOMPARE(QColor(image.pixel(at)), expectedRing);
            // The colour starts two pixels in and reaches column 93 and row 21, an area of 92 by
            // 20.
            for (const QPoint at : {QPoint(2, 2), QPoint(93, 21), QPoint(48, 12)})
                QCOMPARE(QColor(image.pixel(at)), QColor(0xC01020));
        };
        check(ring);
        QSignalSpy released(swatch, &CanvasButton::mouseUp);
        QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(48, 12));
        check(frame);
        // Columns run from 0 to 95, so x = 96 is the first position outside.
        QTest::mouseMove(swatch, QPoint(96, 12));
        check(ring);
        QTest::mouseMove(swatch, QPoint(48, 12));
        check(frame);
        QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(48, 12));
        // Leaving and coming back with the button held still ends in a single mouseUp.
        QCOMPARE(released.count(), 1);
    }

    // Frame and ring take two pixels on either side, so a width of 4 leaves 4 - 2 - 2 = 0 columns
    // for the colour.
    void narrowSwatchShowsNoColour()
    {
        Host host;
        auto *swatch = host.place<mCanvas>(QSize(4, 24));
        swatch->mColor = QColor(0xC01020);
        const QImage image = shot(swatch);
        const QList<QColor> row = {QColor(0x9F9F9F), QColor(0xFFFFFF), QColor(0xFFFFFF), QColor(0x9F9F9F)};
        for (int x = 0; x < 4; ++x)
            QCOMPARE(QColor(image.pixel(x, 12)), row.at(x));
    }

    void pickerSetsTheColourWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("confirmed") << true << QColor(0x00AA55);
        // The expected colour is the one the swatch starts with, so cancelling must leave it
        // alone.
        QTest::newRow("cancelled") << false << QColor(0xC01020);
    }

    void pickerSetsTheColourWhenConfirmed()
    {
        QFETCH(bool, confirm);
        QFETCH(QColor, expected);
        Host host;
        auto *swatch = host.place<mCanvas>(QSize(96, 24));
        swatch->mColor = QColor(0xC01020);
        answerPicker(QColor(0x00AA55), confirm);
        // The result tells whether a colour was taken, so it has to equal confirm.
        QCOMPARE(swatch->chooseColor(QString()), confirm);
        QCOMPARE(swatch->mColor, expected);
        QCOMPARE(QColor(shot(swatch).pixel(48, 12)), expected);
    }

    // Setters are accepted but change nothing: red goes in and black is read back, the border
    // stays off, and the drawing is plain window background.
    void colourWellHasNoFunctionHere()
    {
        NSColorWell well;
        well.setColour(QColor(0xFF0000));
        QCOMPARE(well.Colour(), QColor(Qt::black));
        well.setBordered(true);
        QVERIFY(!well.Bordered());
        QCOMPARE(well.NSClassName(), QStringLiteral("NSColorWell"));
        well.resize(75, 23);
        QImage blank(well.size(), QImage::Format_RGB32);
        blank.fill(well.palette().color(QPalette::Window));
        QCOMPARE(shot(&well), blank);
    }

    void imageWellShowsItsPictureAndHandsOnPresses()
    {
        Host host;
        auto *well = host.place<mImageWell>(QSize(60, 40));
        QVERIFY(well->mName.isEmpty());
        QPixmap map(60, 40);
        map.fill(QColor(0x3366CC));
        well->setPixmap(map);
        well->mName = QStringLiteral("Israel_OT");
        QCOMPARE(QColor(shot(well).pixel(30, 20)), QColor(0x3366CC));
        QSignalSpy down(well, &mImageWell::mouseDown);
        QSignalSpy up(well, &mImageWell::mouseUp);
        QTest::mouseClick(well, Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(down.count(), 1);
        QCOMPARE(up.count(), 1);
        // The first argument of mouseUp is the x of the click, 30, and not its y, 20.
        QCOMPARE(up.at(0).at(0).toInt(), 30);
    }
};

QTEST_MAIN(TestSwatches)
#include "tst_swatches.moc"
