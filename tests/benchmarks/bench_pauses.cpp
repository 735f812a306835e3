// The pauses a user could feel: for each action, the longest turn of the event
// loop from the action until the loop has been quiet for a while (a precise
// 1 ms timer ticks throughout; the gap between two ticks is how long a key
// press would have waited), the most CPU time the main thread spent in one
// such gap (the longest turn as an idle machine would see it) and the main
// thread's CPU time over it all; for the start of the program itself, the
// time from the launch to the splash and to the main window ready, and the
// main thread's CPU time until then.
//
// Each run of a case is a fresh process, so that every action is timed the
// first time it is made in a run of the program, as a user first meets it.
// Not a test: it prints the figures, median, best and worst of BENCH_RUNS runs
// (5 unless set), with the machine's load beside them. Run bin/bench_pauses by
// hand, or bin/bench_pauses CASE for one case (zoom, zoombook, voices,
// firstreading, readingready, psalms,
// language, memory, startup, wholerun, vsearchhebrew, vsearchgreek,
// backtoreading, wordhits, maps, inserter, editorlines, editorparagraph,
// greekkeys, hebrewkeys, greekmenu, psalmsmenu, menus). Each start of reading
// also gives the time from the choice to the first text handed to the engine
// and that text's length.
//
// The windows show offscreen unless DISPLAY names a display.
//
// The wall-clock figures hold whatever time the process waited for a busy
// machine; the CPU figures do not.

#include "benchstats.h"
#include "fakespeechengine.h"
#include "silentdaemon.h"

#include "mainwindowfixture.h"

#include "controls/toolbars.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "pagekit/textareas.h"
#include "shell/menubar.h"
#include "speech/speaker.h"
#include "speech/speechengine.h"
#include "speech/voices.h"
#include "settings/settings.h"
#include "userdata/userdatabase.h"
#include "windowkit/windowrequests.h"
#include "windows/about/aboutdialog.h"
#include "windows/books/abbrevwin.h"
#include "windows/editor/editorwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/keywords/hebrewwin.h"
#include "windows/maps/pctwin.h"
#include "windows/months/monthswin.h"
#include "windows/preferences/prefswin.h"
#include "windows/statistics/statisticwin.h"
#include "windows/versions/versionswin.h"
#include "windows/zoom/zoomerwin.h"

#include <QPlainTextEdit>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QFile>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace {

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One run's figures, by name, as the child prints them on one line:
// "figure name=value name=value ...".
using Figures = std::map<QString, double>;

void printFigures(const Figures &figures)
{
    QString line = QStringLiteral("figure");
    for (const auto &[name, value] : figures)
        line += QStringLiteral(" %1=%2").arg(name).arg(value, 0, 'f', 2);
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

Figures parseFigures(const QString &output)
{
    Figures figures;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("figure ")))
            continue;
        for (const QString &pair : line.mid(7).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            figures[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1).toDouble();
    }
    return figures;
}

// The turns of the event loop from an action until done() holds and the loop
// has had no busy turn for quietFor milliseconds since.
struct Turns
{
    double longest = 0;   // the longest gap between two ticks, ms
    double busiest = 0;   // the most main-thread CPU in one gap, ms: the longest turn on an idle machine
    double mainCpu = 0;   // the main thread's CPU from the action to the last busy turn, the ticker's own taken off, ms
    double otherCpu = 0;  // the other threads' CPU over the same time, ms
    double complete = 0;  // wall time from the action to the last busy turn, ms
    double tickerCpu = 0; // the ticker's own CPU from the action until done() first held, ms
    bool finished = false;
};

// The main thread's CPU time that one tick of the ticker itself takes, from a
// few whiles of ticking with nothing else to do (the cheapest of them, should
// other work have come in one); taken off the action's CPU time.
double tickCost()
{
    double cheapest = 0;
    for (int round = 0; round < 3; ++round) {
        QEventLoop loop;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        int ticks = 0;
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&ticks] { ++ticks; });
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        const double before = clockMs(CLOCK_THREAD_CPUTIME_ID);
        ticker.start();
        loop.exec();
        const double cost = ticks ? (clockMs(CLOCK_THREAD_CPUTIME_ID) - before) / ticks : 0;
        cheapest = round == 0 ? cost : std::min(cheapest, cost);
    }
    return cheapest;
}

// One tick of the ticker: when it came, the gap since the one before and the
// main thread's CPU in that gap, ms.
struct Tick
{
    double at;
    double gap;
    double cpu;
};

Turns measureTurns(const std::function<void()> &action, const std::function<bool()> &done, int timeoutMs = 60000,
                   std::vector<Tick> *timeline = nullptr)
{
    // A turn is busy by the main thread's own time in it: on a loaded machine
    // the gaps between ticks grow while the thread waits for a core, and a
    // rule of wall time would never find the loop quiet.
    constexpr double busyCpu = 2.0;
    constexpr double quietFor = 300.0;
    const double perTick = tickCost();
    Turns turns;
    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    const double start = clockMs(CLOCK_MONOTONIC);
    const double mainAtStart = clockMs(CLOCK_THREAD_CPUTIME_ID);
    const double processAtStart = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    double lastTick = start;
    double lastTickCpu = mainAtStart;
    double lastBusy = start;
    double doneAt = -1;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        ++ticks;
        const double now = clockMs(CLOCK_MONOTONIC);
        const double gap = now - lastTick;
        const double cpuNow = clockMs(CLOCK_THREAD_CPUTIME_ID);
        turns.longest = std::max(turns.longest, gap);
        const double gapCpu = cpuNow - lastTickCpu;
        turns.busiest = std::max(turns.busiest, gapCpu);
        lastTickCpu = cpuNow;
        if (timeline)
            timeline->push_back({now, gap, gapCpu});
        if (gapCpu >= busyCpu) {
            lastBusy = now;
            const double mainCpu = clockMs(CLOCK_THREAD_CPUTIME_ID) - mainAtStart;
            turns.mainCpu = mainCpu - ticks * perTick;
            turns.otherCpu = clockMs(CLOCK_PROCESS_CPUTIME_ID) - processAtStart - mainCpu;
        }
        lastTick = now;
        // The quiet is counted from the moment the action is done at the
        // earliest: what it sets going then (a window's first layout) counts.
        if (doneAt < 0 && done()) {
            doneAt = now;
            turns.tickerCpu = ticks * perTick;
        }
        if (doneAt >= 0 && now - std::max(lastBusy, doneAt) > quietFor) {
            turns.finished = true;
            loop.quit();
        }
        if (now - start > timeoutMs)
            loop.quit();
    });
    ticker.start();
    // The action runs in a turn of its own, as a click's handler would.
    QTimer::singleShot(0, &loop, action);
    loop.exec();
    turns.complete = lastBusy - start;
    return turns;
}

