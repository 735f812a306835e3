/*
 * Carries settings between a PrefsRecord and their live variables, one table row at a time. Both
 * singletons are built on first use. applyPrefs assigns everything before announcing through
 * Settings; prefsInForce copies the other way.
 */
#include "settings.h"

#include <QList>

#include <utility>

MainWinState &mainWinState()
{
    static MainWinState state;
    return state;
}

Settings &Settings::instance()
{
    static Settings settings;
    return settings;
}

namespace {

// Stores the value as given, without the range check in Settings::set, so a record must be clamped
// beforehand.
template<PrefsField Field, typename Value>
void putInForce(const Value &value, QList<PrefsField> &changed)
{
    auto &live = liveSetting<Field>();
    if (live == value)
        return;
    live = value;
    changed.append(Field);
}

} // namespace

void applyPrefs(const PrefsRecord &record)
{
    // Every value is in place before the first listener hears of a change, so
    // that a listener sees the whole record, never half of it.
    const bool banglaBefore = Titbits::banglaInterface;
    QList<PrefsField> changed;
#define VERSILO_PREFS_APPLY(name, kind, owner, firstRun, range) \
    putInForce<PrefsField::name>(record.name, changed);
    VERSILO_PREFS_TABLE(VERSILO_PREFS_APPLY, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_APPLY

    Titbits::banglaInterface = record.banglaInterface && !record.startWithEnglish && !Titbits::systemIsBangla;
    // The rows compared the stored flag, not the effective one: stored true with startWithEnglish,
    // live false before, gets listed yet ends false.
    changed.removeOne(PrefsField::banglaInterface);
    if (Titbits::banglaInterface != banglaBefore)
        changed.append(PrefsField::banglaInterface);

    for (PrefsField field : std::as_const(changed))
        Settings::instance().announce(field);
}

// banglaInterface is collected as currently in force, which may differ from the record last
// applied.
PrefsRecord prefsInForce()
{
    PrefsRecord record;
#define VERSILO_PREFS_COLLECT(name, kind, owner, firstRun, range) record.name = liveSetting<PrefsField::name>();
    VERSILO_PREFS_TABLE(VERSILO_PREFS_COLLECT, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_COLLECT
    return record;
}
