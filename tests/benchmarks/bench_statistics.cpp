// Times the statistics window's counts over the bundled sample Bible: the
// chapters, verses and words of all 73 books under each word option, and one
// word over the whole Bible under each match mode. Not a test: it reports the
// times. Run bin/bench_statistics [runs] by hand.

#include "localization/localizedtext.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "statistics/bookcounts.h"
#include "statistics/wordcount.h"
#include "benchstats.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()> &work)
{
    return BenchStats::timeRuns(runs, work).median;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    Localization::setSystemLanguage(QStringLiteral("en"));
    ScriptureStore store;
    QString error;
    if (!store.initWin(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const WordSearch::BookSpans spans(int(store.arrayPair.size()));
    const WordSearch::VerseRange bible{0, int(store.searchPair.size()) - 1};
    for (int option = 0; option < 3; ++option) {
        qint64 words = 0;
        const double ms = medianMs(runs, [&] {
            QList<Statistics::BookFigures> books;
            for (int b = 0; b < Titbits::bookCount; ++b)
                books.append(Statistics::bookFigures(store, spans, b, Statistics::WordOption(option)));
            words = Statistics::totalsOf(books).all.words;
        });
        std::printf("73 books, word option %d: %.2f ms median of %d (%lld words)\n", option, ms, runs, words);
    }
    // The most frequent word of a few verses, so that the count finds many.
    QString common;
    qint64 most = -1;
    for (int v : {0, 1000, 20000, 30000}) {
        for (const QString &word : store.searchPair.at(v).Right.simplified().split(QLatin1Char(' '))) {
            const qint64 found = Statistics::countWord(store, bible, word, Statistics::MatchMode::WholeWord);
            if (found > most) {
                most = found;
                common = word;
            }
        }
    }
    for (int mode = 0; mode < 3; ++mode) {
        qint64 count = 0;
        const double ms = medianMs(runs, [&] {
            count = Statistics::countWord(store, bible, common, Statistics::MatchMode(mode));
        });
        std::printf("one word over the Bible, match mode %d: %.2f ms median of %d (%lld found)\n", mode, ms, runs, count);
    }
    return 0;
}