Figures figuresOf(const Turns &turns)
{
    return {{QStringLiteral("longest"), turns.longest},
            {QStringLiteral("busiest-cpu"), turns.busiest},
            {QStringLiteral("cpu"), turns.mainCpu},
            {QStringLiteral("other-cpu"), turns.otherCpu},
            {QStringLiteral("complete"), turns.complete}};
}

// Prints the figures of an action's turns; fails when the action never
// finished.
int reported(const Turns &turns)
{
    if (!turns.finished)
        return 1;
    printFigures(figuresOf(turns));
    return 0;
}

// The reading page on Psalms, its chapters in the pop-ups.
bool onPsalms(ReadingPage &page)
{
    page.selectBook(22);
    return QTest::qWaitFor([&page] { return page.booksReady; }, 3000);
}

// The main window as the program leaves it after start-up: every caption and
// list in English, the reading page on its first book.
bool mainWindowUp()
{
    QString error;
    if (!MainWindowFixture::prepare({.privateFonts = true}, &error)
        || !MainWindowFixture::show({.windowSize = QSize(1100, 760), .page = 0, .startUpSteps = true}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

int zoomCase(bool wholeBook)
{
    if (!mainWindowUp())
        return 1;
    zoomerWin::serve();
    // A long chapter, Psalm 119, or the whole of Psalms.
    ReadingPage &page = mainWin::instance().reading();
    if (!onPsalms(page))
        return 1;
    if (wholeBook) {
        page.entireBtn->click();
    } else {
        page.selectChapterRow(0, 118);
        page.selectChapterRow(1, 118);
        page.selectVerseRow(1, page.versePop[1]->count() - 1);
        page.searchBtn->click();
    }
    if (!QTest::qWaitFor([&page] { return !page.bibleFld->document()->isEmpty() && page.passageLayout.isComplete(); },
                         10000))
        return 1;
    QTest::qWait(400);
    return reported(measureTurns([&page] { WindowRequests::ask<WindowRequest::Zoom>(page.bibleFld); },
                                 [] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); }));
}

int psalmsCase()
{
    if (!mainWindowUp())
        return 1;
    ReadingPage &page = mainWin::instance().reading();
    if (!onPsalms(page))
        return 1;
    QTest::qWait(400);
    return reported(measureTurns([&page] { page.entireBtn->click(); },
                                 [&page] { return page.passage.lines.size() > 2000; }));
}

int languageCase()
{
    if (!mainWindowUp())
        return 1;
    QTest::qWait(400);
    return reported(measureTurns([] { mainWin::instance()._subLang_Action(); },
                                 [] { return MainWindowFixture::settled() && Titbits::banglaInterface; }));
}

// The system's speech engine listing its voices, then the turn in which the
// program reads the list and checks the chosen voices.
// The CPU of every thread of the process (the speech thread's listing above
// all) is taken from the start of the engine to the end of the check, the
// ticker's own taken off; the daemon's own is not in it.
int voicesCase()
{
    bool checked = false;
    double processCpu = 0;
    const Turns turns = measureTurns(
        [&checked, &processCpu] {
            processCpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
            Speech::startEngine(qApp);
            Speech::loadAndCheckVoicesWhenListed();
            // Connected after the program's own handler, so it runs after it.
            QObject::connect(Speech::engine(), &SpeechEngine::voicesListed, [&checked, &processCpu] {
                checked = true;
                processCpu = clockMs(CLOCK_PROCESS_CPUTIME_ID) - processCpu;
            });
        },
        [&checked] { return checked; }, 60000);
    if (!turns.finished || !Speech::engine())
        return 1;
    Figures figures = figuresOf(turns);
    figures[QStringLiteral("voices")] = Speech::engine()->voices().size();
    figures[QStringLiteral("listed")] = Titbits::mVoices.size();
    figures[QStringLiteral("all-threads-cpu")] = processCpu - turns.tickerCpu;
    printFigures(figures);
    return 0;
}

// The first reading of a run, a Bangla verse: asked for as soon as the engine
// starts (atStart), or once it has listed its voices. The time from the
// request to the engine's report that it speaks, and the CPU of every thread
// from the start of the engine until then. The daemon speaks to libao's null
// device, so the case needs no sound card.
int firstReadingCase(bool atStart)
{
    QString error;
    if (!configureSilentDaemon(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double cpuAtStart = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    const double wallAtStart = clockMs(CLOCK_MONOTONIC);
    Speech::startEngine(qApp);
    SpeechEngine *engine = Speech::engine();
    if (!engine)
        return 1;
    double askedAt = 0;
    double startedAt = 0;
    double cpuAtSpeaking = 0;
    QObject::connect(engine, &SpeechEngine::speakingStarted, [&] {
        if (startedAt == 0) {
            startedAt = clockMs(CLOCK_MONOTONIC);
            cpuAtSpeaking = clockMs(CLOCK_PROCESS_CPUTIME_ID);
        }
    });
    const auto ask = [&askedAt] {
        askedAt = clockMs(CLOCK_MONOTONIC);
        Speaker::instance().start(QStringLiteral("Bengali - bn_BD"),
                                  QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
    };
    if (atStart)
        ask();
    else
        QObject::connect(engine, &SpeechEngine::voicesListed, ask);
    // Waited for in an event loop that sleeps: a polling wait would add its
    // own CPU to the figure.
    QEventLoop loop;
    QObject::connect(engine, &SpeechEngine::speakingStarted, &loop, &QEventLoop::quit);
    QTimer::singleShot(90000, &loop, &QEventLoop::quit);
    if (startedAt == 0)
        loop.exec();
    if (startedAt == 0)
        return 1;
    printFigures({{QStringLiteral("to-speaking"), startedAt - askedAt},
                  {QStringLiteral("engine-start-to-speaking"), startedAt - wallAtStart},
                  {QStringLiteral("all-threads-cpu"), cpuAtSpeaking - cpuAtStart}});
    Speaker::instance().stop();
    return 0;
}

// The process's peak resident memory so far, in megabytes.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : 0;
}

// The peak memory with the main window up, and once every window of the
// program has been opened beside it, one after the other, as a user looking
// round each of them would; with withSearches, a whole run: the versions
// window then searches Hebrew, then Greek, for a frequent word.
void searchVersionsAfterWindows(Figures &figures);

int memoryCase(bool withSearches = false)
{
    if (!mainWindowUp())
        return 1;
    // The program lists the voices at every start.
    Speech::startEngine(qApp);
    Speech::loadAndCheckVoicesWhenListed();
    ReadingPage &page = mainWin::instance().reading();
    page.searchBtn->click();
    if (!QTest::qWaitFor([&page] { return page.passageLayout.isComplete(); }, 10000)
        || !QTest::qWaitFor([] { return Speech::engine()->status() != SpeechEngine::Status::Starting; }, 60000))
        return 1;
    QTest::qWait(300);
    Figures figures{{QStringLiteral("main-window-mb"), peakMemoryMb()}};
    prefsWin::serve();
    statisticWin::serve();
    editorWin::serve([] { return &mainWin::instance().userDatabase; });
    const std::function<void()> openers[] = {
        [&page] { zoomerWin::showZoomer(page.bibleFld); },
        [] { WindowRequests::ask<WindowRequest::Preferences>(0); },
        [] { WindowRequests::ask<WindowRequest::Statistics>(); },
        [] { editorWin::open(EntryKind::Theo, QString()); },
        [] { versionsWin::open(); },
        [] { pctWin::open(QString()); },
        [] { hebrewWin::open(); },
        [] { monthsWin::open(); },
        [] { abbrevWin::toggle(); },
        [] { aboutDialog::open(); },
    };
    for (const auto &open : openers) {
        open();
        QTest::qWait(1500);
    }
    figures[QStringLiteral("every-window-mb")] = peakMemoryMb();
    if (withSearches)
        searchVersionsAfterWindows(figures);
    int shown = 0;
    for (const QWidget *window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->isWindow();
    figures[QStringLiteral("windows-shown")] = shown;
    printFigures(figures);
    return 0;
}

// The versions window's Search page on a whole testament, the hits coloured,
// and Return pressed in its query field on a word found in thousands of
// verses: the first search of the run, which reads the texts too.
struct VersionsQuery
{
    int textId;
    QString word;
};

const VersionsQuery hebrewQuery{0, QStringLiteral("\u05D9\u05D4\u05D5\u05D4")};            // the divine name
const VersionsQuery greekQuery{1, QStringLiteral("\u03BA\u03B1\u1F76")};                    // "and"

versionsWin &versionsSearchPage(int textId)
{
    Titbits::hebrewUnpointed = true;
    Titbits::versionsSelectAllBooks = true;
    Titbits::versionsHighlightHits = 0;
    versionsWin::open();
    versionsWin &win = versionsWin::instance();
    win.Toolbar31_Action(win.Toolbar31->ToolItem2);
    win.versionPop->setCurrentIndex(textId);
    return win;
}

// Types the word and presses Return; done once its verses are listed.
void searchVersions(versionsWin &win, const VersionsQuery &query)
{
    win.findField->setText(query.word);
    QTest::keyClick(win.findField, Qt::Key_Return);
}

int versionsSearchCase(const VersionsQuery &query)
{
    if (!mainWindowUp())
        return 1;
    versionsWin &win = versionsSearchPage(query.textId);
    if (!QTest::qWaitForWindowExposed(&win))
        return 1;
    QTest::qWait(400);
    const Turns turns = measureTurns([&] { searchVersions(win, query); },
                                     [&win] { return !win.searchHits().isEmpty(); });
    if (!turns.finished)
        return 1;
    Figures figures = figuresOf(turns);
    figures[QStringLiteral("verses")] = win.searchHits().size();
    figures[QStringLiteral("peak-mb")] = peakMemoryMb();
    printFigures(figures);
    return 0;
}

void searchVersionsAfterWindows(Figures &figures)
{
    for (const VersionsQuery &query : {hebrewQuery, greekQuery}) {
        versionsWin &win = versionsSearchPage(query.textId);
        searchVersions(win, query);
        QTest::qWait(1500);
        figures[QStringLiteral("verses-%1").arg(query.textId)] = win.searchHits().size();
    }
    figures[QStringLiteral("whole-run-mb")] = peakMemoryMb();
}

// Psalms shown whole on the reading page, the interface language switched
// while another page is in front, then the reading page brought back.
int backToReadingCase()
{
    if (!mainWindowUp())
        return 1;
    mainWin &window = mainWin::instance();
    ReadingPage &page = window.reading();
    if (!onPsalms(page))
        return 1;
    page.entireBtn->click();
    if (!QTest::qWaitFor([&page] { return page.passage.lines.size() > 2000 && page.passageLayout.isComplete(); },
                         10000))
        return 1;
    window.SetToolBar(1);
    QTest::qWait(400);
    // The switch itself is timed too, until the restore chain has shown the
    // passage again and the loop is quiet: whatever the switch leaves the
    // hidden page to do counts against it, not against the return.
    const Turns switched = measureTurns([&window] { window._subLang_Action(); },
                                        [&window, &page] {
                                            return MainWindowFixture::settled() && Titbits::banglaInterface
                                                && !window.TimerRestore.isActive() && !window.TimerSubRestore.isActive()
                                                && page.passage.lines.size() > 2000 && page.passageLayout.isComplete();
                                        });
    if (!switched.finished)
        return 1;
    QTest::qWait(400);
    const Turns back = measureTurns([&window] { window.SetToolBar(0); },
                                    [&window, &page] { return window.PagePanel1->currentWidget() == &page; });
    if (!back.finished)
        return 1;
    Figures figures = figuresOf(back);
    for (const auto &[name, value] : figuresOf(switched))
        figures[QStringLiteral("switch-") + name] = value;
    printFigures(figures);
    return 0;
}

// The program itself, launched as a user launches it, logging its start-up
// steps; the launch is the moment before it is started.
int startupCase(const QString &home)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("versilo.startup.debug=true"));
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("BENCH_RUNTIME"));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.setReadChannel(QProcess::StandardError);
    std::map<QString, std::pair<double, double>> steps;
    static const QRegularExpression step(QStringLiteral("([a-z][a-z ]*) at ([0-9.]+) ms, thread cpu ([0-9.]+) ms"));
    QString pending;
    const double launch = clockMs(CLOCK_MONOTONIC);
    // BENCH_PROGRAM names another build of the program, to time it beside this one.
    program.start(qEnvironmentVariable("BENCH_PROGRAM", QStringLiteral(VERSILO_PROGRAM)), {});
    if (!program.waitForStarted(10000))
        return 1;
    const QString ready = QStringLiteral("main window ready");
    while (!steps.count(ready) && program.state() == QProcess::Running) {
        program.waitForReadyRead(200);
        pending += QString::fromLocal8Bit(program.readAllStandardError());
        for (QRegularExpressionMatchIterator it = step.globalMatch(pending); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            steps[match.captured(1)] = {match.captured(2).toDouble() - launch, match.captured(3).toDouble()};
        }
        if (clockMs(CLOCK_MONOTONIC) - launch > 30000)
            break;
    }
    program.kill();
    program.waitForFinished(5000);
    if (!steps.count(ready))
        return 1;
    Figures figures;
    for (const auto &[name, at] : steps) {
        QString key = name;
        key.replace(QLatin1Char(' '), QLatin1Char('-'));
        figures[key] = at.first;
        figures[key + QStringLiteral("-cpu")] = at.second;
    }
    printFigures(figures);
    return 0;
}

// --- The word page's long hit list, the maps window, the Bangla word
// inserter and the editor showing an entry as long as an entry may be.

// The word page with a word of the sample text found in thousands of verses
// (পথ, part of a word): the click on the search button until the first hit is
// shown.
int wordHitsCase()
{
    QString error;
    if (!MainWindowFixture::prepare({.privateFonts = true}, &error)
        || !MainWindowFixture::show({.windowSize = QSize(1100, 760), .page = 1, .startUpSteps = true}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    WordPage &page = mainWin::instance().word();
    page.VerseFld->setText(QStringLiteral("পথ"));
    page.AddWords();
    page.filterWordMenu->setCurrentIndex(0);
    QTest::qWait(400);
    const Turns turns = measureTurns([&page] { page.searchWordBtn->click(); },
                                     [&page] { return !page.bibleOtherFld->document()->isEmpty(); });
    if (!turns.finished)
        return 1;
    Figures figures = figuresOf(turns);
    figures[QStringLiteral("hits")] = page.RefOtherList->model()->rowCount();
    printFigures(figures);
    return 0;
}

// The maps window opened from the menu, on its first map.
int mapsCase()
{
    if (!mainWindowUp())
        return 1;
    QTest::qWait(400);
    // Done once the map itself is in the window, wherever it was drawn.
    return reported(measureTurns([] { pctWin::open(QString()); }, [] {
        return pctWin::exists() && pctWin::instance().isVisible() && !pctWin::instance().Canvas1->pixmap().isNull();
    }));
}

// The Bangla word inserter opened from the word page, its lists made from the
// loaded Bible the first time.
int inserterCase()
{
    if (!mainWindowUp())
        return 1;
    InserterWin::serveRequests();
    QTest::qWait(400);
    QLineEdit *field = mainWin::instance().word().VerseFld;
    return reported(measureTurns([field] { WindowRequests::ask<WindowRequest::Inserter>(field); },
                                 [] { return InserterWin::exists() && InserterWin::instance().isVisible(); }));
}

// Prose of about bytes of UTF-8, in paragraphs of about 500 characters or in
// one: Latin letters, so that the bound of an entry holds the most characters.
QString longEntry(qint64 bytes, bool paragraphs)
{
    const QString sentence = QStringLiteral("In the beginning God created the heaven and the earth, and the earth was "
                                            "without form, and void; and darkness was upon the face of the deep. ");
    const qint64 sentenceBytes = sentence.toUtf8().size();
    QString text;
    qint64 size = 0;
    int inParagraph = 0;
    while (size + sentenceBytes + 1 <= bytes) {
        text += sentence;
        size += sentenceBytes;
        if (paragraphs && ++inParagraph == 3) {
            text += QLatin1Char('\n');
            ++size;
            inParagraph = 0;
        }
    }
    return text;
}

// The editor open on a short term, then the long one chosen in its list,
// until it is shown.
int editorCase(bool paragraphs)
{
    if (!mainWindowUp())
        return 1;
    UserDatabase &db = mainWin::instance().userDatabase;
    const QString text = longEntry(1024 * 1024, paragraphs);
    if (!db.writeDBtheo(QStringLiteral("অল্প"), QStringLiteral("ছোট")) || !db.writeDBtheo(QStringLiteral("দীর্ঘ"), text))
        return 1;
    editorWin::serve([] { return &mainWin::instance().userDatabase; });
    editorWin::open(EntryKind::Theo, QString());
    editorWin &editor = editorWin::instance();
    const QList<QTreeWidgetItem *> shortRows = editor.Listbox1->findItems(QStringLiteral("অল্প"), Qt::MatchExactly);
    const QList<QTreeWidgetItem *> longRows = editor.Listbox1->findItems(QStringLiteral("দীর্ঘ"), Qt::MatchExactly);
    if (shortRows.isEmpty() || longRows.isEmpty())
        return 1;
    editor.Listbox1->setCurrentItem(shortRows.first());
    QTest::qWait(600);
    QTreeWidgetItem *row = longRows.first();
    const Turns turns = measureTurns([&editor, row] { editor.Listbox1->setCurrentItem(row); },
                                     [&editor, &text] { return editor.TextArea1->document()->characterCount() > text.size(); },
                                     60000);
    if (!turns.finished || editor.TextArea1->toPlainText() != text)
        return 1;
    Figures figures = figuresOf(turns);
    figures[QStringLiteral("characters")] = text.size();
    printFigures(figures);
    return 0;
}

// --- What a key costs once the results are long and the menus are prepared
// after it.

// The stand-in engine, noting when it is first handed a text.
class TimedEngine : public FakeSpeechEngine
{
public:
    double firstSaidAt = 0; // CLOCK_MONOTONIC, ms

    void say(const QString &voiceDescription, const QString &text) override
    {
        if (said.isEmpty())
            firstSaidAt = clockMs(CLOCK_MONOTONIC);
        FakeSpeechEngine::say(voiceDescription, text);
    }
};

// A stand-in for the system's speech engine with a voice for each of the five
// scripts, so that every speech item is live: what is timed is the program's
// own work, not an engine's.
TimedEngine &offerEveryVoice()
{
    // Owned by the application, as the program's own engine is, so that it
    // goes with it and not among the statics after it.
    auto *stand = new TimedEngine;
    stand->setParent(qApp);
    TimedEngine &engine = *stand;
    engine.installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")},
                        {QStringLiteral("Greek"), QStringLiteral("el_GR")},
                        {QStringLiteral("Hebrew"), QStringLiteral("he_IL")},
                        {QStringLiteral("Latin"), QStringLiteral("la_VA")},
                        {QStringLiteral("Syriac"), QStringLiteral("syr")}};
    Speech::setEngine(stand);
    Titbits::voiceBangla = QStringLiteral("Bengali - bn_BD");
    Titbits::voiceGreek = QStringLiteral("Greek - el_GR");
    Titbits::voiceHebrew = QStringLiteral("Hebrew - he_IL");
    Titbits::voiceLatin = QStringLiteral("Latin - la_VA");
    Titbits::voiceSyriac = QStringLiteral("Syriac - syr");
    Titbits::loadVoices();
    return engine;
}

// A key pressed and let go in a widget, as the display delivers it; the
// figures of the turns it sets going, the menus prepared after it among them.
Figures keyFigures(QWidget *widget, Qt::Key key, const QString &prefix)
{
    const Turns turns = measureTurns([widget, key] { QTest::keyClick(widget, key); }, [] { return true; });
    Figures figures;
    if (!turns.finished)
        return figures;
    for (const auto &[name, value] : figuresOf(turns))
        figures[prefix + name] = value;
    return figures;
}

// What a start of reading handed the engine: the time from the choice to the
// first text and that text's length.
Figures readingFigures(const TimedEngine &engine, double choiceAt)
{
    if (engine.said.isEmpty())
        return {};
    return {{QStringLiteral("start-reading-to-engine"), engine.firstSaidAt - choiceAt},
            {QStringLiteral("start-reading-first-length"), double(engine.said.constFirst().text.size())}};
}

// The longest turn and the busiest one among the ticks after from, up to to.
Figures turnsBetween(const std::vector<Tick> &timeline, double from, double to, const QString &prefix)
{
    double longest = 0;
    double busiest = 0;
    for (const Tick &tick : timeline) {
        if (tick.at > from && tick.at <= to) {
            longest = std::max(longest, tick.gap);
            busiest = std::max(busiest, tick.cpu);
        }
    }
    return {{prefix + QStringLiteral("longest"), longest}, {prefix + QStringLiteral("busiest-cpu"), busiest}};
}

// A right click at a point of an area, then, once its context menu has shown
// for a while, its first item, Start Reading, chosen by keys: the turns of
// each, and what the engine was handed. Empty when it did not come about.
Figures contextMenuReading(QAbstractScrollArea *area, const QPoint &at, const TimedEngine &engine)
{
    double shownAt = 0;
    double choiceAt = 0;
    QTimer chooser;
    chooser.setInterval(10);
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        const double now = clockMs(CLOCK_MONOTONIC);
        if (shownAt == 0)
            shownAt = now;
        if (now - shownAt < 400)
            return;
        chooser.stop();
        choiceAt = now;
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) {
            QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            QCoreApplication::postEvent(menu, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        }
    });
    chooser.start();
    std::vector<Tick> timeline;
    // The menu's own loop runs inside the click's turn, the ticker in it.
    const Turns turns = measureTurns([area, at] { QTest::mouseClick(area->viewport(), Qt::RightButton, {}, at); },
                                     [&engine] { return !engine.said.isEmpty(); }, 60000, &timeline);
    if (!turns.finished || choiceAt == 0)
        return {};
    Figures figures = turnsBetween(timeline, 0, choiceAt, QStringLiteral("menu-"));
    figures.merge(turnsBetween(timeline, choiceAt, std::numeric_limits<double>::max(), QStringLiteral("start-reading-")));
    figures.merge(readingFigures(engine, choiceAt));
    return figures;
}

