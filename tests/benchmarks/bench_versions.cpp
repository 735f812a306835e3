// Times the versions window over the bundled data: opening it (made, its
// controls opened, its texts made ready, shown), and showing the Psalms in
// their four columns, the core's column texts apart from the widgets that show
// them. The core is timed with the version files read from disk (a first
// showing in the run) and from the files' cache (every later one). Not a test:
// it asserts nothing about the times, it reports them.
// Run bin/bench_versions [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "scripture/store/scripturestore.h"
#include "versions/versioncolumns.h"
#include "versions/versiontexts.h"
#include "windows/versions/versionswin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchStats::loadAverage;

using BenchStats::median;

constexpr int psalms = 22; // Bible-order index

void report(const char *what, int runs, const std::function<double()> &once)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(once());
    std::printf("%-44s median %8.2f ms   min %8.2f ms   max %8.2f ms\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void closeWindow()
{
    if (versionsWin *win = versionsWin::existing())
        win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    Localization::setSystemLanguage(QStringLiteral("en"));
    QString error;
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d runs, load average %s\n", runs, qPrintable(loadAverage()));

    VersionColumns::Options options;
    options.sampleMark = txt::AncientVersions::kSampleMark();
    report("core: Psalms' columns, files read", runs, [&] {
        VersionTexts texts{QStringLiteral(VERSILO_RESOURCES)};
        QElapsedTimer t;
        t.start();
        const auto book = VersionColumns::bookColumns(psalms, options, texts);
        Q_UNUSED(book);
        return ms(t);
    });
    VersionTexts cached{QStringLiteral(VERSILO_RESOURCES)};
    VersionColumns::bookColumns(psalms, options, cached);
    report("core: Psalms' columns, files cached", runs, [&] {
        QElapsedTimer t;
        t.start();
        const auto book = VersionColumns::bookColumns(psalms, options, cached);
        Q_UNUSED(book);
        return ms(t);
    });

    report("widgets: opening the window", runs, [] {
        QElapsedTimer t;
        t.start();
        versionsWin::open();
        QCoreApplication::processEvents();
        const double took = ms(t);
        closeWindow();
        return took;
    });
    // The program's own file cache is warm from here on, as on every showing
    // after the first in a run.
    report("widgets: Psalms shown in four columns", runs, [] {
        versionsWin::open();
        versionsWin &win = versionsWin::instance();
        QCoreApplication::processEvents();
        QTreeWidgetItem *row = win.Listbox1->findItems(QStringLiteral("Psalms"), Qt::MatchExactly).value(0);
        QElapsedTimer t;
        t.start();
        win.Listbox1->setCurrentItem(row);
        win.repaint();
        const double took = ms(t);
        closeWindow();
        return took;
    });
    return 0;
}
