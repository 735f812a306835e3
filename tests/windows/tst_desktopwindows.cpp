// The secondary windows on a desktop with a window manager, which frames them:
// each opens with its title bar on the screen and opens again where it was.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"
#include "ondesktop.h"

#include "appwindows.h"
#include "controls/toolbars.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "refwindows/refswindows.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "userdata/userdatabase.h"
#include "windows/about/aboutdialog.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/books/abbrevwin.h"
#include "windows/editor/editorwin.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/keywords/hebrewwin.h"
#include "windows/maps/pctwin.h"
#include "windows/months/monthswin.h"
#include "windows/preferences/prefswin.h"
#include "windows/statistics/statisticwin.h"
#include "windows/versions/versionswin.h"
#include "windows/zoom/zoomerwin.h"
#include "windowkit/windowrequests.h"

#include <QAccessible>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

// Waits until the window manager has framed the window and the program has
// placed it by that frame.
bool framed(const QWidget *w)
{
    return OnDesktop::placed(w);
}

QRect available(const QWidget *w)
{
    return w->screen()->availableGeometry();
}

// The frame's top and left inside the available area, so that the title bar
// can be reached; with whole set, the frame lies wholly inside it.
bool onScreen(const QWidget *w, bool whole)
{
    const QRect frame = w->frameGeometry();
    const QRect area = available(w);
    if (frame.top() < area.top() || frame.left() < area.left()) {
        qWarning() << "frame" << frame << "outside" << area;
        return false;
    }
    if (whole && !area.contains(frame)) {
        qWarning() << "frame" << frame << "not wholly in" << area;
        return false;
    }
    return true;
}

bool closeAndWait(QWidget *w)
{
    QPointer<QWidget> gone(w);
    w->close();
    return QTest::qWaitFor([&gone] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    });
}

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 2;
}

QString places(const QRect &before, const QRect &again)
{
    return QStringLiteral("at %1,%2, again at %3,%4").arg(before.x()).arg(before.y()).arg(again.x()).arg(again.y());
}

