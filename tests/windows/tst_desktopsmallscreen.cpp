// Every window of the program, and the dialogs Qt makes for it, on a small
// screen, 1024x600, framed by a window manager: each opens with its whole
// frame, title bar included, inside the screen's available area, and what its
// content holds stays within reach.
// A panel along two edges leaves less room than the preferences window needs
// in either direction: it fits there too, and its panes scroll.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "controls/toolbars.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "refwindows/refswindows.h"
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
#include "windows/updates/downloadwindow.h"
#include "windows/versions/versionswin.h"
#include "windows/zoom/zoomerwin.h"
#include "windowkit/windowrequests.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <functional>
#include <vector>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window framed by the window manager. The program may place it again
// once it has its frame: what is checked of the frame is waited for.
bool framed(const QWidget *w)
{
    return QTest::qWaitFor([w] { return w->isVisible() && w->frameGeometry() != w->geometry(); }, 10000);
}

bool shown(const QWidget *w)
{
    return w && QTest::qWaitFor([w] { return w->isVisible(); }, 10000);
}

bool fromMainBar(std::initializer_list<MenuItem> path, int page = 0)
{
    window().PagePanel1->setCurrentIndex(page);
    return MenuClicks::choose(&MenuBar1::instance(), path);
}

// The window a menu item opens, once it shows.
QWidget *byMenu(std::initializer_list<MenuItem> path, const std::function<QWidget *()> &opened, int page = 0)
{
    return fromMainBar(path, page) && QTest::qWaitFor([&opened] { return opened() && opened()->isVisible(); }, 10000)
               ? opened()
               : nullptr;
}

QWidget *editorOnTerms()
{
    UserDatabase &db = window().userDatabase;
    if (!db.clearDBtheo() || !db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("stored")))
        return nullptr;
    return byMenu({MenuItem::UtilityMenu, MenuItem::utilEditor}, &editorWin::existing);
}

QWidget *referenceHelp()
{
    auto *editor = static_cast<editorWin *>(editorOnTerms());
    if (!editor || !framed(editor))
        return nullptr;
    QTest::mouseClick(editor->helpBibleBtn, Qt::LeftButton, {}, editor->helpBibleBtn->rect().center());
    return refsHelpWin::existing();
}

QWidget *ancientWordList()
{
    auto *versions = static_cast<versionsWin *>(byMenu({MenuItem::UtilityMenu, MenuItem::utilVersion},
                                                       &versionsWin::existing));
    if (!versions || !framed(versions))
        return nullptr;
    QTest::mouseClick(versions->Toolbar31->widgetForAction(versions->Toolbar31->ToolItem2), Qt::LeftButton);
    if (!MenuClicks::choose(MenuClicks::barOf(versions), {MenuItem::UtilityMenu, MenuItem::utilInserter}))
        return nullptr;
    return InserterWinOther::existing();
}

QWidget *exportWindow()
{
    if (!window().userDatabase.writeDBintros(5, QStringLiteral("Leviticus")))
        return nullptr;
    return byMenu({MenuItem::FileMenu, MenuItem::fileExpNotes, MenuItem::subExpIntro}, &ExportImportWin::existing);
}

QWidget *zoomWindow()
{
    static QTextEdit source;
    source.setPlainText(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
    WindowRequests::ask<WindowRequest::Zoom>(&source);
    return QTest::qWaitFor([] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); },
                           zoomerWin::showDelayMs + 10000)
               ? &zoomerWin::instance()
               : nullptr;
}

