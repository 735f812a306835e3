#pragma once

#include "synopsistable.h"
#include "versewalk.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turning the tag of a synopsis row into its columns: the verse runs of each
// column, the verses they find, and the lines that show them.
namespace Synopsis {

struct ColumnPlan
{
    QList<Passages::VerseRun> runs;
    Passages::KeyTests tests = Passages::KeyTests::Three;
    bool singleVerses = false;  // each run names one verse (the quotations)
    bool blankAfterReference = true;
    // The book's tag shown outside the Bangla interface; empty when each verse
    // shows its own book's abbreviation.
    QString displayTag;
};

// One plan per column of the kind; a field the tag lacks, or an empty one,
// gives a column without runs.
QList<ColumnPlan> planRow(const QString &tag, Kind kind);

// The verses each run of a plan finds, in the order of the runs.
QList<Passages::RunVerses> resolve(const QList<Pair> &bible, const ColumnPlan &plan);

// "মথি ৪:১২" in the Bangla interface; "Mt 4:12" with displayTag "Mt" otherwise.
QString displayReference(const QString &verseKey, const QString &displayTag, bool bangla);

// A column's verses, in the order taken. With the original-language lines on,
// the references and texts go to the ancient-versions service: the whole
// column at once, or each verse alone for the quotations (singleVerses).
struct Column
{
    QStringList references; // without brackets, one per verse taken
    QStringList texts;
    QStringList lines; // "[[reference]] text"

    QString block() const { return lines.join(QLatin1Char('\n')); }
    bool isEmpty() const { return lines.isEmpty(); }
};

Column buildColumn(const QList<Pair> &bible, const ColumnPlan &plan, bool bangla);

// Where the text columns of the page and their speak and zoom buttons go, for a
// window width, n columns and the speak button's width plus one. Columns from n
// on keep their place; their buttons go out of sight.
struct Placement
{
    int left[4] = {};
    int width[4] = {};
    int speakLeft[4] = {};
    int zoomLeft[4] = {};
};
inline constexpr int hiddenLeft = -20000;
Placement placeColumns(int windowWidth, int columns, int speakWidth, const Placement &current);

} // namespace Synopsis
