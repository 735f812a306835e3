// What every painted button has by being a button: the keyboard reaches and
// activates it, screen readers know its name, the pointer shows its help tag,
// and a disabled one answers neither the mouse nor the keys.

#include "controltesting.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>

using namespace ControlTesting;

namespace {

enum Kind { Zoom, Help, Keyboard, Apps, Book, Speech, Clear, Plus, Minus, Alphabet, Swatch };

struct CountingHost : SpeechButtonHost
{
    int shown = 0;
    bool isMainWindow(const QWidget *) const override { return false; }
    bool originalTextTicked() const override { return false; }
    void showSpeechPreferences() override { ++shown; }
};

// A window with a search field first in the focus chain and the button after
// it, as the pages place them.
struct Fixture
{
    QWidget window;
    QLineEdit *field = new QLineEdit(QStringLiteral("grace"), &window);
    CanvasButton *button = nullptr;

    explicit Fixture(int kind)
    {
        window.resize(200, 120);
        field->setGeometry(10, 70, 120, 24);
        button = make(kind);
        button->setGeometry(20, 20, kind == Keyboard ? 50 : kind == Swatch ? 96 : kind == Alphabet ? 35 : 21,
                            kind == Keyboard || kind == Alphabet ? 30 : 21);
        if (auto *clear = qobject_cast<closeCanvas *>(button))
            clear->mTextField = field;
        if (auto *alphabet = qobject_cast<pictCanvas *>(button))
            alphabet->pictPict = ProjectPicture::named(QStringLiteral("dictpict"));
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        field->setFocus(Qt::OtherFocusReason);
    }

