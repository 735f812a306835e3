/*
 * Checks the rounded search frame, the find and clear button, the plus and minus sign and the
 * alphabet key, by their pixels and by their answer to the mouse. A test places a control on its
 * own Host, sets its public flags or sends it mouse events, and then reads the image that shot
 * returns. Colours are compared exactly at points well inside a shape, while whole pictures are
 * compared with one from expectedPicture and may differ by at most 2, which leaves room for
 * rounding at soft edges. The appearance is shared by all tests, so init sets it back to light.
 */
#include "controltesting.h"

#include "controls/fieldbuttons.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QSignalSpy>

using namespace ControlTesting;

// Pixels that lie wholly inside the dark shape of a template icon: the disc
// of the clear cross, the ring and the handle of the magnifier.
const QList<QPoint> crossDisc = {QPoint(10, 4), QPoint(4, 10), QPoint(15, 10), QPoint(10, 15)};
// Counted from the picture's own corner, so roundFrame shifts them by the icon's place: (8, 3)
// becomes (13, 7). Four of them lie 5 px from (8, 8), on the ring; (15, 15) is on the handle.
const QList<QPoint> magnifier = {QPoint(8, 3), QPoint(3, 8), QPoint(13, 8), QPoint(8, 13), QPoint(15, 15)};

class TestFieldButtons : public QObject
{
    Q_OBJECT

    static QColor window(QWidget *w) { return w->palette().color(QPalette::Window); }

private Q_SLOTS:
    // Qt Test calls this before each data row as well, so a dark row does not colour the row or
    // test after it.
    void init() { useAppearance(false); }

