// Times the search of the versions window's Search page over the version
// files the build wrote: Hebrew words over the whole unpointed Old Testament
// and Greek words over the New Testament, the engine alone (corpus read
// beforehand, as the window keeps it between searches), beside grep -c over
// one file of the same corpus in the same run; then the same searches through
// the window, from the key to the coloured list drawn. Not a test: it reports
// the times and asserts nothing about them.
// Run bin/bench_versionsearch [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "controls/toolbars.h"
#include "localization/localizedtext.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "versions/versionbooks.h"
#include "versions/versionsearch.h"
#include "versions/versiontexts.h"
#include "windows/versions/versionswin.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchStats::median;

void report(const char *what, const std::vector<double> &times)
{
    std::printf("  %-52s median %8.2f ms  (min %.2f, max %.2f, %zu runs)\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                times.size());
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Case
{
    const char *label;
    int textId;
    QString query;
    QString grepFile; // one file of the same corpus
};

void bench(const Case &c, int runs)
{
    QElapsedTimer timer;
    timer.start();
    const VersionSearch::Corpus corpus =
        VersionSearch::corpusOf(c.textId, VersionSearch::booksOf(c.textId), VersionTexts::instance(), true);
    const double build = ms(timer);
    const QStringList codes = QString::fromLatin1(Titbits::versionBookCodesList).remove('/').split('*');
    std::vector<double> engine, grep;
    qsizetype hits = 0;
    for (int r = 0; r < runs; ++r) {
        timer.restart();
        hits = VersionSearch::search(corpus, c.query, codes, codes, false).size();
        engine.push_back(ms(timer));
        timer.restart();
        QProcess grepProcess;
        grepProcess.setStandardOutputFile(QProcess::nullDevice());
        grepProcess.start(QStringLiteral("grep"), {QStringLiteral("-c"), c.query, c.grepFile});
        grepProcess.waitForFinished();
        grep.push_back(ms(timer));
    }
    std::printf("%s %s: %zu verses, %lld found; corpus read and prepared once in %.1f ms\n", c.label,
                qPrintable(c.query), corpus.verses.size(), qlonglong(hits), build);
    report("engine: search, result lines and coloured runs", engine);
    report(qPrintable(QStringLiteral("grep -c over %1 (process included)").arg(c.grepFile.section('/', -1))), grep);
}

// Through the window: every book of the text chosen, the colouring on, the
// corpus read by a first search (the window keeps it between searches); then
// Return as the user presses it, until the coloured list is drawn.
void benchWindow(const Case &c, int runs)
{
    versionsWin::open();
    versionsWin &win = versionsWin::instance();
    win.resize(1200, 700);
    win.Toolbar31_Action(win.Toolbar31->ToolItem2);
    win.versionPop->setCurrentIndex(c.textId);
    win.Canvas7_MouseUp();
    win.RadioButton2[0]->click();
    win.findField->setText(c.query);
    win.findField_Enter();
    QCoreApplication::processEvents();
    std::vector<double> list, engine, colouring;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        win.findField_Enter();
        win.TextArea1->viewport()->repaint();
        list.push_back(ms(timer));
        timer.restart();
        win.showHits(true);
        win.TextArea1->viewport()->repaint();
        colouring.push_back(ms(timer));
        timer.restart();
        const auto hits = VersionSearch::search(win.searchCorpus(), c.query, win.tagsUb, win.tagsUbT, false);
        engine.push_back(ms(timer));
    }
    std::printf("%s %s through the window: %lld verses found\n", c.label, qPrintable(c.query),
                qlonglong(win.searchHits().size()));
    report("window: Return to the coloured list drawn", list);
    report("window: the coloured list alone (filled and drawn)", colouring);
    report("window: its engine search alone", engine);
    win.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    Localization::setSystemLanguage(QStringLiteral("en"));
    QString error;
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Titbits::fillDigitTable();
    Titbits::hebrewUnpointed = true;
    std::printf("%d runs, load average %s\n", runs, qPrintable(BenchStats::loadAverage()));
    const QString resources = QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/");
    const std::vector<Case> cases = {
        {"Hebrew, whole Old Testament unpointed,", 0, QStringLiteral("אלהים"), resources + "Genesis"},
        {"Hebrew, whole Old Testament unpointed,", 0, QStringLiteral("יהוה"), resources + "Genesis"},
        {"Greek, New Testament,", 1, QStringLiteral("θεοῦ"), resources + "John"},
        {"Greek, New Testament,", 1, QStringLiteral("καὶ"), resources + "John"},
    };
    for (const Case &c : cases)
        bench(c, runs);
    for (const Case &c : cases)
        benchWindow(c, runs);
    return 0;
}
