// Times the start-up build of the scripture store on the bundled sample data:
// the wall time, and the CPU time of the thread that asks for the build (the
// work it does not hand to others, which a busy machine inflates less).
// Not a test: it asserts nothing about the time, it reports it.

#include "scripture/store/scripturestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < runs; ++i) {
        ScriptureStore store;
        QString error;
        QElapsedTimer timer;
        const double cpuBefore = threadCpuMs();
        timer.start();
        if (!store.initWin(QStringLiteral(VERSILO_RESOURCES), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpuTimes.push_back(threadCpuMs() - cpuBefore);
    }
    // The first build also reads the compiled-in tables once for the run.
    const double first = times.front();
    const double firstCpu = cpuTimes.front();
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::sort(times.begin(), times.end());
    std::printf("store build: first %.1f ms; over %d runs min %.1f ms, median %.1f ms, max %.1f ms\n",
                first, runs, times.front(), times[times.size() / 2], times.back());
    std::printf("asking thread's CPU: first %.1f ms; over %d runs min %.1f ms, median %.1f ms, max %.1f ms\n",
                firstCpu, runs, cpuTimes.front(), cpuTimes[cpuTimes.size() / 2], cpuTimes.back());
    return 0;
}
