#include "mainwin.h"

#include "fonts.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/documentqueue.h"
#include "shell/endsignals.h"
#include "shell/filetypes.h"
#include "shell/menubar.h"
#include "settings/settings.h"
#include "shell/splashwindow.h"
#include "settings/folders.h"
#include "shell/startupreport.h"
#include "shell/windowhelpers.h"
#include "speech/speaker.h"
#include "pagekit/speechmenus.h"
#include "controls/boxlists.h"
#include "controls/filedialoglist.h"
#include "controls/toolbars.h"
#include "mainwindow/frame/menuenabling.h"
#include "pagekit/booklistbox.h"
#include "pagekit/fieldtools.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "controls/speechcanvas.h"
#include "fileio/dialogfolder.h"
#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "windowkit/keyboardreturn.h"
#include "windowkit/windowroles.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QCloseEvent>
#include <algorithm>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Message texts of the catalogue separate paragraphs with CR.
QString shownText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// An open editor is asked to close first, so that a modified entry it holds
// can be saved into the dictionaries the command reads. A user who cancels
// its save question keeps the editor open, and the command goes on all the
// same with what is stored.
void closeEditorWindow()
{
    if (QWidget *editor = EntryEditorWindow::lastOpen())
        editor->close();
}

int selectedRow(QTreeWidget *list)
{
    QTreeWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? list->indexOfTopLevelItem(item) : -1;
}

} // namespace

void mainWin::serve(App &app)
{
    connect(&app, &App::privateFontsWanted, &app, &Titbits::createWinFonts);
    connect(&app, &App::mainWindowWanted, &app, [] {
        // The Bible is read on a thread of its own while the window is made
        // and the splash's timers run; the last of them takes it over.
        ScriptureStore::startBuilding(Folders::resourceFolder());
        s_bodyInTurns = true;
        instance().hide();
        s_bodyInTurns = false;
        Shell::markStartUp("main window made");
    });
    connect(&app, &QCoreApplication::aboutToQuit, &app, [] { ScriptureStore::waitForBuilding(); });
    connect(&app, &App::restoreDue, &app, [](bool atStartUp) {
        if (mainWin *window = existing())
            window->splashIniter_Action(atStartUp);
    });
    connect(&app, &App::documentDue, &app,
            [](ExchangeKind kind, const QString &path) { instance().importExchangeFile(kind, path); });
    // The same close as from the menu; the windows ask nothing on the way.
    connect(&app, &App::endRequested, &app, [] {
        if (mainWin *window = existing())
            window->close();
    });
}

mainWin::mainWin()
{
    setObjectName(QStringLiteral("mainWin"));
    setMinimumSize(PrefsLimits::mainWinMinWidth, PrefsLimits::mainWinMinHeight);
    setWindowTitle(Titbits::returnWinSheetTitle());
    setMenuBar(&MenuBar1::instance());
    // Whatever window of the program closes, the keyboard comes back to the
    // one the user came from, and in the end here.
    KeyboardReturn::follow(this);
    // The Edit menu opening shows the selection its start item reads; working
    // the menus out at every key leaves the selection as the user made it.
    if (QMenu *edit = MenuBar1::instance().item(MenuItem::EditMenu)->menu())
        connect(edit, &QMenu::aboutToShow, this, [this] { SpeechMenus::widenLoneSpace(speechArea()); });
    // The result lists name books before the first application of the
    // language sets them again.
    arrayBooks = BookListBox::arrayBooks(Titbits::interfaceLanguage());
    CreateControls();
    bindViewMenu();
    bindWindowItems();
    // Closing the editor brings the entry it left to the introductions page.
    WindowRequests::serve<WindowRequest::UserEntryShown>(
        [this](EntryKind kind, const QString &key) { showUserEntry(kind, key); });
    // A new editor opens on the entry the user was reading here.
    WindowRequests::serve<WindowRequest::UserEntryChosen>(
        [this](EntryKind kind, std::optional<QString> &key) { key = chosenUserEntry(kind); });

    // The start's steps keep their intervals to the millisecond: a coarse
    // timer may fire a twentieth of its interval late, which the chain of
    // them adds up before the window shows.
    for (QTimer *step : {&TimerPrefs, &Timer1, &TimerCloseRefr})
        step->setTimerType(Qt::PreciseTimer);
    TimerPrefs.setSingleShot(true);
    TimerPrefs.setInterval(350);
    connect(&TimerPrefs, &QTimer::timeout, this, &mainWin::TimerPrefs_Action);
    Timer1.setSingleShot(true);
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &mainWin::Timer1_Action);
    TimerTops.setSingleShot(true);
    TimerTops.setInterval(400);
    connect(&TimerTops, &QTimer::timeout, this, &mainWin::TimerTops_Action);
    TimerCloseRefr.setSingleShot(true);
    TimerCloseRefr.setInterval(100);
    connect(&TimerCloseRefr, &QTimer::timeout, this, &mainWin::TimerCloseRefr_Action);
    Titbits::setInserterComeback([window = QPointer<mainWin>(this)] {
        if (window)
            window->TimerInserter.start();
    });

    if (!m_bodyInTurns)
        finishBody();
    Event_Open();
    if (m_bodyInTurns)
        QTimer::singleShot(0, this, &mainWin::makeBodyInTurns);
}

