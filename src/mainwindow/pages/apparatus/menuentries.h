#pragma once

#include "scripture/references/grouplabel.h"

#include <QList>
#include <QString>
#include <QUrl>

// What the context menus of the text panes offer, worked out without widgets.
namespace MenuEntries {

// The base addresses of the outside sites; the user may point them elsewhere.
// The dictionary's path and query and the verse page's path are fixed.
inline QString morphologyDictionaryBase = QStringLiteral("https://www.perseus.tufts.edu");
inline QString interlinearBase = QStringLiteral("https://biblehub.com/");

// A reference group as a short caption: "যোহন ৩:১৬; ১ যোহন ৪:৯,১০".
using References::groupLabel;

enum class Script { Greek, Latin };
// Whether text is a word of the script: every letter in it is of that
// script, and there is at least one (a number alone is no word to look up).
bool isScriptWord(const QString &text, Script script);
// The selection's first word, which the dictionary is asked about.
QString firstWord(const QString &selection);
// The dictionary's page of a word; invalid unless the base is http or https.
QUrl morphologyUrl(const QString &base, const QString &word, Script script);

// The books whose verses the interlinear site does not carry.
bool isDeuterocanonical(const QString &bookTag);

// One item per verse of the selected row that opens its interlinear page.
struct VersePage
{
    QString caption;
    QString verseKey;
    bool enabled = true;
};
// rowText as the result list shows the verse, verseKey its key; greekOnly
// for a verse found only in the Greek Bible. The site's name follows the
// verse in every language: the Bangla text is a postposition.
QList<VersePage> versePages(const QString &rowText, const QString &verseKey, bool greekOnly,
                            const QString &language);

} // namespace MenuEntries
