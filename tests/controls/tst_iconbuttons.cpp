/*
 * Checks how the icon buttons answer presses, drags, hovering, disabling and a change of
 * appearance, in their flags, signals, help tags and pixels. The data tables carry a Kind,
 * placeButton turns it into a control on a Host, and pressedFlag reads the state that matters for
 * that control, so one test body serves several types. The speech button reaches the rest of the
 * program through the static speechCanvas::host, which the tests point at a FakeHost of their own.
 * That pointer, the interface language flag and the appearance outlast a test, so init resets them
 * before every row.
 */
#include "controltesting.h"

#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace ControlTesting;

namespace {

// The data columns hold these as int, a type QTest::addColumn takes without a metatype declaration
// for the enum.
enum Kind { Zoom, Help, Keyboard, Apps, Book, Speech };

// Creates the control at the size its tests count on: points such as (9, 9) or x 18 for the edge
// of the zoom button are derived from these numbers. Any number outside the listed cases gives a
// speech button.
CanvasButton *placeButton(Host &host, int kind)
{
    switch (kind) {
    case Zoom: return host.place<fullTextCanvas>(QSize(18, 18));
    case Help: return host.place<infoCanvas>(QSize(20, 20));
    case Keyboard: return host.place<keyboardCanvas>(QSize(50, 30));
    case Apps: return host.place<appsCanvas>(QSize(22, 22));
    case Book: return host.place<bookCanvas>(QSize(22, 22));
    default: return host.place<speechCanvas>(QSize(20, 20));
    }
}

// What a press sets and a drag moves: the highlight of the buttons that
// light up, the pressed state of the others.
bool pressedFlag(CanvasButton *button)
{
    // For these types the flag is not a matter of the press alone: tintedIcon expects it to be set
    // by mere hovering too. The remaining buttons report the ordinary down state of
    // QAbstractButton.
    if (qobject_cast<HighlightIconCanvas *>(button) || qobject_cast<speechCanvas *>(button))
        return button->isLit();
    return button->isDown();
}

// A stand-in for the main window and the preferences window.
struct FakeHost : SpeechButtonHost
{
    // Compared by address only. While it is null, no existing window counts as the main one.
    const QWidget *mainWindow = nullptr;
    bool ticked = false;
    // Counts the requests, so a test can tell one opening from none or from two.
    int shown = 0;
    bool isMainWindow(const QWidget *window) const override { return window == mainWindow; }
    bool originalTextTicked() const override { return ticked; }
    void showSpeechPreferences() override { ++shown; }
};

} // namespace

class TestIconButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The help tag tests compare with English sentences, so the system language must not
        // depend on the machine.
        Localization::setSystemLanguage(QStringLiteral("en"));
        useAppearance(false);
    }

    void init()
    {
        useAppearance(false);
        Titbits::banglaInterface = false;
        // Tests that set no host rely on this null, which stands for a program without any window
        // to ask.
        speechCanvas::host = nullptr;
    }

    // The speech button is left out because it sends its owner no mouseUp even for a release
    // inside; speechClickOpensThePreferences covers it.
    void pressDragAndRelease_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("outsideHeard");
        QTest::newRow("zoom") << int(Zoom) << false;
        QTest::newRow("help") << int(Help) << true;
        QTest::newRow("keyboard") << int(Keyboard) << true;
        QTest::newRow("apps") << int(Apps) << true;
        QTest::newRow("book") << int(Book) << true;
    }

    // The owner hears every release but the zoom button's outside it; the
    // flag follows the drag, and a release outside clicks nothing.
    void pressDragAndRelease()
    {
        QFETCH(int, kind);
        QFETCH(bool, outsideHeard);
        Host host;
        CanvasButton *button = placeButton(host, kind);
        QSignalSpy released(button, &CanvasButton::mouseUp);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        const QPoint middle(button->width() / 2, button->height() / 2);

        QTest::mousePress(button, Qt::LeftButton, {}, middle);
        QVERIFY(pressedFlag(button));
        // A point at x equal to the width is already outside. Coming back to the middle sets the
        // flag again, so leaving suspends the press and does not end it.
        QTest::mouseMove(button, QPoint(button->width(), middle.y()));
        QVERIFY(!pressedFlag(button));
        QTest::mouseMove(button, middle);
        QVERIFY(pressedFlag(button));
        QTest::mouseMove(button, QPoint(middle.x(), 0));
        QVERIFY(!pressedFlag(button));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(middle.x(), -10));
        QCOMPARE(released.count(), outsideHeard ? 1 : 0);
        // mouseUp carries x and then y, in the button's coordinates and not clipped to it, so an
        // owner can judge for itself whether the release was inside.
        if (outsideHeard)
            QCOMPARE(released.at(0).at(1).toInt(), -10);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!pressedFlag(button));
        // A release on the edge is outside too.
        QTest::mousePress(button, Qt::LeftButton, {}, middle);
        // No move comes between this press and release, so the position of the release alone has
        // to mark it as outside. For the four buttons that report it the count goes from 1 to 2.
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width(), middle.y()));
        QCOMPARE(released.count(), outsideHeard ? 2 : 0);

        // The one release inside in this test. It brings the zoom button from 0 to 1 and the
        // others from 2 to 3, and it is the only one that gives a clicked signal.
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
        QCOMPARE(released.count(), outsideHeard ? 3 : 1);
        QCOMPARE(released.last().at(0).toInt(), middle.x());
        QCOMPARE(clicked.count(), 1);
    }

    // The zoom button takes no focus: Tab passes it by, and a click leaves
    // the focus where it was.
    void zoomButtonTakesNoFocus()
    {
        // Qt's default Tab order is the order of creation, so the zoom button stands between the
        // two push buttons. If it took focus, Tab would stop there and not at the second one.
        Host host;
        auto *before = new QPushButton(&host.window);
        auto *button = host.place<fullTextCanvas>(QSize(18, 18));
        auto *after = new QPushButton(&host.window);
        after->move(100, 60);
        // Tab skips hidden widgets, so the second push button must be visible to receive the
        // focus.
        after->show();
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(9, 9));
        QCOMPARE(QApplication::focusWidget(), after);
    }

    // A point is inside when it is greater than 0 and less than the size in both directions. For
    // 18 px that means 1 to 17.
    void insideIsStrict_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("left edge") << QPoint(0, 9) << false;
        QTest::newRow("top edge") << QPoint(9, 0) << false;
        QTest::newRow("x at width") << QPoint(18, 9) << false;
        QTest::newRow("y at height") << QPoint(9, 18) << false;
        QTest::newRow("first inner pixel") << QPoint(1, 1) << true;
        QTest::newRow("last inner pixel") << QPoint(17, 17) << true;
    }

    void insideIsStrict()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, inside);
        // No Host is needed, as isInside depends on the button's size and not on its being shown.
        fullTextCanvas button;
        button.resize(18, 18);
        QCOMPARE(button.isInside(point.x(), point.y()), inside);
    }

    // A disabled button takes no press and tells its owner nothing.
    void disabledButtonIgnoresPresses()
    {
        Host host;
        auto *button = host.place<infoCanvas>(QSize(20, 20));
        button->setEnabled(false);
        QSignalSpy released(button, &CanvasButton::mouseUp);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!button->isLit());
        QCOMPARE(released.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    // Three kinds with six states each make 18 rows. In the disabled rows the pointer is over the
    // button, yet the grey is expected and not the highlight.
    void tintedIcon_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("expected");
        const QColor black(Qt::black), white(0xFFFFFF);
        for (int kind : {int(Zoom), int(Help), int(Speech)}) {
            const QByteArray name = kind == Zoom ? "zoom" : kind == Help ? "help" : "speech";
            QTest::newRow(name + " light") << kind << false << false << true << black;
            QTest::newRow(name + " light hovered") << kind << false << true << true << QColor(0x008080);
            QTest::newRow(name + " dark") << kind << true << false << true << white;
            QTest::newRow(name + " dark hovered") << kind << true << true << true << QColor(0x00FF00);
            QTest::newRow(name + " disabled hovered") << kind << false << true << false << QColor(0xA0A0A0);
            QTest::newRow(name + " dark disabled hovered") << kind << true << true << false << QColor(0x6E6E6E);
        }
    }

    // The icon shows in the text colour, the highlight while hovered, and the
    // disabled-text colour when disabled whatever the pointer does.
    void tintedIcon()
    {
        QFETCH(int, kind);
        QFETCH(bool, dark);
        QFETCH(bool, hovered);
        QFETCH(bool, enabled);
        QFETCH(QColor, expected);
        useAppearance(dark);
        Host host;
        CanvasButton *button = placeButton(host, kind);
        button->setEnabled(enabled);
        if (hovered)
            enter(button);
        // This holds for disabled buttons as well: hovering still sets their flag, and it is the
        // colour alone that ignores it.
        QCOMPARE(pressedFlag(button), hovered);

        const char *picture = kind == Zoom ? "fullscreenWin" : kind == Help ? "infoWin" : "speechWin";
        const QList<QPoint> solid = solidPoints(picture);
        // An empty list would let the loop below pass without looking at a single pixel.
        QVERIFY(solid.size() > 4);
        const QImage image = shot(button);
        for (const QPoint at : solid)
            QCOMPARE(QColor(image.pixel(at)), expected);
        // The rest of the picture, edges included, is the same shape tinted.
        const QImage reference = expectedPicture(button->size(), button->palette().color(QPalette::Window), picture,
                                                 QPoint(0, 0), expected);
        QVERIFY(largestDifference(image, reference, button->rect()) <= 2);

        leave(button);
        QVERIFY(!pressedFlag(button));
    }

    void appearanceChangeShowsAtNextPaint()
    {
        Host host;
        auto *button = host.place<fullTextCanvas>(QSize(18, 18));
        enter(button);
        // Taken once for both appearances, since the shape stays the same and just the tint
        // changes.
        const QPoint solid = solidPoints("fullscreenWin").first();
        QCOMPARE(QColor(shot(button).pixel(solid)), QColor(0x008080));
        // The pointer is still over the button and no new enter is sent: the highlight has to
        // change from 0x008080 to 0x00FF00 by the next paint, and the button must stay lit.
        useAppearance(true);
        QCOMPARE(QColor(shot(button).pixel(solid)), QColor(0x00FF00));
        QVERIFY(button->isLit());
    }

    void keyboardFrameShowsThePress_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("disableWhilePressed");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << false;
        QTest::newRow("disabled while pressed") << false << true;
    }

    // Only the frame shows the press; a button disabled under the press lets
    // it go.
    void keyboardFrameShowsThePress()
    {
        QFETCH(bool, dark);
        QFETCH(bool, disableWhilePressed);
        useAppearance(dark);
        Host host;
        auto *button = host.place<keyboardCanvas>(QSize(50, 30));
        // A point on the frame's left side, halfway down the 30 px high button.
        const QPoint leftEdge(0, 15);
        const QColor normal(dark ? 0xFFFFFF : 0x000000);
        QCOMPARE(QColor(shot(button).pixel(leftEdge)), normal);
        const QImage picture = expectedPicture(button->size(), button->palette().color(QPalette::Window),
                                               "keyboardWin", QPoint(0, 2));
        // Covers x 12 to 34 and y 8 to 21, the middle of the picture without the frame. It is
        // compared untinted, before and during the press, to show that the press leaves it alone.
        const QRect keys(12, 8, 23, 14);
        QVERIFY(largestDifference(shot(button), picture, keys) <= 2);

        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(QColor(shot(button).pixel(leftEdge)), QColor(0x808080));
        QVERIFY(largestDifference(shot(button), picture, keys) <= 2);
        // QAbstractButton drops its down state when it is disabled. The frame returns to its
        // normal colour at once, and the release that follows gives no click.
        if (disableWhilePressed) {
            button->setEnabled(false);
            QCOMPARE(QColor(shot(button).pixel(leftEdge)), normal);
        }
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(clicked.count(), disableWhilePressed ? 0 : 1);
    }

    // The keyboard button leaves the pointer's coming and going to its owner;
    // the others keep it for themselves.
    void enterAndExitReachTheOwnerOfTheKeyboardOnly()
    {
        Host host;
        auto *keyboard = host.place<keyboardCanvas>(QSize(50, 30));
        auto *apps = new appsCanvas(&host.window);
        apps->setGeometry(100, 20, 22, 22);
        apps->show();
        QSignalSpy keyboardEntered(keyboard, &CanvasButton::mouseEnter);
        QSignalSpy keyboardExited(keyboard, &CanvasButton::mouseExit);
        QSignalSpy appsEntered(apps, &CanvasButton::mouseEnter);
        enter(keyboard);
        leave(keyboard);
        enter(apps);
        QCOMPARE(keyboardEntered.count(), 1);
        QCOMPARE(keyboardExited.count(), 1);
        QCOMPARE(appsEntered.count(), 0);
        // The apps button sends no signal but does keep track of the pointer, which isEntered
        // shows.
        QVERIFY(apps->isEntered());
        leave(apps);
        QVERIFY(!apps->isEntered());
    }

    // With a negative offset the picture starts outside the button, so its first two rows, and for
    // the book its first two columns too, are cut off.
    void linksLookTheSameInEveryState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("apps") << int(Apps) << QPoint(0, -2);
        QTest::newRow("book") << int(Book) << QPoint(-2, -2);
    }

    void linksLookTheSameInEveryState()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, offset);
        Host host;
        // The cast is unchecked and valid for the two kinds in the table. A row with another kind
        // would need a check here.
        auto *link = static_cast<LinkPictureCanvas *>(placeButton(host, kind));
        const QImage normal = shot(link);
        const QImage reference = expectedPicture(link->size(), link->palette().color(QPalette::Window),
                                                 kind == Apps ? "appsWin" : "bookWin", offset);
        QVERIFY(largestDifference(normal, reference, link->rect()) <= 2);
        enter(link);
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(10, 10));
        // Makes sure that both states were really reached; otherwise the equal pictures below
        // would prove nothing.
        QVERIFY(link->isEntered() && link->isDown());
        QCOMPARE(shot(link), normal);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(10, 10));
    }

    // The zoom button's help tag is read again at every entry.
    void zoomHelpTagFollowsTheInterfaceLanguage()
    {
        Host host;
        auto *button = host.place<fullTextCanvas>(QSize(18, 18));
        enter(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Zoom text"));
        leave(button);
        Titbits::banglaInterface = true;
        QCOMPARE(button->toolTip(), QStringLiteral("Zoom text"));
        enter(button);
        // Compared with the catalogue's own text for bn, and then with the English one: the first
        // check alone would also pass if the catalogue returned English for both.
        QCOMPARE(button->toolTip(), txt::Titbits::kZoomTxt(QStringLiteral("bn")));
        QVERIFY(button->toolTip() != QStringLiteral("Zoom text"));
    }

    void speechHelpTag_data()
    {
        QTest::addColumn<bool>("withHost");
        QTest::addColumn<bool>("inMainWindow");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("expected");
        const QString general = QStringLiteral("Click the icon to bring up Text-reading options.\n\n");
        // U+2318 is the Mac's command key sign. The button is expected to show Ctrl in its place,
        // so the expected text gets the same replacement.
        const QString versions = txt::Titbits::kVoiceUsageVersion().replace(QChar(0x2318), QLatin1String("Ctrl"));
        QTest::newRow("main window, box ticked") << true << true << true << general + txt::Titbits::kVoiceUsageHelp();
        QTest::newRow("main window, box not ticked")
            << true << true << false
            << general + QStringLiteral("To make Hebrew, Greek etc. texts speakable, check the \u2018Original text \u2019 box.");
        QTest::newRow("versions window") << true << false << true << general + versions;
        // Without a host the button cannot recognise the main window, so it falls back to the
        // versions text although it sits in that very window.
        QTest::newRow("no window known") << false << true << true << general + versions;
    }

    void speechHelpTag()
    {
        QFETCH(bool, withHost);
        QFETCH(bool, inMainWindow);
        QFETCH(bool, ticked);
        QFETCH(QString, expected);
        Host host;
        auto *button = host.place<speechCanvas>(QSize(20, 20));
        // Stands for any window that is not the main one. It need not be shown, because FakeHost
        // looks at the address alone.
        QWidget otherWindow;
        FakeHost fake;
        fake.mainWindow = &host.window;
        fake.ticked = ticked;
        if (withHost)
            speechCanvas::host = &fake;
        button->w = inMainWindow ? &host.window : &otherWindow;

        enter(button);
        QCOMPARE(button->toolTip(), expected);
        QVERIFY(button->isLit());
        QVERIFY(!button->toolTip().contains(QChar(0x2318)));
    }

    void speechHelpTagChangesAtTheNextEntry()
    {
        Host host;
        auto *button = host.place<speechCanvas>(QSize(20, 20));
        FakeHost fake;
        fake.mainWindow = &host.window;
        speechCanvas::host = &fake;
        button->w = &host.window;
        enter(button);
        QVERIFY(button->toolTip().contains(QStringLiteral("check the")));
        // Ticking the box under the pointer leaves the tag as it is; the text is built at the
        // entry, so it takes a leave and a new enter to change it.
        fake.ticked = true;
        QVERIFY(button->toolTip().contains(QStringLiteral("check the")));
        leave(button);
        enter(button);
        QVERIFY(button->toolTip().endsWith(txt::Titbits::kVoiceUsageHelp()));
    }

    void versionsTextReadsCtrlA()
    {
        // No host is set, which gives the versions text. The key sign is replaced by Ctrl with
        // nothing added, hence CtrlA without a plus.
        Host host;
        auto *button = host.place<speechCanvas>(QSize(20, 20));
        enter(button);
        QVERIFY(button->toolTip().contains(QStringLiteral("CtrlA to select the whole text")));
    }

    void speechClickOpensThePreferences_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("opened");
        QTest::newRow("released inside") << QPoint(10, 10) << 1;
        QTest::newRow("released on the edge") << QPoint(20, 10) << 0;
        QTest::newRow("released outside") << QPoint(40, 40) << 0;
    }

    void speechClickOpensThePreferences()
    {
        QFETCH(QPoint, release);
        QFETCH(int, opened);
        Host host;
        auto *button = host.place<speechCanvas>(QSize(20, 20));
        FakeHost fake;
        speechCanvas::host = &fake;
        QSignalSpy toOwner(button, &CanvasButton::mouseUp);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(button->isLit());
        QTest::mouseMove(button, release);
        QTest::mouseRelease(button, Qt::LeftButton, {}, release);
        QCOMPARE(fake.shown, opened);
        // The highlight goes out after a release inside as well, although the pointer has not left
        // the button.
        QVERIFY(!button->isLit());
        QCOMPARE(toOwner.count(), 0);
    }

    // With the host null a click has nobody to ask for the preferences. It must pass without harm
    // and still put out the highlight.
    void speechClickWithoutHostOpensNothing()
    {
        Host host;
        auto *button = host.place<speechCanvas>(QSize(20, 20));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!button->isLit());
    }

    // On a screen of two or three times the density the icons are drawn from
    // their finer renderings, not enlarged.
    void iconsStaySharpOnDenseScreens_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::newRow("2x") << 2;
        QTest::newRow("3x") << 3;
    }

    void iconsStaySharpOnDenseScreens()
    {
        QFETCH(int, ratio);
        Host host;
        auto *button = host.place<infoCanvas>(QSize(20, 20));
        QPixmap target(button->size() * ratio);
        target.setDevicePixelRatio(ratio);
        target.fill(Qt::white);
        // Empty render flags keep the window background out, so the icon lies on the white filled
        // in above, just as in the expected picture.
        button->render(&target, QPoint(), QRegion(), QWidget::RenderFlags());

        QImage expected(button->size() * ratio, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QImage tinted = OrvelCocoa::NSIconTemplateSetColor(
            ProjectPicture::named(QStringLiteral("infoWin")).pixmap(ratio).toImage(), Qt::black);
        // The rendering has ratio times as many pixels. With the density left on it, the painter
        // would shrink it to 20 x 20 in the 40 x 40 image; at 1 it is copied pixel for pixel.
        tinted.setDevicePixelRatio(1);
        QPainter painter(&expected);
        painter.drawImage(0, 0, tinted);
        painter.end();
        // Both images get the same format, so the comparison is not disturbed by an alpha channel
        // in one of them.
        const QImage rendered = target.toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(largestDifference(rendered, expected, rendered.rect()) <= 2);
    }
};

// Creates the QApplication the widgets need. The moc output is included below because the Q_OBJECT
// class is declared in this .cpp file and not in a header.
QTEST_MAIN(TestIconButtons)
#include "tst_iconbuttons.moc"
