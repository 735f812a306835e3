// Times the two word inserters: opening the window and refilling it for a
// letter, for the Bangla inserter over the bundled sample Bible and over a
// synthetic list of the full text's shape (19,782 word forms, 2,176 under প,
// and 1,886, 1,105 and 259 names), and for the ancient-text inserter over the
// pointed and unpointed Hebrew and the Greek lists the build wrote. Not a
// test: it asserts nothing about the times, it reports them.
// Run bin/bench_inserters [runs] by hand (QT_QPA_PLATFORM=offscreen without a display).

#include "benchstats.h"
#include "scripture/store/scripturestore.h"
#include "search/inserterwords.h"
#include "settings/settings.h"
#include "versions/ancientwords.h"
#include "windowkit/inserterhosts.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/inserter/inserterwin.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchStats::loadAverage;

using BenchStats::median;

// Runs the work once on the calling thread and counts only what happens before it returns. Events
// it merely posts fall outside the figure, which is why the callers pump events or repaint inside
// the work.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds are divided rather than whole milliseconds read, so short refills keep their
    // fraction: 2,500,000 ns gives 2.5.
    return double(timer.nsecsElapsed()) / 1e6;
}

// The list must not be empty, since the smallest and largest elements are dereferenced; main keeps
// the run count at 1 or more.
void report(const char *what, const std::vector<double> &times)
{
    std::printf("  %-58s median %8.2f ms  (min %.2f, max %.2f, %zu runs)\n", what, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                times.size());
}

// Words of a few Bangla letters after the initial one, as many as asked per letter.
QStringList syntheticWords(const std::vector<int> &perLetter, quint32 seed)
{
    // A fixed seed yields the same words at every launch, so figures from different launches
    // compare like with like.
    QRandomGenerator random(seed);
    const QStringList &letters = InserterWords::banglaAlphabet();
    const QString tail = QStringLiteral("কখগঘচছজঝটঠডঢতথদধনপফবভমযরলশষসহািীুূেৈোৌ্");
    QStringList words;
    // The position in perLetter is also the index into the alphabet, so the list may not be longer
    // than the alphabet.
    for (int l = 0; l < int(perLetter.size()); ++l) {
        for (int w = 0; w < perLetter[l]; ++w) {
            QString word = letters.at(l);
            // bounded(7) gives 0 to 6, so 2 to 8 signs follow the initial letter.
            const int length = 2 + int(random.bounded(7));
            for (int c = 0; c < length; ++c)
                word += tail.at(random.bounded(int(tail.size())));
            words << word;
        }
    }
    return words;
}

// Spreads a total over the 40 letters, with a fixed count under one of them.
std::vector<int> spread(int total, int letter, int atLetter)
{
    // Integer division gives the even share: for 19,782 with 2,176 fixed, 17,606 / 39 is 451.
    std::vector<int> counts(InserterWords::letterCount, (total - atLetter) / (InserterWords::letterCount - 1));
    counts[letter] = atLetter;
    // The first letter takes what the division dropped, so the counts add up to the total: 17,606
    // - 451 * 39 leaves 17, making 468. The share is read back from counts[1], so letter has to be
    // an index other than 1.
    counts[0] += total - atLetter - counts[1] * (InserterWords::letterCount - 1);
    return counts;
}

