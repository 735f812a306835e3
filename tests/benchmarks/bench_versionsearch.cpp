// Times the search of the versions window's Search page over the version
// files the build wrote: one Hebrew word over the whole unpointed Old
// Testament and one Greek word over the New Testament, the engine alone
// (corpus read beforehand, as the window keeps it between searches), beside
// grep -c over one file of the same corpus in the same run. Not a test: it
// reports the times and asserts nothing about them.
// Run bin/bench_versionsearch [runs] by hand.

#include "benchstats.h"
#include "scripture/store/digits.h"
#include "versions/versionbooks.h"
#include "versions/versionsearch.h"
#include "versions/versiontexts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using BenchStats::median;

void report(const char *what, const std::vector<double> &times)
{
    std::printf("  %-52s median %8.2f ms  (min %.2f, max %.2f, %zu runs)\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                times.size());
}

void bench(const char *label, int textId, bool unpointed, const QString &query, const QString &grepFile, int runs)
{
    QElapsedTimer timer;
    timer.start();
    const VersionSearch::Corpus corpus =
        VersionSearch::corpusOf(textId, VersionSearch::booksOf(textId), VersionTexts::instance(), unpointed);
    const double build = double(timer.nsecsElapsed()) / 1e6;
    const QStringList codes = QString::fromLatin1(Titbits::versionBookCodesList).remove('/').split('*');
    std::vector<double> engine, grep;
    qsizetype hits = 0;
    for (int r = 0; r < runs; ++r) {
        timer.restart();
        hits = VersionSearch::search(corpus, query, codes, codes, false).size();
        engine.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        QProcess grepProcess;
        grepProcess.setStandardOutputFile(QProcess::nullDevice());
        grepProcess.start(QStringLiteral("grep"), {QStringLiteral("-c"), query, grepFile});
        grepProcess.waitForFinished();
        grep.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%s: %zu verses, %lld found; corpus read and prepared once in %.1f ms\n", label,
                corpus.verses.size(), qlonglong(hits), build);
    report("engine: search, result lines and coloured runs", engine);
    report(qPrintable(QStringLiteral("grep -c over %1 (process included)").arg(grepFile.section('/', -1))), grep);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Titbits::fillDigitTable();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/");
    bench("Hebrew, whole Old Testament unpointed", 0, true, QStringLiteral("אלהים"), resources + "Genesis", runs);
    bench("Greek, New Testament", 1, false, QStringLiteral("θεοῦ"), resources + "John", runs);
    return 0;
}
