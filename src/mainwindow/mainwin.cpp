#include "mainwin.h"

#include "fonts.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/documentqueue.h"
#include "shell/filetypes.h"
#include "shell/menubar.h"
#include "shell/placement.h"
#include "shell/settings.h"
#include "shell/splashwindow.h"
#include "shell/startupreport.h"
#include "shell/windowhelpers.h"
#include "speech/speaker.h"
#include "controls/speechcanvas.h"
#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "windowkit/windowroles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>

namespace {

// Message texts of the catalogue separate paragraphs with CR.
QString shownText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void mainWin::serve(App &app)
{
    connect(&app, &App::privateFontsWanted, &app, &Titbits::createWinFonts);
    connect(&app, &App::mainWindowWanted, &app, [] { instance().hide(); });
    connect(&app, &App::restoreDue, &app, [](bool atStartUp) {
        if (mainWin *window = existing())
            window->splashIniter_Action(atStartUp);
    });
    connect(&app, &App::documentDue, &app,
            [](ExchangeKind kind, const QString &path) { instance().importExchangeFile(kind, path); });
}

mainWin::mainWin()
{
    setObjectName(QStringLiteral("mainWin"));
    setMinimumSize(PrefsLimits::mainWinMinWidth, PrefsLimits::mainWinMinHeight);
    setWindowTitle(Titbits::returnWinSheetTitle());
    setMenuBar(&MenuBar1::instance());
    CreateControls();
    installLayoutHooks();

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

    Event_Open();
}

mainWin::~mainWin()
{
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
    QDir().mkpath(Shell::dataFolder());
    openUserDatabase();
    TimerTops.start();
    resetColors();
    TimerPrefs.start();
}

void mainWin::TimerPrefs_Action()
{
    ReadPrefs();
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
            qWarning("%s: %s", qPrintable(path), qPrintable(file.error));
        newUser = true;
        const QScreen *screen = Titbits::currentScreenIndex >= 0 && Titbits::currentScreenIndex < screens.size()
            ? screens.at(Titbits::currentScreenIndex)
            : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
        record = firstRunPrefs(available, highlight.rgb() & 0xFFFFFF);
    }
    applyPrefs(record);
    const MainWinState &state = mainWinState();
    setGeometry(state.mainWinLeft, state.mainWinTop, state.mainWinWidth, state.mainWinHeight);
    showSavedPage(state.tempPane);
    if (file.state != PrefsFileResult::Read)
        WritePrefs();
    Titbits::resetBounds(this);
    // The language rules of start-up (English forced, Bangla system) are applied
    // with the module settings.
    MenuBar1::instance().loadMenuNames(Titbits::prefsCaption);
    Speech::loadAndCheckVoicesWhenListed();
    if (App *app = App::instance(); app && app->initerSplash)
        app->initerSplash->arm(true);
}

bool mainWin::WritePrefs()
{
    // The window's own values are read from it now; the rest are in force.
    const QRect bounds = geometry();
    Settings::set<PrefsField::mainWinTop>(bounds.y());
    Settings::set<PrefsField::mainWinLeft>(bounds.x());
    Settings::set<PrefsField::mainWinWidth>(bounds.width());
    Settings::set<PrefsField::mainWinHeight>(bounds.height());
    // The page shown, once the seven pages are there; until then the saved one.
    if (PagePanel1->count() == 7)
        Settings::set<PrefsField::tempPane>(PagePanel1->currentIndex());
    QString error;
    if (writePrefsFile(prefsFilePath(), prefsInForce(), &error))
        return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(), txt::mainWin::kPrefsNotSaved(Titbits::interfaceLanguage()),
                    QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setInformativeText(error);
    box.exec();
    return false;
}

void mainWin::splashIniter_Action(bool atStartUp)
{
    // The restore after a switch of interface language comes with that switch.
    if (atStartUp)
        Timer1.start();
}

void mainWin::Timer1_Action()
{
    initWin();
}

void mainWin::initWin()
{
    initingStart = true;
    QString error;
    if (!ScriptureStore::buildInstance(Shell::resourceFolder(), &error)) {
        if (refreshWin::exists())
            refreshWin::instance().close();
        QMessageBox box(QMessageBox::Critical, windowTitle(), txt::mainWin::kLoadFailed(Titbits::interfaceLanguage()),
                        QMessageBox::Ok);
        box.setInformativeText(error);
        box.exec();
        QCoreApplication::exit(1);
        return;
    }
    qInfo("%s", qPrintable(Shell::loadSummary(ScriptureStore::instance())));
    // The interface language, the book lists and the start page come with the
    // pages; once the verse pop-ups exist, filling them starts the closing timer.
    TimerCloseRefr.start();
}

void mainWin::TimerCloseRefr_Action()
{
    if (refreshWin::exists()) {
        refreshWin::instance().close();
    }
    show();
    // Room above the window for the page toolbar, or for the menu bar alone.
    Titbits::keepOnScreenBelow(this, mainWinState().Toolbar11Visible ? 116 : 52);
    Titbits::AnimateWindowWFS(this, 120000, 0);
    performLast();
}