// The versions window's results of a search in thousands of verses, the
// loop quiet after it; null when the search did not come about.
versionsWin *resultsListed(const VersionsQuery &query)
{
    versionsWin &win = versionsSearchPage(query.textId);
    if (!QTest::qWaitForWindowExposed(&win))
        return nullptr;
    searchVersions(win, query);
    if (!QTest::qWaitFor([&win] { return !win.searchHits().isEmpty() && !win.searchRunning(); }, 60000))
        return nullptr;
    QTest::qWait(600);
    return &win;
}

// The search of the versions window in thousands of verses, then Down three
// times in its results, each key a case of its own turns.
int resultKeysCase(const VersionsQuery &query)
{
    if (!mainWindowUp())
        return 1;
    TimedEngine &engine = offerEveryVoice();
    versionsWin *listed = resultsListed(query);
    if (!listed)
        return 1;
    versionsWin &win = *listed;
    QWidget *results = win.TextArea1;
    results->setFocus();
    MenuBar1 *bar = MenuBar1::barOf(&win);
    if (!bar)
        return 1;
    bar->prepareMenus();
    // The speech item is live, as on a desktop with a voice for each script.
    Figures figures{{QStringLiteral("verses"), double(win.searchHits().size())},
                    {QStringLiteral("characters"), double(TextAreas::document(win.TextArea1)->characterCount())},
                    {QStringLiteral("start-reading-on"), double(bar->item(MenuItem::StartSpeechMenu)->isEnabled())}};
    for (int key = 1; key <= 3; ++key) {
        const Figures down = keyFigures(results, Qt::Key_Down, QStringLiteral("down%1-").arg(key));
        if (down.empty())
            return 1;
        figures.insert(down.begin(), down.end());
    }
    // Start Reading from the top: the whole list made into speech.
    QTest::keyClick(results, Qt::Key_Home, Qt::ControlModifier);
    double choiceAt = 0;
    const Turns reading = measureTurns(
        [&win, &choiceAt] {
            choiceAt = clockMs(CLOCK_MONOTONIC);
            MenuBar1::instance().route(MenuItem::StartSpeechMenu, &win);
        },
        [&engine] { return !engine.said.isEmpty(); });
    if (!reading.finished)
        return 1;
    for (const auto &[name, value] : figuresOf(reading))
        figures[QStringLiteral("start-reading-") + name] = value;
    figures.merge(readingFigures(engine, choiceAt));
    printFigures(figures);
    return 0;
}

