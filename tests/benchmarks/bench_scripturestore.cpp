// Times the start-up build of the scripture store on the bundled sample data.
// Not a test: it asserts nothing about the time, it reports it.

#include "scripture/store/scripturestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        ScriptureStore store;
        QString error;
        QElapsedTimer timer;
        timer.start();
        if (!store.initWin(QStringLiteral(VERSILO_RESOURCES), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The first build also reads the compiled-in tables once for the run.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("store build: first %.1f ms; over %d runs min %.1f ms, median %.1f ms, max %.1f ms\n",
                first, runs, times.front(), times[times.size() / 2], times.back());
    return 0;
}
