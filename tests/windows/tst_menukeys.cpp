// The menu keys on a desktop, pressed as a user presses them: key events sent
// to the display (xdotool), which reach the program through the window
// manager and the X server as typed keys do. Each key is checked by what it
// must cause: an entry in the database, a word list shown or closed, the
// character map started, a menu opened.

#include "fakecharactermap.h"
#include "ondesktop.h"
#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "localization/catalogue.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "userdata/userdatabase.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/editor/editorwin.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/preferences/prefswin.h"
#include "windows/statistics/statisticwin.h"
#include "windows/versions/versionswin.h"

#include "controls/toolbars.h"

#include <QPlainTextEdit>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <sqlite3.h>

#include <functional>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using OnDesktop::inFront;
using OnDesktop::xdo;

// Keys as xdotool names them: "ctrl+s", "alt+F4", "F10".
bool press(const QString &keys)
{
    return xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys});
}

bool typeText(const QString &text)
{
    return xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

bool gone(const std::function<QWidget *()> &existing)
{
    return QTest::qWaitFor([&existing] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget *w = existing();
        return !w || !w->isVisible();
    }, 30000);
}

bool fromMainBar(std::initializer_list<MenuItem> path)
{
    return MenuClicks::choose(&MenuBar1::instance(), path);
}

// The introduction as the file holds it, read through a connection of its own.
QString introductionInFile(int number)
{
    QString body;
    sqlite3 *file = nullptr;
    sqlite3_stmt *row = nullptr;
    const QByteArray path = window().userDatabase.path().toUtf8();
    if (sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(file, "select vBody from LBintros where vID = ?1", -1, &row, nullptr) == SQLITE_OK
        && sqlite3_bind_int(row, 1, number) == SQLITE_OK && sqlite3_step(row) == SQLITE_ROW)
        body = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, 0)));
    sqlite3_finalize(row);
    sqlite3_close(file);
    return body;
}

void clickRow(QTreeWidget *list, const QString &key)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        if (item->text(2) != key)
            continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no row %1").arg(key)));
}

// The accessible entry of an item as a screen reader reaches it: through the
// menu that holds it.
QAccessibleInterface *accessibleEntry(MenuBar1 &bar, MenuItem menu, MenuItem item)
{
    QMenu *holder = bar.item(menu)->menu();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(holder);
    const qsizetype index = holder->actions().indexOf(bar.item(item));
    return list && index >= 0 ? list->child(int(index)) : nullptr;
}

// The window each row of a table opens, after it was opened.
struct Opening
{
    std::function<bool()> open;
    std::function<QWidget *()> existing;
};

Opening openingOf(const QString &name)
{
    using enum MenuItem;
    if (name == QLatin1String("versions"))
        return {[] { return fromMainBar({UtilityMenu, utilVersion}); }, [] { return static_cast<QWidget *>(versionsWin::existing()); }};
    if (name == QLatin1String("statistics"))
        return {[] { return fromMainBar({UtilityMenu, utilStatistics}); }, [] { return static_cast<QWidget *>(statisticWin::existing()); }};
    if (name == QLatin1String("preferences"))
        return {[] { return fromMainBar({EditMenu, menuPreferences}); }, [] { return static_cast<QWidget *>(prefsWin::existing()); }};
    if (name == QLatin1String("export"))
        return {[] { return fromMainBar({FileMenu, fileExpNotes, subExpIntro}); }, [] { return static_cast<QWidget *>(ExportImportWin::existing()); }};
    if (name == QLatin1String("editor"))
        return {[] { return fromMainBar({UtilityMenu, utilIntro}); }, [] { return static_cast<QWidget *>(editorWin::existing()); }};
    if (name == QLatin1String("concordance output"))
        return {[] {
                    concWin::instance().show();
                    return true;
                },
                [] { return static_cast<QWidget *>(concWin::existing()); }};
    return {[] { return true; }, [] { return static_cast<QWidget *>(&window()); }};
}

} // namespace

class TestMenuKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!xdotoolPath.isEmpty(), "xdotool is not installed");
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        registerWindows();
        MenuBar1::instance().setApplicationTarget(App::instance());
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700)}, &error), qPrintable(error));
        QVERIFY(inFront(&window()));
    }

    void init()
    {
        window().PagePanel1->setCurrentIndex(0);
        QVERIFY(inFront(&window()));
    }

    void cleanup()
    {
        if (editorWin *editor = editorWin::existing())
            editor->mModified = false;
        if (concWin *output = concWin::existing())
            output->pSaved = true;
        QVERIFY(MainWindowFixture::closeOtherWindows());
        window().activateWindow();
    }

    // Another window with a menu bar of its own opened and closed by the
    // window manager's Alt+F4: Ctrl+S in the editor still saves.
    void saveAfterAnotherWindow_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("word");
        QTest::newRow("versions") << "versions" << "vetus";
        QTest::newRow("statistics") << "statistics" << "numeri";
        QTest::newRow("preferences") << "preferences" << "optio";
        QTest::newRow("export") << "export" << "exitus";
    }
    void saveAfterAnotherWindow()
    {
        QFETCH(QString, other);
        QFETCH(QString, word);
        // An introduction of the user's, so that there is one to export.
        QVERIFY(window().userDatabase.writeDBintros(5, QStringLiteral("Leviticus")));
        const Opening opening = openingOf(other);
        QVERIFY(opening.open());
        QVERIFY(inFront(opening.existing()));
        QVERIFY(press(QStringLiteral("alt+F4")));
        QVERIFY(gone(opening.existing));
        QVERIFY(inFront(&window()));

        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilIntro}));
        editorWin *editor = editorWin::existing();
        QVERIFY(inFront(editor));
        clickRow(editor->Listbox1, QStringLiteral("1"));
        clickRow(editor->Listbox1, QStringLiteral("0"));
        QTRY_COMPARE(editor->shownKey(), QStringLiteral("0"));
        QTest::mouseClick(editor->TextArea1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(press(QStringLiteral("ctrl+End")));
        QVERIFY(typeText(QLatin1Char(' ') + word));
        QTRY_VERIFY(editor->mModified);
        QVERIFY(editor->windowTitle().contains(QLatin1Char('*')));
        QVERIFY(press(QStringLiteral("ctrl+s")));
        QTRY_VERIFY_WITH_TIMEOUT(introductionInFile(0).endsWith(word), 10000);
        QTRY_VERIFY(!editor->mModified);
        QVERIFY(!editor->windowTitle().contains(QLatin1Char('*')));
    }

    // Ctrl+Shift+L in a versions window opened on its Search page shows the
    // word list of the text remembered there.
    void wordListOfEachText_data()
    {
        QTest::addColumn<int>("text");
        for (int text = 0; text < 9; ++text)
            QTest::addRow("text %d, %s", text, qPrintable(InserterWinOther::returnInserterTxt(text))) << text;
    }
    void wordListOfEachText()
    {
        QFETCH(int, text);
        Titbits::versionsSearchText = text;
        Titbits::versionsPage = 1;
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilVersion}));
        versionsWin *versions = versionsWin::existing();
        QVERIFY(inFront(versions));
        QTRY_COMPARE(versions->PagePanel2->currentIndex(), 1);
        QCOMPARE(versions->versionPop->currentIndex(), text);
        QVERIFY(press(QStringLiteral("ctrl+shift+l")));
        QTRY_VERIFY_WITH_TIMEOUT(InserterWinOther::existing() && InserterWinOther::existing()->isVisible(), 10000);
        QCOMPARE(InserterWinOther::existing()->vPopup, text);
        QCOMPARE(InserterWinOther::existing()->windowTitle(), InserterWinOther::returnInserterTxt(text));
    }

    // On its word page the statistics window opens the Bangla word list and
    // the character map for its word field; on the other page neither.
    void statisticsKeys()
    {
        Titbits::statPanelIndex = 0;
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilStatistics}));
        statisticWin *statistics = statisticWin::existing();
        QVERIFY(inFront(statistics));
        QVERIFY(press(QStringLiteral("ctrl+shift+l")));
        QTRY_VERIFY_WITH_TIMEOUT(InserterWin::existing() && InserterWin::existing()->isVisible(), 10000);
        InserterWin::existing()->close();

        QVERIFY(inFront(statistics));
        FakeCharacterMap characterMap;
        QVERIFY(press(QStringLiteral("ctrl+shift+b")));
        QTRY_VERIFY_WITH_TIMEOUT(characterMap.started(), 10000);

        QTest::mouseClick(statistics->statisticPanel[1], Qt::LeftButton);
        QTRY_COMPARE(statistics->PagePanel1->currentIndex(), 1);
        MenuBar1 *bar = MenuClicks::barOf(statistics);
        QTRY_VERIFY(!bar->item(MenuItem::utilInserter)->isEnabled());
        QVERIFY(!bar->item(MenuItem::utilAlpha)->isEnabled());
    }

    // A word list in front answers the keys of the window it works for: its
    // own key closes it.
    void wordListClosesOnItsKey_data()
    {
        QTest::addColumn<bool>("ancient");
        QTest::newRow("Bangla word list, word page") << false;
        QTest::newRow("ancient word list, versions window") << true;
    }
    void wordListClosesOnItsKey()
    {
        QFETCH(bool, ancient);
        const std::function<QWidget *()> list = ancient
            ? std::function<QWidget *()>([] { return static_cast<QWidget *>(InserterWinOther::existing()); })
            : std::function<QWidget *()>([] { return static_cast<QWidget *>(InserterWin::existing()); });
        if (ancient) {
            Titbits::versionsPage = 1;
            QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilVersion}));
            QVERIFY(inFront(versionsWin::existing()));
        } else {
            window().PagePanel1->setCurrentIndex(1);
        }
        QVERIFY(press(QStringLiteral("ctrl+shift+l")));
        QTRY_VERIFY_WITH_TIMEOUT(list() && list()->isVisible(), 10000);
        QVERIFY(inFront(list()));
        QVERIFY(press(QStringLiteral("ctrl+shift+l")));
        QVERIFY(gone(list));
    }

    // What a screen reader reads of the main window's bar, without a menu
    // opened, once the versions window has gone: the main window's items,
    // and Options… pressed through the accessible action opens the preferences.
    void accessibleItemsFollowTheActiveWindow()
    {
        Titbits::versionsPage = 1;
        Titbits::versionsSearchText = 0;
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilVersion}));
        QVERIFY(inFront(versionsWin::existing()));
        MenuBar1 &bar = MenuBar1::instance();
        QAccessibleInterface *inserter = accessibleEntry(bar, MenuItem::UtilityMenu, MenuItem::utilInserter);
        QAccessibleInterface *options = accessibleEntry(bar, MenuItem::EditMenu, MenuItem::menuPreferences);
        QVERIFY(inserter && options);
        // The versions window's own bar names its list.
        QAccessibleInterface *theirs
            = accessibleEntry(*MenuClicks::barOf(versionsWin::existing()), MenuItem::UtilityMenu, MenuItem::utilInserter);
        QTRY_COMPARE(theirs->text(QAccessible::Name), QStringLiteral("Hebrew Word List"));
        QVERIFY(!theirs->state().disabled);
        QVERIFY(press(QStringLiteral("alt+F4")));
        QVERIFY(gone([] { return static_cast<QWidget *>(versionsWin::existing()); }));
        QVERIFY(inFront(&window()));

        QTRY_COMPARE(inserter->text(QAccessible::Name), QStringLiteral("Bangla Word List"));
        QVERIFY(inserter->state().disabled);
        QTRY_VERIFY(!options->state().disabled);
        QAccessibleActionInterface *action = options->actionInterface();
        QVERIFY(action);
        action->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY_WITH_TIMEOUT(prefsWin::existing() && prefsWin::existing()->isVisible(), 10000);
        // Options… is the main window's: greyed in the preferences' own bar.
        QVERIFY(inFront(prefsWin::existing()));
        QAccessibleInterface *prefsOptions
            = accessibleEntry(*MenuClicks::barOf(prefsWin::existing()), MenuItem::EditMenu, MenuItem::menuPreferences);
        QTRY_VERIFY(prefsOptions->state().disabled);
    }

    // F10 opens the first menu of the bar of the window in front; the arrow
    // keys move along the bar; F10 again closes it.
    void barByKeyboard_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"main", "versions", "editor", "preferences", "statistics", "concordance output"})
            QTest::newRow(name) << name;
    }
    void barByKeyboard()
    {
        QFETCH(QString, name);
        const Opening opening = openingOf(name);
        QVERIFY(opening.open());
        QWidget *w = opening.existing();
        QVERIFY(inFront(w));
        MenuBar1 *bar = MenuClicks::barOf(w);
        if (!bar && w == &window())
            bar = &MenuBar1::instance();
        QVERIFY(bar);
        QMenu *file = bar->item(MenuItem::FileMenu)->menu();
        QMenu *edit = bar->item(MenuItem::EditMenu)->menu();
        QVERIFY(press(QStringLiteral("F10")));
        QTRY_VERIFY(file->isVisible());
        QVERIFY(press(QStringLiteral("Right")));
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(!file->isVisible());
        QVERIFY(press(QStringLiteral("Left")));
        QTRY_VERIFY(file->isVisible());
        QVERIFY(press(QStringLiteral("F10")));
        QTRY_VERIFY(!file->isVisible() && !edit->isVisible());
        QVERIFY(inFront(w));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestMenuKeys, App>(argc, argv);
}
#include "tst_menukeys.moc"
