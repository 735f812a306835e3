#pragma once

#include "versions/versionlines.h"
#include "versions/versiontexts.h"

class QTextEdit;

// Writes the verse of a reference in its source language and in the ancient
// versions switched on into a text area of the main window, under the Bangla
// verse: each line with its dark red label, the verse in the version-text
// colour, Hebrew and Syriac right-aligned in their faces. The lines come from
// VersionLines; this class only sets them in the area.
class AncientVersions
{
public:
    explicit AncientVersions(const VersionContext &context, VersionTexts &texts = VersionTexts::instance());

    // The context the settings ask for now: the language in use, pointed or
    // unpointed Hebrew and the version flags, so a change shows at the next
    // verse. labelBookName goes before chapter:verse in every label.
    static VersionContext contextFromSettings(const QString &labelBookName = QString());
    // The book of the verse shown in a line that opens with "[book chapter:verse]"
    // (the word-search page's verse): what its labels carry.
    static QString bookOfShownVerse(const QString &shownLine);

    // Appends at the end of area, per verse of the reference (a combined verse
    // gives one block for each), the source-language line, the lines of the
    // versions switched on, and an empty left-aligned line in the area's plain
    // colour, so that what follows starts in that colour.
    void addGreekHebrew(const QString &reference, QTextEdit *area) const;
    // Appends one line at the end of area. areaWasEmpty tells whether the area
    // held nothing before the block began: only then does a Bangla source-line
    // label take the Bangla face.
    void addLast(const VersionLine &line, QTextEdit *area, bool areaWasEmpty) const;

private:
    VersionContext m_context;
    VersionTexts &m_texts;
};
