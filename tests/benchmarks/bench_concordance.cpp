// Times the concordance over the bundled sample Bible: a common word over the
// whole Bible as grouped references, as excerpts and as whole verses, beside
// the word search's scan of the same word as a baseline; then the output
// window filled with each text and drawn, and the page's run of two words from
// the press of Start to the shown window. Not a test: it asserts nothing about
// the times, it reports them.
// Run bin/bench_concordance [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "concordance/concordancerun.h"
#include "concordance/concordancesearch.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "scripture/store/scripturestore.h"
#include "search/wordsearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchStats::loadAverage;

using BenchStats::Timing;
using BenchStats::timeRuns;

void closeOutput()
{
    if (concWin *output = concWin::existing()) {
        output->askSave = [](QWidget *) { return int(QMessageBox::No); };
        output->close();
        QCoreApplication::processEvents();
    }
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
    const ScriptureStore &store = ScriptureStore::instance();
    mainWin &win = mainWin::instance();
    win.TimerPrefs.stop();
    win.TimerTops.stop();
    win.initingStart = false;
    ConcordancePage &page = win.concordance();
    page.SetLanguage();
    page.SetMenusLanguage(false);
    win.PagePanel1->setCurrentIndex(5);
    win.resize(1100, 700);
    win.show();
    QCoreApplication::processEvents();

    std::printf("load average at start: %s; %d runs each, median and fastest\n", qPrintable(loadAverage()), runs);
    const QString word = QStringLiteral("ঈশ্বর");
    const QList<WordSearch::VerseRange> everything{{0, int(store.arrayPair.size()) - 1}};
    const WordSearch::BookSpans spans(int(store.arrayPair.size()));
    const qsizetype hits = Concordance::findOccurrences(store, Concordance::prepareWord(word, 0), everything).size();
    std::printf("word %s: %lld verses of %lld\n\n", qPrintable(word), qlonglong(hits), qlonglong(store.arrayPair.size()));

    struct Form
    {
        const char *name;
        bool referencesOnly;
        bool shorten;
    };
    const Form forms[] = {{"references", true, false}, {"excerpts", false, true}, {"whole verses", false, false}};

    std::printf("%-36s %12s %10s %12s\n", "core", "median ms", "min ms", "text chars");
    const Timing baseline = timeRuns(runs, [&] { WordSearch::findVerses(store, {{word}, 0, false}, everything); });
    std::printf("%-36s %12.2f %10.2f\n", "baseline: word search scan", baseline.median, baseline.min);
    const Timing scan = timeRuns(runs, [&] {
        Concordance::findOccurrences(store, Concordance::prepareWord(word, 0), everything);
    });
    std::printf("%-36s %12.2f %10.2f\n", "concordance scan (one word)", scan.median, scan.min);
    QStringList texts;
    for (const Form &form : forms) {
        Concordance::Options options;
        options.referencesOnly = form.referencesOnly;
        options.shorten = form.shorten;
        options.style = Concordance::ReferenceStyle::latin();
        QString text;
        const Timing t = timeRuns(runs, [&] {
            text = Concordance::ConcordanceRun::compileAll(store, spans, {word}, everything, options);
        });
        texts.append(text);
        std::printf("%-36s %12.2f %10.2f %12lld\n", qPrintable(QStringLiteral("scan and compile, ") + QLatin1String(form.name)),
                    t.median, t.min, qlonglong(text.size()));
    }

    std::printf("\n%-36s %12s %10s\n", "window", "median ms", "min ms");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Timing t = timeRuns(runs, [&] {
            concWin &output = concWin::instance();
            output.TextArea1->setPlainText(texts.at(i));
            output.show();
            output.grab();
            closeOutput();
        });
        std::printf("%-36s %12.2f %10.2f\n", qPrintable(QStringLiteral("filled and drawn, ") + QLatin1String(forms[i].name)),
                    t.median, t.min);
    }

    // One word: from the press of Start to the filled occurrence list with its
    // first verse shown.
    page.BooksConcMenu->setCurrentItem(page.BooksConcMenu->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
    const Timing single = timeRuns(runs, [&] {
        page.concBox->clear();
        page.concBox->AddRow(word);
        page.searchConcBtn->setEnabled(true);
        page.searchConcBtn->click();
        QCoreApplication::processEvents();
    });
    std::printf("%-36s %12.2f %10.2f   (%d rows)\n", "page, one word, occurrence list", single.median, single.min,
                page.RefConcList->topLevelItemCount());

    // The page from the press of Start to the shown window: two words, slices
    // through the event loop, the window filled and drawn.
    page.BooksConcMenu->setCurrentItem(page.BooksConcMenu->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
    for (const Form &form : forms) {
        page.concRefBtn[form.referencesOnly ? 0 : 1]->click();
        page.concRefBox->setChecked(form.shorten);
        const Timing t = timeRuns(runs, [&] {
            page.concBox->clear();
            page.concBox->AddRow(word);
            page.concBox->AddRow(QStringLiteral("প্রভু"));
            page.searchConcBtn->setEnabled(true);
            page.searchConcBtn->click();
            while (page.isRunning())
                QCoreApplication::processEvents();
            concWin::existing()->grab();
            closeOutput();
        });
        std::printf("%-36s %12.2f %10.2f\n", qPrintable(QStringLiteral("page, two words, ") + QLatin1String(form.name)),
                    t.median, t.min);
    }
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
