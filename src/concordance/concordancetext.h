#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ScriptureStore;
namespace WordSearch {
class BookSpans;
}

namespace Concordance {

// How the references of a concordance name books and write numbers.
struct ReferenceStyle
{
    QStringList bookTags; // the 73 short book names, in Bible order
    bool banglaDigits = false;

    // The Bangla tags (Hosea as "হো") with Bangla digits and letters.
    static ReferenceStyle bangla();
    // The short names of the system's language (Titbits::latinBooksTags) with
    // Latin digits and letters.
    static ReferenceStyle latin();
};

// A compiled text, and the verses whose reference could not be built from
// the tables: those stand in it as their verse key, to be reported.
struct Compiled
{
    QString text;
    QList<int> unbuilt;
};

// What a line of the text form carries after its reference: the verse as
// stored, or an excerpt around the word.
struct LineText
{
    bool shorten = false;
    QString word;    // the word as listed
    QString variant; // its "তে" form, or empty
    int before = 1;
    int after = 1;
};

// Writes the references of verses. The book of a verse is the one its
// verseIndex lies in, never one guessed from a title ("1 John" holds "John").
class ReferenceWriter
{
public:
    ReferenceWriter(const ScriptureStore &store, const WordSearch::BookSpans &spans);

    // Grouped references: a book, then chapter:verse; further verses of the
    // chapter after ", ", further chapters of the book after "; ", the next
    // book after "; " ("Gn 1:1, 5; 2:3; Ex 3:4"). Verses of a one-chapter book
    // are numbers alone ("Obad 3, 5, 8"), those of Sirach's prologue stand in
    // brackets ("Sir (3, 5); 1:1"). Verses are grouped in the order given.
    Compiled groupedReferences(const QList<int> &verses, const ReferenceStyle &style) const;

    // One line per verse: the Bangla reference, a blank and the verse or its
    // excerpt; `indent` goes before every line but the first. Lines end with
    // "\n" between them, none after the last.
    Compiled textLines(const QList<int> &verses, const LineText &line, const QString &indent) const;

    // The reference of one verse alone, or nothing when the tables cannot place it.
    std::optional<QString> reference(int verseIndex, const ReferenceStyle &style) const;

private:
    struct Place
    {
        int book = -1;
        QString chapter; // as in the key, Bangla
        QString verse;   // as in the key, a double number turned round
        bool prologue = false;     // chapter zero of a book with chapters
        bool chapterless = false;  // a one-chapter book: the verse alone
    };

    std::optional<Place> placeOf(int verseIndex) const;
    bool hasOneChapter(int book) const;
    static QString digits(const QString &text, const ReferenceStyle &style);
    static QString chapterGroup(const Place &place, const QStringList &verses, const ReferenceStyle &style);

    const ScriptureStore &m_store;
    const WordSearch::BookSpans &m_spans;
    mutable QHash<int, bool> m_oneChapter;
};

// Daniel 3 after verse 90 carries two numbers, "24/91": the concordance shows
// the second first, "91/24".
QString turnDoubleVerse(const QString &verseLabel);

// The output window's comma toggle: every ", " becomes ","; and back, a blank
// after every comma that has none (a comma followed by a blank keeps one).
QString removeSpaceAfterCommas(const QString &text);
QString insertSpaceAfterCommas(const QString &text);

} // namespace Concordance