    void roundFrame_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("outline");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("findTint");
        QTest::newRow("light") << false << QColor(0x9F9F9F) << QColor(0xFFFFFF) << QColor(0x5E5E5E);
        QTest::newRow("dark") << true << QColor(0x4C4C4C) << QColor(0x4C4C4C) << QColor(0xFFFFFF);
    }

    // A rounded field with the find icon at its left end: grey on the light
    // field, white on the dark one.
    void roundFrame()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, outline);
        QFETCH(QColor, fill);
        QFETCH(QColor, findTint);
        useAppearance(dark);
        Host host;
        auto *frame = host.place<roundCanvas>(QSize(290, 28));
        const QImage image = shot(frame);
        // The outline is read at the middle of the four sides, away from the rounded corners. In a
        // 290 x 28 frame the last column is 289 and the last row 27.
        QCOMPARE(QColor(image.pixel(145, 0)), outline);
        QCOMPARE(QColor(image.pixel(145, 27)), outline);
        QCOMPARE(QColor(image.pixel(0, 14)), outline);
        QCOMPARE(QColor(image.pixel(150, 14)), fill);
        QCOMPARE(QColor(image.pixel(289, 14)), outline);

        for (const QPoint at : magnifier)
            QCOMPARE(QColor(image.pixel(at + QPoint(5, 4))), findTint);
        const QImage icon = expectedPicture(frame->size(), fill, "findWin", QPoint(5, 4), findTint);
        QVERIFY(largestDifference(image, icon, QRect(5, 4, 20, 20)) <= 2);
    }

    void closeButtonPicture_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("showX");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("tint");
        // The find icon keeps its tint while pressed; the cross changes, from black to 0x808080 in
        // the light and from white to 0xAAAAAA in the dark.
        QTest::newRow("find icon") << false << false << false << QColor(0x5E5E5E);
        QTest::newRow("find icon pressed") << false << false << true << QColor(0x5E5E5E);
        QTest::newRow("dark find icon") << true << false << false << QColor(0xFFFFFF);
        QTest::newRow("dark find icon pressed") << true << false << true << QColor(0xFFFFFF);
        QTest::newRow("cross") << false << true << false << QColor(Qt::black);
        QTest::newRow("cross pressed") << false << true << true << QColor(0x808080);
        QTest::newRow("dark cross") << true << true << false << QColor(0xFFFFFF);
        QTest::newRow("dark cross pressed") << true << true << true << QColor(0xAAAAAA);
    }

    // The cross and the find icon show exactly the colour asked for their
    // appearance and state, across the whole of their shape.
    void closeButtonPicture()
    {
        QFETCH(bool, dark);
        QFETCH(bool, showX);
        QFETCH(bool, pressed);
        QFETCH(QColor, tint);
        useAppearance(dark);
        Host host;
        auto *button = host.place<closeCanvas>(QSize(21, 21));
        button->showX = showX;
        // The picture is taken while the mouse button is still held, and the release follows after
        // the comparisons. No field is attached here, so that release has nothing to clear.
        if (pressed)
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        const QImage image = shot(button);
        for (const QPoint at : showX ? crossDisc : magnifier)
            QCOMPARE(QColor(image.pixel(at)), tint);
        const QImage expected = expectedPicture(button->size(), window(button), showX ? "closeWin" : "findWin",
                                                QPoint(0, 0), tint);
        QVERIFY(largestDifference(image, expected, button->rect()) <= 2);
        if (pressed)
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    }

    // The release point decides, not the picture: the find icon clears the field just as the cross
    // does. On the 21 px wide button x 30 is outside, and so is x 0, because isInside does not
    // count the edge.
    void closeButtonClearsTheField_data()
    {
        QTest::addColumn<bool>("showX");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("cross, released inside") << true << QPoint(10, 10) << QString();
        QTest::newRow("find icon, released inside") << false << QPoint(10, 10) << QString();
        QTest::newRow("released outside") << true << QPoint(30, 10) << QStringLiteral("grace");
        QTest::newRow("released on the edge") << true << QPoint(0, 10) << QStringLiteral("grace");
    }

    void closeButtonClearsTheField()
    {
        QFETCH(bool, showX);
        QFETCH(QPoint, release);
        QFETCH(QString, remaining);
        Host host;
        auto *button = host.place<closeCanvas>(QSize(21, 21));
        // Declared after host on purpose of lifetime: the field is destroyed first and takes
        // itself out of the window's children. In the other order the window would delete an
        // object that lives on the stack.
        QLineEdit field(&host.window);
        field.setText(QStringLiteral("grace"));
        button->mTextField = &field;
        button->showX = showX;
        QSignalSpy toOwner(button, &CanvasButton::mouseUp);

        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(button->isDown());
        QTest::mouseMove(button, release);
        QCOMPARE(button->isDown(), button->isInside(release.x(), release.y()));
        QTest::mouseRelease(button, Qt::LeftButton, {}, release);
        QVERIFY(!button->isDown());
        QCOMPARE(field.text(), remaining);
        // The button does its work itself and sends its owner no mouseUp, wherever the release
        // falls. The plus button below behaves the other way round.
        QCOMPARE(toOwner.count(), 0);
    }

    void closeButtonWithoutFieldClearsNothing()
    {
        Host host;
        auto *button = host.place<closeCanvas>(QSize(21, 21));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!button->isDown());
    }

    void plusAndMinus_data()
    {
        QTest::addColumn<bool>("isPlus");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("sign");
        QTest::newRow("minus") << false << true << QColor(Qt::black);
        QTest::newRow("plus") << true << true << QColor(Qt::black);
        QTest::newRow("disabled plus") << true << false << QColor(0xA0A0A0);
    }

    void plusAndMinus()
    {
        QFETCH(bool, isPlus);
        QFETCH(bool, enabled);
        QFETCH(QColor, sign);
        Host host;
        auto *button = host.place<addCanvas>(QSize(11, 11));
        button->isPlus = isPlus;
        button->setEnabled(enabled);
        const QImage image = shot(button);
        const QColor ground = window(button);
        // The horizontal bar fills the whole of row 5. The ends of the vertical arm, (5, 0) and
        // (5, 10), tell plus from minus, and (2, 2) lies in a corner that neither sign touches.
        for (int x = 0; x < 11; ++x)
            QCOMPARE(QColor(image.pixel(x, 5)), sign);
        QCOMPARE(QColor(image.pixel(5, 0)), isPlus ? sign : ground);
        QCOMPARE(QColor(image.pixel(5, 10)), isPlus ? sign : ground);
        QCOMPARE(QColor(image.pixel(2, 2)), ground);
    }

    // The owner acts on the release; the sign does not change while pressed.
    void plusPressIsTheOwners()
    {
        Host host;
        auto *button = host.place<addCanvas>(QSize(11, 11));
        button->isPlus = true;
        const QImage normal = shot(button);
        QSignalSpy released(button, &CanvasButton::mouseUp);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(button->isDown());
        QCOMPARE(shot(button), normal);
        // On an 11 px wide button x 11 is the first point outside, so the press is let go. The
        // mouseUp still arrives after that, which means an owner cannot take the signal alone as a
        // click.
        QTest::mouseMove(button, QPoint(11, 5));
        QVERIFY(!button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(11, 5));
        QCOMPARE(released.count(), 1);
    }

    void alphabetFrame_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("frame");
        QTest::newRow("light") << false << false << QColor(0x212121);
        QTest::newRow("dark") << true << false << QColor(0xD5D5D5);
        QTest::newRow("light pressed") << false << true << QColor(0x808080);
        QTest::newRow("dark pressed") << true << true << QColor(0x808080);
    }

    void alphabetFrame()
    {
        QFETCH(bool, dark);
        QFETCH(bool, pressed);
        QFETCH(QColor, frame);
        useAppearance(dark);
        Host host;
        auto *button = host.place<pictCanvas>(QSize(35, 30));
        button->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
        if (pressed)
            QTest::mousePress(button, Qt::LeftButton, {}, QPoint(17, 15));
        const QImage image = shot(button);
        QCOMPARE(QColor(image.pixel(0, 15)), frame);
        QCOMPARE(QColor(image.pixel(34, 15)), frame);
        QCOMPARE(QColor(image.pixel(17, 2)), frame);
        // The letters are written in the frame's colour.
        bool letterSeen = false;
        // Searches the inside of the key, x 4 to 30 and y 8 to 25, and stops at the first match.
        // The area leaves out the frame, which has the same colour and would otherwise be found in
        // place of a letter.
        for (int y = 8; y < 26 && !letterSeen; ++y)
            for (int x = 4; x < 31 && !letterSeen; ++x)
                letterSeen = QColor(image.pixel(x, y)) == frame;
        QVERIFY(letterSeen);
        if (pressed)
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(17, 15));
    }

    // The key face is drawn as it is in the light appearance, and recoloured
    // to a faint light grey in the dark one.
    void alphabetFaceIsTintedInTheDark()
    {
        Host host;
        auto *button = host.place<pictCanvas>(QSize(35, 30));
        button->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
        // With -1 no letters are written, so the face can be compared undisturbed. The compared
        // area, x 3 to 31 and y 6 to 23, leaves out the frame as well.
        button->pDictLanguage = -1;
        const QImage light = expectedPicture(button->size(), window(button), "dictpict", QPoint(0, 3));
        QVERIFY(largestDifference(shot(button), light, QRect(3, 6, 29, 18)) <= 2);
        // The button already exists when the appearance changes; the next shot has to show the new
        // tint without any call to the button.
        useAppearance(true);
        const QImage dark = expectedPicture(button->size(), window(button), "dictpict", QPoint(0, 3), QColor(0xD5D5D5));
        QVERIFY(largestDifference(shot(button), dark, QRect(3, 6, 29, 18)) <= 2);
    }

    void alphabetLabels()
    {
        Host host;
        auto *button = host.place<pictCanvas>(QSize(35, 30));
        button->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
        QList<QImage> shots;
        // The shots are offset by one: index 0 holds language -1, index i holds language i - 1,
        // and the last holds 5. The loops below therefore compare indexes 1 to 5, the five
        // scripts, with the empty key and in ten pairs with one another.
        for (int language : {-1, 0, 1, 2, 3, 4, 5}) {
            button->pDictLanguage = language;
            shots.append(shot(button));
        }
        // Beyond the five scripts the frame is empty.
        QCOMPARE(shots.last(), shots.first());
        for (int i = 1; i <= 5; ++i) {
            QVERIFY2(shots.at(i) != shots.first(), qPrintable(QString::number(i - 1)));
            for (int j = i + 1; j <= 5; ++j)
                QVERIFY(shots.at(i) != shots.at(j));
        }
    }

    void alphabetLabelsFitTheKey_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Bangla") << int(pictCanvas::Bangla);
        QTest::newRow("Latin") << int(pictCanvas::Latin);
        QTest::newRow("Greek") << int(pictCanvas::Greek);
        QTest::newRow("Hebrew") << int(pictCanvas::Hebrew);
        QTest::newRow("Syriac") << int(pictCanvas::Syriac);
    }

    // The ink of the letters stays inside the key's frame, whatever family
    // this system writes them in.
    void alphabetLabelsFitTheKey()
    {
        QFETCH(int, language);
        Host host;
        auto *button = host.place<pictCanvas>(QSize(35, 30));
        button->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
        button->pDictLanguage = language;
        pictCanvas::KeyLabel label;
        QVERIFY(button->keyLabel(label));
        // tightBoundingRect measures from the start of the baseline, so its top is usually
        // negative. Moved by the label's origin it lies in the button's coordinates, where it can
        // be compared with faceRect, less 1 px per side for the frame line.
        const QRectF ink = QFontMetricsF(label.font).tightBoundingRect(label.text).translated(label.origin);
        const QRectF insideFrame = button->faceRect().adjusted(1, 1, -1, -1);
        // Without this check a label with no ink could not be told from one that was measured
        // properly.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(insideFrame.contains(ink), qPrintable(QStringLiteral("ink %1..%2 x %3..%4, %5 px")
                                                           .arg(ink.left()).arg(ink.right()).arg(ink.top()).arg(ink.bottom())
                                                           .arg(label.font.pixelSize())));
    }

    // pictPict is left unset. Not even the frame may appear then: (0, 15) is a point where
    // alphabetFrame finds it on a key with a face.
    void alphabetWithoutFaceDrawsNothing()
    {
        Host host;
        auto *button = host.place<pictCanvas>(QSize(35, 30));
        const QImage image = shot(button);
        QCOMPARE(QColor(image.pixel(0, 15)), window(button));
        QCOMPARE(QColor(image.pixel(17, 20)), window(button));
    }
};

QTEST_MAIN(TestFieldButtons)
#include "tst_fieldbuttons.moc"