mainWin::~mainWin()
{
    WindowRequests::withdraw(WindowRequest::UserEntryShown);
    WindowRequests::withdraw(WindowRequest::UserEntryChosen);
    if (speechCanvas::host == speechHost.get())
        speechCanvas::host = nullptr;
    // The menu bar belongs to the whole run, not to this window.
    if (layout()->menuBar() == &MenuBar1::instance()) {
        layout()->setMenuBar(nullptr);
        MenuBar1::instance().setParent(nullptr);
    }
}

void mainWin::Event_Open()
{
    QDir().mkpath(Folders::dataFolder());
    openUserDatabase();
    TimerTops.start();
    if (bodyWhole())
        resetColors();
    TimerPrefs.start();
}

void mainWin::TimerPrefs_Action()
{
    // Ended on a signal before the record was read, the start reads none and
    // writes none: the timer can still come due in the turn that ends the loop.
    if (Shell::endingOnSignal)
        return;
    finishBody();
    ReadPrefs();
    Shell::markStartUp("preferences read");
    setTitle();
    if (!refreshWin::exists())
        return;
    refreshWin &splash = refreshWin::instance();
    splash.isDoubleLine = true;
    splash.mmTxt = Titbits::banglaInUse() ? txt::mainWin::kWelcomeAll(QStringLiteral("bn"))
                                          : txt::mainWin::kWelcomeAll();
    splash.secondStr = txt::mainWin::kLoadingDB();
    splash.update();
}

void mainWin::setTitle()
{
    setWindowTitle(Titbits::returnWinSheetTitle());
}

