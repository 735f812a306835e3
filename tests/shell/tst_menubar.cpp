#include "../mainwindow/menuclicks.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "windowkit/windowrequests.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {
// A window that binds one handler, as the pages and windows will.
class FrontWindow : public QWidget, public MenuCommandTarget
{
public:
    MenuBindings bindings;
    int enableEvents = 0;
    std::function<void()> enable;
    const MenuBindings &menuBindings() const override { return bindings; }
    void Event_EnableMenuItems() override
    {
        ++enableEvents;
        if (enable)
            enable();
    }
};

// The character after a single "&" of a caption; null when there is none.
QChar acceleratorOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); i += 2) {
        i = caption.indexOf(QLatin1Char('&'), i);
        if (i < 0 || i + 1 >= caption.size())
            break;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1);
    }
    return {};
}

MenuBar1 &bar()
{
    return MenuBar1::instance();
}

bool activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The main window with the application's bar, and another window that shows
// a copy of it; each has a field for the keys.
struct TwoWindows
{
    FrontWindow main;
    FrontWindow other;
    MenuBar1 *copy = nullptr;
    QLineEdit *mainField = new QLineEdit(&main);
    QLineEdit *otherField = new QLineEdit(&other);

    TwoWindows()
    {
        (new QVBoxLayout(&main))->setMenuBar(&bar());
        // Taken out of the window of an earlier test, the bar was hidden with it.
        bar().setVisible(true);
        main.resize(600, 200);
        other.resize(600, 200);
        copy = MenuBar1::copyFor(&other);
        (new QVBoxLayout(&other))->setMenuBar(copy);
    }
    ~TwoWindows()
    {
        // The application's bar outlives the window that showed it.
        main.layout()->setMenuBar(nullptr);
        bar().setParent(nullptr);
    }
};
} // namespace

class TestMenuBar : public QObject
{
    Q_OBJECT