void showVersionsSearch(versionsWin &win)
{
    QWidget *button = win.Toolbar31->widgetForAction(win.Toolbar31->ToolItem2);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Keys and clicks sent to the display (xdotool), which reach the program
// through the X server and the window manager as a user's do.
using OnDesktop::xdo;

// Keys as xdotool names them: "ctrl+shift+a", "Escape".
bool press(const QString &keys)
{
    return xdo({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys});
}

bool typeText(const QString &text)
{
    return xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

using OnDesktop::clickOn;

bool activeIs(const QWidget *w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 10000);
}

// The interface language of a test row: "en", "bn" or "it". The windows
// opened afterwards take it; the main window stays English.
void useLanguage(const QString &language)
{
    Titbits::banglaInterface = language == QLatin1String("bn");
    Titbits::systemIsItalian = language == QLatin1String("it");
    Localization::setSystemLanguage(language == QLatin1String("it") ? language : QStringLiteral("en"));
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Bangla") << QStringLiteral("bn");
    QTest::newRow("Italian") << QStringLiteral("it");
}

// The editor, on the theological term that the database holds alone, in
// front with the keyboard.
editorWin *editorOnTerm(const QString &key, const QString &text)
{
    UserDatabase &db = window().userDatabase;
    if (!db.clearDBtheo() || !db.writeDBtheo(key, text))
        return nullptr;
    if (!MenuClicks::choose(&MenuBar1::instance(), {MenuItem::UtilityMenu, MenuItem::utilEditor}))
        return nullptr;
    editorWin *editor = editorWin::existing();
    if (!editor || !framed(editor) || !activeIs(editor))
        return nullptr;
    return QTest::qWaitFor([editor, &key] { return editor->shownKey() == key; }) ? editor : nullptr;
}

// The editor's help window, opened by its button.
bool openHelpByClick()
{
    editorWin *editor = editorWin::existing();
    if (!editor && !(editor = editorOnTerm(QStringLiteral("grace"), QStringLiteral("stored"))))
        return false;
    QTest::mouseClick(editor->helpBibleBtn, Qt::LeftButton, {}, editor->helpBibleBtn->rect().center());
    return refsHelpWin::exists();
}

// A window and the way the user opens it.
struct Opening
{
    const char *name;
    std::function<bool()> open;
    std::function<QWidget *()> shown;
    bool bangla = false;
    // The window fits the screen and is placed to be seen whole.
    bool whole = false;
    // It shows the application's menu bar.
    bool menuBar = false;
    // It opens where it was closed.
    bool keepsPlace = true;
};

bool fromMainBar(std::initializer_list<MenuItem> path, int page = 0)
{
    window().PagePanel1->setCurrentIndex(page);
    return MenuClicks::choose(&MenuBar1::instance(), path);
}

// The versions window on its Search page, in front with the keyboard.
versionsWin *versionsOnSearch()
{
    Titbits::versionsPage = 1;
    if (!fromMainBar({MenuItem::UtilityMenu, MenuItem::utilVersion}))
        return nullptr;
    versionsWin *versions = versionsWin::existing();
    if (!versions || !framed(versions) || !activeIs(versions))
        return nullptr;
    return QTest::qWaitFor([versions] { return versions->PagePanel2->currentIndex() == 1; }) ? versions : nullptr;
}

// A window just asked for by a key comes with the keyboard, the focus inside
// it, and the window manager's Alt+F4 then closes it; what went otherwise,
// or nothing.
QString inFrontTillAltF4(const std::function<QWidget *()> &existing)
{
    if (!QTest::qWaitFor([&existing] { return existing() && existing()->isVisible(); }, 10000))
        return QStringLiteral("it did not show");
    QWidget *w = existing();
    if (!framed(w) || !activeIs(w))
        return QStringLiteral("it is not the active window");
    if (!w->isAncestorOf(QApplication::focusWidget()))
        return QStringLiteral("the focus is outside it");
    if (!press(QStringLiteral("alt+F4")) || !QTest::qWaitFor([&existing] { return !existing(); }, 10000))
        return QStringLiteral("Alt+F4 did not close it");
    return {};
}

bool openFramed(const Opening &o, QWidget **w)
{
    *w = o.open() ? o.shown() : nullptr;
    return *w && framed(*w);
}

const std::vector<Opening> &openings()
{
    using enum MenuItem;
    static const std::vector<Opening> list = {
        {"statistics", [] { return fromMainBar({UtilityMenu, utilStatistics}); }, &statisticWin::existing, false,
         false, true},
        {"Bangla word list", [] { return fromMainBar({UtilityMenu, utilInserter}, 1); }, &InserterWin::existing},
        {"maps and pictures", [] { return fromMainBar({UtilityMenu, utilPict}); }, &pctWin::existing, false, false,
         false, false},
        {"key words and sources", [] { return fromMainBar({UtilityMenu, utilHebrew}); }, &hebrewWin::existing},
        {"books of the Bible", [] { return fromMainBar({UtilityMenu, utilAbbrev}); }, &abbrevWin::existing},
        {"editor", [] { return fromMainBar({UtilityMenu, utilNotes}); }, &editorWin::existing, false, false, true},
        {"versions", [] { return fromMainBar({UtilityMenu, utilVersion}); }, &versionsWin::existing, false, false,
         true},
        {"months", [] { return fromMainBar({UtilityMenu, utilMonths}); }, &monthsWin::existing, false, true, false, false},
        {"months, Bangla", [] { return fromMainBar({UtilityMenu, utilMonths}); }, &monthsWin::existing, true, true, false, false},
        {"preferences", [] { return fromMainBar({EditMenu, menuPreferences}); }, &prefsWin::existing, false, false,
         true, false},
        {"about", [] { return fromMainBar({HelpMenu, appleAbout}); }, &aboutDialog::existing, false, false, false,
         false},
        {"ancient word list",
         [] {
             if (!fromMainBar({UtilityMenu, utilVersion}) || !framed(versionsWin::existing()))
                 return false;
             versionsWin &versions = *versionsWin::existing();
             showVersionsSearch(versions);
             return MenuClicks::choose(MenuClicks::barOf(&versions), {UtilityMenu, utilInserter});
         },
         &InserterWinOther::existing},
        {"reference help", &openHelpByClick, &refsHelpWin::existing, false, true, false, false},
    };
    return list;
}

// The application's menu handlers, but for Quit, which is only counted: a
// quit would end the test's own program.
class QuitCounter : public MenuCommandTarget
{
public:
    explicit QuitCounter(MenuCommandTarget &application)
        : m_application(application)
        , m_bindings(application.menuBindings())
    {
        m_bindings.bind(MenuItem::FileQuit, [this] {
            ++quits;
            return true;
        });
    }
    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override { m_application.Event_EnableMenuItems(); }

    int quits = 0;

private:
    MenuCommandTarget &m_application;
    MenuBindings m_bindings;
};

// Whether a key has reached the program, whichever widget it went to.
class KeySeen : public QObject
{
public:
    explicit KeySeen(int key)
        : m_key(key)
    {
        qApp->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            seen = true;
        return false;
    }

private:
    int m_key;
};

// The windows that no menu item opens: the zoom window on a passage, and
// the pop-up of a clicked reference's verses.
QWidget *zoomOnAPassage()
{
    static QTextEdit source;
    source.setPlainText(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
    WindowRequests::ask<WindowRequest::Zoom>(&source);
    if (!QTest::qWaitFor([] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); },
                         zoomerWin::showDelayMs + 10000))
        return nullptr;
    return &zoomerWin::instance();
}

