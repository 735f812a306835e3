// The Edit menu reached by the keys a keyboard user takes on a desktop, where
// the menu bar takes the keyboard from the field while it is walked: Alt and
// the menu's letter, Alt alone and the arrows, Escape from another menu back
// to the bar; and F10 and a click, which leave the keyboard where it was.
// Each road's Edit menu offers what the field allows, and the item's letter
// acts on that field, as Ctrl+C does while the bar has the keyboard, in the main window and in the versions window, in
// English, Bangla and Italian; an Italian system wants a window made on it,
// in a run of its own.

#include "mainwindowfixture.h"
#include "menuclicks.h"
#include "ondesktop.h"

#include "appwindows.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "windows/versions/versionswin.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using OnDesktop::xdo;

// Keys sent to the display one after the other, as a keyboard sends them.
bool press(const QStringList &keys)
{
    return xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
}

// The letter of a caption's "&", as xdotool names its key.
QString letterOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QChar(mnemonic[0].key()).toLower();
}

// The last road opens no menu: Ctrl+C while the bar has the keyboard.
enum Road { AltAndLetter, AltAlone, EscapeToBar, F10AndRight, Click, AltThenCtrlC };

const char *const roadNames[] = {"Alt and the letter", "Alt alone, Right, Down", "Escape from File, Right, Down",
                                 "F10, Right", "click", "Alt alone, then Ctrl+C"};

enum Where { MainWindow, VersionsWindow };

const char *const whereNames[] = {"main window", "versions window"};

MenuBar1 *barOf(Where where)
{
    return where == MainWindow ? &MenuBar1::instance() : MenuClicks::barOf(versionsWin::existing());
}

using OnDesktop::inFront;

// The window shown and in front, on the page with the fields.
bool shown(Where where)
{
    if (where == MainWindow) {
        window().SetToolBar(1);
        return inFront(&window());
    }
    if (!versionsWin::existing()) {
        // Opened on its Search page, which has the find field, for the
        // Vulgate, whose field takes Latin letters.
        Titbits::versionsPage = 1;
        Titbits::versionsSearchText = 7;
        if (!inFront(&window()) || !MenuClicks::choose(&MenuBar1::instance(), {MenuItem::UtilityMenu, MenuItem::utilVersion}))
            return false;
    }
    return inFront(versionsWin::existing());
}

// A read-only area to copy from in the main window; the find field in the
// versions window.
QWidget *copySource(Where where)
{
    if (where == MainWindow)
        return window().word().bibleOtherFld;
    return versionsWin::existing()->findField;
}

// The word page's field, which takes Bangla words; the versions window's
// find field.
QLineEdit *pasteTarget(Where where)
{
    return where == MainWindow ? window().word().VerseFld : versionsWin::existing()->findField;
}

// A text the field takes as it is.
QString pasted(Where where)
{
    return where == MainWindow ? QStringLiteral("আকাশ") : QStringLiteral("lux");
}

QString selectedIn(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->selectedText();
    return qobject_cast<QTextEdit *>(field)->textCursor().selectedText();
}

// The text in the field, the caret at its start.
void fill(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setText(text);
        line->setCursorPosition(0);
        return;
    }
    auto *area = qobject_cast<QTextEdit *>(field);
    area->setPlainText(text);
    QTextCursor start = area->textCursor();
    start.movePosition(QTextCursor::Start);
    area->setTextCursor(start);
}

bool keyboardIn(QWidget *field)
{
    // Not by Tab, which selects a line field's whole text.
    field->setFocus(Qt::OtherFocusReason);
    return QTest::qWaitFor([field] { return field->hasFocus(); }, 10000);
}

// The item as a screen reader reaches it: through the menu that holds it.
bool offeredToScreenReader(MenuBar1 &bar, MenuItem item)
{
    QMenu *edit = bar.item(MenuItem::EditMenu)->menu();
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(edit);
    const qsizetype index = edit->actions().indexOf(bar.item(item));
    QAccessibleInterface *entry = menu && index >= 0 ? menu->child(int(index)) : nullptr;
    return entry && !entry->state().disabled;
}

// Once no preparation is pending, the item is offered both in the bar and to
// a screen reader.
bool offered(MenuBar1 &bar, MenuItem item)
{
    return QTest::qWaitFor([&bar, item] {
        return !MenuBar1::preparationPending() && bar.item(item)->isEnabled() && offeredToScreenReader(bar, item);
    }, 10000);
}

// Opens the Edit menu of the window's bar by the road's keys or click, and
// checks on the way that the unopened menu offers the item while the bar has
// the keyboard.
void openEditMenu(MenuBar1 &bar, Road road, MenuItem item)
{
    QMenu *file = bar.item(MenuItem::FileMenu)->menu();
    QMenu *edit = bar.item(MenuItem::EditMenu)->menu();
    switch (road) {
    case AltAndLetter:
        QVERIFY(press({QStringLiteral("alt+") + letterOf(bar.item(MenuItem::EditMenu)->text())}));
        break;
    case AltAlone:
        QVERIFY(press({QStringLiteral("alt")}));
        QTRY_VERIFY_WITH_TIMEOUT(bar.hasFocus(), 10000);
        QVERIFY2(offered(bar, item), "not offered in the unopened menu while the bar has the keyboard");
        QVERIFY(press({QStringLiteral("Right"), QStringLiteral("Down")}));
        break;
    case EscapeToBar:
        QVERIFY(press({QStringLiteral("F10")}));
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 10000);
        QVERIFY(press({QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!file->isVisible() && bar.hasFocus(), 10000);
        QVERIFY2(offered(bar, item), "not offered in the unopened menu while the bar has the keyboard");
        QVERIFY(press({QStringLiteral("Right"), QStringLiteral("Down")}));
        break;
    case F10AndRight:
        QVERIFY(press({QStringLiteral("F10")}));
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 10000);
        QVERIFY(press({QStringLiteral("Right")}));
        break;
    case Click: {
        const QString fault = OnDesktop::clickOn(&bar, bar.actionGeometry(bar.item(MenuItem::EditMenu)).center());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        break;
    }
    case AltThenCtrlC:
        QFAIL("this road opens no menu");
    }
    QTRY_VERIFY_WITH_TIMEOUT(edit->isVisible(), 10000);
    QVERIFY2(offered(bar, item), "not offered in the opened menu");
}