    MenuBindings appBindings;

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        bar().setApplicationTarget(App::instance());
    }

    // Every item the program names is built into the bar, and its text name
    // finds it again, in any case.
    void everyNamedItemResolves()
    {
        for (MenuItem item : MenuItems::all) {
            const QString name = QString::fromLatin1(MenuItems::name(item));
            QAction *action = bar().item(item);
            QVERIFY2(action, qPrintable(name));
            QCOMPARE(MenuItems::named(name), std::optional<MenuItem>(item));
            QCOMPARE(MenuItems::named(name.toUpper()), std::optional<MenuItem>(item));
        }
        QCOMPARE(bar().item(MenuItem::FontsBold)->text(), QStringLiteral("Bold"));
        QCOMPARE(bar().item(MenuItem::subExpTheo)->text(), bar().item(MenuItem::subImportTheo)->text());
        QCOMPARE(bar().item(MenuItem::ViewMenu)->text(), QStringLiteral("View "));
        QVERIFY(bar().item(MenuItem::editSpeech)->menu());
        QVERIFY(bar().item(MenuItem::appleSep)->isSeparator());
    }

    // A name no item has is the caller's fault and is said so.
    void unknownNameIsReported()
    {
        QTest::ignoreMessage(QtWarningMsg, "No menu item is named \"noSuchItem\".");
        QCOMPARE(MenuItems::named(QStringLiteral("noSuchItem")), std::nullopt);
    }

    void shortcuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("plain") << "Ctrl+W" << QKeySequence(Qt::CTRL | Qt::Key_W);
        QTest::newRow("shift") << "Ctrl+Shift+A" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
        QTest::newRow("composed bigger") << "Ctrl-Cntl+J" << QKeySequence(Qt::CTRL | Qt::Key_J);
        QTest::newRow("composed smaller") << "Ctrl-Cntl+shift+J" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J);
    }

    void shortcuts()
    {
        QFETCH(QString, text);
        QTEST(MenuBar1::shortcutFromText(text), "keys");
    }

    void fontShortcutsAreComposed()
    {
        QCOMPARE(bar().item(MenuItem::fontBigger)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(bar().item(MenuItem::fontSmaller)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
        QCOMPARE(bar().item(MenuItem::utilAbbrev)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    }

    // The desktop's Quit keys belong to Exit alone, in every bar.
    void quitKeysAreExitsAlone()
    {
        QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
        quit << QKeySequence(Qt::CTRL | Qt::Key_Q);
        for (MenuItem item : MenuItems::all) {
            if (item == MenuItem::FileQuit)
                continue;
            for (const QKeySequence &keys : bar().item(item)->shortcuts())
                QVERIFY2(!quit.contains(keys), MenuItems::name(item));
        }
    }

    void routingFrontWindowFirst()
    {
        FrontWindow front;
        QStringList calls;
        bool frontHandles = false;
        front.bindings.bind(MenuItem::FontsBold, [&] { calls << QStringLiteral("front"); return frontHandles; });
        const_cast<MenuBindings &>(App::instance()->menuBindings())
            .bind(MenuItem::FontsBold, [&] { calls << QStringLiteral("app"); return true; });
        front.show();
        QApplication::setActiveWindow(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        bar().route(MenuItem::FontsBold);
        QCOMPARE(calls, (QStringList{QStringLiteral("front"), QStringLiteral("app")}));
        calls.clear();
        frontHandles = true;
        bar().route(MenuItem::FontsBold);
        QCOMPARE(calls, QStringList{QStringLiteral("front")});
    }

    void enablingFollowsHandlersAndFocus()
    {
        FrontWindow front;
        front.bindings.bind(MenuItem::viewRef, [] { return true; });
        auto *field = new QLineEdit(QStringLiteral("some words"), &front);
        front.show();
        QApplication::setActiveWindow(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        bar().prepareMenus();
        QVERIFY(front.enableEvents > 0);
        QVERIFY(bar().item(MenuItem::viewRef)->isEnabled());
        // No window serves these yet.
        QVERIFY(!bar().item(MenuItem::viewWord)->isEnabled());
        QVERIFY(!bar().item(MenuItem::utilStatistics)->isEnabled());
        // Automatic enabling off and nobody enabling it.
        QVERIFY(!bar().item(MenuItem::fileSave)->isEnabled());
        QVERIFY(bar().item(MenuItem::FileQuit)->isEnabled());
        QVERIFY(bar().item(MenuItem::EditPaste)->isEnabled());
        QVERIFY(!bar().item(MenuItem::EditCopy)->isEnabled());
        field->selectAll();
        bar().prepareMenus();
        QVERIFY(bar().item(MenuItem::EditCopy)->isEnabled());
        bar().route(MenuItem::EditCut);
        QCOMPARE(field->text(), QString());
    }

    // The items of the windows reached through the registry are offered only
    // while a window serves them, and then reach it with their arguments.
    void windowItemsFollowTheRegistry()
    {
        FrontWindow front;
        front.show();
        QApplication::setActiveWindow(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        using enum MenuItem;
        const MenuItem items[] = {utilAbbrev, utilIntro, utilNotes, utilEditor, utilPict, utilVersion,
                                  utilStatistics, utilHebrew, utilMonths, appleAbout, appleUpdate};
        bar().prepareMenus();
        for (MenuItem item : items)
            QVERIFY2(!bar().item(item)->isEnabled(), MenuItems::name(item));

        int statistics = 0;
        QList<std::pair<EntryKind, QString>> edited;
        QStringList maps;
        WindowRequests::serve<WindowRequest::Statistics>([&] { ++statistics; });
        WindowRequests::serve<WindowRequest::Editor>(
            [&](EntryKind kind, const QString &key) { edited.append({kind, key}); });
        WindowRequests::serve<WindowRequest::Maps>([&](const QString &map) { maps << map; });
        const auto withdraw = qScopeGuard([] {
            for (WindowRequest request : {WindowRequest::Statistics, WindowRequest::Editor, WindowRequest::Maps})
                WindowRequests::withdraw(request);
        });
        bar().prepareMenus();
        for (MenuItem item : {utilStatistics, utilIntro, utilNotes, utilEditor, utilPict})
            QVERIFY2(bar().item(item)->isEnabled(), MenuItems::name(item));
        QVERIFY(!bar().item(appleAbout)->isEnabled());
        bar().route(utilStatistics);
        bar().route(utilNotes);
        bar().route(utilEditor);
        bar().route(utilPict);
        bar().route(appleAbout);
        QCOMPARE(statistics, 1);
        QCOMPARE(edited.size(), 2);
        QCOMPARE(edited.at(0), std::make_pair(EntryKind::Notes, QString()));
        QCOMPARE(edited.at(1), std::make_pair(EntryKind::Theo, QString()));
        // From the menu no map is named: the maps window chooses.
        QCOMPARE(maps, QStringList{QString()});

        WindowRequests::withdraw(WindowRequest::Statistics);
        bar().prepareMenus();
        QVERIFY(!bar().item(utilStatistics)->isEnabled());
        bar().route(utilStatistics);
        QCOMPARE(statistics, 1);
    }

    // A key acts through the bar of the window it is pressed in, and only
    // there: the copy's shortcut and the application bar's never meet.
    void keysActInTheirOwnWindow()
    {
        TwoWindows windows;
        int inMain = 0, inOther = 0;
        windows.main.bindings.bind(MenuItem::FontsBold, [&inMain] { return ++inMain > 0; });
        windows.other.bindings.bind(MenuItem::FontsBold, [&inOther] { return ++inOther > 0; });
        QVERIFY(activate(&windows.main));
        QVERIFY(activate(&windows.other));
        windows.otherField->setFocus();
        QTest::keyClick(windows.otherField, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(inOther, 1);
        QCOMPARE(inMain, 0);
        QVERIFY(activate(&windows.main));
        windows.mainField->setFocus();
        QTest::keyClick(windows.mainField, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(inMain, 1);
        QCOMPARE(inOther, 1);
        QCOMPARE(windows.copy->item(MenuItem::FontsBold)->text(), bar().item(MenuItem::FontsBold)->text());
    }

    // The enabling runs for the window in front before its key is matched:
    // Save answers Ctrl+S exactly while the window has something to save.
    void shortcutsFindTheirItemsPrepared()
    {
        TwoWindows windows;
        bool modified = true;
        int saved = 0;
        windows.other.bindings.bind(MenuItem::fileSave, [&saved] { return ++saved > 0; });
        windows.other.enable = [&modified] { MenuBar1::current().item(MenuItem::fileSave)->setEnabled(modified); };
        QVERIFY(activate(&windows.main));
        QVERIFY(activate(&windows.other));
        windows.otherField->setFocus();
        QTest::keyClick(windows.otherField, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, 1);
        modified = false;
        QTest::keyClick(windows.otherField, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, 1);
        QVERIFY(!windows.copy->item(MenuItem::fileSave)->isEnabled());
    }

    // The Alt key shows a bar's accelerators and lets go again; the keys
    // pressed afterwards in another window still find their items prepared.
    void shortcutsPreparedAfterTheAltKey()
    {
        TwoWindows windows;
        int saved = 0;
        windows.other.bindings.bind(MenuItem::fileSave, [&saved] { return ++saved > 0; });
        windows.other.enable = [] { MenuBar1::current().item(MenuItem::fileSave)->setEnabled(true); };
        QVERIFY(activate(&windows.main));
        windows.mainField->setFocus();
        QTest::keyClick(windows.mainField, Qt::Key_Alt, Qt::AltModifier);
        QTest::mouseClick(windows.mainField, Qt::LeftButton);
        QVERIFY(activate(&windows.other));
        windows.otherField->setFocus();
        QTest::keyClick(windows.otherField, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, 1);
    }

    // Each bar shows its own window's states, whether that window is in
    // front or not.
    void eachBarHoldsItsWindowsStates()
    {
        TwoWindows windows;
        windows.main.enable = [] { MenuBar1::current().item(MenuItem::menuPreferences)->setEnabled(true); };
        windows.main.bindings.bind(MenuItem::menuPreferences, [] { return true; });
        windows.other.enable = [] { MenuBar1::current().item(MenuItem::fileSave)->setEnabled(true); };
        windows.other.bindings.bind(MenuItem::fileSave, [] { return true; });
        QVERIFY(activate(&windows.main));
        QVERIFY(activate(&windows.other));
        QTRY_VERIFY(windows.copy->item(MenuItem::fileSave)->isEnabled());
        QVERIFY(!windows.copy->item(MenuItem::menuPreferences)->isEnabled());
        QVERIFY(activate(&windows.main));
        QTRY_VERIFY(bar().item(MenuItem::menuPreferences)->isEnabled());
        QVERIFY(!bar().item(MenuItem::fileSave)->isEnabled());
        QVERIFY(windows.copy->item(MenuItem::fileSave)->isEnabled());
        QVERIFY(!windows.copy->item(MenuItem::menuPreferences)->isEnabled());
    }

    // A window's bar serves that window, whichever window the desktop has
    // made active, or none: a click on the main window's bar prepares and
    // runs the main window's items.
    void barServesItsOwnWindow()
    {
        TwoWindows windows;
        int opened = 0;
        windows.main.bindings.bind(MenuItem::menuPreferences, [&opened] { return ++opened > 0; });
        // Each window names the word list its own way.
        const auto name = [](const char *list) {
            MenuBar1::current().item(MenuItem::utilInserter)->setText(QLatin1String(list));
        };
        windows.main.enable = [&name] {
            MenuBar1::current().item(MenuItem::menuPreferences)->setEnabled(true);
            name("Bangla Word List");
        };
        windows.other.enable = [&name] { name("Hebrew Word List"); };
        windows.main.show();
        QVERIFY(activate(&windows.other));
        QVERIFY(MenuClicks::choose(windows.copy, {MenuItem::UtilityMenu}));
        QCOMPARE(windows.copy->item(MenuItem::utilInserter)->text(), QStringLiteral("Hebrew Word List"));
        QTest::keyClick(windows.copy->item(MenuItem::UtilityMenu)->menu(), Qt::Key_Escape);
        QVERIFY(MenuClicks::choose(&bar(), {MenuItem::UtilityMenu}));
        QCOMPARE(bar().item(MenuItem::utilInserter)->text(), QStringLiteral("Bangla Word List"));
        QTest::keyClick(bar().item(MenuItem::UtilityMenu)->menu(), Qt::Key_Escape);
        QVERIFY(MenuClicks::choose(&bar(), {MenuItem::EditMenu, MenuItem::menuPreferences}));
        QCOMPARE(opened, 1);
        windows.other.close();
        QApplication::setActiveWindow(nullptr);
        QVERIFY(MenuClicks::choose(&bar(), {MenuItem::EditMenu, MenuItem::menuPreferences}));
        QCOMPARE(opened, 2);
    }

    void removingEntries()
    {
        QAction *separator = bar().item(MenuItem::appleSep);
        QVERIFY(bar().removeItem(MenuItem::appleSep));
        QVERIFY(!bar().item(MenuItem::HelpMenu)->menu()->actions().contains(separator));
        QVERIFY(bar().closeMenu(MenuItem::WindowMenu));
        QVERIFY(!bar().actions().contains(bar().item(MenuItem::WindowMenu)));
        // A copy shows what the application's bar still has.
        QWidget window;
        MenuBar1 *copy = MenuBar1::copyFor(&window);
        QVERIFY(!copy->actions().contains(copy->item(MenuItem::WindowMenu)));
        QVERIFY(copy->actions().contains(copy->item(MenuItem::HelpMenu)));
        QVERIFY(!copy->item(MenuItem::HelpMenu)->menu()->actions().contains(copy->item(MenuItem::appleSep)));

        // What is no longer there to be removed is reported, not passed over.
        QTest::ignoreMessage(QtWarningMsg, "The menu item \"appleSep\" is in no menu to be removed from.");
        QVERIFY(!bar().removeItem(MenuItem::appleSep));
        QTest::ignoreMessage(QtWarningMsg, "\"FontsBold\" is no menu of the bar to be closed.");
        QVERIFY(!bar().closeMenu(MenuItem::FontsBold));
    }

    void captionsInTheInterfaceLanguage()
    {
        Titbits::banglaInterface = true;
        bar().loadMenuNames(QStringLiteral("Options…"));
        QCOMPARE(bar().item(MenuItem::FontsBold)->text(), txt::Titbits::kBold(QStringLiteral("bn")));
        QCOMPARE(bar().item(MenuItem::menuPreferences)->text(), txt::Titbits::kPrefs(QStringLiteral("bn")));
        QCOMPARE(bar().item(MenuItem::FileQuit)->text(), QStringLiteral("E&xit"));
        QCOMPARE(bar().item(MenuItem::EditUndo)->text(), QStringLiteral("&Undo"));
        App::instance()->Event_EnableMenuItems();
        QCOMPARE(bar().item(MenuItem::EditUndo)->text(), QStringLiteral("পূর্বাবস্থায় ফেরানো"));
        QCOMPARE(bar().item(MenuItem::subLang)->text(), txt::Titbits::kDefault(QStringLiteral("bn")));

        Titbits::banglaInterface = false;
        bar().loadMenuNames(QStringLiteral("Kept caption"));
        QCOMPARE(bar().item(MenuItem::menuPreferences)->text(), QStringLiteral("Kept caption"));
        App::instance()->Event_EnableMenuItems();
        QCOMPARE(bar().item(MenuItem::subLang)->text(), QStringLiteral("Bangla Interface"));
        QCOMPARE(bar().item(MenuItem::EditUndo)->text(), QStringLiteral("&Undo"));
    }

    // A Bangla caption's accelerator is a Latin letter after the word: a mark
    // inside the word would split its shaping and ask for a key that a Latin
    // keyboard does not have.
    void banglaCaptionsHaveLatinAccelerators()
    {
        Titbits::banglaInterface = true;
        bar().loadMenuNames(QStringLiteral("Options…"));
        App::instance()->Event_EnableMenuItems();
        QStringList offenders;
        for (MenuItem item : MenuItems::all) {
            const QString caption = bar().item(item)->text();
            const QChar key = acceleratorOf(caption);
            if (!key.isNull() && !(key.unicode() < 0x80 && key.isLetterOrNumber()))
                offenders << caption;
        }
        Titbits::banglaInterface = false;
        bar().loadMenuNames(QStringLiteral("Options…"));
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
    }

    void folderNameTest_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "/opt/Versilo LB" << false;
        QTest::newRow("one at the end") << "/opt/Versilo LB1" << true;
        QTest::newRow("one after a blank") << "/opt/Versilo LB 1" << true;
        QTest::newRow("one inside a word") << "/opt/Ver1silo" << true;
        QTest::newRow("one elsewhere in the path") << "/home/user1/Versilo LB" << false;
    }

    void folderNameTest()
    {
        QFETCH(QString, folder);
        QTEST(App::folderNameRefused(folder), "refused");
    }
};

int main(int argc, char *argv[])
{
    App app(argc, argv);
    TestMenuBar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menubar.moc"
