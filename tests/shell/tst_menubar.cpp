#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "shell/app.h"
#include "shell/menubar.h"

#include <QLineEdit>
#include <QTest>

namespace {
// A window that binds one handler, as the pages and windows will.
class FrontWindow : public QWidget, public MenuCommandTarget
{
public:
    MenuBindings bindings;
    int enableEvents = 0;
    const MenuBindings &menuBindings() const override { return bindings; }
    void Event_EnableMenuItems() override { ++enableEvents; }
};

MenuBar1 &bar()
{
    return MenuBar1::instance();
}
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

    void itemsByNameIgnoringCase()
    {
        QAction *bold = bar().item(QStringLiteral("fontsbold"));
        QVERIFY(bold);
        QCOMPARE(bold->objectName(), QStringLiteral("FontsBold"));
        QCOMPARE(bold->text(), QStringLiteral("Bold"));
        QVERIFY(bar().item(QStringLiteral("subImportTheo")));
        QCOMPARE(bar().item(QStringLiteral("subExpTheo"))->text(), bar().item(QStringLiteral("subImportTheo"))->text());
        QCOMPARE(bar().item(QStringLiteral("ViewMenu"))->text(), QStringLiteral("View "));
        QVERIFY(!bar().item(QStringLiteral("noSuchItem")));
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
        QCOMPARE(bar().item(QStringLiteral("fontBigger"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QCOMPARE(bar().item(QStringLiteral("fontSmaller"))->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
        QCOMPARE(bar().item(QStringLiteral("utilAbbrev"))->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    }

    void routingFrontWindowFirst()
    {
        FrontWindow front;
        QStringList calls;
        bool frontHandles = false;
        front.bindings.bind(QStringLiteral("fontsBold"), [&] { calls << QStringLiteral("front"); return frontHandles; });
        const_cast<MenuBindings &>(App::instance()->menuBindings())
            .bind(QStringLiteral("FontsBold"), [&] { calls << QStringLiteral("app"); return true; });
        front.show();
        QApplication::setActiveWindow(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        bar().route(QStringLiteral("FontsBold"));
        QCOMPARE(calls, (QStringList{QStringLiteral("front"), QStringLiteral("app")}));
        calls.clear();
        frontHandles = true;
        bar().route(QStringLiteral("FontsBold"));
        QCOMPARE(calls, QStringList{QStringLiteral("front")});
    }

    void enablingFollowsHandlersAndFocus()
    {
        FrontWindow front;
        front.bindings.bind(QStringLiteral("viewRef"), [] { return true; });
        auto *field = new QLineEdit(QStringLiteral("some words"), &front);
        front.show();
        QApplication::setActiveWindow(&front);
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        bar().prepareMenus();
        QVERIFY(front.enableEvents > 0);
        QVERIFY(bar().item(QStringLiteral("viewRef"))->isEnabled());
        // No window serves these yet.
        QVERIFY(!bar().item(QStringLiteral("viewWord"))->isEnabled());
        QVERIFY(!bar().item(QStringLiteral("utilStatistics"))->isEnabled());
        // Automatic enabling off and nobody enabling it.
        QVERIFY(!bar().item(QStringLiteral("fileSave"))->isEnabled());
        QVERIFY(bar().item(QStringLiteral("FileQuit"))->isEnabled());
        QVERIFY(bar().item(QStringLiteral("EditPaste"))->isEnabled());
        QVERIFY(!bar().item(QStringLiteral("EditCopy"))->isEnabled());
        field->selectAll();
        bar().prepareMenus();
        QVERIFY(bar().item(QStringLiteral("EditCopy"))->isEnabled());
        bar().route(QStringLiteral("EditCut"));
        QCOMPARE(field->text(), QString());
    }

    void removingEntries()
    {
        QVERIFY(bar().removeItem(QStringLiteral("appleSep")));
        QAction *help = bar().item(QStringLiteral("HelpMenu"));
        for (QAction *entry : help->menu()->actions())
            QVERIFY(entry->objectName() != QLatin1String("appleSep"));
        QVERIFY(bar().closeMenu(QStringLiteral("WindowMenu")));
        QVERIFY(!bar().actions().contains(bar().item(QStringLiteral("WindowMenu"))));
    }

    void captionsInTheInterfaceLanguage()
    {
        Titbits::banglaInterface = true;
        bar().loadMenuNames(QStringLiteral("Options…"));
        QCOMPARE(bar().item(QStringLiteral("FontsBold"))->text(), txt::Titbits::kBold(QStringLiteral("bn")));
        QCOMPARE(bar().item(QStringLiteral("menuPreferences"))->text(), txt::Titbits::kPrefs(QStringLiteral("bn")));
        QCOMPARE(bar().item(QStringLiteral("FileQuit"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(bar().item(QStringLiteral("EditUndo"))->text(), QStringLiteral("&Undo"));
        App::instance()->Event_EnableMenuItems();
        QCOMPARE(bar().item(QStringLiteral("EditUndo"))->text(), QStringLiteral("পূর্বাবস্থায় ফেরানো"));
        QCOMPARE(bar().item(QStringLiteral("subLang"))->text(), txt::Titbits::kDefault(QStringLiteral("bn")));

        Titbits::banglaInterface = false;
        bar().loadMenuNames(QStringLiteral("Kept caption"));
        QCOMPARE(bar().item(QStringLiteral("menuPreferences"))->text(), QStringLiteral("Kept caption"));
        App::instance()->Event_EnableMenuItems();
        QCOMPARE(bar().item(QStringLiteral("subLang"))->text(), QStringLiteral("Bangla Interface"));
        QCOMPARE(bar().item(QStringLiteral("EditUndo"))->text(), QStringLiteral("&Undo"));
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