void rows(const char *language, bool bangla)
{
    QTest::addColumn<bool>("bangla");
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("road");
    QTest::addColumn<bool>("paste");
    for (int where : {MainWindow, VersionsWindow}) {
        for (int road = AltAndLetter; road <= AltThenCtrlC; ++road)
            QTest::addRow("%s, %s, Copy, %s", language, whereNames[where], roadNames[road])
                << bangla << where << road << false;
        QTest::addRow("%s, %s, Paste, %s", language, whereNames[where], roadNames[AltAndLetter])
            << bangla << where << int(AltAndLetter) << true;
    }
}

} // namespace

class TestDesktopEditMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        registerWindows();
        MenuBar1::instance().setApplicationTarget(App::instance());
    }

    void cleanup()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (versionsWin *versions = versionsWin::existing())
            versions->close();
    }

    void englishSystem_data()
    {
        rows("English", false);
        rows("Bangla", true);
    }
    void englishSystem() { edit(QStringLiteral("en")); }

    void italianSystem_data() { rows("Italian", false); }
    void italianSystem() { edit(QStringLiteral("it")); }

private:
    void edit(const QString &system)
    {
        QFETCH(bool, bangla);
        QFETCH(int, where);
        QFETCH(int, road);
        QFETCH(bool, paste);
        MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 1, .startUpSteps = true};
        options.systemLanguage = system;
        MAINWINDOW_IN_INTERFACE(options, bangla);
        QTRY_VERIFY2(window().frameGeometry() != window().geometry(), "no window manager framed the window");
        QVERIFY(shown(Where(where)));
        if (paste)
            pasteIn(Where(where));
        else
            copyBy(Where(where), Road(road));
    }

    // Five characters chosen by Shift and the arrow keys, then Copy by its
    // letter in the menu the road opened: the clipboard holds exactly them,
    // and the keyboard is back in the field with its selection.
    void copyBy(Where where, Road road)
    {
        QWidget *field = copySource(where);
        fill(field, QStringLiteral("lumen de lumine"));
        QVERIFY(keyboardIn(field));
        QVERIFY(press(QStringList(5, QStringLiteral("shift+Right"))));
        QTRY_COMPARE(selectedIn(field), QStringLiteral("lumen"));

        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        MenuBar1 &bar = *barOf(where);
        if (road == AltThenCtrlC) {
            QVERIFY(press({QStringLiteral("alt")}));
            QTRY_VERIFY_WITH_TIMEOUT(bar.hasFocus(), 10000);
            QVERIFY2(offered(bar, MenuItem::EditCopy), "not offered in the unopened menu while the bar has the keyboard");
            QVERIFY(press({QStringLiteral("ctrl+c")}));
            QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("lumen"), 10000);
            // Escape hands the keyboard back, if the bar still has it.
            if (bar.hasFocus())
                QVERIFY(press({QStringLiteral("Escape")}));
        } else {
            openEditMenu(bar, road, MenuItem::EditCopy);
            if (QTest::currentTestFailed())
                return;
            const QString copy = letterOf(bar.item(MenuItem::EditCopy)->text());
            QVERIFY2(!copy.isEmpty(), qPrintable(bar.item(MenuItem::EditCopy)->text()));
            QVERIFY(press({copy}));
            QTRY_COMPARE_WITH_TIMEOUT(clipboard->text(), QStringLiteral("lumen"), 10000);
        }
        QTRY_VERIFY(!QApplication::activePopupWidget() && field->hasFocus());
        QCOMPARE(selectedIn(field), QStringLiteral("lumen"));
    }

    // Paste by its letter in the menu that Alt and the Edit menu's letter
    // opened, with the keyboard in an empty field.
    void pasteIn(Where where)
    {
        QLineEdit *field = pasteTarget(where);
        fill(field, QString());
        QVERIFY(keyboardIn(field));
        QGuiApplication::clipboard()->setText(pasted(where));
        MenuBar1 &bar = *barOf(where);
        openEditMenu(bar, AltAndLetter, MenuItem::EditPaste);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(offered(bar, MenuItem::EditSelectAll));
        const QString paste = letterOf(bar.item(MenuItem::EditPaste)->text());
        QVERIFY2(!paste.isEmpty(), qPrintable(bar.item(MenuItem::EditPaste)->text()));
        QVERIFY(press({paste}));
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), pasted(where), 10000);
        QTRY_VERIFY(!QApplication::activePopupWidget() && field->hasFocus());
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopEditMenu, App>(argc, argv);
}
#include "tst_desktopeditmenu.moc"
