#pragma once

#include <QString>

#include <optional>
#include <utility>

// Turning a selection into the text a voice reads, and the tag that carries
// it in a menu item. No widgets: the menus hand in what they read off the
// text area.
namespace Speech {

enum class Script { None, Hebrew, Greek, Bangla, Latin, Syriac };

// The script of a text by its first letter. Digits, spaces, punctuation,
// symbols, marks and format characters before it do not decide: a verse that
// opens with a quotation mark or a number is read by the voice of its words.
// Letters of any other script (Latin included) give None; Latin is told by
// the label or the ancient-version mark of the selection.
Script scriptOfFirstLetter(const QString &text);

// The context menus drop the label of every line and turn the Bangla colon
// into a danda; the Edit menu drops one label and keeps the text as it is.
enum class Variant { ContextMenu, EditMenu };

struct Selection
{
    QString text;                 // the selected text, lines ended by "\n"
    bool inApparatusPane = false; // the notes pane under the Bible text
    bool inAncientVersion = false; // marked as the text of an ancient version
};

struct PreparedSpeech
{
    Script script = Script::None;
    QString text;
};

// Drops the bracketed labels, tells the script and rewrites the text for its
// voice. Syriac and None are never read.
PreparedSpeech prepareSelection(const Selection &selection, Variant variant);

// The script prepareSelection finds for the Edit menu, without preparing the
// text: what the menus need to know at every key.
Script editMenuScript(const Selection &selection);
// The same for a context menu, which only needs to know whether to offer
// its item when it opens: a selection may be a whole book.
Script contextMenuScript(const Selection &selection);

// The edition's markers go, and every written form of the divine name becomes
// the form that is read.
QString rewriteHebrew(QString text);

// Hebrew without its vowel points and cantillation marks, for voices that
// would otherwise spell each mark out; the maqaf and paseq become spaces.
QString withoutHebrewMarks(const QString &text);

// A speech item's tag: the voice's description, U+0010, the text.
inline constexpr QChar speechTagSeparator = QChar(0x10);
QString makeSpeechTag(const QString &voiceDescription, const QString &text);
// The voice and the text of a tag; nothing unless the tag splits into exactly
// two pieces, so a text that holds the separator itself is never spoken.
std::optional<std::pair<QString, QString>> splitSpeechTag(const QString &tag);

} // namespace Speech

namespace Titbits {
// Polytonic Greek simplified for a modern Greek voice: lower case, breathings
// gone, every accent the acute (tonos), and a few spellings that a modern
// voice would misread.
QString beautifyGreek(const QString &text);
} // namespace Titbits
