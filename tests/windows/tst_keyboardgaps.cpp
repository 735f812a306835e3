// What the keyboard alone must reach: the drawn buttons act on Space and
// Return as on a click, the Menu key and Shift+F10 open a text area's own
// menu, and a screen reader hears each window as a window, by its title.

#include "fakecharactermap.h"
#include "genesisoneone.h"
#include "mainwindowfixture.h"
#include "menuwatch.h"
#include "appwindows.h"

#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/fieldtools.h"
#include "pagekit/tipsballoon.h"
#include "userdata/entrykind.h"
#include "userdata/userdatabase.h"
#include "windowkit/windowrequests.h"
#include "windows/about/aboutdialog.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/editor/editorwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/maps/pctwin.h"
#include "windows/preferences/prefswin.h"
#include "windows/statistics/statisticwin.h"
#include "windows/versions/versionswin.h"
#include "windows/zoom/zoomerwin.h"

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <functional>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Null whenever no widget of the program has the focus, so tabTo() tests the result before it uses
// it.
QWidget *focused()
{
    return QApplication::focusWidget();
}

// Raises and activates the window, then waits for it to be exposed and to be the active one. The
// focus widget belongs to the active window, so keys and tabbing would go astray if a caller went
// on before that. False when either wait runs out.
bool shown(QWidget *top)
{
    top->raise();
    top->activateWindow();
    return QTest::qWaitForWindowExposed(top) && QTest::qWaitForWindowActive(top);
}

// Closes every visible top-level widget but the main window. The loop runs over a copy of the
// list, so a window that goes away on closing does not upset it.
void closeSecondaryWindows()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &window() && top->isVisible())
            top->close();
    }
    // A window set to delete itself on closing only posts a deferred delete. Carrying it out here
    // has the window gone before the next step asks whether it exists, instead of at some later
    // turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a page does once it shows is done: the introductions page lists its
// entries (and shows the one chosen) by a timer that its showing starts, and
// would put that over a text given to its area before.
bool pageReady(int page)
{
    // Pages other than 6 are ready once the fixture has settled. Page 6 also needs a row in its
    // list, the sign that the timer has run; while the list is empty this stays false and the wait
    // in onPage() goes on.
    return MainWindowFixture::settled() && (page != 6 || window().intro().introListBox->topLevelItemCount() > 0);
}

// Numbers as the tables below use them: 0 reading, 1 word, 2 topics, 3 comparison, 4 synopsis, 5
// concordance, 6 introductions. The page must be the current one before its readiness counts, and
// both get up to 30 seconds. The main window is activated last, since a secondary window may have
// been in front.
bool onPage(int page)
{
    window().SetToolBar(page);
    return QTest::qWaitFor([page] { return window().PagePanel1->currentIndex() == page && pageReady(page); }, 30000)
        && shown(&window());
}

// The reading page or the word page with Genesis 1:1 chosen and its cross
// references shown under it: both panes hold text, and their buttons act.
bool verseChosen(int page)
{
    if (!onPage(page))
        return false;
    // Page 0 is the reading page; any other number is taken on to the word page, so callers pass 0
    // or 1.
    if (page == 0) {
        ReadingPage &r = window().reading();
        r.extraRefs->setChecked(true);
        return chooseOnReadingPage() && QTest::qWaitFor([&r] { return !r.NotesFld->document()->isEmpty(); }, 10000);
    }
    WordPage &w = window().word();
    w.extraRefsWords->setChecked(true);
    // An empty result from the choosing counts as failure. The apparatus is filled later than the
    // choice, so its text is waited for on its own.
    return !chooseOnWordPage().isEmpty() && QTest::qWaitFor([&w] { return !w.notesOtherFld->document()->isEmpty(); }, 10000);
}

// The order of the tests matters: the window is looked at only once it is known to exist. Index 2
// is the page that namesSaid() asks for when it reads the voice pop-ups.
bool speechPreferencesShown()
{
    return prefsWin::exists() && prefsWin::existing()->isVisible() && prefsWin::existing()->PagePanel1->currentIndex() == 2;
}

