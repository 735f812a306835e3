#pragma once

#include <QString>
#include <QStringView>

namespace WordSearch {

// The rules of the Bangla entry fields: the word page's takes words and
// phrases; the concordance's takes one word, which a hyphen may split; the
// editor's term field takes one word that nothing splits.
enum class EntryRule { Phrases, OneWord, Term };

// Whether the field takes this character. Phrases: the Bangla letters, signs
// and digits, the punctuation a Bangla text uses, and the apostrophe. One
// word: the same letters, signs and digits, the ellipsis and the two hyphens,
// but no blank and no other mark that ends a word. Term: as one word, without
// the hyphens.
bool acceptsEntryChar(QChar c, EntryRule rule = EntryRule::Phrases);

struct EntryText
{
    QString text;         // what the field takes of it
    bool refused = false; // something was left out
};
// A text typed or pasted into a field, through the same filter as single
// keys: characters the field does not take are left out, and a letter with
// the nukta sign after it becomes the one letter the texts use.
EntryText filterEntry(QStringView text, EntryRule rule = EntryRule::Phrases);

// What a field does with a key.
enum class KeyVerdict {
    Pass,              // the field's own handling: Tab, moving and editing
    Type,              // an accepted character, or a key without one
    Confirm,           // Return, Enter or Page Up: add the entry, or search
    RefusePunctuation, // a mark a one-word or term field does not take
    RefuseScript,      // a character of another script, or one no field takes
};
// The verdict on a key (a Qt::Key) carrying text; movingOrEditing marks the
// keys that move the cursor, delete, or reach the clipboard and undo.
KeyVerdict entryKey(EntryRule rule, int key, QStringView text, bool movingOrEditing);

// The form an entry has in the word list: apostrophes as "’", so that either
// spelling names the same entry.
QString listEntry(QStringView fieldText);
// An entry of blanks alone is no word: searched for, it would be found in
// every verse.
bool isWordEntry(QStringView entry);

// The form a word ending in khanda ta takes before an ending: its last
// character replaced by "তে".
QString ReturnKhondoTo(QStringView word);

// A verse found only in the Greek Bible: its key ends in a verse letter.
bool isGreekOnlyKey(QStringView verseKey);

// A verse of the Greek additions to Daniel (3:24-90, chapters 13 and 14),
// which result lists set in italics like the other Greek-only verses.
bool isDanielAddition(QStringView verseKey);

// The count of a result list as its label shows it, in the interface language.
QString countText(qsizetype rows);

} // namespace WordSearch

namespace Titbits {
// The sample line beside a word filter: a book name and what the filter would
// find with it; empty for an index that is no filter.
QString setSearchOpt(int filter);
} // namespace Titbits
