/*
 * Totals what the store holds into a text for the user, and logs start-up steps with two clock
 * readings; the two share no state.
 */
#include "startupreport.h"

#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"

#include <QLoggingCategory>

#include <ctime>

Q_LOGGING_CATEGORY(lcStartUp, "versilo.startup", QtWarningMsg)

namespace Shell {

QString loadSummary(const ScriptureStore &store)
{
    // Asterisks part the chapters of a line, so two of them count as three chapters, and an empty
    // line still counts as one.
    int chapters = 0;
    for (const QString &line : store.pVerseDictionary)
        chapters += int(line.count(QLatin1Char('*'))) + 1;
    // Each arg() fills the lowest marker left, so the calls must follow the order of %1 to %9.
    return QStringLiteral("%1 books, %2 chapters and %3 verses in memory\n"
                          "%4 introductions, %5 notes, %6 cross-references, %7 dictionary entries\n"
                          "%8 book outlines; the New Testament begins at verse %9")
        .arg(Titbits::banglaBooksTags.size())
        .arg(chapters)
        .arg(store.arrayPair.size())
        .arg(store.tempIntrod.size())
        .arg(store.tempNotes.size())
        .arg(store.tempRefs.size())
        .arg(store.tempDict.size())
        .arg(store.splittedTopics.size())
        .arg(Titbits::ntStartIndex);
}

namespace {

double clockMs(clockid_t clock)
{
    // Seconds and nanoseconds are joined as milliseconds: 2 s and 500,000,000 ns give 2500.
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

void markStartUp(const char *step)
{
    if (!lcStartUp().isDebugEnabled())
        return;
    qCDebug(lcStartUp, "%s at %.3f ms, thread cpu %.3f ms", step, clockMs(CLOCK_MONOTONIC),
            clockMs(CLOCK_THREAD_CPUTIME_ID));
}

} // namespace Shell