// A right click at the top of the Greek results, then Start Reading chosen
// in its menu.
int greekMenuCase()
{
    if (!mainWindowUp())
        return 1;
    TimedEngine &engine = offerEveryVoice();
    versionsWin *win = resultsListed(greekQuery);
    if (!win)
        return 1;
    win->TextArea1->setFocus();
    QTest::keyClick(win->TextArea1, Qt::Key_Home, Qt::ControlModifier);
    QTest::qWait(400);
    Figures figures = contextMenuReading(win->TextArea1, QPoint(20, 10), engine);
    if (figures.empty())
        return 1;
    figures[QStringLiteral("characters")] = double(TextAreas::document(win->TextArea1)->characterCount());
    printFigures(figures);
    return 0;
}

// The reading page on Psalms whole, all of it selected in the Bible text
// pane, then its context menu's Start Reading.
int psalmsMenuCase()
{
    if (!mainWindowUp())
        return 1;
    TimedEngine &engine = offerEveryVoice();
    ReadingPage &page = mainWin::instance().reading();
    if (!onPsalms(page))
        return 1;
    page.entireBtn->click();
    if (!QTest::qWaitFor([&page] { return page.passage.lines.size() > 2000 && page.passageLayout.isComplete(); },
                         20000))
        return 1;
    page.bibleFld->setFocus();
    page.bibleFld->selectAll();
    QTest::qWait(400);
    Figures figures = contextMenuReading(page.bibleFld, QPoint(40, 20), engine);
    if (figures.empty())
        return 1;
    figures[QStringLiteral("characters")] = double(page.bibleFld->textCursor().selectedText().size());
    printFigures(figures);
    return 0;
}

