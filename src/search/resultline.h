#pragma once

#include <QString>
#include <QStringList>

class ScriptureStore;

namespace WordSearch {

class BookSpans;

// The line the word page shows for a hit: "[" + the book's short tag + " " +
// chapter:verse (the verse alone in chapter zero) + "] " + the verse text,
// trimmed, with each pair of blanks made one. The book is the one the verse
// lies in, never one guessed from its title: "1 John" holds "John".
// shortTags: the short book tags of the shown language, in Bible order.
QString resultLine(const ScriptureStore &store, int verseIndex, const BookSpans &spans, const QStringList &shortTags);

} // namespace WordSearch