void mainWin::ReadPrefs()
{
    const QString path = prefsFilePath();
    const QList<QScreen *> screens = QGuiApplication::screens();
    Titbits::currentScreenIndex = screens.size() > 1 ? Titbits::GetScreenIndex(this) : 0;
    const PrefsFileResult file = readPrefsFile(path);
    PrefsRecord record = file.record;
    if (file.state != PrefsFileResult::Read) {
        // No record, or one that cannot be trusted: the first-run defaults,
        // written at once.
        if (file.state == PrefsFileResult::Damaged)
            qWarning("%s: %s", qPrintable(path), qPrintable(file.error(QStringLiteral("en"))));
        newUser = true;
        const QScreen *screen = Titbits::currentScreenIndex >= 0 && Titbits::currentScreenIndex < screens.size()
            ? screens.at(Titbits::currentScreenIndex)
            : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        record = firstRunPrefs(available, highlight.rgb() & 0xFFFFFF);
    }
    applyPrefs(record);
    prefsRead = true;
    const MainWinState &state = mainWinState();
    setGeometry(state.mainWinLeft, state.mainWinTop, state.mainWinWidth, state.mainWinHeight);
    Toolbar11->setVisible(state.Toolbar11Visible);
    // What went wrong is told once the main window is there, in one box: a
    // box over the splash could be answered before the window came.
    const QString lang = Titbits::interfaceLanguage();
    m_prefsTrouble = {};
    if (file.state == PrefsFileResult::Damaged) {
        m_prefsTrouble.headlines << txt::mainWin::kPrefsReset(lang);
        m_prefsTrouble.details << keepDamagedPrefs(path, file.error(lang));
    }
    if (QString error; file.state != PrefsFileResult::Read && !storePrefs(&error)) {
        m_prefsTrouble.headlines << txt::mainWin::kPrefsNotSaved(lang);
        m_prefsTrouble.details << error;
    }
    Titbits::resetBounds(this);
    // Hidden still: the window opens maximised over these normal bounds, and
    // un-maximising it gives them back.
    m_normalBounds = {geometry()};
    if (state.mainWinMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The language rules of start-up (English forced, Bangla system) are applied
    // with the module settings.
    MenuBar1::instance().loadMenuNames(Titbits::prefsCaption);
    Speech::loadAndCheckVoicesWhenListed();
    if (App *app = App::instance(); app && app->initerSplash)
        app->initerSplash->arm(true);
}

QString mainWin::keepDamagedPrefs(const QString &path, const QString &why)
{
    // The user's settings are gone from use, not from the disk: the damaged
    // record stays beside the new one, for the user or for whoever helps them.
    QString keepError;
    const QString lang = Titbits::interfaceLanguage();
    const QString kept = keepDamagedPrefsFile(path, QDate::currentDate(), lang, &keepError);
    QString details = why;
    if (!kept.isEmpty())
        details += QStringLiteral("\n\n") + txt::mainWin::kPrefsKeptAs(lang).arg(QDir::toNativeSeparators(kept));
    else if (!keepError.isEmpty())
        details += QStringLiteral("\n\n") + keepError;
    return details;
}

void mainWin::tellPrefsTrouble()
{
    if (m_prefsTrouble.headlines.isEmpty())
        return;
    // The window's own box, above it, and the start goes on: it has ended.
    auto *box = new BoxLists::Box(QMessageBox::Warning, m_prefsTrouble.headlines.join(QStringLiteral("\n\n")),
                                  QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    BoxLists::setExplanation(*box, m_prefsTrouble.details.join(QStringLiteral("\n\n")));
    m_prefsTrouble = {};
    // The first run's welcome comes once this is answered, not over it.
    if (TimerWelcome.isActive()) {
        TimerWelcome.stop();
        connect(box, &QDialog::finished, this, [this] { TimerWelcome.start(); });
    }
    box->show();
}

bool mainWin::storePrefs(QString *error)
{
    // Ended before the record was read (a signal during the splash), the
    // window holds first-run values: the user's record stays as it is.
    if (!prefsRead)
        return false;
    // The window's own values are read from it now, once it has been placed
    // (until then it reports bounds that no frame has placed yet, and the
    // place stored is the place read); the rest are in force. Qt keeps the
    // maximised state under the minimised one.
    if (windowPlaced) {
        const bool maximised = windowState().testFlag(Qt::WindowMaximized);
        const QRect bounds = normalBounds();
        Settings::set<PrefsField::mainWinMaximized>(maximised);
        Settings::set<PrefsField::mainWinTop>(bounds.y());
        Settings::set<PrefsField::mainWinLeft>(bounds.x());
        Settings::set<PrefsField::mainWinWidth>(bounds.width());
        Settings::set<PrefsField::mainWinHeight>(bounds.height());
    }
    // The page shown, once the start has shown the saved one; until then the
    // saved one.
    if (startPageShown)
        Settings::set<PrefsField::tempPane>(PagePanel1->currentIndex());
    const QString path = prefsFilePath();
    FileIO::WriteFailure failure;
    if (writePrefsFile(path, prefsInForce(), &failure))
        return true;
    if (error)
        *error = failure.message(path, Titbits::interfaceLanguage());
    return false;
}

bool mainWin::WritePrefs()
{
    QString error;
    if (storePrefs(&error))
        return true;
    if (!prefsRead)
        return false;
    // Ending on a signal, nobody is there to answer a box.
    if (Shell::endingOnSignal) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    BoxLists::Box box(QMessageBox::Warning, txt::mainWin::kPrefsNotSaved(Titbits::interfaceLanguage()),
                      QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setInformativeText(error);
    box.exec();
    return false;
}

void mainWin::splashIniter_Action(bool atStartUp)
{
    if (atStartUp)
        Timer1.start();
    else
        performRestoreLang();
}

void mainWin::Timer1_Action()
{
    initWin();
}

void mainWin::initWin()
{
    initingStart = true;
    QString error;
    auto failed = ScriptureStore::Source::BibleText;
    if (!ScriptureStore::buildInstance(Folders::resourceFolder(), &error, &failed)) {
        if (refreshWin::exists())
            refreshWin::instance().close();
        BoxLists::Box box(QMessageBox::Critical, loadFailedHeadline(failed, Titbits::interfaceLanguage()),
                          QMessageBox::Ok);
        box.setInformativeText(error);
        box.exec();
        // A signal that ended the box ends the program as it would any time.
        if (!Shell::endingOnSignal)
            QCoreApplication::exit(1);
        return;
    }
    Shell::markStartUp("store built");
    qInfo("%s", qPrintable(Shell::loadSummary(ScriptureStore::instance())));
    // Every caption and book list in the interface language; the first book
    // of each list is chosen, which loads the reading page's.
    SetLanguage();
    SetMenusLanguage(false);
    SetToolBar(startPage());
    startPageShown = true;
    // The end of start-up is one step that always comes, whatever the pages
    // made of their saved choices: the window is never left hidden. Filling
    // the verse pop-ups starts it too, which only restarts the same timer.
    TimerCloseRefr.start();
}

QString mainWin::loadFailedHeadline(ScriptureStore::Source failed, const QString &lang)
{
    using enum ScriptureStore::Source;
    switch (failed) {
    case Introductions: return txt::mainWin::kLoadFailedIntros(lang);
    case Notes: return txt::mainWin::kLoadFailedNotes(lang);
    case CrossReferences: return txt::mainWin::kLoadFailedRefs(lang);
    case TheologicalTerms: return txt::mainWin::kLoadFailedTheo(lang);
    case BibleText: break;
    }
    return txt::mainWin::kLoadFailed(lang);
}

void mainWin::TimerCloseRefr_Action()
{
    // Only a start-up splash, with its two lines, leads to the update check.
    if (refreshWin::exists()) {
        refreshWin &splash = refreshWin::instance();
        if (Titbits::checkUpdatesAtLaunch && splash.isDoubleLine)
            TimerCheckUpdatesWin.start();
        splash.close();
    }
    show();
    // The menu bar and the page toolbar lie inside the window, below its
    // title bar: the frame, title bar included, goes no higher than the
    // screen's area, and needs no room above it. A maximised window has its
    // place already, and keeps its normal bounds.
    if (!isMaximized())
        Titbits::keepFrameOnScreen(this);
    Titbits::AnimateWindowWFS(this, 120000, 0);
    raise();
    activateWindow();
    windowPlaced = true;
    performLast();
    tellPrefsTrouble();
    // The Bangla inserter open before a switch of language comes back on its
    // letter, and once more a moment later, over whatever the restore raised.
    if (inserterOpen) {
        showInserter(alphaIdx);
        TimerShowInsert.start();
    }
    switchingLanguage = false;
    if (!Titbits::appReady)
        Shell::markStartUp("main window ready");
    Titbits::appReady = true;
}

namespace {

// The handler of a list whose selection was kept while the window was being
// built runs now, as a new choice of the same row would run it.
template<typename Handler>
void reselect(const QTreeWidget *list, Handler handler)
{
    if (const QTreeWidgetItem *item = list->currentItem(); item && item->isSelected())
        handler();
}

} // namespace

void mainWin::performLast()
{
    initingStart = false;
    if (newUser)
        TimerWelcome.start();
    newUser = false;
    reselect(reading().RefList, [this] { reading().RefList_Change(); });
    word().RefOtherList->reselect([this] { word().RefOtherList_Change(); });
    reselect(intro().introListBox, [this] { intro().introListBox_Change(); });
    // The topic's text comes back on every page, not only on the topics page:
    // a switch of language must leave each page as it was.
    reselect(topics().topicsBox, [this] { topics().topicsBox_Change(); });
    reading().searchBtn->setDefault(true);
    switch (PagePanel1->currentIndex()) {
    case 0:
        reading().BooksBox->setFocus();
        break;
    case 1:
        word().BooksWordBox->setFocus();
        word().searchWordBtn->setEnabled(word().wordsBox->topLevelItemCount() > 0);
        break;
    case 2:
        topics().topicsBox->setFocus();
        break;
    case 5:
        concordance().concBox->setFocus();
        concordance().searchConcBtn->setEnabled(concordance().concBox->topLevelItemCount() > 0);
        break;
    case 6:
        intro().introListBox->setFocus();
        break;
    default:
        break;
    }
    // The page shown is shown again: its change steps run once now that
    // everything is built.
    PagePanel1_Change();
}

void mainWin::TimerWelcome_Action()
{
    BoxLists::inform(this, shownText(txt::mainWin::kWelcomeWin()));
    if (Titbits::systemIsItalian)
        BoxLists::inform(this, QStringLiteral("Siccome i testi sono in Bangla, anche le loro referenze seguiranno "
                                              "l’uso bengalese: Gn 3:5-7, 12, 17."));
}

void mainWin::TimerTops_Action()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const int index = Titbits::GetScreenIndex(window);
        Titbits::currentScreenIndex = index;
        const QScreen *screen = index >= 0 && index < screens.size() ? screens.at(index) : QGuiApplication::primaryScreen();
        if (!screen)
            continue;
        const QRect available = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (frame.top() < available.top() || frame.top() > available.bottom())
            window->move(frame.left(), available.top());
    }
}

void mainWin::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::current();
    MenuEnabling::Input in;
    in.page = PagePanel1->currentIndex();
    in.toolbarVisible = !Toolbar11->isHidden();
    const QList<QAction *> buttons = {Toolbar11->ToolItem1, Toolbar11->ToolItem2, Toolbar11->ToolItem3,
                                      Toolbar11->ToolItem4, Toolbar11->ToolItem5, Toolbar11->ToolItem6,
                                      Toolbar11->ToolItem7};
    for (int page = 0; page < buttons.size(); ++page) {
        if (buttons.at(page)->isChecked())
            in.pressedPage = page;
    }
    in.speaking = Speaker::instance().isSpeaking();
    if (QTextEdit *area = speechArea(); area && !in.speaking)
        in.canReadSelection = SpeechMenus::loadSpeechMenus(area);
    in.refListRow = selectedRow(reading().RefList);
    in.refOtherListRow = word().RefOtherList->chosenCurrentRow();
    in.editorOpen = EntryEditorWindow::lastOpen() != nullptr;
    in.textBold = Titbits::textBold;
    in.banglaInterface = Titbits::banglaInUse();
    for (const MenuEnabling::ItemState &state : MenuEnabling::evaluate(in)) {
        QAction *action = bar.item(state.item);
        if (state.enabled)
            action->setEnabled(*state.enabled);
        if (state.checked)
            action->setChecked(*state.checked);
        if (!state.caption.isEmpty())
            action->setText(state.caption);
    }
    // Without the user database there is nothing to import into, export or edit.
    if (!userDatabase.isOpen()) {
        using enum MenuItem;
        for (MenuItem item : {subImportIntro, subImportNotes, subImportTheo, subExpIntro, subExpNotes, subExpTheo,
                              editCreateNote, utilIntro, utilNotes, utilEditor})
            bar.item(item)->setEnabled(false);
    }
}