// Every bar prepared once, each timed on the main thread's clock, for the
// window in front: what one key release costs in menus.
void barFigures(const QString &prefix, Figures &figures)
{
    double all = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        MenuBar1 *bar = MenuBar1::barOf(window);
        if (!bar || !window->isVisible())
            continue;
        const double before = clockMs(CLOCK_THREAD_CPUTIME_ID);
        bar->prepareMenus();
        const double spent = clockMs(CLOCK_THREAD_CPUTIME_ID) - before;
        all += spent;
        figures[prefix + QStringLiteral("bar-") + QString::fromLatin1(window->metaObject()->className())] = spent;
    }
    figures[prefix + QStringLiteral("bars")] = all;
}

void selectAll(QTextEdit *area)
{
    QTextCursor cursor(area->document());
    cursor.select(QTextCursor::Document);
    area->setTextCursor(cursor);
}

// Each window in its largest state, every other one open beside it: the
// reading page on Psalms whole, the word page's longest hit list, the
// synopsis, a concordance of two frequent words, the editor on an entry of 1 MB,
// the statistics of all 73 books, the zoom window on Psalms whole and the
// versions window's Greek results. Then, with each in front, one key let go in
// it: the turn in which every bar is prepared after it, and each bar apart.
// Says which step of a case did not come about, for whoever runs it.
int failedAt(int step)
{
    std::fprintf(stderr, "step %d did not come about\n", step);
    return 1;
}

