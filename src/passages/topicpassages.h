#pragma once

#include "versewalk.h"

#include <QList>
#include <QString>

// The verses of an outline topic and of a passage chosen by book, chapter and
// verse, and the lines that show them.
namespace Passages {

// The abbreviation of a book in the system's language, for its Bangla tag; any
// other text comes back as it is.
QString ReturnLatinBookTag(const QString &tag);

// The runs of an outline line, in the order written: "(২:৪-২৪)", "(২:৪–৩:২৪)",
// "(১০১:১-৮; ১০৩:১-২২)", "(০:১-৯)".
QList<VerseRun> topicRuns(const QString &bookTag, const QString &outlineLine);

// The verses of each run; a run whose first verse is not in the text is empty.
QList<RunVerses> topicVerses(const QList<Pair> &bible, const QString &bookTag, const QString &outlineLine);

// "[[reference]] text" per verse, runs one after another, joined by line feeds.
// The reference is the Bangla tag and digits when bangla is set, else the
// system language's abbreviation and Latin digits; chapter zero is not shown.
QString topicText(const QList<Pair> &bible, const QString &bookTag, const QString &outlineLine, bool bangla);

// A verse key of the comparison selectors, from the row tags of their lists.
QString selectorKey(const QString &bookTag, const QString &chapterTag, const QString &verseTag);

// The verses from one selector key to the other. Empty when either key names
// no verse, or when "to" lies before "from", so that the pane is cleared rather
// than left showing an earlier passage.
RunVerses selectorRange(const QList<Pair> &bible, const QString &fromKey, const QString &toKey);

// The comparison pane's lines, "[[reference]] text", joined by line feeds. The
// Bangla reference keeps chapter zero ("০:৫"); the other shows the book's name
// in the interface language and, for chapter zero, the verse alone.
QString paneText(const QList<Pair> &bible, const RunVerses &range, bool bangla);

} // namespace Passages