QWidget *referencePopUp()
{
    refsWin &popUp = refsWin::instance();
    popUp.SetTxt(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"), &window(), window().reading().bibleFld);
    return &popUp;
}

// The windows no menu item opens by itself: the concordance's output comes
// with a finished concordance, the download with a newer version.
template <typename W>
QWidget *shownAlone()
{
    W &w = W::instance();
    w.show();
    return &w;
}

struct Opening
{
    const char *name;
    std::function<QWidget *()> open;
    // Whether the window manager frames it; the zoom window fills the screen bare.
    bool frame = true;
};

const std::vector<Opening> &openings()
{
    using enum MenuItem;
    static const std::vector<Opening> list = {
        {"statistics, words",
         [] {
             Settings::set<PrefsField::statPanelIndex>(0);
             return byMenu({UtilityMenu, utilStatistics}, &statisticWin::existing);
         }},
        {"statistics, counts",
         [] {
             Settings::set<PrefsField::statPanelIndex>(1);
             return byMenu({UtilityMenu, utilStatistics}, &statisticWin::existing);
         }},
        {"Bangla word list", [] { return byMenu({UtilityMenu, utilInserter}, &InserterWin::existing, 1); }},
        {"maps and pictures", [] { return byMenu({UtilityMenu, utilPict}, &pctWin::existing); }},
        {"key words and sources", [] { return byMenu({UtilityMenu, utilHebrew}, &hebrewWin::existing); }},
        {"key words and sources, kept taller",
         [] {
             Settings::set<PrefsField::hebrewHeight>(900);
             return byMenu({UtilityMenu, utilHebrew}, &hebrewWin::existing);
         }},
        {"books of the Bible", [] { return byMenu({UtilityMenu, utilAbbrev}, &abbrevWin::existing); }},
        {"editor", &editorOnTerms},
        {"editor, kept taller",
         [] {
             Settings::set<PrefsField::editorWinHeight>(900);
             return editorOnTerms();
         }},
        {"versions", [] { return byMenu({UtilityMenu, utilVersion}, &versionsWin::existing); }},
        {"versions, kept taller",
         [] {
             Settings::set<PrefsField::versionsHeight>(900);
             return byMenu({UtilityMenu, utilVersion}, &versionsWin::existing);
         }},
        {"months", [] { return byMenu({UtilityMenu, utilMonths}, &monthsWin::existing); }},
        {"preferences", [] { return byMenu({EditMenu, menuPreferences}, &prefsWin::existing); }},
        {"about", [] { return byMenu({HelpMenu, appleAbout}, &aboutDialog::existing); }},
        {"ancient word list", &ancientWordList},
        {"reference help", &referenceHelp},
        {"export and import", &exportWindow},
        {"export and import, kept taller",
         [] {
             Settings::set<PrefsField::impExpH>(900);
             return exportWindow();
         }},
        {"concordance output", &shownAlone<concWin>},
        {"download", &shownAlone<DownloadWindow>},
        {"reference pop-up", &referencePopUp},
        {"zoom", &zoomWindow, false},
    };
    return list;
}

void useLanguage(bool bangla)
{
    Titbits::banglaInterface = bangla;
    Titbits::systemIsItalian = false;
    Localization::setSystemLanguage(QStringLiteral("en"));
}

// A panel of the desktop along the right and bottom edges, as a task bar or
// a dock is: the window manager keeps windows out of the room it reserves.
class Panel
{
public:
    Panel(int right, int bottom)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        m_x = x11 ? x11->connection() : nullptr;
        if (!m_x)
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        m_window = xcb_generate_id(m_x);
        xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(screen->width_in_pixels - right),
                          0, uint16_t(right), screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &dock);
        const uint32_t strut[12] = {0, uint32_t(right), 0, uint32_t(bottom), 0, 0, 0, screen->height_in_pixels, 0, 0,
                                    0, screen->width_in_pixels};
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                            32, 12, strut);
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                            strut);
        xcb_map_window(m_x, m_window);
        xcb_flush(m_x);
    }
    ~Panel()
    {
        if (!m_x)
            return;
        xcb_destroy_window(m_x, m_window);
        xcb_flush(m_x);
    }
    Panel(const Panel &) = delete;
    Panel &operator=(const Panel &) = delete;

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }

    xcb_connection_t *m_x = nullptr;
    xcb_window_t m_window = 0;
};

// What lies outside the area, as "frame (x,y w×h) outside (...)", or nothing.
QString outside(const QRect &rect, const QRect &area, const char *what)
{
    if (area.contains(rect))
        return {};
    const auto text = [](const QRect &r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 %2 outside %3").arg(QLatin1String(what), text(rect), text(area));
}

// The scroll area a control lies in, below its window, or null.
QScrollArea *holdingArea(const QWidget *control)
{
    for (QWidget *up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            return area;
    }
    return nullptr;
}

// A control in sight shows inside its window, its scroll area's view and the
// screen's available area: whole, or as much of it as the view shows at once.
QString outOfSight(const QWidget *control)
{
    QRect seen = control->window()->geometry() & availableArea();
    if (const QScrollArea *area = holdingArea(control))
        seen &= QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    // The designs lay a few controls a pixel or three past the window's edge,
    // to hide their borders there.
    constexpr int hiddenBorder = 3;
    const QRect rect(control->mapToGlobal(QPoint(0, 0)), control->size());
    const QSize wanted = rect.size().boundedTo(seen.size()) - QSize(2 * hiddenBorder, 2 * hiddenBorder);
    const QSize shown = (rect & seen).size();
    if (shown.width() >= wanted.width() && shown.height() >= wanted.height())
        return {};
    const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                         : control->objectName();
    return outside(rect, seen, qPrintable(name));
}

bool inside(const QWidget *w)
{
    return availableArea().contains(w->frameGeometry());
}

// A control the user can reach comes into sight once its scroll area is
// scrolled to it, as far as the area lets it scroll.
QString unreachable(QWidget *control)
{
    if (QScrollArea *area = holdingArea(control)) {
        const QRect rect(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2, rect.height() / 2);
        QCoreApplication::processEvents();
    }
    return outOfSight(control);
}

// The controls a user reads or acts on: labels and whatever takes the focus
// or a click, not the parts of a list or a text area, which scroll in their
// own view.
QList<QWidget *> controlsOf(QWidget *root)
{
    QList<QWidget *> controls;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || w->isWindow() || w->size().isEmpty())
            continue;
        bool inView = false;
        for (QWidget *up = w->parentWidget(); up && up != root && !inView; up = up->parentWidget()) {
            auto *view = qobject_cast<QAbstractScrollArea *>(up);
            inView = view && !qobject_cast<QScrollArea *>(view);
        }
        if (!inView && ((w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w)))
            controls << w;
    }
    return controls;
}