void mainWin::performLast()
{
    raise();
    activateWindow();
    if (newUser) {
        newUser = false;
        QMessageBox::information(this, windowTitle(), shownText(txt::mainWin::kWelcomeWin(Titbits::interfaceLanguage())));
    }
    Titbits::appReady = true;
    initingStart = false;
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
    MenuBar1 &bar = MenuBar1::instance();
    const QString lang = Titbits::interfaceLanguage();
    using enum MenuItem;
    bar.item(menuPreferences)->setEnabled(true);
    bar.item(viewToolbar)->setText(mainWinState().Toolbar11Visible ? txt::Titbits::kHideBar(lang) : txt::Titbits::kShowBar(lang));
    bar.item(fileSave)->setText(txt::Titbits::kSave(lang));
    bar.item(utilInserter)->setText(txt::Titbits::kInserter(lang));
    bar.item(FontsBold)->setChecked(Titbits::textBold);
    bar.item(editCreateNote)->setEnabled(false);
    // Without the user database there is nothing to import into, export or edit.
    if (!userDatabase.isOpen()) {
        for (MenuItem item : {subImportIntro, subImportNotes, subImportTheo, subExpIntro, subExpNotes, subExpTheo,
                              editCreateNote, utilIntro, utilNotes, utilEditor})
            bar.item(item)->setEnabled(false);
    }
    for (MenuItem item : {viewRef, viewWord, viewTopic, viewCompare, viewGospel, viewConc, viewOther})
        bar.item(item)->setChecked(false);
}

void mainWin::importExchangeFile(ExchangeKind kind, const QString &path)
{
    // A trace of every document that reaches the window, whatever comes of it.
    qInfo("exchange file handed over: %s", qPrintable(path));
    switch (kind) {
    case ExchangeKind::Intros: importIntros(path); break;
    case ExchangeKind::Notes: importNotes(path); break;
    case ExchangeKind::Theo: importTheo(path); break;
    case ExchangeKind::None: break;
    }
}

void mainWin::closeEvent(QCloseEvent *event)
{
    // The other windows close first, the last opened first, so that each
    // stores its own position before the record is written.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
    WritePrefs();
    // After the other windows, so that what the editor deleted on closing is
    // compacted too.
    userDatabase.close();
    event->accept();
}

// ---------------------------------------------------------------------------
// The user database and its exchange files

namespace {

// An open editor is asked to close first, so that a modified entry it holds
// can be saved into the dictionaries the command reads. False when the user
// cancelled the save question and the editor stays open.
bool closeEditorWindow()
{
    QWidget *editor = EntryEditorWindow::lastOpen();
    return !editor || editor->close();
}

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
    const bool opened = userDatabase.open(QDir(Shell::dataFolder()).filePath(QStringLiteral("LB database")));
    userDatabase.reportError = [this](const QString &report) { displayDBerror(report); };
    // An opened file reports only when it is read-only: then its entries show
    // but nothing can be saved, which the user must know before editing.
    if (reports.isEmpty())
        return;
    QMessageBox box(opened ? QMessageBox::Warning : QMessageBox::Critical, windowTitle(),
                    reports.join(QStringLiteral("\n\n")), QMessageBox::Ok, isVisible() ? this : nullptr);
    if (!opened)
        box.setInformativeText(txt::mainWin::kNoDatabase(Titbits::interfaceLanguage()));
    box.exec();
}

void mainWin::displayDBerror(const QString &report)
{
    QMessageBox box(QMessageBox::Critical, windowTitle(), report, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.exec();
}

void mainWin::showMessage(const QString &message, const QString &explanation)
{
    QMessageBox box(QMessageBox::Information, windowTitle(), message, QMessageBox::Ok, this);
    box.setInformativeText(explanation);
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
    if (!closeEditorWindow())
        return;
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
    if (!closeEditorWindow())
        return;
    // The prompt keeps the system's language, whatever the interface shows.
    QFileDialog dialog(this, txt::mainWin::kSelImp(),
                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileTypes::nameFilters(fileTypeName(kind)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    importEntries(kind, dialog.selectedFiles().constFirst());
}

void mainWin::exportCommand(EntryKind kind)
{
    Titbits::CloseTheWindows();
    if (!closeEditorWindow())
        return;
    const QString lang = Titbits::interfaceLanguage();
    if (!userDatabase.isOpen() || ExchangeListing::nothingToExport(kind, userDatabase)) {
        switch (kind) {
        case EntryKind::Intros: showMessage(txt::mainWin::kNoIntros(lang), txt::mainWin::kNoIntrosExpl(lang)); break;
        case EntryKind::Notes: showMessage(txt::mainWin::kNoNotes(lang), txt::mainWin::kNoNoteExpl(lang)); break;
        case EntryKind::Theo: showMessage(txt::mainWin::kNoTheo(lang), txt::mainWin::kNoMsgExpl(lang)); break;
        }
        return;
    }
    showExchangeList(kind, true, ExchangeListing::forExport(kind, userDatabase, lang));
}

void mainWin::showExchangeList(EntryKind kind, bool isExport, const QList<ListedEntry> &rows)
{
    // The rows go to the export and import window, which comes with its own
    // part of the program; until then they can only be noted.
    qWarning("%lld %s rows of kind %d are ready, but the export and import window is not part of this build.",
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
