// How long a box takes to show when a line of its text is far too long for
// it: a term's name at the line field's limit of 32,767 letters, in the box's
// text and twelve times over in its explanation, names ended by carriage
// returns, and twenty such names listed in an explanation long enough to have
// details, as the export box lists the terms it left out; beside a box of one
// short line, the baseline, a box given just what the long line is shortened
// to, and the same list of twenty short names. Each run makes a
// fresh box and times its show and the events that follow until it is on the
// screen. Run bin/bench_boxes [runs] [kinds' name part] by hand.

#include "benchstats.h"

#include "controls/boxlists.h"

#include "offscreenscreen.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// A name of that many letters in words of seven, as a user's term may be.
QString longName(int letters)
{
    QString name;
    while (name.size() < letters)
        name += (name.size() % 8 == 7) ? QLatin1Char(' ') : QLatin1Char('a' + name.size() % 26);
    return name;
}

struct Kind
{
    const char *name;
    QString text;
    QString explanation;
};

// Milliseconds from the box's making, as a click makes it, until it is
// exposed and its posted events (its layout, its first paint) are done, and
// the height it came to.
double showOnce(const Kind &kind, int *height)
{
    QElapsedTimer timer;
    timer.start();
    QMessageBox box(QMessageBox::Warning, QString(), kind.text, QMessageBox::Ok);
    if (!kind.explanation.isEmpty())
        BoxLists::setExplanation(box, kind.explanation);
    box.show();
    while (!box.windowHandle() || !box.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    *height = box.frameGeometry().height();
    box.hide();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, a screen of the size the program is tried on.
    const QTemporaryDir folder;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && !useOffscreenScreen(folder, 1280, 800))
        return 1;
    QApplication app(argc, argv);
    BoxLists::fitEveryBox();
    const int runs = argc > 1 ? std::max(QByteArray(argv[1]).toInt(), 1) : 7;
    // Only the kinds whose names hold this, to look at one under a profiler.
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    const QString name = longName(32767);
    const QString word = QString(32767, QLatin1Char('r'));
    QStringList twelve;
    for (int i = 0; i < BoxLists::shownLines; ++i)
        twelve << name;
    QString crNames;
    for (int i = 1; i <= 60; ++i)
        crNames += QStringLiteral("term %1\r").arg(i);
    // Twenty terms, each named apart by its number, as the export box lists
    // those it left out: in words, or one letter over and over, which is the
    // hardest to search for in the rest.
    const auto listOf = [](int letters, bool oneLetter = false) {
        QStringList names;
        for (int i = 1; i <= 20; ++i)
            names << QStringLiteral("%1 %2").arg(i).arg(oneLetter ? QString(letters, QLatin1Char('a')) : longName(letters));
        return names.join(QLatin1Char('\n'));
    };
    const QString headline = QStringLiteral("These entries could not be saved:");
    const QString longLine = QStringLiteral("The entry “%1” could not be saved.").arg(name);
    // What the box shows of the long line, given as it is: a box of as many
    // rows, which Qt measures as it would the shortened line.
    QMessageBox cut(QMessageBox::Warning, QString(), longLine, QMessageBox::Ok);
    BoxLists::fitToScreen(cut);
    const Kind kinds[] = {
        {"one short line (baseline)", QStringLiteral("The entry “grace” could not be saved."), {}},
        {"the long line's shortening", cut.text(), {}},
        {"one line of 32,767 letters", longLine, {}},
        {"one word of 32,767 letters", QStringLiteral("The entry “%1” could not be saved.").arg(word), {}},
        {"12 lines of 32,767 letters", headline, twelve.join(QLatin1Char('\n'))},
        {"60 names ended by CR", headline, crNames},
        {"details, 20 names of 20", headline, listOf(20)},
        {"details, 20 names of 32,767", headline, listOf(32767)},
        {"details, 20 names of 32,767 a", headline, listOf(32767, true)},
    };

    std::printf("load %s; %d runs each, a fresh box each run; ms\n", qPrintable(BenchStats::loadAverage()), runs);
    std::printf("%-30s %10s %10s %8s\n", "", "median", "best", "height");
    for (const Kind &kind : kinds) {
        if (!QByteArray(kind.name).contains(only))
            continue;
        std::vector<double> times;
        int height = 0;
        for (int i = 0; i < runs; ++i)
            times.push_back(showOnce(kind, &height));
        const double best = *std::min_element(times.cbegin(), times.cend());
        std::printf("%-30s %10.1f %10.1f %8d\n", kind.name, BenchStats::median(times), best, height);
        std::fflush(stdout);
    }
    return 0;
}
