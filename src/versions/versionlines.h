#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class VersionTexts;

// What the lines of the ancient versions under a verse depend on, passed in by
// the page that shows them, so that the same reference always gives the same lines.
struct VersionContext
{
    bool bangla = false;            // Bangla texts and digits in use
    bool hebrewUnpointed = false;
    std::array<bool, 8> versions{}; // the version flags, in line order
    // Put before chapter:verse in every label: the book of the verse shown on the
    // word-search page when the lines go into that page's area; empty otherwise.
    QString labelBookName;
};

enum class VersionScript { Other, Hebrew, Syriac };

// The colours of the apparatus lines as 0xRRGGBB, chosen at each insertion by
// the appearance in force: the label dark red, the verse the version-text green.
namespace VersionColors {
constexpr quint32 label(bool dark) { return dark ? 0xEC0006 : 0x600000; }
constexpr quint32 verse(bool dark) { return dark ? 0x00FF00 : 0x005400; }
} // namespace VersionColors

// One verse of an ancient text, ready to be appended. A right-to-left line is
// right-aligned and begins with U+200F, its label isolated (isolatedLabel);
// its label ends with a line end so the verse stands under it. The label takes the label colour (dark red), the verse
// the version-text colour; a Hebrew verse takes the Hebrew face, a Syriac one
// the Syriac face of the chosen script.
struct VersionLine
{
    QString label;          // "[" + name + chapter:verse + "] " (+ CR LF when right to left)
    QString verse;          // the verse followed by CR LF
    VersionScript script = VersionScript::Other;
    bool rightToLeft = false;
    bool original = false;  // the source-language line (its label may take the Bangla face)
    bool sample = false;    // from a sample file: the label carries the sample mark
};

// One entry of a synopsis column. A verse entry is its heading ("[[" name
// chapter:verse "]] "), a line end when right to left, and the verse; the
// renderer sets it at 20 points right-aligned in the script's face (after a
// U+200F, its heading isolated) or at 18 points left-aligned, never bold and without a colour of its
// own, then adds a line end and a 3-point spacer line. A Bangla entry is the
// verse's Bangla text, followed by two line ends in the column's style.
struct SynopsisEntry
{
    enum class Kind { Verse, Bangla };
    Kind kind = Kind::Verse;
    QString text;
    VersionScript script = VersionScript::Other;
    bool rightToLeft = false;
    bool sample = false;
};

// One line to look up: the verse of key in fileName, under label and prefix.
struct LineRequest
{
    QString key;
    QString fileName;
    QString label;
    QString prefix;
};

// The pieces of a shown reference: book name, chapter:verse word.
struct ReferenceParts
{
    QString bookName;
    QString chapterVerse; // as written (the interface's digits)
};
ReferenceParts splitReference(const QString &reference);

// Where the source-language text of a verse lies and under which key.
struct SourceChoice
{
    QString fileName;
    QString key;
    QString prefix;
};
SourceChoice sourceTextFor(const QString &reference, const VersionContext &ctx);

namespace VersionLines {

// The label that opens a right-to-left line (an apparatus label or a synopsis
// heading, up to its first line end) wrapped in Unicode isolates (U+2066 …
// U+2069): its left-to-right words, brackets and sample mark then read as
// written whatever the line's direction does to neutral characters around
// them. The spaces after the label and the rest of the text stay outside.
QString isolatedLabel(const QString &text);

// True when every character is a letter of the script or not a letter at all
// (and there is at least one character).
bool holdsOnly(const QString &text, VersionScript script);

// The references of the single verses a shown reference stands for: a combined
// verse (Genesis 1:8-10) gives one per verse, any other reference itself.
QStringList singleVerses(const QString &reference);

// The source-language line, then the line of every version switched on, for the
// verse of one reference. A combined verse (8-10) gives the lines of each verse.
QList<VersionLine> underVerse(const QString &reference, const VersionContext &ctx, VersionTexts &texts);
// The lines of the versions switched on alone.
QList<VersionLine> versions(const QString &reference, const VersionContext &ctx, VersionTexts &texts);
// One line: the verse of key in text under label and prefix, or nothing.
QList<VersionLine> line(const QString &key, const QString &fileName, const QString &label,
                        const QString &prefix, const VersionContext &ctx, VersionTexts &texts,
                        bool original = false);

// The requests behind versions(): the same keys, files, labels and prefixes
// serve the apparatus and the synopsis.
QList<LineRequest> versionRequests(const QString &reference, const VersionContext &ctx, VersionTexts &texts);

// A synopsis column's entries for the verses of one passage: per verse its
// source-language line under the caller's label, the lines of the versions
// when withVersions is set, and its Bangla text. A combined verse (8-10) gives
// the lines of each of its verses and its Bangla text once.
QList<SynopsisEntry> synopsis(const QStringList &references, const QString &label, const QStringList &banglaTexts,
                              bool withVersions, const VersionContext &ctx, VersionTexts &texts);
// One synopsis verse entry, or nothing when the text lacks the key.
QList<SynopsisEntry> synopsisLine(const LineRequest &request, const VersionContext &ctx, VersionTexts &texts);

} // namespace VersionLines

namespace Titbits {
// "abbreviation*full name" for an abbreviated reference of the synopsis; an
// abbreviation that is not in the list comes back as both halves.
QString SynReturnRef(const QString &abbreviatedReference, bool bangla);
// The verse lines of a book for the versions window: "[chapter:verse] text",
// chapter 0 left out, Bangla digits in the head when asked, right-to-left marks
// around each line when asked.
QString returnTxt(const QStringList &elements, const QString &separator, bool rightToLeft, bool bangla);
QString returnIncicIncipit(const QString &line, bool bangla);
// The address of the interlinear page of a verse key (tag,chapter,verse in
// Bangla); empty for a key that is not three fields or whose book is unknown.
QString returnUrlBH(const QString &verseKey, const QString &baseUrl, const QStringList &banglaTags);
} // namespace Titbits
