#include "app.h"

#include "documentqueue.h"
#include "endsignals.h"
#include "menubar.h"
#include "settings/settings.h"
#include "singleinstance.h"
#include "startupreport.h"
#include "splashwindow.h"
#include "settings/folders.h"
#include "windowhelpers.h"

#include "controls/boxlists.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/qttexts.h"
#include "speech/speaker.h"
#include "pagekit/speechmenus.h"
#include "windowkit/windowrequests.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QMetaMethod>

#include <future>
#include <system_error>

splashIniter::splashIniter(QObject *parent) : QTimer(parent)
{
    setInterval(100);
    setSingleShot(true);
    // A step of the start, which keeps its interval to the millisecond.
    setTimerType(Qt::PreciseTimer);
}

void splashIniter::arm(bool atStartUp)
{
    mainIniter = atStartUp;
    start();
}

namespace {

// The menu bar's own icons are the first pictures read without a named format,
// and such a read loads every image plugin installed to ask each of them:
// loaded meanwhile on a thread, they are found ready.
std::future<void> &imagePluginsAhead()
{
    static std::future<void> loading;
    return loading;
}

void loadImagePluginsAhead()
{
    std::future<void> &loading = imagePluginsAhead();
    if (loading.valid())
        return;
    try {
        loading = std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
    } catch (const std::system_error &) {
        // No thread to be had: the first such read loads them.
    }
}

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // Read meanwhile, while the start goes on up to the splash's first paint.
    refreshWin::readPictureAhead();
    loadImagePluginsAhead();
    setApplicationName(QStringLiteral("Versilo LB"));
    setApplicationVersion(QStringLiteral("1.2.5"));
    setQuitOnLastWindowClosed(false);
    // Before any box can come, the folder check's among them.
    BoxLists::fitEveryBox();
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_CancelClose);
    bindWindowItems();
    // A Start Reading that fails later, chosen in any window, says so there.
    SpeechMenus::showFailedStarts(this);
}

App::~App()
{
    // The readers started ahead need the application object: a run that ends
    // early, as a second program does, lets them finish first.
    waitForWorkAhead();
}

void App::waitForWorkAhead()
{
    if (imagePluginsAhead().valid())
        imagePluginsAhead().wait();
    refreshWin::waitForPictureAhead();
}

// A plain application object (a test's) is no App: callers get none.
App *App::instance()
{
    return qobject_cast<App *>(QCoreApplication::instance());
}

bool App::folderNameRefused(const QString &programFolder)
{
    return QFileInfo(programFolder).fileName().contains(QLatin1Char('1'));
}