// Tab from wherever the focus is until it reaches the control; the controls
// passed on the way are noted for the message of a failure.
bool tabTo(QWidget *control, QStringList *passed = nullptr)
{
    QWidget *top = control->window();
    // With the focus nowhere or in another window, the first Tab goes to the control's own window,
    // so that the walk starts there.
    if (!focused() || focused()->window() != top)
        QTest::keyClick(top, Qt::Key_Tab);
    // The limit of 300 ends the walk when the round of Tab stops leaves the control out; without
    // it the loop would never finish. At most 60 names are noted, to keep the failure message
    // readable.
    for (int tabs = 0; focused() != control && tabs < 300; ++tabs) {
        if (passed && focused() && passed->size() < 60)
            *passed << focused()->objectName();
        // Each Tab goes to the widget that has the focus now, since the one before has just given
        // it up. If the focus was lost, the window takes the key.
        QTest::keyClick(focused() ? focused() : top, Qt::Key_Tab);
    }
    return focused() == control;
}

// Page 0 is reached by the first tool item and page 1 by the second. The tool button itself is
// clicked, not its action triggered, and the panel's index tells when the page has turned.
bool versionsOn(int page)
{
    WindowRequests::ask<WindowRequest::Versions>();
    versionsWin &v = versionsWin::instance();
    if (!shown(&v))
        return false;
    QAction *item = page == 0 ? v.Toolbar31->ToolItem1 : v.Toolbar31->ToolItem2;
    QTest::mouseClick(v.Toolbar31->widgetForAction(item), Qt::LeftButton);
    return QTest::qWaitFor([&v, page] { return v.PagePanel2->currentIndex() == page; });
}

bool inserterShown()
{
    return InserterWin::exists() && InserterWin::existing()->isVisible();
}

// Where the web links go: here, instead of a browser.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler is found by the slot's name, so open() must stay a slot, or otherwise invokable,
    // under the name given here. Both schemes lead to the same list.
    LinkCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    // The handlers are taken back because the catcher lives for one row only; a link opened later
    // would otherwise be sent to an object that is gone.
    ~LinkCatcher() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // Empty at the start of a row. The link buttons ask for exactly one entry, so a key that acted
    // twice would fail as surely as one that did nothing.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// A focusable drawn button, how to come to it, and what its click shows.
struct IconButton
{
    // Goes into the row's name, followed by the key, as in "reading page, help, Space".
    const char *name;
    // Brings up the window and page the button is on, with what the button needs to act. False
    // fails the row before any key is pressed.
    std::function<bool()> prepare;
    // A function and not a pointer, because the table is built before the row's window is open; it
    // is called only after prepare() has succeeded.
    std::function<CanvasButton *()> button;
    // What the click must have caused, the fakes given.
    std::function<bool(const FakeCharacterMap &, const LinkCatcher &)> caused;
};

bool mainTips()
{
    return window().tipsShown();
}