// The area whose selection the Edit menu reads aloud: the apparatus of the
// first two pages, and on the synopsis page the column whose context menu was
// opened last.
QTextEdit *mainWin::speechArea() const
{
    switch (PagePanel1->currentIndex()) {
    case 0: return reading().NotesFld;
    case 1: return word().notesOtherFld;
    case 4: return synopsis().synopsisFld[std::clamp(synopsis().synTxtIdx, 0, 3)];
    default: return nullptr;
    }
}

void mainWin::importExchangeFile(ExchangeKind kind, const QString &path)
{
    // A trace of every document that reaches the window, whatever comes of it.
    qInfo("exchange file handed over: %s", qPrintable(path));
    // The command asked the editor before its file dialog; a handed document
    // asks here, once too.
    if (kind != ExchangeKind::None)
        closeEditorWindow();
    switch (kind) {
    case ExchangeKind::Intros: importIntros(path); break;
    case ExchangeKind::Notes: importNotes(path); break;
    case ExchangeKind::Theo: importTheo(path); break;
    case ExchangeKind::None: break;
    }
}

void mainWin::closeEvent(QCloseEvent *event)
{
    finishBody();
    // A maximised window is stored with its normal place, and shown so again.
    if (isFullScreen())
        showNormal();
    // The other windows close first, the last opened first, so that each
    // stores its own position before the record is written. A window that
    // stays open (its save question was cancelled) keeps the whole program
    // open: nothing is written and the database stays open under it. On a
    // signal the program ends whatever a window says.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it == this || !(*it)->isVisible())
            continue;
        if (!(*it)->close() && !Shell::endingOnSignal) {
            event->ignore();
            return;
        }
    }
    WritePrefs();
    // After the other windows, so that what the editor deleted on closing is
    // compacted too.
    userDatabase.close();
    event->accept();
}

