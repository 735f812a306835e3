// Times the marking of long texts full of references: "(Gn 9" followed by
// thousands of ";9" (one reference list of as many parts, as a long imported
// note can hold) and the same with "; 9" (as many separate references).
// Not a test: it asserts nothing about the time, it reports it.

#include "scripture/references/references.h"
#include "scripture/store/scripturestore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString longText(int parts, const char *separator)
{
    QString text = QStringLiteral("(Gn 9");
    for (int i = 0; i < parts; ++i)
        text += QLatin1String(separator) + QLatin1Char('9');
    return text + QLatin1Char(')');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    QString error;
    ScriptureStore store;
    if (!store.initWin(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    struct Case
    {
        const char *name;
        QString text;
    };
    const Case cases[] = {
        {"16 KB, \";9\"", longText(8000, ";")},
        {"40 KB, \";9\"", longText(20000, ";")},
        {"24 KB, \"; 9\"", longText(8000, "; ")},
        {"60 KB, \"; 9\"", longText(20000, "; ")},
    };
    for (const Case &c : cases) {
        std::vector<double> times;
        qsizetype links = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            const References::Marking marking = References::markText(store, c.text);
            times.push_back(timer.nsecsElapsed() / 1e6);
            links = marking.links.size();
        }
        std::sort(times.begin(), times.end());
        std::printf("marking %-14s (%lld chars, %lld links): over %d runs min %.1f ms, median %.1f ms, max %.1f ms\n",
                    c.name, qlonglong(c.text.size()), qlonglong(links), runs, times.front(), times[times.size() / 2],
                    times.back());
    }
    return 0;
}
