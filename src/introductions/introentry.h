#pragma once

#include "introlists.h"

#include <QString>

class ScriptureStore;
class UserDatabase;

// What the text area shows for the selected row of the entry list.
struct IntroEntry
{
    enum Form {
        Empty,          // nothing to show: the area stays empty
        Text,           // plain text, in the area's colour, size and weight
        Prompt,         // a grey hint how to write a missing entry of one's own
        OldTestament,   // the general introductions, laid out by runs
        NewTestament,
    };
    Form form = Empty;
    QString text; // the whole text; the general introductions' title

    // The zoom and help buttons of the page serve only a shown entry.
    bool buttonsEnabled() const { return form != Prompt && form != Empty && !text.isEmpty(); }

    static constexpr quint32 textColor = 0x000000;
    static constexpr quint32 promptColor = 0x8B8B8B;
    static constexpr int promptPointSize = 15;
};

namespace IntroEntries {

// The entry of the row at rowPosition of a list of this kind, as the lists of
// IntroLists make it. database may be null or closed: the user's kinds then
// show why they cannot be read.
IntroEntry build(IntroKind kind, const IntroRow &row, int rowPosition, const ScriptureStore &store,
                 const UserDatabase *database, bool bangla);

} // namespace IntroEntries