void mainWin::changeEvent(QEvent *event)
{
    // Read from the window's state, not toggled per event: events can come
    // twice or not at all on some desktops.
    if (event->type() == QEvent::WindowStateChange) {
        isMax = windowState().testFlag(Qt::WindowMaximized);
        keepNormalBounds();
    }
    QMainWindow::changeEvent(event);
}

void mainWin::moveEvent(QMoveEvent *event)
{
    keepNormalBounds();
    QMainWindow::moveEvent(event);
}

void mainWin::resizeEvent(QResizeEvent *event)
{
    keepNormalBounds();
    QMainWindow::resizeEvent(event);
}

void mainWin::keepNormalBounds()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QRect bounds = geometry();
    if (!m_normalBounds.empty() && m_normalBounds.back() == bounds)
        return;
    m_normalBounds.push_back(bounds);
    constexpr size_t kept = 8;
    if (m_normalBounds.size() > kept)
        m_normalBounds.erase(m_normalBounds.begin());
}

QRect mainWin::normalBounds() const
{
    const Qt::WindowStates state = windowState();
    if (!(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) || m_normalBounds.empty())
        return geometry();
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return m_normalBounds.back();
    // The window can be resized and moved onto the screen's area a moment
    // before it says that it is maximised: bounds that share the maximised
    // size or place are those steps, not the user's.
    const QRect maximised = geometry();
    for (auto it = m_normalBounds.crbegin(); it != m_normalBounds.crend(); ++it) {
        if (it->size() != maximised.size() && it->topLeft() != maximised.topLeft())
            return *it;
    }
    return m_normalBounds.front();
}