// Built once and kept, since the test rows carry only an index into it: the same index must give
// the same button when the rows are made and when they run.
const QList<IconButton> &iconButtons()
{
    static const QList<IconButton> list = {
        {"reading page, help", [] { return verseChosen(0); }, [] { return window().reading().helpTika; },
         [](auto &, auto &) { return mainTips(); }},
        {"reading page, passage, Text Reading", [] { return verseChosen(0); }, [] { return window().reading().Canvas22; },
         [](auto &, auto &) { return speechPreferencesShown(); }},
        {"reading page, apparatus, Text Reading", [] { return verseChosen(0); }, [] { return window().reading().Canvas21; },
         [](auto &, auto &) { return speechPreferencesShown(); }},
        {"word page, help", [] { return verseChosen(1); }, [] { return window().word().helpTikaWord; },
         [](auto &, auto &) { return mainTips(); }},
        {"word page, Selected Verse, Text Reading", [] { return verseChosen(1); }, [] { return window().word().Canvas23; },
         [](auto &, auto &) { return speechPreferencesShown(); }},
        {"word page, apparatus, Text Reading", [] { return verseChosen(1); }, [] { return window().word().speechCanvas1; },
         [](auto &, auto &) { return speechPreferencesShown(); }},
        {"word page, Bangla Word List", [] { return onPage(1); }, [] { return window().word().wordInsertBtn; },
         [](auto &, auto &) { return inserterShown(); }},
        {"word page, Character Map", [] { return onPage(1); }, [] { return window().word().cursorBtn; },
         [](const FakeCharacterMap &map, auto &) { return map.started(); }},
        {"concordance page, Bangla Word List", [] { return onPage(5); },
         [] { return window().concordance().concInsertBtn; }, [](auto &, auto &) { return inserterShown(); }},
        {"concordance page, Character Map", [] { return onPage(5); },
         [] { return window().concordance().cursorBtn1; },
         [](const FakeCharacterMap &map, auto &) { return map.started(); }},
        {"concordance page, help", [] { return onPage(5); }, [] { return window().concordance().helpBtnWin; },
         [](auto &, auto &) { return mainTips(); }},
        {"comparison page, help", [] { return onPage(3); }, [] { return window().compare().helpBibleBtn111; },
         [](auto &, auto &) { return mainTips(); }},
        {"synopsis page, help", [] { return onPage(4); }, [] { return window().synopsis().helpBibleBtn11; },
         [](auto &, auto &) { return mainTips(); }},
        {"introductions page, help", [] { return onPage(6); }, [] { return window().intro().helpTikaIntro; },
         [](auto &, auto &) { return mainTips(); }},
        {"introductions page, other programs", [] { return onPage(6); }, [] { return window().intro().Canvas8; },
         [](auto &, const LinkCatcher &links) { return links.opened.size() == 1; }},
        {"introductions page, e-book", [] { return onPage(6); }, [] { return window().intro().Canvas7; },
         [](auto &, const LinkCatcher &links) { return links.opened.size() == 1; }},
        {"versions, word list", [] { return versionsOn(1); }, [] { return versionsWin::instance().wordInsertBtn; },
         [](auto &, auto &) { return InserterWinOther::exists() && InserterWinOther::existing()->isVisible(); }},
        {"versions, spelling help", [] { return versionsOn(1); },
         [] { return versionsWin::instance().infoSpelling; },
         [](auto &, auto &) { return versionsWin::instance().tipsCanvas->tipsShown(); }},
        {"maps, add a picture",
         [] {
             // The window asks for a file when its button acts. The test puts its own chooser in
             // place after this step, and that chooser sets the "asked" property read below.
             WindowRequests::ask<WindowRequest::Maps>(QString());
             return shown(&pctWin::instance());
         },
         [] { return pctWin::instance().pctAdd; }, [](auto &, auto &) { return pctWin::instance().property("asked").toBool(); }},
    };
    return list;
}

// Keys for the menu a key opened, sent straight to it.
bool pressInMenu(QMenu *menu, MenuWatch::Key key)
{
    // Whatever is neither Down nor Return is sent as Escape. The menu gets the key directly, so it
    // does not matter which widget has the focus.
    QTest::keyClick(menu, key == MenuWatch::Key::Down     ? Qt::Key_Down
                          : key == MenuWatch::Key::Return ? Qt::Key_Return
                                                          : Qt::Key_Escape);
    return true;
}

// The tests look for the first word of this text, in the area before the menu opens and in the
// zoom window afterwards; a change here must keep that word or change those checks too.
const QString sampleText = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। [Gen 1:1]");

// A text area with a menu of the program's, what brings it up with text in
// it, and an item only that menu has.
struct MenuArea
{
    const char *name;
    // Gives the area ready to be tabbed to, or null when its page, window or text did not come;
    // null fails the row.
    std::function<QAbstractScrollArea *()> prepare;
    // Asked for when the check is made, because the caption depends on the interface language of
    // that moment.
    std::function<QString()> item;
    // True where the menu's Zoom text is chosen and followed into the zoom window. False for the
    // editor and the zoom window, where the menu need only open and hold its Copy item.
    bool zooms = true;
};

// Replaces whatever the area held and hands it back, so that a table entry can fill and return it
// in one expression.
QTextEdit *filled(QTextEdit *area)
{
    area->setPlainText(sampleText);
    return area;
}

QString zoomItem()
{
    return txt::Titbits::kZoomTxt(Titbits::interfaceLanguage());
}

