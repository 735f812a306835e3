#pragma once

#include "fileio/atomicwrite.h"
#include "fileio/saferead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <climits>
#include <cstddef>
#include <optional>

// A colour as 0xRRGGBB, the form QColor(0xRRGGBB) takes; this library has no QColor.
using PrefsColor = quint32;

// One usable system voice, as the speech settings list them.
struct VoiceEntry
{
    QString displayName; // the voice's name followed by its script mark, e.g. "Anna (L)"
    QString description; // what the speech engine knows the voice by
    bool operator==(const VoiceEntry &) const = default;
};

namespace PrefsLimits {
// The main window cannot be made smaller than this.
inline constexpr int mainWinMinWidth = 850;
inline constexpr int mainWinMinHeight = 350;
// A count field is 16 bits: longer texts and voice lists are cut to fit.
inline constexpr int maxTextBytes = 32767;
inline constexpr int maxVoices = 32768;
// Far beyond any record the program writes; a larger file is not a record.
inline constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
} // namespace PrefsLimits

// How a value is stored in the file. Numbers are int in memory.
enum class PrefsKind {
    Int16,    // its low 16 bits, little-endian; read back sign-extended
    Int8,     // its low 8 bits; read back sign-extended
    Flag,     // one byte, 1 or 0
    Text,     // a 16-bit count of bytes, then that many bytes of UTF-8
    Colour,   // a text "#rrggbb"
    Flags8,   // eight flags in index order
    Colours5, // five colour texts in index order
    Voices,   // the voice list's last index (16 bits), then two texts per voice
};

template<PrefsKind>
struct PrefsValueOf;
template<> struct PrefsValueOf<PrefsKind::Int16> { using type = int; };
template<> struct PrefsValueOf<PrefsKind::Int8> { using type = int; };
template<> struct PrefsValueOf<PrefsKind::Flag> { using type = bool; };
template<> struct PrefsValueOf<PrefsKind::Text> { using type = QString; };
template<> struct PrefsValueOf<PrefsKind::Colour> { using type = PrefsColor; };
template<> struct PrefsValueOf<PrefsKind::Flags8> { using type = std::array<bool, 8>; };
template<> struct PrefsValueOf<PrefsKind::Colours5> { using type = std::array<PrefsColor, 5>; };
template<> struct PrefsValueOf<PrefsKind::Voices> { using type = QList<VoiceEntry>; };
template<PrefsKind Kind>
using PrefsValue = typename PrefsValueOf<Kind>::type;

// Where a value lives while the program runs; shell/settings.h declares it there.
enum class PrefsOwner {
    Titbits,  // a variable of the shared module: Titbits::name
    Language, // one of the shared module's language flags in localization/language.h
    MainWin,  // a member of the main window's state: mainWinState().name
};

// The numbers a value may take once read. One outside goes to the nearest
// bound, or, where the nearest bound would mean something the user did not
// choose, to its first-run value.
struct PrefsRange
{
    int low = INT_MIN;
    int high = INT_MAX;
    bool outsideToFirstRun = false;

    constexpr bool limits() const { return low != INT_MIN || high != INT_MAX; }
    constexpr PrefsRange orFirstRun() const { return {low, high, true}; }
    constexpr int applied(int value, int firstRun) const
    {
        if (value >= low && value <= high)
            return value;
        if (outsideToFirstRun)
            return firstRun;
        return value < low ? low : high;
    }
};

namespace PrefsFirstRun {
// Green, red, blue, magenta and orange: the highlight colours of searched words.
inline constexpr std::array<PrefsColor, 5> colours{0x18DB25, 0xFF0C10, 0x321EEA, 0xFF0CDA, 0xFF700A};
} // namespace PrefsFirstRun