// ---------------------------------------------------------------------------
// The user database and its exchange files

namespace {

QString fileTypeName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Intros: return QStringLiteral("biblIntr");
    case EntryKind::Notes: return QStringLiteral("biblNote");
    case EntryKind::Theo: break;
    }
    return QStringLiteral("biblTheo");
}

} // namespace

void mainWin::openUserDatabase()
{
    // What goes wrong while opening is shown once, with what it means for the run.
    QStringList reports;
    userDatabase.reportError = [&reports](const QString &report) { reports << report; };
    const bool opened = userDatabase.open(QDir(Folders::dataFolder()).filePath(QStringLiteral("LB database")));
    userDatabase.reportError = [this](const QString &report) { displayDBerror(report); };
    // An opened file reports only when it is read-only: then its entries show
    // but nothing can be saved, which the user must know before editing.
    if (reports.isEmpty())
        return;
    BoxLists::Box box(opened ? QMessageBox::Warning : QMessageBox::Critical, reports.join(QStringLiteral("\n\n")),
                      QMessageBox::Ok, isVisible() ? this : nullptr);
    if (!opened)
        box.setInformativeText(txt::mainWin::kNoDatabase(Titbits::interfaceLanguage()));
    // A line for each bad cell, up to a hundred: behind the details, where
    // the list scrolls, the box stays within its screen.
    box.setDetailedText(userDatabase.damageFound());
    box.exec();
}

void mainWin::displayDBerror(const QString &report)
{
    // The box belongs to the window whose write failed (the editor that
    // saved, the import window), so that after OK the user is back in it
    // with what they wrote, and this window is not raised over it.
    QWidget *owner = QApplication::activeWindow();
    if (!owner || !owner->isVisible() || qobject_cast<QMessageBox *>(owner))
        owner = EntryEditorWindow::lastOpen();
    if (!owner && isVisible())
        owner = this;
    BoxLists::Box box(QMessageBox::Critical, report, QMessageBox::Ok, owner);
    box.exec();
}