int menusCase()
{
    if (!mainWindowUp())
        return failedAt(1);
    offerEveryVoice();
    mainWin &main = mainWin::instance();
    Figures figures;

    // The editor, on its long entry.
    UserDatabase &db = main.userDatabase;
    const QString entry = longEntry(1024 * 1024, true);
    if (!db.writeDBtheo(QStringLiteral("দীর্ঘ"), entry))
        return failedAt(2);
    editorWin::serve([] { return &mainWin::instance().userDatabase; });
    editorWin::open(EntryKind::Theo, QString());
    editorWin &editor = editorWin::instance();
    const QList<QTreeWidgetItem *> longRows = editor.Listbox1->findItems(QStringLiteral("দীর্ঘ"), Qt::MatchExactly);
    if (longRows.isEmpty())
        return failedAt(3);
    editor.Listbox1->setCurrentItem(longRows.first());
    if (!QTest::qWaitFor([&] { return editor.TextArea1->document()->characterCount() > entry.size(); }, 60000))
        return failedAt(4);

    // The statistics of every book.
    statisticWin::serve();
    WindowRequests::ask<WindowRequest::Statistics>();
    statisticWin &statistics = *statisticWin::existing();
    statistics.statisticPanel[1]->click();
    statistics.PushButton1->click();
    if (!QTest::qWaitFor([&] { return statistics.Listbox1->topLevelItemCount() == 76; }, 60000))
        return failedAt(5);

    // The reading page on Psalms whole, and the zoom window on it.
    ReadingPage &reading = main.reading();
    main.SetToolBar(0);
    if (!onPsalms(reading))
        return failedAt(6);
    reading.entireBtn->click();
    if (!QTest::qWaitFor([&] { return reading.passage.lines.size() > 2000 && reading.passageLayout.isComplete(); }, 20000))
        return failedAt(7);
    zoomerWin::serve();
    WindowRequests::ask<WindowRequest::Zoom>(reading.bibleFld);
    if (!QTest::qWaitFor([] { return zoomerWin::exists() && zoomerWin::instance().isVisible(); }, 20000))
        return failedAt(8);

    // The Greek results of the versions window.
    versionsWin &versions = versionsSearchPage(greekQuery.textId);
    searchVersions(versions, greekQuery);
    if (!QTest::qWaitFor([&] { return !versions.searchHits().isEmpty() && !versions.searchRunning(); }, 60000))
        return failedAt(10);

    // The word page's longest list of hits.
    WordPage &word = main.word();
    main.SetToolBar(1);
    word.VerseFld->setText(QStringLiteral("পথ"));
    word.AddWords();
    word.filterWordMenu->setCurrentIndex(0);
    word.searchWordBtn->click();
    if (!QTest::qWaitFor([&] { return word.RefOtherList->model()->rowCount() > 10000; }, 60000))
        return failedAt(11);
    QTest::qWait(600);

    // A concordance of two frequent words over every book, made last: while
    // its output window is open the main window keeps its page.
    ConcordancePage &concordance = main.concordance();
    concWin *output = nullptr;
    const auto concordanceOutput = [&] {
        main.SetToolBar(5);
        concordance.BooksConcMenu->setCurrentItem(concordance.BooksConcMenu->topLevelItem(0), 0,
                                                  QItemSelectionModel::ClearAndSelect);
        concordance.concBox->clear();
        // Two words: one alone gives the page's own list of occurrences.
        concordance.concBox->AddRow(QStringLiteral("ঈশ্বর"));
        concordance.concBox->AddRow(QStringLiteral("প্রভু"));
        concordance.searchConcBtn->setEnabled(true);
        concordance.searchConcBtn->click();
        if (QTest::qWaitFor([&] { return !concordance.isRunning() && concWin::existing(); }, 60000))
            output = concWin::existing();
        return output;
    };

    struct Front
    {
        QString name;
        std::function<QWidget *()> window;
        std::function<QWidget *()> focus;
        std::function<bool()> prepare;
    };
    const QList<Front> fronts = {
        {QStringLiteral("reading"), [&] { return &main; }, [&] { return reading.bibleFld; }, [&] {
             main.SetToolBar(0);
             selectAll(reading.bibleFld);
             selectAll(reading.NotesFld);
             return true;
         }},
        {QStringLiteral("word"), [&] { return &main; }, [&] { return word.bibleOtherFld; }, [&] {
             main.SetToolBar(1);
             selectAll(word.bibleOtherFld);
             selectAll(word.notesOtherFld);
             return true;
         }},
        {QStringLiteral("synopsis"), [&] { return &main; }, [&] { return main.synopsis().synopsisFld[0]; }, [&] {
             main.SetToolBar(4);
             for (QTextEdit *column : main.synopsis().synopsisFld)
                 selectAll(column);
             return true;
         }},
        {QStringLiteral("concordance"), [&] { return output; }, [&] { return output->TextArea1; }, [&] {
             if (!concordanceOutput())
                 return false;
             selectAll(output->TextArea1);
             return true;
         }},
        {QStringLiteral("editor"), [&] { return &editor; }, [&] { return editor.TextArea1; }, [&] {
             editor.TextArea1->selectAll();
             return true;
         }},
        {QStringLiteral("statistics"), [&] { return &statistics; }, [&] { return statistics.Listbox1; },
         [] { return true; }},
        {QStringLiteral("zoom"), [] { return &zoomerWin::instance(); }, [] { return zoomerWin::instance().TextArea1; },
         [] {
             selectAll(zoomerWin::instance().TextArea1);
             return true;
         }},
        {QStringLiteral("versions"), [&] { return &versions; }, [&] { return versions.TextArea1; },
         [] { return true; }},
    };
    for (const Front &front : fronts) {
        if (!front.prepare())
            return failedAt(9);
        QWidget *window = front.window();
        window->raise();
        window->activateWindow();
        QTest::qWaitForWindowActive(window);
        front.focus()->setFocus();
        QTest::qWait(600);
        const Figures key = keyFigures(front.focus(), Qt::Key_Shift, front.name + QLatin1Char('-'));
        if (key.empty())
            return failedAt(12);
        figures.insert(key.begin(), key.end());
        barFigures(front.name + QLatin1Char('-'), figures);
    }
    figures[QStringLiteral("editor-characters")] = editor.TextArea1->document()->characterCount();
    figures[QStringLiteral("word-hits")] = word.RefOtherList->model()->rowCount();
    figures[QStringLiteral("concordance-characters")] = output->TextArea1->document()->characterCount();
    figures[QStringLiteral("versions-verses")] = versions.searchHits().size();
    printFigures(figures);
    return 0;
}

