// Times the word page's search over the bundled sample Bible, from the search
// to the filled result list with its first hit shown, beside the core search
// alone for the same query: a rare word, a common word, three words that must
// all occur, a phrase, and a word with about 5,000 hits. Not a test: it
// asserts nothing about the times, it reports them.
// Run bin/bench_wordpage [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "scripture/store/scripturestore.h"
#include "search/wordsearch.h"
#include "localization/localizedtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using BenchStats::loadAverage;

using BenchStats::median;

// The whole word whose part-of-word search finds the number of verses nearest
// to target.
QString wordWithHits(const ScriptureStore &store, int target, const QList<WordSearch::VerseRange> &everything)
{
    std::map<QString, int> sampled;
    for (qsizetype v = 0; v < store.searchPair.size(); v += 10) {
        QStringList words = store.searchPair.at(v).Right.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        words.removeDuplicates();
        for (const QString &word : std::as_const(words))
            ++sampled[word];
    }
    std::vector<std::pair<int, QString>> candidates;
    for (const auto &[word, count] : sampled)
        candidates.emplace_back(std::abs(count * 10 - target), word);
    std::sort(candidates.begin(), candidates.end());
    QString best;
    qsizetype bestDistance = -1;
    for (std::size_t i = 0; i < std::min<std::size_t>(candidates.size(), 20); ++i) {
        const QString &word = candidates[i].second;
        const qsizetype hits = WordSearch::findVerses(store, {{word}, 0, false}, everything).size();
        if (bestDistance < 0 || std::abs(hits - target) < bestDistance) {
            best = word;
            bestDistance = std::abs(hits - target);
        }
    }
    return best;
}

struct Case
{
    const char *name;
    QStringList words;
    bool allWords;
};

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
    const ScriptureStore &store = ScriptureStore::instance();
    mainWin &win = mainWin::instance();
    win.TimerPrefs.stop();
    win.TimerTops.stop();
    win.initingStart = false;
    WordPage &page = win.word();
    page.SetLanguage();
    page.SetMenusLanguage(false);
    win.PagePanel1->setCurrentIndex(1);
    win.resize(1100, 700);
    win.show();
    QCoreApplication::processEvents();
    // The apparatus is another pane's work: leave it out of the list's time.
    for (QCheckBox *box : {page.extraLangWord, page.extraRefsWords, page.extraNotesWord, page.extraTheoWord})
        box->setChecked(false);

    std::printf("load average at start: %s\n", qPrintable(loadAverage()));
    const QList<WordSearch::VerseRange> everything{{0, int(store.arrayPair.size()) - 1}};
    const QList<Case> cases{
        {"rare word", {QStringLiteral("নমুনা")}, false},
        {"common word", {QStringLiteral("পথ")}, false},
        {"three words, all", {QStringLiteral("রাজ্য"), QStringLiteral("মন্দির"), QStringLiteral("আগুন")}, true},
        {"phrase", {QStringLiteral("তাই পিতা")}, false},
        {"about 5,000 hits", {wordWithHits(store, 5000, everything)}, false},
    };

    std::printf("\n%-18s %7s %14s %18s %20s\n", "query", "hits", "core ms", "list filled ms", "list painted ms");
    for (const Case &c : cases) {
        page.wordsBox->clear();
        for (const QString &word : c.words)
            page.wordsBox->AddRow(word);
        page.AndOrBox->setChecked(c.allWords);
        page.filterWordMenu->setCurrentIndex(WordSearch::PartOfWord);
        std::vector<double> core, filled, painted;
        qsizetype hits = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            hits = WordSearch::findVerses(store, {c.words, WordSearch::PartOfWord, c.allWords}, everything).size();
            core.push_back(timer.nsecsElapsed() / 1e6);

            timer.restart();
            page.DoSearchByWord();
            filled.push_back(timer.nsecsElapsed() / 1e6);
            page.RefOtherList->viewport()->repaint();
            painted.push_back(timer.nsecsElapsed() / 1e6);
            if (page.RefOtherList->model()->rowCount() != hits) {
                std::fprintf(stderr, "%s: the list holds %d rows, the core found %lld\n", c.name,
                             page.RefOtherList->model()->rowCount(), qlonglong(hits));
                return 1;
            }
        }
        std::printf("%-18s %7lld %14.3f %18.3f %20.3f\n", c.name, qlonglong(hits), median(core), median(filled),
                    median(painted));
    }
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
