// A text area's menu by real keys on a desktop, where the display's own
// handling of the Menu key comes into play: each key opens the program's menu
// once, and the menu's items are chosen by keys too. A menu key typed while
// the window is away for a switch of language, as a quick typist does. And
// the desktop's Quit keys, which ask the editor about an unsaved entry first.

#include "mainwindowfixture.h"
#include "menuclicks.h"
#include "menuwatch.h"
#include "ondesktop.h"
#include "appwindows.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/eventhook.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "windows/editor/editorwin.h"
#include "windows/zoom/zoomerwin.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Sends keys to the display as a keyboard does.
bool pressOnDisplay(const QString &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

const QString verse = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।");

// The passage panes whose menu the keys open, on their pages.
enum Pane { ReadingPassage, SelectedVerse };

QTextEdit *paneOnItsPage(Pane pane)
{
    window().SetToolBar(pane == ReadingPassage ? 0 : 1);
    return pane == ReadingPassage ? window().reading().bibleFld : window().word().bibleOtherFld;
}

// Keys for a menu the keys opened, typed on the display as the keys that opened it.
bool pressInMenu(QMenu *, MenuWatch::Key key)
{
    return pressOnDisplay(MenuWatch::keyName(key));
}

} // namespace

class TestDesktopMenuKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        // The start's own steps, which a switch of language repeats.
        const MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 0, .startUpSteps = true};
        QVERIFY2(MainWindowFixture::prepare(options, &error), qPrintable(error));
        registerWindows();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
        QVERIFY(OnDesktop::placed(&window()));
    }

    void cleanup()
    {
        zoomerWin::closeIfOpen();
        if (Titbits::banglaInterface)
            QVERIFY(MainWindowFixture::switchLanguage());
    }

    void menuOnceByKey_data()
    {
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("bangla");
        const char *const panes[] = {"reading page, passage", "word page, Selected Verse"};
        for (bool bangla : {false, true}) {
            for (int pane : {ReadingPassage, SelectedVerse}) {
                const char *language = bangla ? "Bangla" : "English";
                QTest::addRow("%s, Menu key, %s", panes[pane], language) << pane << QStringLiteral("Menu") << bangla;
                QTest::addRow("%s, Shift+F10, %s", panes[pane], language) << pane << QStringLiteral("shift+F10") << bangla;
            }
        }
    }

    // The key opens the passage pane's own menu, and only once; its "Zoom
    // text", chosen by keys, shows the pane's text in the zoom window, and by
    // the time a later key arrives in the pane no other menu has come.
    void menuOnceByKey()
    {
        QFETCH(int, pane);
        QFETCH(QString, keys);
        QFETCH(bool, bangla);
        if (Titbits::banglaInterface != bangla)
            QVERIFY(MainWindowFixture::switchLanguage());
        QTextEdit *area = paneOnItsPage(Pane(pane));
        QTRY_VERIFY(area->isVisible());
        area->setPlainText(verse);
        QVERIFY(OnDesktop::inFront(&window()));
        area->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->hasFocus());

        const QString zoom = txt::Titbits::kZoomTxt(Titbits::interfaceLanguage());
        MenuWatch watch(zoom, pressInMenu);
        // The hook outlives the case: it keeps its own flag.
        const auto markerSeen = std::make_shared<bool>(false);
        EventHook::on(area, QEvent::KeyPress, [markerSeen](QEvent *event) {
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
                *markerSeen = true;
            return false;
        });
        QVERIFY(pressOnDisplay(keys));
        QTRY_COMPARE_WITH_TIMEOUT(watch.menus, 1, 10000);
        QVERIFY2(watch.items.contains(zoom), qPrintable(watch.items.join(QLatin1String(" | "))));
        QTRY_VERIFY_WITH_TIMEOUT(watch.chosen, 10000);
        QVERIFY2(!watch.closedByItself, "the menu closed before its item was chosen");
        QTRY_VERIFY_WITH_TIMEOUT(zoomerWin::exists() && zoomerWin::instance().isVisible(), zoomerWin::showDelayMs + 10000);
        QTRY_COMPARE(zoomerWin::instance().TextArea1->toPlainText(), verse);
        // The zoom window comes with the keyboard, and is closed once it has
        // it, as a user closes it: closed before, the key below at times
        // reached no window on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(zoomerWin::instance().isActiveWindow(), 10000);

        zoomerWin::closeIfOpen();
        QVERIFY(OnDesktop::inFront(&window()));
        area->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->hasFocus());
        QVERIFY(pressOnDisplay(QStringLiteral("F12")));
        QTRY_VERIFY_WITH_TIMEOUT(*markerSeen, 10000);
        QCOMPARE(watch.menus, 1);
    }

    void keyDuringLanguageSwitch_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::newRow("from English") << false;
        QTest::newRow("from Bangla") << true;
    }

    // Ctrl+Y pressed again while its switch of language is under way
    // switches back once the first switch has ended: the key is neither lost
    // nor acted on twice.
    void keyDuringLanguageSwitch()
    {
        QFETCH(bool, bangla);
        if (Titbits::banglaInterface != bangla)
            QVERIFY(MainWindowFixture::switchLanguage());
        window().SetToolBar(0);
        QVERIFY(OnDesktop::inFront(&window()));
        int switches = 0;
        const QMetaObject::Connection counting = connect(&Settings::instance(), &Settings::changed, this, [&switches](PrefsField field) {
            if (field == PrefsField::banglaInterface)
                ++switches;
        });
        const auto stopCounting = qScopeGuard([counting] { disconnect(counting); });
        // Both in one stream, as a quick typist's: the second reaches the
        // program after the first has started the switch, which takes it.
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("key"), QStringLiteral("ctrl+y"), QStringLiteral("ctrl+y")})
                == 0);
        QTRY_COMPARE_WITH_TIMEOUT(switches, 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindowFixture::settled() && window().isActiveWindow(), 30000);
        QCOMPARE(Titbits::banglaInterface, bangla);
        QCOMPARE(switches, 2);
    }

    void quitAsksAboutAnUnsavedEntry_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Ctrl+Q") << QStringList{QStringLiteral("ctrl+q")};
        const auto letterOf = [](const QString &caption) {
            return QString(QChar(QKeySequence::mnemonic(caption)[0].key()).toLower());
        };
        QTest::newRow("Alt+F, then Exit's letter")
            << QStringList{QStringLiteral("alt+") + letterOf(txt::Titbits::kFile()), letterOf(txt::Titbits::kFileQuit())};
    }

    // The quit keys typed in the editor with an entry edited and not saved:
    // the editor asks first, and Cancel keeps every window open with the
    // edit, as choosing Exit does.
    void quitAsksAboutAnUnsavedEntry()
    {
        QFETCH(QStringList, keys);
        MenuBar1::instance().setApplicationTarget(App::instance());
        const auto noApplication = qScopeGuard([] {
            MenuBar1::instance().setApplicationTarget(nullptr);
            if (editorWin *editor = editorWin::existing())
                editor->mModified = false;
            editorWin::closeIfOpen();
        });
        window().SetToolBar(0);
        QVERIFY(OnDesktop::inFront(&window()));
        QVERIFY(MenuClicks::choose(&MenuBar1::instance(), {MenuItem::UtilityMenu, MenuItem::utilIntro}));
        QTRY_VERIFY(editorWin::existing() && editorWin::existing()->isVisible());
        editorWin *editor = editorWin::existing();
        QVERIFY(OnDesktop::inFront(editor));
        // The second entry, then the first: a click on the entry already
        // chosen changes nothing.
        QTreeWidget *entries = editor->Listbox1;
        QTRY_VERIFY(entries->topLevelItemCount() > 1);
        for (int row : {1, 0}) {
            entries->scrollToItem(entries->topLevelItem(row));
            QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                              entries->visualItemRect(entries->topLevelItem(row)).center());
        }
        QTRY_VERIFY(!editor->TextArea1->isReadOnly());
        editor->TextArea1->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(editor->TextArea1->hasFocus());
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("lux")}) == 0);
        QTRY_VERIFY(editor->mModified);
        const QString edited = editor->TextArea1->toPlainText();

        // The question runs a loop of its own: it is watched for and answered
        // from within it, by Escape typed on the display.
        QStringList asked;
        QPointer<QMessageBox> answered;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&asked, &answered] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == answered || !box->isActiveWindow())
                return;
            answered = box;
            asked << box->text();
            pressOnDisplay(QStringLiteral("Escape"));
        });
        answer.start(50);
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} + keys)
                == 0);
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 10000);
        answer.stop();
        QCOMPARE(asked, QStringList{txt::Titbits::kAskModify()});
        QVERIFY(editor->isVisible());
        QVERIFY(editor->mModified);
        QCOMPARE(editor->TextArea1->toPlainText(), edited);
        QVERIFY(window().isVisible());
        QVERIFY(window().userDatabase.isOpen());
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopMenuKeys, App>(argc, argv);
}
#include "tst_desktopmenukeys.moc"