bool App::Event_Open()
{
    // Caught from the first step, so that a signal at any moment of the
    // start, a box of it up included, ends the program as a signal does
    // later, not by the default road. Until an event loop turns it waits.
    connect(new EndSignals(this), &EndSignals::endRequested, this, &App::endOnSignal);
    Shell::markStartUp("application made");
    Titbits::prefsCaption = txt::Titbits::kPrefs();
    // The boxes that may come before the main window already show Qt's
    // buttons in the system's language.
    Localization::followInterfaceLanguage();
    if (folderNameRefused(applicationDirPath())) {
        BoxLists::warn(nullptr, txt::App::kInstallAgain());
        return false;
    }
    initerSplash = new splashIniter(this);
    connect(initerSplash, &QTimer::timeout, this, [this] { Q_EMIT restoreDue(initerSplash->mainIniter); });
    timerInit = new initTimer(this);
    timerInit->setReadyCheck(&App::documentsMayOpen);
    connect(timerInit, &initTimer::itemDue, this, &App::launchItem);

    ipcLock = new SingleInstanceChannel(QString(), this);
    if (!ipcLock->claim(Shell::documentPathFromArguments(arguments())))
        return false;
    connect(ipcLock, &SingleInstanceChannel::msgReceived, timerInit, &initTimer::queue);
    const QString ownDocument = Shell::documentPathFromArguments(arguments());
    if (!ownDocument.isEmpty())
        timerInit->queue(ownDocument);

    const QString lang = txt::Titbits::kLang();
    Titbits::systemIsItalian = lang.compare(QLatin1String("it"), Qt::CaseInsensitive) == 0;
    Titbits::systemIsBangla = lang.compare(QLatin1String("bn"), Qt::CaseInsensitive) == 0;

    refreshWin &splash = refreshWin::instance();
    splash.show();
    splash.repaint();
    Shell::markStartUp("splash shown");
    // The engine lists its voices in the background while start-up goes on;
    // started once the splash is up, its thread takes no time from it.
    Speech::startEngine(this);

    takeMenus();
    trimMenus();
    Q_EMIT privateFontsWanted(true);
    Shell::markStartUp("fonts added");

    // Without a main window the splash would stay up for good.
    if (!isSignalConnected(QMetaMethod::fromSignal(&App::mainWindowWanted)))
        qCritical("No main window is wired to the application; start-up cannot go on.");
    Q_EMIT mainWindowWanted();

    if (Titbits::systemIsBangla) {
        MenuBar1::instance().removeItem(MenuItem::subLang);
        MenuBar1::instance().removeItem(MenuItem::viewSeparator);
    }
    Titbits::mEvang = txt::Titbits::kEvangelists(QStringLiteral("bn")).split(QLatin1Char('*'));
    Titbits::LatinEvang = txt::Titbits::kEvangelists().split(QLatin1Char('*'));
    // The run ends with its last window, but only once the main window has
    // come: a box answered over the splash, or after another one, is the
    // last window shown then, and the start goes on all the same.
    connect(this, &QGuiApplication::lastWindowClosed, this, [this] {
        if (Titbits::appReady)
            postEvent(this, new QEvent(QEvent::Quit));
    });
    return true;
}

void App::endOnSignal()
{
    Shell::endingOnSignal = true;
    endNow();
    // A signal read by the loop of a box of the start, over the splash,
    // comes before the main loop has begun: ending every loop ends only the
    // box, and the start would go on. The end is made once more at the main
    // loop's first turn, when the window is whole and closes as on any other
    // signal; a main loop that has ended never makes it.
    QMetaObject::invokeMethod(this, &App::endNow, Qt::QueuedConnection);
}

void App::endNow()
{
    Q_EMIT endRequested();
    // Every event loop ends, those of open dialogs included.
    exit(0);
}

void App::trimMenus()
{
    MenuBar1 &bar = MenuBar1::instance();
    bar.removeItem(MenuItem::FileClose);
    bar.removeItem(MenuItem::UntitledSeparator11);
    bar.removeItem(MenuItem::createAudioMenu);
    bar.closeMenu(MenuItem::WindowMenu);
    bar.removeItem(MenuItem::appleSep);
}

namespace {

// An item that opens a window through the registry: bound while a window
// serves the request, so that it is shown disabled until one does. Most of
// them first close the reference pop-up and the word inserter.
template <WindowRequest R, typename... Args>
void bindRequest(MenuBindings &bindings, MenuItem item, bool closeOthers, Args... args)
{
    bindings.bind(
        item,
        [closeOthers, args...] {
            if (closeOthers)
                Titbits::CloseTheWindows();
            return WindowRequests::ask<R>(args...);
        },
        WindowRequests::availability(R));
}

} // namespace

void App::bindWindowItems()
{
    using enum MenuItem;
    using enum WindowRequest;
    // The books window closes itself when it is asked for while open.
    bindRequest<Books>(m_bindings, utilAbbrev, false);
    bindRequest<Editor>(m_bindings, utilIntro, true, EntryKind::Intros, QString());
    bindRequest<Editor>(m_bindings, utilNotes, true, EntryKind::Notes, QString());
    bindRequest<Editor>(m_bindings, utilEditor, true, EntryKind::Theo, QString());
    // No map named: the maps window opens as from its menu.
    bindRequest<Maps>(m_bindings, utilPict, true, QString());
    bindRequest<Versions>(m_bindings, utilVersion, true);
    bindRequest<Statistics>(m_bindings, utilStatistics, true);
    bindRequest<KeyWords>(m_bindings, utilHebrew, true);
    bindRequest<Months>(m_bindings, utilMonths, true);
    bindRequest<About>(m_bindings, appleAbout, false);
    bindRequest<CheckUpdates>(m_bindings, appleUpdate, false);
}