QStringList outOfReach(QWidget *root)
{
    QStringList faults;
    for (QWidget *control : controlsOf(root)) {
        if (const QString fault = unreachable(control); !fault.isEmpty())
            faults << fault;
    }
    return faults;
}

// The preferences window on a pane, chosen by a click on its toolbar button.
bool onPane(prefsWin *prefs, int pane)
{
    QAction *const buttons[] = {prefs->Toolbar21->ToolItem1, prefs->Toolbar21->ToolItem2,
                                prefs->Toolbar21->ToolItem3, prefs->windowsBtn};
    QTest::mouseClick(prefs->Toolbar21->widgetForAction(buttons[pane]), Qt::LeftButton);
    return QTest::qWaitFor([prefs, pane] { return prefs->PagePanel1->currentIndex() == pane; }, 5000);
}

} // namespace

class TestDesktopSmallScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen.size() == QSize(1024, 600), "the test wants a desktop of 1024x600");
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        registerWindows();
        MenuBar1::instance().setApplicationTarget(App::instance());
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 480)}, &error), qPrintable(error));
        QVERIFY2(framed(&window()), "no window manager framed the main window");
    }

    void cleanup()
    {
        useLanguage(false);
        if (editorWin *editor = editorWin::existing())
            editor->mModified = false;
        if (concWin *output = concWin::existing())
            output->askSave = [](QWidget *) { return int(QMessageBox::No); };
        QVERIFY(MainWindowFixture::closeOtherWindows());
        window().activateWindow();
    }

    void everyWindowOnTheScreen_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("bangla");
        for (bool bangla : {false, true}) {
            for (int i = 0; i < int(openings().size()); ++i)
                QTest::addRow("%s%s", openings().at(i).name, bangla ? ", Bangla" : "") << i << bangla;
        }
    }
    void everyWindowOnTheScreen()
    {
        QFETCH(int, opening);
        QFETCH(bool, bangla);
        useLanguage(bangla);
        const Opening &o = openings().at(opening);
        QWidget *w = o.open();
        QVERIFY2(shown(w), "the window did not show");
        if (o.frame)
            QVERIFY2(framed(w), "no frame came");
        QTRY_VERIFY2_WITH_TIMEOUT(inside(w), qPrintable(outside(w->frameGeometry(), availableArea(), "frame")), 5000);
        // Laid out for the size it ended with, its controls are in reach.
        QStringList faults;
        QTRY_VERIFY2_WITH_TIMEOUT((faults = outOfReach(w)).isEmpty(), qPrintable(faults.join(QLatin1String("; "))),
                                  5000);
    }

    // The dialogs Qt makes for the program, over the window that asks for
    // them: the colour picker of a word colour, the export's save dialog.
    void dialogsOnTheScreen_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("bangla");
        QTest::newRow("colour picker") << true << false;
        QTest::newRow("colour picker, Bangla") << true << true;
        QTest::newRow("save dialog") << false << false;
        QTest::newRow("save dialog, Bangla") << false << true;
    }
    void dialogsOnTheScreen()
    {
        QFETCH(bool, colour);
        QFETCH(bool, bangla);
        useLanguage(bangla);
        QString fault = QStringLiteral("no dialog came");
        bool seen = false;
        QElapsedTimer sinceFramed;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (seen || !dialog || !dialog->isVisible() || dialog->frameGeometry() == dialog->geometry())
                return;
            // Placed again once framed, maybe, and laid out and mapped after
            // that: given time to come inside with all its controls.
            if (!sinceFramed.isValid())
                sinceFramed.start();
            fault = outside(dialog->frameGeometry(), availableArea(), "frame");
            if (fault.isEmpty())
                fault = outOfReach(dialog).join(QLatin1String("; "));
            if (!fault.isEmpty() && sinceFramed.elapsed() < 5000)
                return;
            seen = true;
            dialog->reject();
        });
        watch.start(50);
        if (colour) {
            auto *prefs = static_cast<prefsWin *>(byMenu({MenuItem::EditMenu, MenuItem::menuPreferences}, &prefsWin::existing));
            QVERIFY(prefs && framed(prefs) && onPane(prefs, 0));
            prefs->TextArea1[0]->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(prefs->TextArea1[0]->hasFocus());
            QTest::keyClick(prefs->TextArea1[0], Qt::Key_Space);
        } else {
            auto *exchange = static_cast<ExportImportWin *>(exportWindow());
            QVERIFY(shown(exchange) && framed(exchange));
            QTest::mouseClick(exchange->PushButton1, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(seen, 10000);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each pane of the preferences window, on the whole small screen and in
    // the room a panel leaves, narrower and lower than the window: the frame
    // stays inside, and every control of the pane comes into sight, by
    // scrolling where it must, and by Tab as a keyboard user goes.
    void preferencesWithinReach_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QSize>("panel");
        QTest::newRow("English") << false << QSize();
        QTest::newRow("Bangla") << true << QSize();
        QTest::newRow("English, beside a panel") << false << QSize(400, 140);
        QTest::newRow("Bangla, beside a panel") << true << QSize(400, 140);
    }
    void preferencesWithinReach()
    {
        QFETCH(bool, bangla);
        QFETCH(QSize, panel);
        useLanguage(bangla);
        std::optional<Panel> reserved;
        if (panel.isValid()) {
            reserved.emplace(panel.width(), panel.height());
            const QSize room = QSize(1024, 600) - panel;
            QTRY_COMPARE_WITH_TIMEOUT(availableArea().size(), room, 10000);
        }
        auto *prefs = static_cast<prefsWin *>(byMenu({MenuItem::EditMenu, MenuItem::menuPreferences}, &prefsWin::existing));
        QVERIFY(shown(prefs));
        QVERIFY(framed(prefs));
        QTRY_VERIFY2_WITH_TIMEOUT(inside(prefs), qPrintable(outside(prefs->frameGeometry(), availableArea(), "frame")),
                                  5000);
        for (int pane = 0; pane < 4; ++pane) {
            QVERIFY(onPane(prefs, pane));
            QWidget *shownPane = prefs->PagePanel1->currentWidget();
            const QList<QWidget *> controls = controlsOf(shownPane);
            QVERIFY(!controls.isEmpty());
            // Tab from the control that has the focus (or the pane's first)
            // round to it again: the focus reaches every control, and each is
            // in sight while it has it.
            QList<QWidget *> stops = controls;
            // Of a group of radio buttons Tab stops at the chosen one; the
            // arrow keys go to the others.
            stops.removeIf([](const QWidget *c) {
                const auto *radio = qobject_cast<const QRadioButton *>(c);
                return !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus) || (radio && !radio->isChecked());
            });
            QVERIFY(!stops.isEmpty());
            if (!shownPane->isAncestorOf(QApplication::focusWidget()))
                stops.first()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(shownPane->isAncestorOf(QApplication::focusWidget()));
            QSet<QWidget *> reached;
            for (int step = 0; step < 100; ++step) {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                if (reached.contains(focus))
                    break;
                reached << focus;
                const QString hidden = outOfSight(focus);
                QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            for (QWidget *stop : std::as_const(stops))
                QVERIFY2(reached.contains(stop), qPrintable(stop->objectName() + QStringLiteral(" not reached by Tab")));
            // The rest, labels among them, by scrolling.
            const QStringList faults = outOfReach(shownPane);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("pane %1: %2").arg(pane).arg(faults.join("; "))));
        }
        // The panes scroll the ways the screen is short of room, and no other.
        const QScrollArea *body = holdingArea(prefs->PagePanel1);
        QVERIFY(body);
        QVERIFY(body->verticalScrollBar()->isVisible());
        QCOMPARE(body->horizontalScrollBar()->isVisible(), panel.isValid());
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestDesktopSmallScreen, App>(argc, argv);
}
#include "tst_desktopsmallscreen.moc"
