#pragma once

#include "scripture/store/pair.h"

#include <QList>
#include <QString>
#include <QStringList>

// The reading page without its widgets: the rows of the reference list, the
// passage built from them with the place of each verse in it, the references
// whose source-language lines go under a row, the cross-references of a verse
// and the caption of a book filter.
namespace Passages {

// A verse found only in the Greek Bible: a lettered verse, or one of the Greek
// additions to Daniel (3:24 to 3:90, chapters 13 and 14). Decided on the key,
// so the title's spelling in the interface language plays no part.
bool isGreekOnlyVerse(const QString &verseKey);

struct RefRow
{
    QString text;          // title, one space, chapter:verse (verse alone in chapter zero)
    qsizetype verseIndex = -1;
    bool italic = false;
    bool operator==(const RefRow &other) const = default;
};

// One row per verse from first to last, inclusive; none for an empty or
// out-of-range span. The label follows the interface's digits.
QList<RefRow> refListRows(const QList<Pair> &bible, qsizetype first, qsizetype last, const QString &bookTitle);

// The passage of a reference list: one line per row, "[label] text", joined
// by line feeds, with every double space made single in one pass. Each row's
// verse text is found by where its own line lies, never by searching for its
// words, so two verses of the same wording are told apart.
struct PassageText
{
    QString text;
    QStringList lines;             // the lines as they stand in text
    QList<qsizetype> verseStart;   // per row: where its verse text begins in text
    QList<qsizetype> verseLength;  // per row: its length there
};
PassageText buildPassage(const QList<Pair> &bible, const QList<RefRow> &rows, const QString &bookTitle);

// The references whose source-language lines go under a row: the row itself,
// or, for a combined verse ("Job 10:8-9"), one reference per half. Ben Sira and
// Lamentations carry a hyphen in their titles and are taken whole.
QStringList sourceReferences(const QString &rowText);

// "chapter:verse" of a verse key in Bangla digits, chapter ০ kept: the place
// the cross-reference records are written against.
QString versePlace(const QString &verseKey);

// The caption of a book filter once rows are chosen: the count replaces what
// follows ": " (73, 46 or 27 for the three group rows, else the number of
// chosen rows). A caption without ": " gets ": " and the count appended.
QString selectedBooksCaption(const QString &caption, int firstSelectedRow, int selectedCount, bool bangla);

} // namespace Passages