void App::takeMenus()
{
    MenuBar1::instance().setApplicationTarget(this);
    bindMenus();
}

void App::bindMenus()
{
    m_bindings.bind(MenuItem::FileClose, [this] { return _fileclose_Action(); });
    m_bindings.bind(MenuItem::StartSpeechMenu, [] {
        const MenuCommandTarget *front = MenuBar1::current().frontTarget();
        return SpeechMenus::_startSpeechMenu_Action(front ? front->speechArea() : nullptr,
                                                    QApplication::activeWindow());
    });
    m_bindings.bind(MenuItem::stopSpeechMenu, [] { return SpeechMenus::_stopSpeechMenu_Action(); });
}

void App::Event_EnableMenuItems()
{
    MenuBar1 &bar = MenuBar1::current();
    const MenuCommandTarget *front = bar.frontTarget();
    SpeechMenus::prepareEditMenu(bar.item(MenuItem::StartSpeechMenu), bar.item(MenuItem::stopSpeechMenu),
                                 front ? front->speechArea() : nullptr);
    QAction *subLang = bar.item(MenuItem::subLang);
    if (Titbits::banglaInUse()) {
        if (!Titbits::systemIsBangla)
            subLang->setText(txt::Titbits::kDefault(QStringLiteral("bn")));
        if (QAction *undo = bar.item(MenuItem::EditUndo)) {
            const QString caption = undo->text();
            if (caption.contains(QLatin1String("Undo"), Qt::CaseInsensitive)
                || caption.contains(QLatin1String("Annulla"), Qt::CaseInsensitive))
                undo->setText(QStringLiteral("পূর্বাবস্থায় ফেরানো"));
            else if (caption.contains(QLatin1String("Redo"), Qt::CaseInsensitive)
                     || caption.contains(QLatin1String("Ripristina"), Qt::CaseInsensitive))
                undo->setText(QStringLiteral("পুনরায় করা"));
        }
    } else {
        subLang->setText(txt::Titbits::kBanglaInterf());
    }
}

bool App::documentsMayOpen()
{
    return Titbits::appReady && !QApplication::activeModalWidget();
}

void App::launchItem(const QString &path)
{
    const ExchangeKind kind = Shell::exchangeKind(path);
    if (kind == ExchangeKind::None)
        return;
    Titbits::CloseTheWindows();
    Q_EMIT documentDue(kind, path);
}

bool App::event(QEvent *event)
{
    // Qt has no colour-scheme notice here: a new application palette is how a
    // switch of the appearance arrives.
    if (event->type() == QEvent::ApplicationPaletteChange)
        Event_AppearanceChanged();
    return QApplication::event(event);
}

void App::Event_AppearanceChanged()
{
    // The main window re-colours first; the preferences and versions windows
    // redraw their toolbars once they are part of the program.
    Q_EMIT appearanceChanged();
}

void App::Event_CancelClose()
{
    Q_EMIT privateFontsWanted(false);
    if (ipcLock)
        ipcLock->release();
    emptyHelpFolder();
}

void App::emptyHelpFolder()
{
    QDir help(QDir(Folders::dataFolder()).filePath(QStringLiteral("HelpContainerLB")));
    if (!help.exists())
        return;
    // Only what lies directly inside; a folder that is not empty stays, and
    // with it the help folder.
    for (const QFileInfo &entry : help.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir().rmdir(entry.filePath());
        else
            QFile::remove(entry.filePath());
    }
    QDir().rmdir(help.path());
}
