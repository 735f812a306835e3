#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ScriptureStore;

// Which sections of the apparatus a page's check boxes ask for.
struct ApparatusFlags
{
    bool notes = false; // built-in notes and the user's note
    bool terms = false; // theological terms, weights and measures, the user's terms
    bool refs = false;  // cross-references

    bool any() const { return notes || terms || refs; }
};

// What the apparatus is made from: the store's tables and the user's entries.
struct ApparatusSource
{
    const ScriptureStore &store;
    const QMap<QString, QString> &notesDict; // verse key -> the user's note
    const QMap<QString, QString> &theolDict; // term -> the user's entry
};

// One piece of the apparatus with the way it is shown.
struct ApparatusRun
{
    enum Style {
        Heading,  // always bold
        Body,     // bold when the user asks for bold text
        Measures, // the weights-and-measures table, in its own colour
        UserTerm, // the user's terms, in the plain text colour
    };
    Style style = Body;
    QString text;

    bool operator==(const ApparatusRun &) const = default;
};

// A stretch of the pane's text to be coloured.
struct ApparatusSpan
{
    int start = 0;
    int length = 0;

    bool operator==(const ApparatusSpan &) const = default;
};

// The sections written for one verse, and the term markers found in them.
struct ApparatusText
{
    QList<ApparatusRun> runs;
    QStringList termMarkers; // "[[term line]]" of each built-in term written

    QString plainText() const;
};

namespace Apparatus {

inline constexpr unsigned termColor = 0xF90013;
inline constexpr unsigned measuresColor = 0x321EEA;

// The verse's place as the notes and cross-references write theirs:
// "chapter:verse" in Bangla digits, "০:verse" for a book without chapters.
QString verseLabel(const QString &verseKey);

// Everything the apparatus shows for the verse at verseIndex, in the order the
// pane shows it. termText is where terms and measures are looked for: on the
// reading page a blank and the verse's text, on the word page the whole
// Bible pane. paneHasText tells whether the pane holds text already (the
// ancient versions), which the measures table keeps a line apart from.
// The book and verse come from the verse's key, never from a title shown in
// a list, so no interface language loses a note. language is the code the
// headings are written in.
ApparatusText build(const ApparatusSource &source, qsizetype verseIndex, const QString &termText,
                    const ApparatusFlags &flags, bool paneHasText, const QString &language);

// The cross-references of one verse of a book, as the pane writes them.
QList<ApparatusRun> crossReferences(const ScriptureStore &store, const QString &bookTag, const QString &label,
                                    const QString &language);

// The built-in notes of one verse of a book.
QList<ApparatusRun> builtInNotes(const ScriptureStore &store, const QString &bookTag, const QString &label,
                                 const QString &language);

// The built-in theological terms found in text, as indexes of the store's term
// list, in list order, each once.
QList<int> foundTerms(const QStringList &termList, const QString &text);

// The dictionary record that explains line i of the term list, found by its
// term; empty when the dictionary has none.
QString termRecord(const ScriptureStore &store, int termIndex);

// The weights-and-measures table when text names one of its units; else empty.
QString measuresNote(const QString &text);
// The fixed table itself, its lines separated by '\n'.
QString measuresTable();

// The user's terms found in text, in the dictionary's key order, each once.
QStringList foundUserTerms(const QMap<QString, QString> &theolDict, const QString &text);

// Where the given markers and the user's entries ("[*" up to the next "]")
// lie in the pane's text; these take the terms' colour.
QList<ApparatusSpan> markerSpans(const QString &paneText, const QStringList &termMarkers);

// Each pair of blanks becomes one, in one pass from the left.
QString halveDoubleSpaces(const QString &text);

} // namespace Apparatus