QWidget *referencePopUp()
{
    refsWin &popUp = refsWin::instance();
    popUp.SetTxt(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"), &window(), window().reading().bibleFld);
    return QTest::qWaitFor([&popUp] { return popUp.isVisible(); }, 10000) ? &popUp : nullptr;
}

} // namespace

class TestDesktopWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        registerWindows();
        MenuBar1::instance().setApplicationTarget(App::instance());
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700)}, &error), qPrintable(error));
        QVERIFY2(framed(&window()), "no window manager framed the main window");
    }

    void cleanup()
    {
        useLanguage(QStringLiteral("en"));
        if (editorWin *editor = editorWin::existing())
            editor->mModified = false;
        QVERIFY(MainWindowFixture::closeOtherWindows());
        window().activateWindow();
    }

    // Sized before it showed and framed afterwards, the main window shares
    // its width between the reading page's Bible pane and apparatus pane in
    // the designed 2.3 : 1.7, the apparatus and its heading wholly inside.
    void readingPanesShareTheFramedWidth()
    {
        QVERIFY(framed(&window()));
        const ReadingPage &p = window().reading();
        // The page lays itself out again for the framed width after the resize.
        QTRY_VERIFY_WITH_TIMEOUT(p.NotesFld->geometry().right() < p.width(), 10000);
        const QRect bible = p.bibleFld->geometry();
        const QRect apparatus = p.NotesFld->geometry();
        const QString seen = QStringLiteral("content %1, Bible %2+%3, apparatus %4+%5")
                                 .arg(window().contentArea->width())
                                 .arg(bible.x()).arg(bible.width())
                                 .arg(apparatus.x()).arg(apparatus.width());
        QVERIFY2(p.NotesFld->isVisible(), qPrintable(seen));
        const double ratio = double(apparatus.width()) / bible.width();
        QVERIFY2(ratio > 1.6 / 2.3 && ratio < 1.8 / 2.3, qPrintable(seen));
        QVERIFY2(apparatus.right() < p.width(), qPrintable(seen));
        QCOMPARE(p.Label22->x(), apparatus.x());
    }

    // Opened for the first time, with no stored place, and again after it
    // was closed without a move.
    void placedByItsFrame_data()
    {
        QTest::addColumn<int>("opening");
        for (int i = 0; i < int(openings().size()); ++i)
            QTest::newRow(openings().at(i).name) << i;
    }
    void placedByItsFrame()
    {
        QFETCH(int, opening);
        const Opening &o = openings().at(opening);
        Titbits::banglaInterface = o.bangla;
        QWidget *w = nullptr;
        QVERIFY(openFramed(o, &w));
        QVERIFY(onScreen(w, o.whole));
        const MenuBar1 *bar = MenuClicks::barOf(w);
        QCOMPARE(bar && bar->isVisible(), o.menuBar);
        const QRect first = w->geometry();

        QVERIFY(closeAndWait(w));
        QVERIFY(openFramed(o, &w));
        QVERIFY2(near(w->geometry().topLeft(), first.topLeft()), qPrintable(places(first, w->geometry())));
        QVERIFY(onScreen(w, o.whole));

        if (!o.keepsPlace)
            return;
        // Moved down by the user, it opens there again.
        w->move(w->pos() + QPoint(0, 8));
        QVERIFY(framed(w));
        const QRect moved = w->geometry();
        QVERIFY(closeAndWait(w));
        QVERIFY(openFramed(o, &w));
        QVERIFY2(near(w->geometry().topLeft(), moved.topLeft()), qPrintable(places(moved, w->geometry())));
    }

    void quitKeysFromEveryWindow_data()
    {
        QTest::addColumn<int>("opening"); // of openings(), or one of the two below
        for (int i = 0; i < int(openings().size()); ++i)
            QTest::newRow(openings().at(i).name) << i;
        QTest::newRow("zoom") << -1;
        QTest::newRow("reference pop-up") << -2;
        QTest::newRow("main window") << -3;
        QTest::newRow("export and import, modal") << -4;
    }

    // The desktop's Quit keys typed in any window of the program choose
    // Quit, once: in a window with a bar through its bar, in the word lists
    // and the books through the window they work for, in any other by
    // itself.
    void quitKeysFromEveryWindow()
    {
        QFETCH(int, opening);
        QWidget *w = nullptr;
        if (opening >= 0) {
            const Opening &o = openings().at(opening);
            Titbits::banglaInterface = o.bangla;
            QVERIFY(openFramed(o, &w));
        } else if (opening == -3) {
            w = &window();
        } else if (opening == -4) {
            QVERIFY(window().userDatabase.writeDBintros(5, QStringLiteral("Leviticus")));
            QVERIFY(fromMainBar({MenuItem::FileMenu, MenuItem::fileExpNotes, MenuItem::subExpIntro}));
            QTRY_VERIFY_WITH_TIMEOUT(ExportImportWin::existing() && ExportImportWin::existing()->isVisible(), 10000);
            w = ExportImportWin::existing();
            QVERIFY(w->isModal() && framed(w));
        } else {
            // The zoom window fills the screen, without a frame.
            w = opening == -1 ? zoomOnAPassage() : referencePopUp();
            QVERIFY(w && (opening == -1 || framed(w)));
        }
        w->activateWindow();
        QVERIFY(activeIs(w));
        QuitCounter counter(*App::instance());
        MenuBar1::instance().setApplicationTarget(&counter);
        const auto back = qScopeGuard([] { MenuBar1::instance().setApplicationTarget(App::instance()); });

        QVERIFY(press(QStringLiteral("ctrl+q")));
        QTRY_COMPARE_WITH_TIMEOUT(counter.quits, 1, 10000);
        // A key typed after it reaches the program after all of its events:
        // by then Quit came once only.
        KeySeen marker(Qt::Key_F12);
        QVERIFY(press(QStringLiteral("F12")));
        QTRY_VERIFY_WITH_TIMEOUT(marker.seen, 10000);
        QCOMPARE(counter.quits, 1);
    }

    // Once the versions window was opened and closed, Edit, Options… in the
    // main window still opens the preferences.
    void optionsAfterTheVersionsWindow()
    {
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilVersion}));
        QVERIFY(framed(versionsWin::existing()));
        QVERIFY(closeAndWait(versionsWin::existing()));
        QVERIFY(fromMainBar({MenuItem::EditMenu, MenuItem::menuPreferences}));
        QTRY_VERIFY(prefsWin::existing() && prefsWin::existing()->isVisible());
    }

    // A save the file refuses is told over the editor: after OK the editor
    // is the active window, with the text and the mark of a change unsaved.
    void failedSaveLeavesTheEditorInFront()
    {
        UserDatabase &db = window().userDatabase;
        QVERIFY(db.clearDBtheo());
        QVERIFY(db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("stored")));
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilEditor}));
        editorWin *editor = editorWin::existing();
        QVERIFY(editor);
        QVERIFY(framed(editor));
        // Closed at the end without its save question.
        const auto unmodified = qScopeGuard([editor = QPointer<editorWin>(editor)] {
            if (editor)
                editor->mModified = false;
        });
        QWidget *const editorWindow = editor;
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), editorWindow, 10000);
        QCOMPARE(editor->shownKey(), QStringLiteral("grace"));

        // From here on the file takes no write: opened again read-only.
        const QString path = db.path();
        const auto report = db.reportError;
        const auto reopen = [&db, &path, &report](QFileDevice::Permissions permissions) {
            db.reportError = [](const QString &) {};
            db.close();
            const bool done = QFile::setPermissions(path, permissions) && db.open(path);
            db.reportError = report;
            return done;
        };
        const auto writable = qScopeGuard([&reopen] { reopen(QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        QVERIFY(reopen(QFileDevice::ReadOwner));

        editor->TextArea1->setFocus();
        editor->TextArea1->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor->TextArea1, QStringLiteral(" and more"));
        QVERIFY(editor->isWindowModified());
        QPointer<QWidget> owner;
        bool answered = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
                owner = box->parentWidget();
                QTest::keyClick(box, Qt::Key_Return);
                answered = true;
            }
        });
        answer.start(50);
        QTest::keyClick(editor->TextArea1, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QCOMPARE(owner.data(), editorWindow);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), editorWindow, 10000);
        QCOMPARE(editor->TextArea1->toPlainText(), QStringLiteral("stored and more"));
        QVERIFY(editor->isWindowModified());
        QVERIFY(editor->mModified);
        QCOMPARE(db.theolDict().value(QStringLiteral("grace")), QStringLiteral("stored"));
    }

    // A click on a book in the books window writes it into the entry being
    // written, and the editor takes the keyboard: the reference typed next
    // follows the name in the entry, the books list, still above the editor,
    // takes none of the keys (its Space would select a row).
    void booksClickThenTyping_data() { addLanguageRows(); }
    void booksClickThenTyping()
    {
        QFETCH(QString, language);
        useLanguage(language);
        Titbits::abbrevSortMode = 0;
        editorWin *editor = editorOnTerm(QStringLiteral("grace"), QStringLiteral("Read ("));
        QVERIFY(editor);
        editor->TextArea1->setFocus();
        editor->TextArea1->moveCursor(QTextCursor::End);

        QVERIFY(press(QStringLiteral("ctrl+shift+a")));
        QTRY_VERIFY_WITH_TIMEOUT(abbrevWin::existing() && abbrevWin::existing()->isVisible(), 10000);
        abbrevWin *books = abbrevWin::existing();
        QVERIFY(framed(books));
        // Opened with an editor there, the list leaves it the keyboard.
        QVERIFY(activeIs(editor));
        // Over the editor's text, so that whichever is in front shows there.
        const QRect text(editor->TextArea1->mapToGlobal(QPoint(0, 0)), editor->TextArea1->size());
        books->move(text.topLeft() + QPoint(20, 0) - (books->geometry().topLeft() - books->pos()));
        QTRY_VERIFY(text.contains(books->geometry().center()));

        ListBox *list = books->Listbox1;
        QTreeWidgetItem *isaiah = list->topLevelItem(28);
        QVERIFY(isaiah);
        const QString title = isaiah->text(0);
        QVERIFY(!title.isEmpty());
        list->scrollToItem(isaiah);
        QRect cell = list->visualItemRect(isaiah);
        cell.setWidth(list->columnWidth(0));
        const QString fault = clickOn(list->viewport(), cell.center());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_COMPARE_WITH_TIMEOUT(editor->TextArea1->toPlainText(), QStringLiteral("Read (") + title, 10000);
        QVERIFY(activeIs(editor));
        QVERIFY(editor->TextArea1->hasFocus());

        QVERIFY(typeText(QStringLiteral(" 53:5)")));
        QTRY_COMPARE_WITH_TIMEOUT(editor->TextArea1->toPlainText(), QStringLiteral("Read (") + title + QStringLiteral(" 53:5)"),
                                  10000);
        QCOMPARE(editor->TextArea1->textCursor().position(), editor->TextArea1->toPlainText().size());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(books->isVisible());
        QCOMPARE(QApplication::topLevelAt(list->viewport()->mapToGlobal(cell.center())), static_cast<QWidget *>(books));
    }

    // With no editor open, the books window opened by its key comes with the
    // keyboard, the focus inside it: the window manager's Alt+F4 then closes
    // it, not the main window.
    void booksWindowAloneTakesTheKeyboard()
    {
        window().activateWindow();
        QVERIFY(activeIs(&window()));
        QVERIFY(press(QStringLiteral("ctrl+shift+a")));
        const QString fault = inFrontTillAltF4([]() -> QWidget * { return abbrevWin::existing(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(window().isVisible());
        QVERIFY(activeIs(&window()));
    }

    // The ancient word list opened by the versions window's button leaves the
    // keyboard in the search field: typed letters go on there, and the list
    // stays open beside it.
    void ancientWordListByItsButton_data() { addLanguageRows(); }
    void ancientWordListByItsButton()
    {
        QFETCH(QString, language);
        useLanguage(language);
        // The Vulgate: its field takes the Latin letters typed.
        Titbits::versionsSearchText = 7;
        versionsWin *versions = versionsOnSearch();
        QVERIFY(versions);
        versions->findField->setFocus();
        QTRY_VERIFY(versions->findField->hasFocus());
        versions->findField->clear();

        QWidget *button = versions->wordInsertBtn;
        const QString fault = clickOn(button, button->rect().center());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_VERIFY_WITH_TIMEOUT(InserterWinOther::existing() && InserterWinOther::existing()->isVisible(), 10000);
        QWidget *list = InserterWinOther::existing();
        QVERIFY(framed(list));
        QVERIFY(typeText(QStringLiteral("verbum")));
        QTRY_COMPARE_WITH_TIMEOUT(versions->findField->text(), QStringLiteral("verbum"), 10000);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(versions));
        QVERIFY(list->isVisible());
    }

    // Opened by the menu command's key instead, the ancient word list comes
    // with the keyboard, the focus inside it: the window manager's Alt+F4
    // then closes the list, not the versions window.
    void ancientWordListByItsKey()
    {
        versionsWin *versions = versionsOnSearch();
        QVERIFY(versions);
        QVERIFY(press(QStringLiteral("ctrl+shift+l")));
        const QString fault = inFrontTillAltF4([]() -> QWidget * { return InserterWinOther::existing(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(versions->isVisible());
    }

    // The editor's help window opened by keyboard (Space on its button, a Tab
    // stop) comes in front with the keyboard, wholly on the screen, its text
    // named for a screen reader in the interface language; Escape closes it.
    void helpWindowByKeyboard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("name");
        QTest::newRow("English, Info") << QStringLiteral("en") << 0 << QStringLiteral("Info");
        QTest::newRow("Bangla, References") << QStringLiteral("bn") << 1 << QStringLiteral("সূত্র");
        QTest::newRow("Bangla, Info") << QStringLiteral("bn") << 0 << QStringLiteral("তথ্য");
        QTest::newRow("Italian, References") << QStringLiteral("it") << 1 << QStringLiteral("Riferimenti");
    }
    void helpWindowByKeyboard()
    {
        QFETCH(QString, language);
        QFETCH(int, pane);
        QFETCH(QString, name);
        useLanguage(language);
        Titbits::refsHelpWinPane = pane;
        editorWin *editor = editorOnTerm(QStringLiteral("grace"), QStringLiteral("stored"));
        QVERIFY(editor);
        editor->helpBibleBtn->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editor->helpBibleBtn->hasFocus());
        QVERIFY(press(QStringLiteral("space")));
        QTRY_VERIFY_WITH_TIMEOUT(refsHelpWin::existing() && refsHelpWin::existing()->isVisible(), 10000);
        refsHelpWin *help = refsHelpWin::existing();
        QVERIFY(framed(help));
        QVERIFY(onScreen(help, true));
        QVERIFY(activeIs(help));
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(help->TextArea1);
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), name);

        QVERIFY(press(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!refsHelpWin::exists(), 10000);
        QVERIFY(editor->isVisible());
        QVERIFY(activeIs(editor));
    }

    // Each switch of page sets the height; the window stays where it was,
    // but for the move to the top that a page too tall for its place asks for.
    void statisticsPagesKeepThePlace()
    {
        QVERIFY(fromMainBar({MenuItem::UtilityMenu, MenuItem::utilStatistics}));
        statisticWin *w = statisticWin::existing();
        QVERIFY(w);
        QVERIFY(framed(w));
        const int left = w->geometry().left();
        QList<QRect> places;
        for (int page : {1, 0, 1, 0}) {
            QTest::mouseClick(w->statisticPanel[page], Qt::LeftButton);
            QTRY_COMPARE(w->PagePanel1->currentIndex(), page);
            QVERIFY(framed(w));
            QVERIFY(onScreen(w, false));
            QCOMPARE(w->geometry().left(), left);
            places << w->geometry();
        }
        QCOMPARE(places.at(2), places.at(0));
        QCOMPARE(places.at(3), places.at(1));
        QVERIFY(closeAndWait(w));
        QCOMPARE(QPoint(Titbits::statWinLeft, Titbits::statWinTop), places.at(3).topLeft());
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopWindows, App>(argc, argv);
}
#include "tst_desktopwindows.moc"