int runOnce(const QString &name, int argc, char **argv)
{
    if (name == QLatin1String("startup")) {
        // One home for every launch: the first one, not timed, leaves the
        // preferences a returning user has.
        QCoreApplication app(argc, argv);
        const QString home = qEnvironmentVariable("BENCH_HOME");
        return startupCase(home);
    }
    MainWindowFixture::RunFolders folders;
    if (!folders.prepareBenchmark())
        return 1;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (name == QLatin1String("zoom"))
        return zoomCase(false);
    if (name == QLatin1String("zoombook"))
        return zoomCase(true);
    if (name == QLatin1String("psalms"))
        return psalmsCase();
    if (name == QLatin1String("language"))
        return languageCase();
    if (name == QLatin1String("voices"))
        return voicesCase();
    if (name == QLatin1String("firstreading") || name == QLatin1String("readingready"))
        return firstReadingCase(name == QLatin1String("firstreading"));
    if (name == QLatin1String("memory"))
        return memoryCase();
    if (name == QLatin1String("wordhits"))
        return wordHitsCase();
    if (name == QLatin1String("maps"))
        return mapsCase();
    if (name == QLatin1String("inserter"))
        return inserterCase();
    if (name == QLatin1String("editorlines") || name == QLatin1String("editorparagraph"))
        return editorCase(name == QLatin1String("editorlines"));
    if (name == QLatin1String("wholerun"))
        return memoryCase(true);
    if (name == QLatin1String("vsearchhebrew"))
        return versionsSearchCase(hebrewQuery);
    if (name == QLatin1String("vsearchgreek"))
        return versionsSearchCase(greekQuery);
    if (name == QLatin1String("backtoreading"))
        return backToReadingCase();
    if (name == QLatin1String("greekkeys"))
        return resultKeysCase(greekQuery);
    if (name == QLatin1String("hebrewkeys"))
        return resultKeysCase(hebrewQuery);
    if (name == QLatin1String("greekmenu"))
        return greekMenuCase();
    if (name == QLatin1String("psalmsmenu"))
        return psalmsMenuCase();
    if (name == QLatin1String("menus"))
        return menusCase();
    std::fprintf(stderr, "no case %s\n", qPrintable(name));
    return 2;
}

