/*
 * Turns the voices a speech engine reports into a list of those that fit a known script, and keeps
 * one chosen voice per script. A voice is identified by its description, its name and language
 * joined, which is what the choices hold and what lookups match with letter case folded.
 * loadVoices fills mVoices from the engine; checkVoices then prunes that list and fills empty
 * choices from it, so it needs the list loaded first. Both change nothing until the engine is
 * ready.
 */
#include "voices.h"

#include "speech/speaker.h"
#include "speech/speechengine.h"

#include "settings/settings.h"

#include <QHash>
#include <QRegularExpression>

QString describeVoice(const EngineVoice &voice)
{
    // This string is the key of a voice: the index looks it up, the choices store it, and
    // returnWin32Voice cuts it at " -". With another separator, choices already stored would no
    // longer match.
    return voice.name + QStringLiteral(" - ") + voice.language;
}

namespace Speech {

namespace {

QString languageOf(const QString &locale)
{
    // "bn_BD", "bn-BD" and "bn" all name Bangla.
    static const QRegularExpression separator(QStringLiteral("[_\\-.@]"));
    const qsizetype end = locale.indexOf(separator);
    return (end < 0 ? locale : locale.left(end)).toLower();
}

// The engine's voices by their descriptions, letter case folded, made once for
// each listing: an engine may list many thousands of voices, and every check
// of a chosen voice would otherwise describe all of them again.
class VoiceIndex
{
public:
    // The first voice of the listing with this description, or none.
    const EngineVoice *find(const QList<EngineVoice> &installed, const QString &description)
    {
        // The engine hands out the same shared list until it lists again, so
        // that a listing already indexed is known at once.
        if (installed != m_listing)
            rebuild(installed);
        const auto found = m_byDescription.constFind(description.toCaseFolded());
        // The index holds positions, not pointers, so the result points into the caller's list and
        // lasts only while that list is alive and unchanged.
        return found == m_byDescription.constEnd() ? nullptr : &installed.at(*found);
    }

private:
    void rebuild(const QList<EngineVoice> &installed)
    {
        m_listing = installed;
        m_byDescription.clear();
        m_byDescription.reserve(installed.size());
        // Backwards, so that of two voices with one description the first stays.
        for (qsizetype i = installed.size() - 1; i >= 0; --i)
            m_byDescription.insert(describeVoice(installed.at(i)).toCaseFolded(), i);
    }

    QList<EngineVoice> m_listing;
    QHash<QString, qsizetype> m_byDescription;
};

const EngineVoice *installedVoice(const QList<EngineVoice> &installed, const QString &description)
{
    if (description.isEmpty())
        return nullptr;
    static VoiceIndex index;
    return index.find(installed, description);
}

bool engineKnowsItsVoices()
{
    const SpeechEngine *speech = engine();
    return speech && speech->status() == SpeechEngine::Status::Ready;
}

// Hands out the address of the setting itself, so that checkVoices can write a default through it.
// Null comes back for None, which checkVoices never passes.
QString *choiceOf(Script script)
{
    switch (script) {
    case Script::Bangla: return &Titbits::voiceBangla;
    case Script::Greek: return &Titbits::voiceGreek;
    case Script::Hebrew: return &Titbits::voiceHebrew;
    case Script::Latin: return &Titbits::voiceLatin;
    case Script::Syriac: return &Titbits::voiceSyriac;
    case Script::None: break;
    }
    return nullptr;
}

} // namespace

Script scriptOfVoice(const QString &language)
{
    const QString code = languageOf(language);
    if (code == QLatin1String("he"))
        return Script::Hebrew;
    if (code == QLatin1String("el") || code == QLatin1String("grc"))
        return Script::Greek;
    // Italian voices count as Latin ones, which is why checkVoices looks further for a "la" voice.
    if (code == QLatin1String("la") || code == QLatin1String("it"))
        return Script::Latin;
    if (code == QLatin1String("bn"))
        return Script::Bangla;
    if (code == QLatin1String("syr"))
        return Script::Syriac;
    return Script::None;
}

// checkVoices tells the script of an entry by this suffix alone, so the marks must stay distinct
// and must end the display name.
QString scriptMark(Script script)
{
    switch (script) {
    case Script::Hebrew: return QStringLiteral(" (H)");
    case Script::Greek: return QStringLiteral(" (G)");
    case Script::Latin: return QStringLiteral(" (L)");
    case Script::Bangla: return QStringLiteral(" (B)");
    case Script::Syriac: return QStringLiteral(" (S)");
    case Script::None: break;
    }
    return QString();
}

QList<VoiceEntry> listedVoices(const QList<EngineVoice> &installed)
{
    QList<VoiceEntry> list;
    for (const EngineVoice &voice : installed) {
        const Script script = scriptOfVoice(voice.language);
        if (script == Script::None)
            continue;
        const QString description = describeVoice(voice);
        list.append({Titbits::returnWin32Voice(description) + scriptMark(script), description});
    }
    return list;
}

QString chosenVoice(Script script)
{
    const QString *choice = choiceOf(script);
    return choice ? *choice : QString();
}

} // namespace Speech

namespace Titbits {

void loadVoices()
{
    if (!Speech::engineKnowsItsVoices())
        return;
    mVoices = Speech::listedVoices(Speech::engine()->voices());
}

void checkVoices()
{
    using Speech::Script;
    if (!Speech::engineKnowsItsVoices())
        return;
    const QList<EngineVoice> installed = Speech::engine()->voices();
    mVoices.removeIf([&](const VoiceEntry &entry) { return !Speech::installedVoice(installed, entry.description); });

    for (const Script script : {Script::Bangla, Script::Greek, Script::Hebrew, Script::Latin, Script::Syriac}) {
        QString *choice = Speech::choiceOf(script);
        // A choice already made stays, even if its voice is no longer installed; checkSingleVoice
        // can tell whether it is.
        if (!choice->isEmpty())
            continue;
        const QString mark = Speech::scriptMark(script);
        const VoiceEntry *first = nullptr;
        for (const VoiceEntry &entry : std::as_const(mVoices)) {
            if (!entry.displayName.endsWith(mark))
                continue;
            if (!first)
                first = &entry;
            // A real Latin voice reads Latin better than an Italian one.
            if (script != Script::Latin)
                break;
            // With an "it" voice listed before a "la" one, first holds the Italian entry until the
            // "la" entry replaces it and ends the search. Without a "la" voice the first entry
            // found stays.
            const EngineVoice *voice = Speech::installedVoice(installed, entry.description);
            if (voice && Speech::languageOf(voice->language) == QLatin1String("la")) {
                first = &entry;
                break;
            }
        }
        if (first)
            *choice = first->description;
    }
}

bool checkSingleVoice(const QString &description)
{
    return Speech::engineKnowsItsVoices() && Speech::installedVoice(Speech::engine()->voices(), description);
}

// Cuts at the first " -": "Microsoft Stefanos - el-GR" gives "Microsoft Stefanos", then "Stefanos"
// once the ten characters of "Microsoft " are gone. " Desktop" takes its leading space along. A
// description without " -" comes back unchanged.
QString returnWin32Voice(const QString &description)
{
    const QStringList pieces = description.split(QStringLiteral(" -"));
    if (pieces.size() < 2)
        return description;
    QString name = pieces.first();
    if (const qsizetype at = name.indexOf(QLatin1String("Microsoft ")); at >= 0)
        name.remove(at, 10);
    if (const qsizetype at = name.indexOf(QLatin1String(" Desktop")); at >= 0)
        name.remove(at, 8);
    return name;
}

} // namespace Titbits
