#pragma once

#include "speech/speechtext.h"

#include "settings/prefsrecord.h"

#include <QList>
#include <QString>

struct EngineVoice;

namespace Speech {

// The script a voice reads, by the language of its locale: he Hebrew, el and
// grc Greek, la and it Latin (Latin texts are read by an Italian voice where
// no Latin one is installed), bn Bangla, syr Syriac; None for the rest.
Script scriptOfVoice(const QString &language);

// " (B)", " (G)", " (H)", " (L)", " (S)"; empty for None.
QString scriptMark(Script script);

// The usable voices among the installed ones, in the engine's order.
QList<VoiceEntry> listedVoices(const QList<EngineVoice> &installed);

// The choice (a voice description) that reads a script; empty for None.
QString chosenVoice(Script script);

} // namespace Speech

namespace Titbits {
// Rebuilds mVoices from the engine's voices; leaves it as it is while the
// engine has not listed them yet.
void loadVoices();
// Drops the listed voices that are no longer installed and fills every empty
// choice with the first listed voice of its script (for Latin, a Latin voice
// before an Italian one). A choice that is set is never changed.
void checkVoices();
// An installed voice has this description (letter case aside).
bool checkSingleVoice(const QString &description);
// The display name of a voice: its description up to the first " -".
QString returnWin32Voice(const QString &description);
} // namespace Titbits