struct Case
{
    const char *name;
    const char *title;
};

const Case cases[] = {
    {"zoom", "opening the zoom window on Psalm 119 of the reading page"},
    {"zoombook", "opening the zoom window on the whole of Psalms"},
    {"voices", "the installed voices listed and checked after start"},
    {"firstreading", "the first reading asked for as the speech engine starts, until it speaks"},
    {"readingready", "the first reading asked for once the voices are listed, until it speaks"},
    {"psalms", "Psalms shown whole, the first time"},
    {"language", "a switch of the interface language"},
    {"memory", "the peak memory, every window opened once"},
    {"wholerun", "the peak memory of a whole run: every window, then the versions searches"},
    {"vsearchhebrew", "the versions window's search of a frequent Hebrew word"},
    {"vsearchgreek", "the versions window's search of a frequent Greek word"},
    {"backtoreading", "back to the reading page on Psalms whole after a language switch"},
    {"startup", "the program's start, launch to main window ready"},
    {"wordhits", "the word page's search for a word of thousands of hits"},
    {"maps", "opening the maps window"},
    {"inserter", "opening the Bangla word inserter"},
    {"editorlines", "the editor showing a 1 MB entry of ordinary paragraphs"},
    {"editorparagraph", "the editor showing a 1 MB entry of one paragraph"},
    {"greekkeys", "Down three times in the versions window's Greek results"},
    {"hebrewkeys", "Down three times in the versions window's Hebrew results"},
    {"greekmenu", "a right click at the top of the versions window's Greek results, then its Start Reading"},
    {"psalmsmenu", "Psalms whole selected on the reading page, then its context menu's Start Reading"},
    {"menus", "one key let go with every window in its largest state: the bars prepared after it"},
};

int runCase(const Case &c, const QString &self, int runs)
{
    QTemporaryDir home;
    // A desktop session's runtime folder is in memory (logind mounts it so),
    // where the program's lock costs no wait on the disk; a memory folder
    // stands in for it where there is one.
    QTemporaryDir memoryRuntime(QStringLiteral("/dev/shm/bench-runtime-XXXXXX"));
    QString runtime = home.path() + QStringLiteral("/runtime");
    if (c.name == QLatin1String("startup")) {
        if (memoryRuntime.isValid())
            runtime = memoryRuntime.path();
        else
            QDir(home.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    std::map<QString, std::vector<double>> values;
    std::printf("%s (%s), load before %s\n", c.title, c.name, qPrintable(BenchStats::loadAverage()));
    for (int run = c.name == QLatin1String("startup") ? -1 : 0; run < runs; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BENCH_HOME"), home.path());
        environment.insert(QStringLiteral("BENCH_RUNTIME"), runtime);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--once"), QString::fromLatin1(c.name)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            std::printf("  run %d failed (exit code %d)\n", run, child.exitCode());
            return 1;
        }
        if (run < 0)
            continue;
        for (const auto &[name, value] : parseFigures(QString::fromLocal8Bit(child.readAllStandardOutput())))
            values[name].push_back(value);
    }
    for (const auto &[name, list] : values) {
        std::vector<double> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::printf("  %-28s median %9.2f   (best %.2f, worst %.2f)\n", qPrintable(name), BenchStats::median(list),
                    sorted.front(), sorted.back());
    }
    std::printf("  %d runs; load after %s\n", runs, qPrintable(BenchStats::loadAverage()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 2 && QByteArray(argv[1]) == "--once")
        return runOnce(QString::fromLocal8Bit(argv[2]), argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS") : 5;
    const QString self = QString::fromLocal8Bit(argv[0]);
    int failed = 0;
    for (const Case &c : cases) {
        if (only.isEmpty() || only == QLatin1String(c.name))
            failed += runCase(c, self, runs);
    }
    return failed ? 1 : 0;
}