const QList<MenuArea> &menuAreas()
{
    static const QList<MenuArea> list = {
        {"reading page, passage",
         [] { return onPage(0) ? filled(window().reading().bibleFld) : nullptr; }, zoomItem},
        {"word page, Selected Verse",
         [] { return onPage(1) ? filled(window().word().bibleOtherFld) : nullptr; }, zoomItem},
        {"topics page",
         [] { return onPage(2) ? filled(window().topics().topicsFld) : nullptr; }, zoomItem},
        {"comparison page, second passage",
         [] { return onPage(3) ? filled(window().compare().parallelFld[1]) : nullptr; }, zoomItem},
        {"concordance page, verse",
         [] { return onPage(5) ? filled(window().concordance().bibleConcFld) : nullptr; }, zoomItem},
        {"concordance page, concordance",
         [] { return onPage(5) ? filled(window().concordance().concConcFld) : nullptr; }, zoomItem},
        {"synopsis page, second column",
         [] { return onPage(4) ? filled(window().synopsis().synopsisFld[1]) : nullptr; }, zoomItem},
        {"introductions page",
         [] { return onPage(6) ? filled(window().intro().introFld) : nullptr; }, zoomItem},
        {"editor",
         [] {
             UserDatabase &db = window().userDatabase;
             // The entry is written before the editor is asked for, so that there is a row named
             // "alpha" to choose. The casts give each return of the lambda the same type, which a
             // lambda without a stated return type requires.
             if (!db.writeDBtheo(QStringLiteral("alpha"), sampleText))
                 return static_cast<QAbstractScrollArea *>(nullptr);
             WindowRequests::ask<WindowRequest::Editor>(EntryKind::Theo, QString());
             editorWin &e = editorWin::instance();
             if (!shown(&e))
                 return static_cast<QAbstractScrollArea *>(nullptr);
             for (int row = 0; row < e.Listbox1->topLevelItemCount(); ++row) {
                 // The entry's name is looked for in the third column. Making the row current is
                 // what should bring its text, which the wait after the loop looks for.
                 if (e.Listbox1->topLevelItem(row)->text(2) == QLatin1String("alpha"))
                     e.Listbox1->setCurrentItem(e.Listbox1->topLevelItem(row));
             }
             return QTest::qWaitFor([&e] { return !e.TextArea1->document()->isEmpty(); }) ? static_cast<QAbstractScrollArea *>(e.TextArea1) : nullptr;
         },
         [] { return txt::Titbits::kCopy(Titbits::interfaceLanguage()); }, false},
        {"zoom window",
         [] {
             // Static because the request is given its address: the zoom window comes only after a
             // delay, and may look at the source when this lambda has long returned.
             static QTextEdit source;
             source.setPlainText(sampleText);
             WindowRequests::ask<WindowRequest::Zoom>(&source);
             // The window shows no sooner than its own delay, so the wait is that delay and three
             // seconds more. instance() is called only once exists() holds.
             if (!QTest::qWaitFor([] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); },
                                  zoomerWin::showDelayMs + 3000))
                 return static_cast<QTextEdit *>(nullptr);
             return shown(&zoomerWin::instance()) ? zoomerWin::instance().TextArea1 : nullptr;
         },
         [] { return txt::Titbits::kCopy(Titbits::interfaceLanguage()); }, false},
    };
    return list;
}

// A widget without an accessible interface gives an empty string, which the callers' checks on the
// name then report as a failure.
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

} // namespace

