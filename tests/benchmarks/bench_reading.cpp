// How long the reading page takes from choosing a chapter to the passage
// drawn, for a few chapters and for the whole of Psalms, on the sample store,
// and what the pane still does in the event loop afterwards; for the whole of
// Psalms also the longest turn of the event loop from the click until the pane
// is complete, the longest a key press or a scroll would wait.
// Not a test: it prints the figures. Run bin/bench_reading by hand, with a
// case's name ("Psalm 119", or "Psalms, turns" for the turns alone) to run
// that one alone; BENCH_RUNS sets the runs. The turns are wall-clock time:
// on a busy machine a turn may also hold time the process was not running.

#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "scripture/store/scripturestore.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS") : 7;

// From the chapter choice to the drawn pane: the range, the list, the
// passage and its first mark, then one paint of the pane.
double chapterToPassage(ReadingPage &page, int chapterRow, bool wholeBook)
{
    QElapsedTimer clock;
    clock.start();
    if (wholeBook) {
        page.entireBtn_Action();
        mainWin::instance().TimerSearchNormal.stop();
    } else {
        page.selectChapterRow(0, chapterRow);
        page.selectChapterRow(1, chapterRow);
        page.selectVerseRow(1, page.versePop[1]->count() - 1);
    }
    page.DoNormalSearch();
    page.bibleFld->viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
}

// What the pane leaves to the event loop once drawn: the layout of the verses
// out of sight, a piece per turn of the loop. Runs the loop until no turn has
// had work for a while; gives the work those turns did and the longest one,
// the pause a user would feel.
struct Background
{
    double work = 0;
    double longestTurn = 0;
};

Background backgroundLayout()
{
    constexpr double busyTurn = 1.0;
    constexpr double quietFor = 150.0;
    QElapsedTimer clock;
    clock.start();
    double lastBusy = 0;
    Background result;
    while (clock.nsecsElapsed() / 1e6 - lastBusy < quietFor) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double spent = turn.nsecsElapsed() / 1e6;
        if (spent >= busyTurn) {
            result.work += spent;
            lastBusy = clock.nsecsElapsed() / 1e6;
        }
        result.longestTurn = std::max(result.longestTurn, spent);
    }
    return result;
}

// The turns of the event loop from a click on "entire book" until the loop has
// been quiet for a while: a precise 1 ms timer ticks throughout, and the gap
// between two ticks is how long anything else had to wait. Gaps are counted
// apart before and after the first paint of the passage.
struct Turns
{
    double firstScreen = 0;  // from the click to the first paint of the passage
    double longestAfter = 0; // the longest gap that began after that paint
    double complete = 0;     // from the click to the last busy turn
};

class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *viewport, std::function<void()> painted)
        : m_painted(std::move(painted))
    {
        viewport->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

Turns wholeBookTurns(ReadingPage &page)
{
    constexpr double busyGap = 3.0;
    constexpr double quietFor = 300.0;
    QElapsedTimer clock;
    auto now = [&clock] { return clock.nsecsElapsed() / 1e6; };
    Turns turns;
    double firstPaint = -1;
    double lastTick = 0;
    double lastBusy = 0;
    QEventLoop loop;
    PaintWatch watch(page.bibleFld->viewport(), [&] {
        if (firstPaint < 0 && !page.bibleFld->document()->isEmpty())
            firstPaint = now();
    });
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double t = now();
        const double gap = t - lastTick;
        if (gap >= busyGap)
            lastBusy = t;
        if (firstPaint >= 0 && lastTick >= firstPaint)
            turns.longestAfter = std::max(turns.longestAfter, gap);
        lastTick = t;
        if (firstPaint >= 0 && t - lastBusy > quietFor)
            loop.quit();
    });
    clock.start();
    page.entireBtn->click();
    ticker.start();
    loop.exec();
    turns.firstScreen = firstPaint;
    turns.complete = lastBusy;
    return turns;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // The window opens the user's database; a private home keeps the real
    // one out of reach.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    Localization::setSystemLanguage(QStringLiteral("en"));
    QString error;
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    mainWin &win = mainWin::instance();
    win.TimerPrefs.stop();
    win.TimerTops.stop();
    win.resize(1000, 760);
    win.PagePanel1->setCurrentIndex(0);
    win.show();
    ReadingPage &page = win.reading();
    page.fillBooks();

    struct Case { const char *name; int book; int chapterRow; bool wholeBook; };
    const Case cases[] = {{"Genesis 1", 0, 0, false}, {"Psalm 23", 22, 22, false}, {"Psalm 119", 22, 118, false},
                          {"Psalms, whole book", 22, 0, true}};
    // A case's name as argument runs that case alone, as a profiler wants it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const Case &c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        page.selectBook(c.book);
        if (!QTest::qWaitFor([&page] { return page.booksReady; }, 2000)) {
            std::fprintf(stderr, "%s: the book's chapters never came\n", c.name);
            return 1;
        }
        QList<double> times;
        QList<double> later;
        QList<double> pauses;
        for (int i = 0; i < runs; ++i) {
            times.append(chapterToPassage(page, c.chapterRow, c.wholeBook));
            const Background rest = backgroundLayout();
            later.append(rest.work);
            pauses.append(rest.longestTurn);
        }
        std::printf("%-20s %6d verses  median %8.2f ms  (best %.2f, worst %.2f);"
                    "  then in the loop: %.2f ms of work, longest turn %.2f ms\n",
                    c.name, int(page.passage.lines.size()), median(times), *std::min_element(times.cbegin(), times.cend()),
                    *std::max_element(times.cbegin(), times.cend()), median(later), median(pauses));
    }
    if (!only.isEmpty() && only != QLatin1String("Psalms, turns"))
        return 0;
    // The whole of Psalms as a user asks for it: the click, the timer that
    // starts the search, the list, the passage and its layout.
    page.selectBook(22);
    if (!QTest::qWaitFor([&page] { return page.booksReady; }, 2000))
        return 1;
    QList<double> first;
    QList<double> longest;
    QList<double> complete;
    for (int i = 0; i < runs; ++i) {
        const Turns t = wholeBookTurns(page);
        first.append(t.firstScreen);
        longest.append(t.longestAfter);
        complete.append(t.complete);
    }
    auto spread = [](const char *what, const QList<double> &values) {
        std::printf("  %-34s median %8.2f ms  (best %.2f, worst %.2f)\n", what, median(values),
                    *std::min_element(values.cbegin(), values.cend()), *std::max_element(values.cbegin(), values.cend()));
    };
    std::printf("Psalms, turns: from a click on the whole book, %d runs\n", runs);
    spread("click to the first screen", first);
    spread("longest turn after the first screen", longest);
    spread("click to the last busy turn", complete);
    return 0;
}