void mainWin::showMessage(const QString &message, const QString &explanation)
{
    BoxLists::Box box(QMessageBox::Information, message, QMessageBox::Ok, this);
    BoxLists::setExplanation(box, explanation);
    box.exec();
}

void mainWin::importIntros(const QString &path)
{
    importEntries(EntryKind::Intros, path);
}

void mainWin::importNotes(const QString &path)
{
    importEntries(EntryKind::Notes, path);
}

void mainWin::importTheo(const QString &path)
{
    importEntries(EntryKind::Theo, path);
}

void mainWin::importEntries(EntryKind kind, const QString &path)
{
    const QString lang = Titbits::interfaceLanguage();
    if (!userDatabase.isOpen()) {
        showMessage(txt::mainWin::kNoDatabase(lang), QString());
        return;
    }
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, kind, [](const QString &key) {
        return ScriptureStore::instance().findKey(key) >= 0;
    });
    if (!read.ok()) {
        showMessage(txt::mainWin::kImportFailed(lang),
                    QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + read.error);
        return;
    }
    const QList<ListedEntry> rows = ExchangeListing::forImport(kind, read.records, userDatabase, lang);
    if (rows.isEmpty()) {
        showMessage(txt::mainWin::kNoImport(lang), QString());
        return;
    }
    showExchangeList(kind, false, rows);
}

void mainWin::importCommand(EntryKind kind)
{
    Titbits::CloseTheWindows();
    closeEditorWindow();
    // The prompt keeps the system's language, whatever the interface shows.
    QFileDialog dialog(this, txt::mainWin::kSelImp(), FileIO::dialogFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileTypes::nameFilters(fileTypeName(kind)));
    const QString path = FileDialogList::chosenFile(dialog);
    if (!path.isEmpty())
        importEntries(kind, path);
}

void mainWin::exportCommand(EntryKind kind)
{
    Titbits::CloseTheWindows();
    closeEditorWindow();
    const QString lang = Titbits::interfaceLanguage();
    if (!userDatabase.isOpen() || ExchangeListing::nothingToExport(kind, userDatabase)) {
        switch (kind) {
        case EntryKind::Intros: showMessage(txt::mainWin::kNoIntros(lang), txt::mainWin::kNoIntrosExpl(lang)); break;
        case EntryKind::Notes: showMessage(txt::mainWin::kNoNotes(lang), txt::mainWin::kNoNoteExpl(lang)); break;
        case EntryKind::Theo: showMessage(txt::mainWin::kNoTheo(lang), txt::mainWin::kNoMsgExpl(lang)); break;
        }
        return;
    }
    QStringList leftOut;
    const QList<ListedEntry> rows = ExchangeListing::forExport(kind, userDatabase, lang, &leftOut);
    if (!leftOut.isEmpty()) {
        showMessage(txt::mainWin::kExportLeftOut(lang), leftOut.join(QLatin1Char('\n')));
        if (rows.isEmpty())
            return;
    }
    showExchangeList(kind, true, rows);
}

void mainWin::showExchangeList(EntryKind kind, bool isExport, const QList<ListedEntry> &rows)
{
    if (!WindowRequests::ask<WindowRequest::ExportImport>(ExchangeRows{kind, isExport, rows}))
        qWarning("%lld %s rows of kind %d are ready, but no export and import window is there to take them.",
                 qlonglong(rows.size()), isExport ? "export" : "import", int(kind));
}

bool mainWin::_subImportIntro_Action()
{
    importCommand(EntryKind::Intros);
    return true;
}

bool mainWin::_subImportNotes_Action()
{
    importCommand(EntryKind::Notes);
    return true;
}

bool mainWin::_subImportTheo_Action()
{
    importCommand(EntryKind::Theo);
    return true;
}

bool mainWin::_subExpIntro_Action()
{
    exportCommand(EntryKind::Intros);
    return true;
}

bool mainWin::_subExpNotes_Action()
{
    exportCommand(EntryKind::Notes);
    return true;
}

bool mainWin::_subExpTheo_Action()
{
    exportCommand(EntryKind::Theo);
    return true;
}