// The lists must have been handed over with useLists before this is called, as the row count in
// the second report is taken from them. The letter serves both as alphabet index and as menu
// index.
void benchBangla(const char *label, int runs, int letter)
{
    std::printf("%s\n", label);
    std::vector<double> opens;
    std::vector<double> refills;
    for (int r = 0; r < runs; ++r) {
        // show() leaves part of the work to queued events, so they are processed within the timed
        // part.
        opens.push_back(timed([] {
            InserterWin &window = InserterWin::instance();
            window.show();
            QCoreApplication::processEvents();
        }));
        // Fetched again outside the timer, so that the lookup is not charged to the refill.
        InserterWin &window = InserterWin::instance();
        refills.push_back(timed([&] {
            window.alphaMenu->setCurrentIndex(letter);
            window.repaint();
        }));
        // A combo box signals no change when given the index it already has, so a choice that
        // outlived the close would leave the next refill nothing to do.
        window.alphaMenu->setCurrentIndex(0);
        window.close();
        // processEvents() does not deliver deferred deletions, so any that closing the window
        // posted are carried out here, before the next run opens it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report("open the window (lists already built)", opens);
    report(qPrintable(QStringLiteral("refill for %1 and paint (%2 rows)")
                          .arg(InserterWords::banglaAlphabet().at(letter))
                          .arg(InserterWords::rowsOf(InserterWin::lists(), letter).rowCount())),
           refills);
}

// Gives the ancient inserter a text number and a field to work with. The query and raise requests
// do nothing, so no search mixes into the times.
class Host : public QWidget, public AncientInserterHost
{
public:
    Host() : field(new QLineEdit(this)) {}
    int inserterTextId() const override { return textId; }
    QLineEdit *inserterField() const override { return field; }
    void startQuery() override {}
    void bringToFront() override {}
    int textId = 0;
    // Owned by the widget through its Qt parent, so it needs no delete.
    QLineEdit *field;
};

void benchAncient(const char *label, int runs, Host &host, int textId, bool unpointed)
{
    std::printf("%s\n", label);
    host.textId = textId;
    // A global setting that stays as set after the return; each call therefore sets it anew, to
    // match the list fetched next.
    Titbits::hebrewUnpointed = unpointed;
    const AncientWords::WordList &list = AncientWords::storedList(textId, unpointed);
    const QStringList letters = AncientWords::letters(textId);
    int largest = 0;
    // Starting below zero lets the first letter win even when it has no entries.
    qsizetype largestCount = -1;
    for (int l = 0; l < letters.size(); ++l) {
        const qsizetype count = AncientWords::spanOf(list.entries, letters, l).count;
        // Strictly greater, so the first of equals is kept: counts of 5, 9 and 9 choose index 1.
        if (count > largestCount) {
            largest = l;
            largestCount = count;
        }
    }
    std::vector<double> opens;
    std::vector<double> refills;
    for (int r = 0; r < runs; ++r) {
        opens.push_back(timed([&] {
            InserterWinOther &window = InserterWinOther::instanceFor(&host);
            window.show();
            QCoreApplication::processEvents();
        }));
        InserterWinOther &window = InserterWinOther::instanceFor(&host);
        // repaint() paints at once, where update() would leave the painting to a later turn
        // outside the measure.
        refills.push_back(timed([&] {
            window.alphaMenu->setCurrentIndex(largest);
            window.repaint();
        }));
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("  list of %lld entries; largest letter %s with %lld rows\n", qlonglong(list.entries.size()),
                qPrintable(letters.at(largest)), qlonglong(largestCount));
    report("open the window (list read on the first run)", opens);
    report("refill for the largest letter and paint", refills);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Text that is no number converts to 0 and is raised to 1, as a negative count is; without an
    // argument there are 9 runs.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
    QString error;
    // Has to succeed first, because the Bangla lists below are made from this instance's verses.
    if (!ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    const int pa = int(InserterWords::banglaAlphabet().indexOf(QStringLiteral("প")));

    std::vector<double> builds;
    for (int r = 0; r < runs; ++r)
        builds.push_back(timed([] { InserterWords::buildColumns(ScriptureStore::instance().arrayPair); }));
    std::printf("Bangla lists from the sample Bible (%lld verses)\n", qlonglong(ScriptureStore::instance().arrayPair.size()));
    report("build the four columns (first opening of a run)", builds);
    std::vector<double> splits;
    QStringList forms;
    // Each run overwrites forms with the same split; the last one supplies the count in the label.
    for (int r = 0; r < runs; ++r)
        splits.push_back(timed([&forms] { forms = InserterWords::wordForms(ScriptureStore::instance().arrayPair); }));
    report(qPrintable(QStringLiteral("  of which splitting into %1 distinct forms").arg(forms.size())), splits);
    // Built once more outside the timer, so that the openings measured next do not include
    // building the columns.
    InserterWin::useLists(InserterWords::buildColumns(ScriptureStore::instance().arrayPair));
    benchBangla("Bangla inserter, sample lists", runs, pa);

    InserterWords::Columns synthetic;
    const QStringList syntheticForms = syntheticWords(spread(19782, pa, 2176), 1);
    std::vector<double> sorts;
    for (int r = 0; r < runs; ++r)
        sorts.push_back(timed([&] { synthetic[InserterWords::Words] = InserterWords::groupByLetter(syntheticForms); }));
    std::printf("Bangla lists of the full text's shape\n");
    report("group and collate 19,782 synthetic word forms", sorts);
    synthetic[InserterWords::Persons] = InserterWords::groupByLetter(syntheticWords(spread(1886, pa, 66), 2));
    synthetic[InserterWords::Places] = InserterWords::groupByLetter(syntheticWords(spread(1105, pa, 34), 3));
    synthetic[InserterWords::Peoples] = InserterWords::groupByLetter(syntheticWords(spread(259, pa, 8), 4));
    qsizetype total = 0;
    for (const QStringList &group : synthetic[InserterWords::Words])
        total += group.size();
    std::printf("synthetic word column: %lld distinct forms, %lld under প\n", qlonglong(total),
                qlonglong(synthetic[InserterWords::Words][pa].size()));
    // Replaces the sample lists, once all four synthetic columns are filled.
    InserterWin::useLists(synthetic);
    benchBangla("Bangla inserter, synthetic lists of the full text's shape", runs, pa);

    // One host serves all four calls, which change only its text number.
    Host host;
    host.show();
    benchAncient("Ancient inserter, pointed Hebrew", runs, host, AncientWords::HebrewOT, false);
    benchAncient("Ancient inserter, unpointed Hebrew", runs, host, AncientWords::HebrewOT, true);
    benchAncient("Ancient inserter, Greek New Testament", runs, host, AncientWords::GreekNT, false);
    benchAncient("Ancient inserter, Vulgate (sample list)", runs, host, AncientWords::Vulgate, false);
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
