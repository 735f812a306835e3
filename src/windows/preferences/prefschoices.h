#pragma once

#include "settings/prefsrecord.h"

#include <QList>
#include <QString>

#include <array>

// What the preferences window computes, kept apart from its widgets.
namespace PrefsChoices {

// The five voice rows of the Speech pane: Hebrew, Greek, Latin, Syriac, Bangla.
inline constexpr int voiceRows = 5;
inline constexpr int syriacRow = 3;

// One choice of a voice pop-up: the name shown and the description stored.
struct VoiceChoice
{
    QString name;
    QString description;
    bool operator==(const VoiceChoice &) const = default;
};

// The listed voices shared out to the rows by the script mark of their
// display name, in list order; a Syriac voice, or one without a known mark,
// goes to no row (the Syriac row offers none).
std::array<QList<VoiceChoice>, voiceRows> voiceChoices(const QList<VoiceEntry> &voices);

// The first choice whose description is the stored one (letter case aside),
// or -1.
int storedChoice(const QList<VoiceChoice> &choices, const QString &stored);

// The sample a row's test button reads: Genesis 1:1 in the row's script, with
// its reference spoken first unless noNumbers (the Bangla sample never has
// one). Empty for the Syriac row.
QString voiceSample(int row, bool noNumbers);

// A language name as a row label: " (Hebrew)" becomes " Hebrew:".
QString rowLabel(QString languageName);

// The opening words of the Hebrew Bible in the chosen form.
QString hebrewSample(bool unpointed);

// The Old Testament book list of the General pane: its 46 books in either
// order fall into four groups, each with its band colour.
inline constexpr int otBooks = 46;
PrefsColor bookBand(int row, bool hebrewOrder);
// The first row of group g (0 to 3) of the order.
int groupFirstRow(int group, bool hebrewOrder);

} // namespace PrefsChoices
