#pragma once

#include "search/wordentry.h"

#include <QStringView>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QString;
class QWidget;

// The entry fields that take only some characters (the Bangla fields of the
// word and concordance pages and of the statistics window, the editor's term
// field, the versions window's query): what a key or a paste does to them, by
// the field's rule.
namespace SearchField {

// The rule's verdict on a key; the moving, editing and clipboard keys always
// work in the field.
WordSearch::KeyVerdict verdict(WordSearch::EntryRule rule, const QKeyEvent *key);

// Shows a verdict in the field: a typed key brings the typing size back; a
// refused one is told as refuse tells it, a refused script also at the hint
// size. True when the key is consumed. Confirming is the page's own.
bool answer(QLineEdit *field, WordSearch::KeyVerdict verdict);

// Tells a refusal: the hint takes the place of the field's own (seen while
// the field is empty) and the focus leaves the field; its text, selection and
// cursor stay as they were.
void refuse(QLineEdit *field, const QString &hint);

// What a field keeps of a text that comes into it.
using Filter = std::function<QString(QStringView)>;
// Which changes of the field's text its filter sees: every one, or only those
// the user makes (a text the program writes in stays as written).
enum class Changes { Every, UserEdits };

// What comes into the field other than by a key its key filter judged (a
// paste by keys, menu or mouse, a drop, an input method's commit) is judged
// as it was given, before the field takes it in. What the filter leaves out
// is dropped and the part kept takes the place of the selection, an undo step
// of its own, as a paste is. When the part kept holds no letter, sign or
// digit (blanks and punctuation only), the change could only take away what
// it replaced: it is refused whole, the text, selection, cursor and undo
// history as they were, and refused, when given, is told what came in; an
// empty clipboard changes nothing and tells nothing. An input method's
// composition over a selection leaves the selection in place until its
// commit is judged, so that a commit refused, or a composition given up,
// leaves the field as it was before the composition began. What reaches the
// text by another road (the program's own writing) is filtered whole. Set it
// up before the field's other handlers of its text, so that they see the
// text filtered.
void filterIncoming(QLineEdit *field, Changes changes, Filter filter,
                    std::function<void(const QString &incoming)> refused);

// The same for a Bangla entry field, through the rule of its keys: refused
// hears the verdict a key carrying the text would have had.
void filterIncoming(QLineEdit *field, WordSearch::EntryRule rule,
                    std::function<void(WordSearch::KeyVerdict)> refused);

// A paste asked for by the program (its Edit menu), judged as a paste by keys
// is in a field set up to filter what comes in.
void paste(QLineEdit *field);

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