// Every value the preferences file keeps, in file order: the order of the rows
// is the file's layout, and everything that reads, writes, starts, limits or
// keeps a setting is made from these rows.
//   FIELD(name, stored as, lives in, first-run value, range once read)
//   RESERVED(stored as, how many): fields nothing uses, written as 0 and skipped.
// The main window's bounds and the versions window's find colour have first-run
// values that depend on the screen and the system: firstRunPrefs sets those.
#define VERSILO_PREFS_TABLE(FIELD, RESERVED) \
    /* The main window: placed from these at start, read from the window when the record is written. */               \
    FIELD(mainWinTop,             Int16,    MainWin,  0,                      any())                                  \
    FIELD(mainWinLeft,            Int16,    MainWin,  0,                      any())                                  \
    /* width before height */                                                                                         \
    FIELD(mainWinWidth,           Int16,    MainWin,  0,                      atLeast(PrefsLimits::mainWinMinWidth))  \
    FIELD(mainWinHeight,          Int16,    MainWin,  0,                      atLeast(PrefsLimits::mainWinMinHeight)) \
    /* points; large sizes stay as chosen */                                                                          \
    FIELD(fontsizeLB,             Int16,    MainWin,  22,                     within(11, 48))                         \
    FIELD(textBold,               Flag,     Titbits,  true,                   any())                                  \
    /* Where each secondary window was when it last stored its place: 0 until */                                      \
    /* it has, and each window applies its own rules to a 0. A negative size */                                       \
    /* becomes that 0. The other windows store height before width. */                                                \
    FIELD(concWinTop,             Int16,    Titbits,  0,                      any())                                  \
    FIELD(concWinLeft,            Int16,    Titbits,  0,                      any())                                  \
    FIELD(concWinHeight,          Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(concWinWidth,           Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(editorWinTop,           Int16,    Titbits,  0,                      any())                                  \
    FIELD(editorWinLeft,          Int16,    Titbits,  0,                      any())                                  \
    FIELD(editorWinHeight,        Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(editorWinWidth,         Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(pictTop,                Int16,    Titbits,  0,                      any()) /* maps and pictures */          \
    FIELD(pictLeft,               Int16,    Titbits,  0,                      any())                                  \
    FIELD(statWinTop,             Int16,    Titbits,  0,                      any())                                  \
    FIELD(statWinLeft,            Int16,    Titbits,  0,                      any())                                  \
    /* the height of its counts page */                                                                               \
    FIELD(statWinHeight,          Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(hebrewTop,              Int16,    Titbits,  0,                      any()) /* key words and sources */      \
    FIELD(hebrewLeft,             Int16,    Titbits,  0,                      any())                                  \
    FIELD(hebrewHeight,           Int16,    Titbits,  0,                      atLeast(0))                             \
    /* nothing uses these two: kept so that they survive a save */                                                    \
    FIELD(prefsSpare1,            Int16,    Titbits,  0,                      any())                                  \
    FIELD(prefsSpare2,            Int16,    Titbits,  0,                      any())                                  \
    FIELD(refsHelpWinTop,         Int16,    Titbits,  0,                      any())                                  \
    FIELD(refsHelpWinLeft,        Int16,    Titbits,  0,                      any())                                  \
    /* 0 writing references, 1 introductions, notes and terms */                                                      \
    FIELD(refsHelpWinPane,        Int16,    Titbits,  0,                      within(0, 1).orFirstRun())              \
    RESERVED(Int16, 9)                                                                                                \
    FIELD(abbrTop,                Int16,    Titbits,  0,                      any())                                  \
    FIELD(abbrLeft,               Int16,    Titbits,  0,                      any())                                  \
    FIELD(abbrHeight,             Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(insertTop,              Int16,    Titbits,  0,                      any()) /* Bangla word inserter */       \
    FIELD(insertLeft,             Int16,    Titbits,  0,                      any())                                  \
    FIELD(insertHeight,           Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(insertWidth,            Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(refsWinTop,             Int16,    Titbits,  0,                      any()) /* reference pop-up */           \
    FIELD(refsWinLeft,            Int16,    Titbits,  0,                      any())                                  \
    FIELD(refsWinWidth,           Int16,    Titbits,  0,                      atLeast(0))                             \
    /* export and import: size only */                                                                                \
    FIELD(impExpH,                Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(impExpW,                Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(versionsTop,            Int16,    Titbits,  0,                      any())                                  \
    FIELD(versionsLeft,           Int16,    Titbits,  0,                      any())                                  \
    FIELD(versionsHeight,         Int16,    Titbits,  0,                      atLeast(0))                             \
    FIELD(versionsWidth,          Int16,    Titbits,  0,                      atLeast(0))                             \
    /* word list of the ancient texts */                                                                              \
    FIELD(insertTopExtra,         Int16,    Titbits,  0,                      any())                                  \
    FIELD(insertLeftExtra,        Int16,    Titbits,  0,                      any())                                  \
    FIELD(insertHeightExtra,      Int16,    Titbits,  0,                      atLeast(0))                             \
    /* Language, start page and the versions shown beside the Bangla text. */                                         \
    FIELD(banglaInterface,        Flag,     Language, false,                  any())                                  \
    FIELD(tempPane,               Int16,    MainWin,  0,                      within(0, 6)) /* the page shown */      \
    /* open in the system's language, not Bangla */                                                                   \
    FIELD(startWithEnglish,       Flag,     Titbits,  false,                  any())                                  \
    /* else on the page shown last */                                                                                 \
    FIELD(startOnReferencePage,   Flag,     Titbits,  false,                  any())                                  \
    /* The ancient versions shown under a verse: 0 Septuagint, 1 Targum Onkelos, */                                   \
    /* 2 Targum Neophiti, 3 Targum Jonathan, 4 targum of the Writings, 5 Vulgate */                                   \
    /* (Old Testament), 6 Peshitta, 7 Vulgate (New Testament). */                                                     \
    FIELD(pVersions,              Flags8,   Titbits,  {},                     any())                                  \
    RESERVED(Int16, 1)                                                                                                \
    FIELD(hebrewUnpointed,        Flag,     Titbits,  false,                  any())                                  \
    FIELD(checkUpdatesAtLaunch,   Flag,     Titbits,  true,                   any())                                  \
    /* The main window closed maximised: its bounds above are its normal ones. A byte */                              \
    /* that older records hold as 0, so they open unmaximised as before. */                                           \
    FIELD(mainWinMaximized,       Flag,     MainWin,  false,                  any())                                  \
    RESERVED(Int16, 1)                                                                                                \
    RESERVED(Flag, 2)                                                                                                 \
    RESERVED(Int16, 1)                                                                                                \
    RESERVED(Flag, 1)                                                                                                 \
    /* highlight colours of searched words */                                                                         \
    FIELD(mColors,                Colours5, MainWin,  PrefsFirstRun::colours, any())                                  \
    /* The main window's pages: check boxes by control name, chosen entries by index. */                              \
    /* the Old Testament books in Hebrew-canon order */                                                               \
    FIELD(sortByBookOrder,        Flag,     Titbits,  false,                  any())                                  \
    FIELD(extraLang,              Flag,     MainWin,  true,                   any())                                  \
    FIELD(extraRefs,              Flag,     MainWin,  true,                   any())                                  \
    FIELD(extraNotes,             Flag,     MainWin,  true,                   any())                                  \
    FIELD(extraTheo,              Flag,     MainWin,  false,                  any())                                  \
    /* "Contains", "Starts With", "Full Word" */                                                                      \
    FIELD(filterWordsIdx,         Int16,    MainWin,  0,                      within(0, 2).orFirstRun())              \
    FIELD(AndOrBox,               Flag,     MainWin,  false,                  any())                                  \
    FIELD(extraLangWord,          Flag,     MainWin,  true,                   any())                                  \
    FIELD(extraRefsWords,         Flag,     MainWin,  false,                  any())                                  \
    FIELD(extraNotesWord,         Flag,     MainWin,  false,                  any())                                  \
    FIELD(extraTheoWord,          Flag,     MainWin,  true,                   any())                                  \
    FIELD(synValue,               Int16,    MainWin,  0,                      within(0, 1))                           \
    FIELD(extraLangSyn,           Flag,     MainWin,  false,                  any())                                  \
    FIELD(extraLangSynAltern,     Flag,     MainWin,  false,                  any())                                  \
    FIELD(filterConcIdx,          Int16,    MainWin,  0,                      within(0, 2).orFirstRun())              \
    FIELD(concOutput,             Flag,     MainWin,  false,                  any())                                  \
    FIELD(pConcRef,               Int16,    MainWin,  0,                      within(0, 1))                           \
    FIELD(concRefBox,             Flag,     MainWin,  false,                  any())                                  \
    /* rows "1" to "6"; two words each side at first */                                                               \
    FIELD(concBeforeMenuIndex,    Int16,    MainWin,  1,                      within(0, 5))                           \
    FIELD(concAfterMenuIndex,     Int16,    MainWin,  1,                      within(0, 5))                           \
    /* 0 contains, 1 starts with, 2 whole word */                                                                     \
    FIELD(statFilterIndex,        Int16,    Titbits,  0,                      within(0, 2))                           \
    FIELD(otherVal,               Int16,    MainWin,  0,                      within(0, 5))                           \
    /* 0 every word, 1 without one-letter words, 2 also without stop words */                                         \
    FIELD(statCountOption,        Int16,    Titbits,  0,                      within(0, 2))                           \
    /* 0 single-word count, 1 chapters, verses and words */                                                           \
    FIELD(statPanelIndex,         Int16,    Titbits,  0,                      within(0, 1))                           \
    RESERVED(Int16, 7)                                                                                                \
    /* 0 book first in Bible order, 1 abbreviation first */                                                           \
    FIELD(abbrevSortMode,         Int16,    Titbits,  0,                      within(0, 1))                           \
    FIELD(Toolbar11Visible,       Flag,     MainWin,  true,                   any())                                  \
    /* The versions window. */                                                                                        \
    FIELD(versionsTestament,      Int8,     Titbits,  0,                      within(0, 1)) /* 0 Old, 1 New */        \
    /* 0 Serto, 1 Estrangelo */                                                                                       \
    FIELD(syriacScript,           Int8,     Titbits,  0,                      within(0, 1))                           \
    FIELD(versionsPage,           Int8,     Titbits,  0,                      within(0, 1)) /* 0 texts, 1 search */   \
    /* the hits; at first the system's selection colour */                                                            \
    FIELD(versionsFindColor,      Colour,   Titbits,  0,                      any())                                  \
    FIELD(versionsSearchText,     Int16,    Titbits,  0,                      within(0, 8)) /* text id */             \
    FIELD(versionsSelectAllBooks, Flag,     Titbits,  true,                   any())                                  \
    /* 0 colour the hits, 1 do not */                                                                                 \
    FIELD(versionsHighlightHits,  Int8,     Titbits,  1,                      within(0, 1))                           \
    RESERVED(Flag, 1)                                                                                                 \
    /* Speech: the usable voices and the voice (its description) chosen per script. */                                \
    FIELD(mVoices,                Voices,   Titbits,  {},                     any())                                  \
    /* do not read references such as 1:1 aloud */                                                                    \
    FIELD(speechNoNumbers,        Flag,     Titbits,  false,                  any())                                  \
    FIELD(voiceBangla,            Text,     Titbits,  {},                     any())                                  \
    FIELD(voiceGreek,             Text,     Titbits,  {},                     any())                                  \
    FIELD(voiceHebrew,            Text,     Titbits,  {},                     any())                                  \
    FIELD(voiceLatin,             Text,     Titbits,  {},                     any())                                  \
    FIELD(voiceSyriac,            Text,     Titbits,  {},                     any())

// The helpers the range column is written with.
namespace PrefsTable {
constexpr PrefsRange any() { return {}; }
constexpr PrefsRange within(int low, int high) { return {low, high}; }
constexpr PrefsRange atLeast(int low) { return {low, INT_MAX}; }
} // namespace PrefsTable

#define VERSILO_PREFS_NO_RESERVED(kind, count)

// One enumerator per field, in file order.
enum class PrefsField {
#define VERSILO_PREFS_ENUMERATOR(name, kind, owner, firstRun, range) name,
    VERSILO_PREFS_TABLE(VERSILO_PREFS_ENUMERATOR, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_ENUMERATOR
};

struct PrefsFieldInfo
{
    const char *name;
    PrefsKind kind;
    PrefsOwner owner;
    PrefsRange range;
};

namespace PrefsTable {
#define VERSILO_PREFS_INFO(name, kind, owner, firstRun, range) \
    PrefsFieldInfo{#name, PrefsKind::kind, PrefsOwner::owner, range},
inline constexpr PrefsFieldInfo fields[] = {
    VERSILO_PREFS_TABLE(VERSILO_PREFS_INFO, VERSILO_PREFS_NO_RESERVED)
};
#undef VERSILO_PREFS_INFO

constexpr bool onlyNumbersHaveRanges()
{
    for (const PrefsFieldInfo &field : fields) {
        const bool number = field.kind == PrefsKind::Int16 || field.kind == PrefsKind::Int8;
        if (!number && field.range.limits())
            return false;
    }
    return true;
}
static_assert(onlyNumbersHaveRanges(), "a range limits numbers only");
} // namespace PrefsTable

constexpr const PrefsFieldInfo &prefsFieldInfo(PrefsField field)
{
    return PrefsTable::fields[static_cast<std::size_t>(field)];
}

// The values of every field at one moment: what a file held, or what is about
// to be written. The member defaults are the first-run values.
struct PrefsRecord
{
#define VERSILO_PREFS_MEMBER(name, kind, owner, firstRun, range) PrefsValue<PrefsKind::kind> name = firstRun;
    VERSILO_PREFS_TABLE(VERSILO_PREFS_MEMBER, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_MEMBER

    bool operator==(const PrefsRecord &) const = default;
};

// The record's bytes, field by field.
QByteArray encodePrefs(const PrefsRecord &record);

// What makes bytes no whole record, and where.
struct PrefsProblem
{
    enum What {
        None,
        EndsEarly,         // the bytes end at first, where second are needed
        NegativeTextCount, // the count at byte first
        VoicesDoNotFit,    // the voice count at byte first
        NoColour,          // the colour text at byte first
        BytesLeftOver,     // the record ends at first, the bytes at second
    };
    What what = None;
    qint64 first = 0;
    qint64 second = 0;

    // One sentence in lang.
    QString message(const QString &lang) const;
};

// The record held in data, or nothing when data is not one whole record (too
// short, a count that runs past the end, a colour text that names no colour,
// bytes left over); *problem then says what was wrong. Values come back as
// stored: clampPrefs makes them safe to use.
std::optional<PrefsRecord> decodePrefs(QByteArrayView data, PrefsProblem *problem = nullptr);

// Brings every number into the range its row gives: indexes of pages, rows and
// buttons into their range, window sizes out of the negative.
void clampPrefs(PrefsRecord &record);

// The record a first run writes, for the main window's screen (its available
// area) and the system's highlight colour for selected text.
PrefsRecord firstRunPrefs(const QRect &availableGeometry, PrefsColor systemHighlight);

// "Versilo Prefs" in the folder "Versilo LB" of the per-user data folder; the
// folder is created when missing.
QString prefsFilePath();

struct PrefsFileResult
{
    enum State { Missing, Read, Damaged };
    State state = Missing;
    PrefsRecord record; // the clamped record when state is Read
    // When state is Damaged: the path, and what kept the file from being
    // read, else what its bytes lack.
    QString path;
    FileIO::ReadResult file;
    PrefsProblem problem;

    // Why the file was not usable, as one sentence in lang: the language is
    // known only once the record in force is.
    QString error(const QString &lang) const;
};

// Missing means a first run. A damaged file is reported, never half applied.
PrefsFileResult readPrefsFile(const QString &path);

// Moves a damaged record at path aside, beside it, as "<name> (damaged
// YYYY-MM-DD)" for the given day, with " 2", " 3"... added before the closing
// bracket when an earlier copy has that name, so that no kept copy is ever
// replaced. Only a regular file is moved (a link is not followed): anything
// else stays where it is. Returns the kept copy's path, or an empty string
// when nothing was moved; *error then says why, in lang, if something should
// have been.
QString keepDamagedPrefsFile(const QString &path, const QDate &day, const QString &lang, QString *error = nullptr);

// Replaces the file in one step: on failure the earlier file stays as it was,
// the result is false and *failure says why.
bool writePrefsFile(const QString &path, const PrefsRecord &record, FileIO::WriteFailure *failure = nullptr);