    CanvasButton *make(int kind)
    {
        switch (kind) {
        case Zoom: return new fullTextCanvas(&window);
        case Help: return new infoCanvas(&window);
        case Keyboard: return new keyboardCanvas(&window);
        case Apps: return new appsCanvas(&window);
        case Book: return new bookCanvas(&window);
        case Speech: return new speechCanvas(&window);
        case Clear: return new closeCanvas(&window);
        case Plus: {
            auto *plus = new addCanvas(&window);
            plus->isPlus = true;
            return plus;
        }
        case Minus: return new addCanvas(&window);
        case Alphabet: return new pictCanvas(&window);
        default: return new mCanvas(&window);
        }
    }
};

void addKinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("zoom") << int(Zoom);
    QTest::newRow("help") << int(Help);
    QTest::newRow("keyboard") << int(Keyboard);
    QTest::newRow("apps") << int(Apps);
    QTest::newRow("book") << int(Book);
    QTest::newRow("speech") << int(Speech);
    QTest::newRow("clear") << int(Clear);
    QTest::newRow("plus") << int(Plus);
    QTest::newRow("minus") << int(Minus);
    QTest::newRow("alphabet") << int(Alphabet);
    QTest::newRow("swatch") << int(Swatch);
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class TestCanvasButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::setSystemLanguage(QStringLiteral("en")); }

    void init()
    {
        useAppearance(false);
        Titbits::banglaInterface = false;
        speechCanvas::host = nullptr;
    }

    void keyboardActivates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int keypad = int(Qt::KeypadModifier);
        QTest::newRow("help, Space") << int(Help) << int(Qt::Key_Space) << 0;
        QTest::newRow("help, Return") << int(Help) << int(Qt::Key_Return) << 0;
        QTest::newRow("keyboard, keypad Enter") << int(Keyboard) << int(Qt::Key_Enter) << keypad;
        QTest::newRow("apps, Space") << int(Apps) << int(Qt::Key_Space) << 0;
        QTest::newRow("book, Return") << int(Book) << int(Qt::Key_Return) << 0;
        QTest::newRow("speech, Space") << int(Speech) << int(Qt::Key_Space) << 0;
        QTest::newRow("speech, Return") << int(Speech) << int(Qt::Key_Return) << 0;
        QTest::newRow("clear, Space") << int(Clear) << int(Qt::Key_Space) << 0;
        QTest::newRow("clear, Return") << int(Clear) << int(Qt::Key_Return) << 0;
        QTest::newRow("plus, Space") << int(Plus) << int(Qt::Key_Space) << 0;
        QTest::newRow("alphabet, Return") << int(Alphabet) << int(Qt::Key_Return) << 0;
        QTest::newRow("swatch, Space") << int(Swatch) << int(Qt::Key_Space) << 0;
    }

    // Tab moves the focus from the field to the button (never to a zoom
    // button, which takes no focus: the pane's menu zooms by keyboard); the key
    // then does what a click does: the owner hears clicked(), the clear button
    // empties its field and the speech button opens its preferences.
    void keyboardActivates()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        CountingHost host;
        speechCanvas::host = &host;
        Fixture fixture(kind);
        QVERIFY(fixture.field->hasFocus());
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QVERIFY(fixture.button->hasFocus());

        QSignalSpy clicked(fixture.button, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(fixture.field->text().isEmpty(), kind == Clear);
        QCOMPARE(host.shown, kind == Speech ? 1 : 0);
        QVERIFY(!fixture.button->isDown());
    }

    // Space holds the button down, and shows it, until the key comes up.
    void spaceShowsThePressUntilReleased()
    {
        Fixture fixture(Help);
        fixture.button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(fixture.button, &QAbstractButton::clicked);
        QTest::keyPress(fixture.button, Qt::Key_Space);
        QVERIFY(fixture.button->isLit());
        QCOMPARE(clicked.count(), 0);
        QTest::keyRelease(fixture.button, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!fixture.button->isLit());
    }

    // A click does not take the focus from the field being typed in, and the
    // focus ring shows only while the keyboard moves the focus.
    void clickLeavesTheFocusWhereItWas()
    {
        Fixture fixture(Clear);
        QTest::mouseClick(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(fixture.field->hasFocus());
        QVERIFY(fixture.field->text().isEmpty());

        const QImage unfocused = shot(fixture.button);
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QVERIFY(fixture.button->hasFocus());
        const QImage focused = shot(fixture.button);
        QCOMPARE(QColor(focused.pixel(10, 0)), fixture.button->palette().color(QPalette::Highlight));
        QVERIFY(focused != unfocused);
    }

    void nameAndHelpTag_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("banglaName");
        const QString bn = QStringLiteral("bn");
        QTest::newRow("zoom") << int(Zoom) << QStringLiteral("Zoom text") << txt::Titbits::kZoomTxt(bn);
        QTest::newRow("help") << int(Help) << QStringLiteral("Help") << txt::Titbits::kHelp(bn);
        QTest::newRow("keyboard") << int(Keyboard) << QStringLiteral("Character Map") << txt::Titbits::kAlphaShow(bn);
        QTest::newRow("apps") << int(Apps) << QStringLiteral("More programs") << txt::Controls::kApps(bn);
        QTest::newRow("book") << int(Book) << QStringLiteral("E-book edition") << txt::Controls::kBook(bn);
        QTest::newRow("speech") << int(Speech) << QStringLiteral("Text Reading") << txt::Titbits::kSpeech(bn);
        QTest::newRow("clear") << int(Clear) << QStringLiteral("Clear") << txt::Controls::kClearField(bn);
        QTest::newRow("plus") << int(Plus) << QStringLiteral("Add") << txt::Controls::kAdd(bn);
        QTest::newRow("minus") << int(Minus) << QStringLiteral("Remove") << txt::Controls::kRemove(bn);
        QTest::newRow("alphabet") << int(Alphabet) << QStringLiteral("Bangla Word List") << txt::Titbits::kInserter(bn);
        QTest::newRow("swatch") << int(Swatch) << QStringLiteral("Choose a color") << txt::Controls::kChooseColor(bn);
    }

    // Screen readers hear a button by its name from the start, and the name
    // and help tag follow the interface language when the focus or the
    // pointer comes back.
    void nameAndHelpTag()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, banglaName);
        Fixture fixture(kind);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(fixture.button);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(accessibleName(fixture.button), name);
        QVERIFY(!fixture.button->toolTip().isEmpty());

        Titbits::banglaInterface = true;
        QVERIFY(banglaName != name);
        // The focus comes by Tab, or the pointer to a button that takes none.
        if (fixture.button->focusPolicy() == Qt::NoFocus)
            enter(fixture.button);
        else
            QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QCOMPARE(accessibleName(fixture.button), banglaName);
        QVERIFY(!fixture.button->toolTip().isEmpty());
        if (kind != Speech)
            QCOMPARE(fixture.button->toolTip(), banglaName);
    }

    // The alphabet button is named for the word list of the script it shows.
    void alphabetNameFollowsTheScript()
    {
        Fixture fixture(Alphabet);
        auto *alphabet = static_cast<pictCanvas *>(fixture.button);
        alphabet->pDictLanguage = pictCanvas::Hebrew;
        enter(alphabet);
        QCOMPARE(accessibleName(alphabet), QStringLiteral("Hebrew Word List"));
        QCOMPARE(alphabet->toolTip(), QStringLiteral("Hebrew Word List"));
    }

    void disabledIgnoresClicksAndKeys_data() { addKinds(); }

    void disabledIgnoresClicksAndKeys()
    {
        QFETCH(int, kind);
        CountingHost host;
        speechCanvas::host = &host;
        Fixture fixture(kind);
        fixture.button->setEnabled(false);
        QSignalSpy clicked(fixture.button, &QAbstractButton::clicked);
        QSignalSpy released(fixture.button, &CanvasButton::mouseUp);

        QTest::mouseClick(fixture.button, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QVERIFY(!fixture.button->hasFocus());
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
            QTest::keyClick(fixture.button, key);

        QCOMPARE(clicked.count(), 0);
        QCOMPARE(released.count(), 0);
        QVERIFY(!fixture.button->isDown());
        QCOMPARE(fixture.field->text(), QStringLiteral("grace"));
        QCOMPARE(host.shown, 0);
    }
};

QTEST_MAIN(TestCanvasButtons)
#include "tst_canvasbuttons.moc"
