#pragma once

#include <QList>
#include <QString>

class ScriptureStore;

// The rows of the chapter and verse pop-ups of the reading page and of the two
// comparison selectors. A row shows its label in the interface's digits and
// keeps, as its tag, the label as verse keys write it (Bangla digits and
// letters); keys are put together from the tags, never from the shown texts.
namespace Passages {

struct PopRow
{
    QString text;
    QString tag;
    bool operator==(const PopRow &other) const = default;
};

// One row per chapter of the book; none for a tag the tables do not hold.
QList<PopRow> chapterPopRows(const ScriptureStore &store, const QString &bookTag, bool bangla);

// One row per verse label of the chapter at chapterRow of the book at
// bookIndex; none when either is out of range.
QList<PopRow> versePopRows(const ScriptureStore &store, int bookIndex, int chapterRow, bool bangla);

} // namespace Passages
