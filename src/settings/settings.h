#pragma once

#include "localization/language.h"
#include "settings/prefsrecord.h"

#include <QObject>

#include <type_traits>
#include <utility>

// The settings that the preferences file keeps live in two homes, as each row
// of the table in prefsrecord.h says: the shared module (Titbits), which every
// window reads and changes at any time, and the main window's state. Both are
// made from the table, so a setting exists once, with its first-run value. The
// file is only written when the preferences or the main window close.

#define VERSILO_PREFS_IF_TITBITS_Titbits(declaration) declaration
#define VERSILO_PREFS_IF_TITBITS_Language(declaration) // declared in localization/language.h
#define VERSILO_PREFS_IF_TITBITS_MainWin(declaration)
#define VERSILO_PREFS_IF_MAINWIN_Titbits(declaration)
#define VERSILO_PREFS_IF_MAINWIN_Language(declaration)
#define VERSILO_PREFS_IF_MAINWIN_MainWin(declaration) declaration

namespace Titbits {

#define VERSILO_PREFS_TITBITS_VARIABLE(name, kind, owner, firstRun, range) \
    VERSILO_PREFS_IF_TITBITS_##owner(inline PrefsValue<PrefsKind::kind> name = firstRun;)
VERSILO_PREFS_TABLE(VERSILO_PREFS_TITBITS_VARIABLE, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_TITBITS_VARIABLE

// The screen on which a window is being placed; not stored.
inline int currentScreenIndex = 0;

} // namespace Titbits

// What the main window's pages and frame keep between runs: the page toolbar,
// the page shown, the check boxes and chosen entries of the pages, the text
// size and the colours of searched words. The main window and its pages read
// and change these; nobody keeps a copy.
struct MainWinState
{
#define VERSILO_PREFS_MAINWIN_MEMBER(name, kind, owner, firstRun, range) \
    VERSILO_PREFS_IF_MAINWIN_##owner(PrefsValue<PrefsKind::kind> name = firstRun;)
    VERSILO_PREFS_TABLE(VERSILO_PREFS_MAINWIN_MEMBER, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_MAINWIN_MEMBER
};

// The one main-window state of the run.
MainWinState &mainWinState();

// The place where a field lives while the program runs.
template<PrefsField Field>
auto &liveSetting();

#define VERSILO_PREFS_LIVE_Titbits(name) Titbits::name
#define VERSILO_PREFS_LIVE_Language(name) Titbits::name
#define VERSILO_PREFS_LIVE_MainWin(name) mainWinState().name
#define VERSILO_PREFS_LIVE_SETTING(name, kind, owner, firstRun, range) \
    template<>                                                        \
    inline auto &liveSetting<PrefsField::name>()                      \
    {                                                                 \
        return VERSILO_PREFS_LIVE_##owner(name);                      \
    }
VERSILO_PREFS_TABLE(VERSILO_PREFS_LIVE_SETTING, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_LIVE_SETTING

// A field's first-run value, as its row gives it.
template<PrefsField Field>
auto firstRunSetting();

#define VERSILO_PREFS_FIRST_RUN_SETTING(name, kind, owner, firstRun, range) \
    template<>                                                             \
    inline auto firstRunSetting<PrefsField::name>()                        \
    {                                                                      \
        PrefsValue<PrefsKind::kind> value = firstRun;                      \
        return value;                                                      \
    }
VERSILO_PREFS_TABLE(VERSILO_PREFS_FIRST_RUN_SETTING, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_FIRST_RUN_SETTING

// Tells whoever listens which setting changed, so that pages and windows can
// refresh without knowing who changed it.
class Settings : public QObject
{
    Q_OBJECT

public:
    static Settings &instance();

    // Changes a setting; listeners hear of it when the value is a new one.
    // A number is kept in the range its row gives, as a read record is: a
    // value computed from a small screen never goes out of it.
    template<PrefsField Field, typename Value>
    static void set(Value &&value)
    {
        auto &live = liveSetting<Field>();
        std::remove_cvref_t<decltype(live)> wanted = std::forward<Value>(value);
        if constexpr (std::is_same_v<decltype(wanted), int>)
            wanted = prefsFieldInfo(Field).range.applied(wanted, firstRunSetting<Field>());
        if (live == wanted)
            return;
        live = std::move(wanted);
        instance().announce(Field);
    }

    // For a value changed in place, such as one flag of pVersions.
    void announce(PrefsField field) { Q_EMIT changed(field); }

Q_SIGNALS:
    void changed(PrefsField field);

private:
    Settings() = default;
};

// Puts a record in force: every value goes to its home, and each one that
// changes is announced. The Bangla interface does not survive a start in
// English nor a Bangla system, which has its Bangla texts anyway. The voice
// list is replaced by the stored one.
void applyPrefs(const PrefsRecord &record);

// The values in force, as a record to write.
PrefsRecord prefsInForce();