// The key tests run over the two tables above, each row naming its entry by index and saying which
// key to press. A row prepares its page or window, tabs to the control, presses the key and waits
// for the effect. The last two tests press no keys: they read what the accessible interfaces say
// of windows and controls.
class TestKeyboardGaps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        MainWindowFixture::Options options{.page = 0, .startUpSteps = true};
        options.windowSize = QSize(1100, 760);
        QVERIFY2(MainWindowFixture::prepare(options, &error), qPrintable(error));
        // Comes before the main window shows; the rows later open the secondary windows through
        // WindowRequests.
        registerWindows();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
    }

    // Runs after a failed row too, where the test function returned early. The next row counts on
    // it: iconButtonByKey() demands that the effect is absent before the key, which tips or a
    // window left showing would spoil.
    void cleanup()
    {
        closeSecondaryWindows();
        window().hideTips();
    }

    // Two rows for each button. Index 0 gives "reading page, help, Space" and "reading page, help,
    // Return".
    void iconButtonByKey_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key");
        for (int i = 0; i < iconButtons().size(); ++i) {
            QTest::addRow("%s, Space", iconButtons().at(i).name) << i << int(Qt::Key_Space);
            QTest::addRow("%s, Return", iconButtons().at(i).name) << i << int(Qt::Key_Return);
        }
    }

    // Reached by Tab, each drawn button does on Space and on Return what a
    // click does.
    void iconButtonByKey()
    {
        QFETCH(int, button);
        QFETCH(int, key);
        const IconButton &b = iconButtons().at(button);
        // Both fakes are in place before the row prepares anything and go with the row, so nothing
        // counted in one row is seen in another.
        FakeCharacterMap characterMap;
        LinkCatcher links;
        QVERIFY(b.prepare());
        // Only the maps row has this window, opened by prepare(), so the chooser can be replaced
        // no earlier. It notes that it was asked and returns at once, where a real file dialog
        // would wait for a user. Nothing clears the note: the Return row needs a window made anew
        // after the Space row.
        if (pctWin::exists())
            pctWin::instance().chooseFile = [](QWidget *w) {
                w->setProperty("asked", true);
                return QString();
            };
        CanvasButton *control = b.button();
        QVERIFY(control);
        QStringList passed;
        QVERIFY2(tabTo(control, &passed), qPrintable(QStringLiteral("Tab does not reach the button; it goes round ")
                                                     + passed.join(QStringLiteral(", "))));
        // Shows that neither the preparation nor the tabbing brought the effect about, so what is
        // found after the key comes from the key.
        QVERIFY(!b.caused(characterMap, links));
        QTest::keyClick(control, Qt::Key(key));
        // Waited for, since windows and pop-up tips may show only in a later turn of the event
        // loop.
        QTRY_VERIFY(b.caused(characterMap, links));
    }

    void menuByKey_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("shiftF10");
        for (int i = 0; i < menuAreas().size(); ++i) {
            QTest::addRow("%s, Menu key", menuAreas().at(i).name) << i << false;
            QTest::addRow("%s, Shift+F10", menuAreas().at(i).name) << i << true;
        }
    }

    // The Menu key and Shift+F10 open the menu a right click opens, and its
    // Zoom text shows the area's text in the zoom window.
    void menuByKey()
    {
        QFETCH(int, area);
        QFETCH(bool, shiftF10);
        const MenuArea &a = menuAreas().at(area);
        QAbstractScrollArea *text = a.prepare();
        QVERIFY(text);
        QVERIFY2(tabTo(text), "Tab does not reach the text");
        // In these areas Copy is the item looked for, so the whole text is selected first and the
        // menu opens over a selection.
        if (!a.zooms)
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // Set up before the key is pressed: a menu run by exec() keeps keyClick() from returning
        // until it closes, so nothing after the key could attend to it.
        MenuWatch watch(a.zooms ? zoomItem() : QString(), pressInMenu);
        // The text given is still there: the menu is the one of a pane with text.
        const QTextEdit *rich = qobject_cast<QTextEdit *>(text);
        // Passed over for areas that do not zoom and for any that is not a QTextEdit. A page that
        // filled its area late, over the sample, is caught here.
        QVERIFY(!a.zooms || !rich || rich->toPlainText().contains(QStringLiteral("আদিতে")));
        if (shiftF10)
            QTest::keyClick(text, Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(text, Qt::Key_Menu);
        QTRY_VERIFY2_WITH_TIMEOUT(watch.seen(), "no menu opened", 30000);
        // On failure the message lists the items the menu did have.
        QVERIFY2(watch.items.contains(a.item()), qPrintable(watch.items.join(QLatin1String(" | "))));
        QVERIFY2(!watch.closedByItself, "the menu closed before its item was chosen");
        // A key that opened the area's menu and then another would make this 2.
        QCOMPARE(watch.menus, 1);
        if (!a.zooms)
            return;
        QTRY_VERIFY(watch.chosen);
        QTRY_VERIFY_WITH_TIMEOUT(zoomerWin::exists() && zoomerWin::instance().isVisible(), zoomerWin::showDelayMs + 5000);
        QVERIFY(zoomerWin::instance().TextArea1->toPlainText().contains(QStringLiteral("আদিতে")));
        // The zoom window comes with the keyboard. Waited for, its activation
        // is not left queued behind a window closed and deleted: handled
        // later, during the next row's menu, it would deactivate the
        // application, and Qt closes every popup then.
        QTRY_VERIFY(zoomerWin::instance().isActiveWindow());
    }

    // The names stand in the order of the switch in the test, which gets only the index: "zoom,
    // Bangla" is 2 and true, and runs case 2. A window added here needs its own case and a higher
    // loop limit.
    void windowsAnnounced_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("bangla");
        const char *const names[] = {"Bangla word list", "ancient word list", "zoom", "about"};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, English", names[i]) << i << false;
            QTest::addRow("%s, Bangla", names[i]) << i << true;
        }
    }

    // Each window is a window to a screen reader, named by its title.
    void windowsAnnounced()
    {
        QFETCH(int, which);
        QFETCH(bool, bangla);
        // A Bangla row switches back at its end, but one that fails midway does not get there. The
        // next row then finds the wrong language and puts it right here, with the secondary
        // windows closed first.
        if (Titbits::banglaInterface != bangla) {
            closeSecondaryWindows();
            QVERIFY(MainWindowFixture::switchLanguage());
        }
        QCOMPARE(Titbits::banglaInterface, bangla);
        QWidget *top = nullptr;
        switch (which) {
        case 0: {
            QVERIFY(onPage(1));
            // The list is opened for a field of the page, so the page must show first. If no
            // window came of it, existing() is expected to leave a null that the check after the
            // switch reports.
            Titbits::toggleInserter(window().word().VerseFld, true);
            top = InserterWin::existing();
            break;
        }
        case 1:
            QVERIFY(versionsOn(1));
            Titbits::toggleInserterOther(&versionsWin::instance(), true);
            top = InserterWinOther::existing();
            break;
        case 2: {
            static QTextEdit source;
            source.setPlainText(sampleText);
            WindowRequests::ask<WindowRequest::Zoom>(&source);
            QTRY_VERIFY_WITH_TIMEOUT(zoomerWin::exists() && zoomerWin::instance().isVisible(), zoomerWin::showDelayMs + 3000);
            top = zoomerWin::existing();
            break;
        }
        default:
            WindowRequests::ask<WindowRequest::About>();
            top = aboutDialog::existing();
            break;
        }
        QVERIFY(top);
        QTRY_VERIFY(top->isVisible());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(top);
        QVERIFY(face);
        // Either role will do. The message gives the role found in hexadecimal, as Qt's list of
        // roles is written.
        QVERIFY2(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog,
                 qPrintable(QString::number(face->role(), 16)));
        const QString name = face->text(QAccessible::Name);
        QVERIFY(!name.trimmed().isEmpty());
        // A window without a title need only have some name that is not blank; one with a title
        // must be named by exactly that.
        if (!top->windowTitle().isEmpty())
            QCOMPARE(name, top->windowTitle());
        closeSecondaryWindows();
        if (bangla)
            QVERIFY(MainWindowFixture::switchLanguage());
    }

    // The controls a screen reader names: the On/Off holder of the versions
    // Search page is no stop of its own, the word-list button is named for
    // its script before the focus comes, and no voice pop-up's name begins
    // with a blank.
    void namesSaid()
    {
        QVERIFY(versionsOn(1));
        versionsWin &v = versionsWin::instance();
        QVERIFY(v.Canvas3);
        QAccessibleInterface *holder = QAccessible::queryAccessibleInterface(v.Canvas3);
        QVERIFY(holder);
        // Either way out is accepted: the holder takes no focus, or it has a name to be read when
        // it does.
        QVERIFY(!holder->state().focusable || !holder->text(QAccessible::Name).isEmpty());
        const QString lang = Titbits::interfaceLanguage();
        // Positions in the versions pop-up, one for each script: 0 Hebrew, 2 Greek, 7 Latin and 8,
        // the remaining case, Syriac. The name is read straight after the choice, with no wait and
        // no focus given, so it has to change within setCurrentIndex(). A reordered pop-up needs
        // new numbers here.
        for (int text : {0, 2, 7, 8}) {
            v.versionPop->setCurrentIndex(text);
            const QString wanted = text == 0   ? txt::Titbits::kInserterHebrew(lang)
                                   : text == 2 ? txt::Titbits::kInserterGreek(lang)
                                   : text == 7 ? txt::Titbits::kInserterLatin(lang)
                                               : txt::Titbits::kInserterSyriac(lang);
            QCOMPARE(accessibleText(v.wordInsertBtn, QAccessible::Name), wanted);
        }
        closeSecondaryWindows();

        WindowRequests::ask<WindowRequest::Preferences>(2);
        prefsWin &p = prefsWin::instance();
        for (QComboBox *pop : p.VoicePop) {
            const QString said = accessibleText(pop, QAccessible::Name);
            // Must come before the next check, as front() may not be called on an empty string.
            QVERIFY(!said.isEmpty());
            QVERIFY2(!said.front().isSpace(), qPrintable(said));
        }
    }
};

// The include after it brings in the meta-object code of both Q_OBJECT classes of this source
// file, LinkCatcher and the test; without it they would not link.
MAINWINDOW_TEST_MAIN(TestKeyboardGaps)
#include "tst_keyboardgaps.moc"
