/*
 * Brings the main window to a known state for a test run, then steers it and polls it. RunFolders
 * has to come before the application object, because it works through environment variables that
 * Qt reads as it starts. After that prepare sets the language, builds the store and makes the
 * window, and show displays it; inInterface runs that pair once and later only switches language.
 * All of them work on what mainWin::instance() returns and on the Titbits globals, so a change
 * made by one test function is still there for the next.
 */
#include "mainwindowfixture.h"

#include "offscreenscreen.h"

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/fonts.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "scripture/store/scripturestore.h"
#include "settings/folders.h"
#include "typefaces/families.h"

#include <QTest>

#include <QDir>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>

namespace MainWindowFixture {

namespace {

// The result is false whatever happens, so a caller can store the reason and leave in one return
// statement; a null error just drops the text.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// What an earlier run left in the program's data folder: its record, its
// database. A test that found them would start from that run's choices.
QStringList leftOver()
{
    // Hidden and system entries count too, so a dot file alone is enough to refuse the run. A
    // folder that does not exist yet gives an empty list and passes.
    return QDir(Folders::dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

bool prepare(const Options &options, QString *error)
{
    Localization::setSystemLanguage(options.systemLanguage);
    Titbits::systemIsItalian = options.systemLanguage == QLatin1String("it");
    if (const QStringList found = leftOver(); !found.isEmpty())
        return fail(error, QStringLiteral("%1 holds files of an earlier run: %2")
                               .arg(Folders::dataFolder(), found.join(QStringLiteral(", "))));
    QString why;
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &why))
        return fail(error, why);
    // An empty Hebrew family name after loading is taken as the sign that the resources gave no
    // font.
    if (options.privateFonts) {
        Titbits::createWinFontsFrom(QStringLiteral(VERSILO_RESOURCES));
        if (Titbits::hebrewFontName.isEmpty())
            return fail(error, QStringLiteral("no Hebrew font among the resources"));
    }
    mainWin &win = mainWin::instance();
    win.TimerPrefs.stop();
    win.TimerTops.stop();
    // The values in force stand for the record the stopped timer would have
    // read, the page the tests choose for the one a start would show, and
    // the place they give the window for the one a start would place it at.
    win.prefsRead = true;
    win.startPageShown = true;
    win.windowPlaced = true;
    return true;
}

bool show(const Options &options, QString *error)
{
    mainWin &win = mainWin::instance();
    if (options.windowSize.isValid())
        win.resize(options.windowSize);
    if (options.startUpSteps) {
        // A page of -1 becomes 0 here, since SetToolBar is given a real page, while the branch
        // below leaves the stack alone for -1.
        win.SetLanguage();
        win.SetMenusLanguage(false);
        win.SetToolBar(std::max(options.page, 0));
    } else if (options.page >= 0) {
        win.PagePanel1->setCurrentIndex(options.page);
    }
    win.show();
    if (!QTest::qWaitForWindowExposed(&win))
        return fail(error, QStringLiteral("the main window did not show"));
    if (options.contentSize.isValid() && !setContentSize(options.contentSize))
        return fail(error, QStringLiteral("the content area did not take %1x%2")
                               .arg(options.contentSize.width())
                               .arg(options.contentSize.height()));
    if (options.startUpSteps && !QTest::qWaitFor([&win] { return win.reading().booksReady; }, 3000))
        return fail(error, QStringLiteral("the reading page's books were not ready"));
    return true;
}

mainWin &remade(QSize windowSize)
{
    // Unlike prepare, this leaves prefsRead, startPageShown and windowPlaced as they are, and
    // unlike show it returns without waiting for exposure.
    mainWin &win = mainWin::instance();
    win.TimerPrefs.stop();
    win.TimerTops.stop();
    win.resize(windowSize);
    win.show();
    return win;
}

bool closeOtherWindows()
{
    // Closing one window may close or delete others.
    QList<QPointer<QWidget>> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &mainWin::instance() && w->isVisible() && w->windowType() != Qt::Popup)
            open << w;
    }
    for (const QPointer<QWidget> &w : std::as_const(open)) {
        if (w)
            w->close();
    }
    // Windows that delete themselves on close do so through a deferred delete; delivering it here
    // turns their pointers null before the check. With nothing to close the list is empty and the
    // answer is true at once.
    return QTest::qWaitFor([&open] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return std::all_of(open.cbegin(), open.cend(), [](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
    });
}

bool settled()
{
    // A snapshot that runs no events itself, so callers poll it from a wait.
    mainWin &win = mainWin::instance();
    return !win.switchingLanguage && win.isVisible() && !win.TimerSyn.isActive() && !win.TimerSearchNormal.isActive()
        && !win.TimerLoad.isActive();
}

bool switchLanguage()
{
    mainWin::instance()._subLang_Action();
    // The second wait lets events run for 50 ms before it asks again, so a moment of calm before a
    // timer restarts does not pass for the end of the switch.
    return QTest::qWaitFor([] { return settled(); }, 10000) && QTest::qWaitFor([] {
        QTest::qWait(50);
        return settled();
    });
}

Made inInterface(const Options &options, bool bangla, QString *error)
{
    // Stays empty until prepare and show have both succeeded, so a failed call is tried again by
    // the next. Once set, only systemLanguage of later options is looked at: "en" first and "it"
    // later gives OnAnotherSystem.
    static QString madeOn;
    if (madeOn.isEmpty()) {
        Titbits::banglaInterface = false;
        if (!prepare(options, error) || !show(options, error))
            return Made::Failed;
        madeOn = options.systemLanguage;
    }
    if (madeOn != options.systemLanguage)
        return Made::OnAnotherSystem;
    // The switch takes no target language, hence the comparison first.
    if (Titbits::banglaInterface != bangla && !switchLanguage()) {
        fail(error, QStringLiteral("the interface language did not switch"));
        return Made::Failed;
    }
    return Made::Ready;
}

bool setContentSize(QSize size)
{
    mainWin &win = mainWin::instance();
    for (int attempt = 0; attempt < 3 && win.contentArea->size() != size; ++attempt) {
        // Adds what the window takes beyond its content. With a 1000x700 window, 1000x640 content
        // and 900x600 wanted, it resizes to 900x660. If the new width changes the height taken
        // above, the next attempt corrects it.
        win.resize(size + win.size() - win.contentArea->size());
        QCoreApplication::processEvents();
    }
    return win.contentArea->size() == size;
}

struct RunFolders::Folders {
    QTemporaryDir screen;
    // Null when the run already had a home.
    std::unique_ptr<QTemporaryDir> home;
};

RunFolders::RunFolders()
    : folders(std::make_unique<Folders>())
{
}

// Defined here, where Folders is complete, as unique_ptr needs to delete it.
RunFolders::~RunFolders() = default;

bool RunFolders::prepareBenchmark()
{
    if (!prepare(QSize()))
        return false;
    // A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

bool RunFolders::prepare(QSize screen)
{
    // ctest names the emptied home it made; a run started by hand makes its
    // own, so that it neither finds nor changes the user's files.
    if (qEnvironmentVariableIsEmpty("VERSILO_TEST_HOME")) {
        folders->home = std::make_unique<QTemporaryDir>();
        const QDir root(folders->home->path());
        for (const char *name : {"home", "config", "data", "cache", "state"}) {
            if (!root.mkdir(QLatin1String(name)))
                return false;
        }
        // Qt refuses a runtime folder that others can read.
        if (!root.mkdir(QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        const std::pair<const char *, const char *> variables[] = {
            {"HOME", "home"},          {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
            {"XDG_CACHE_HOME", "cache"}, {"XDG_STATE_HOME", "state"}, {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto &[variable, folder] : variables)
            qputenv(variable, root.filePath(QLatin1String(folder)).toLocal8Bit());
        // Marks the home as made, so a later prepare in this process keeps it.
        qputenv("VERSILO_TEST_HOME", root.path().toLocal8Bit());
    }
    return screen.isEmpty() || useOffscreenScreen(folders->screen, screen.width(), screen.height());
}

} // namespace MainWindowFixture
