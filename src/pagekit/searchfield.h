#pragma once

#include "search/wordentry.h"

class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

// The Bangla entry fields of the word and concordance pages: what a key or a
// paste does to them, by the field's rule.
namespace SearchField {

// The rule's verdict on a key; the moving, editing and clipboard keys always
// work in the field.
WordSearch::KeyVerdict verdict(WordSearch::EntryRule rule, const QKeyEvent *key);

// Shows a verdict in the field: a typed key brings the typing size back; a
// refused one leaves the hint of its refusal (seen while the field is empty)
// and takes the focus away, a refused script also at the hint size. True when
// the key is consumed. Confirming is the page's own.
bool answer(QLineEdit *field, WordSearch::KeyVerdict verdict);

// A text pasted or dropped into the field passes the rule of its keys; the
// cursor keeps its place among the characters kept.
void keepAccepted(QLineEdit *field, WordSearch::EntryRule rule);

// A letter typed or pasted with a separate nukta sign after it becomes the
// one letter the texts use; nothing else in the field changes.
void composeNukta(QLineEdit *field);

// Letters small enough for the field's hint to show whole while the field is
// empty; the hints were worded for a narrower face than this platform's. The
// size the field takes for typing comes back with the first key typed.
void fitHint(QLineEdit *field);

// The field's letters at the given size and at their own width, whatever
// width the last hint fitted took: what the user types is never condensed.
void setSize(QLineEdit *field, int pixelSize);

// After a change of the text: the clear button shows while there is text, and
// an empty field shows its hint at the hint size.
void showEmpty(QLineEdit *field, QWidget *clearButton, const QString &hint);

} // namespace SearchField
