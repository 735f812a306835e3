#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QString>

#include <array>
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

// Everything the preferences file keeps between runs, one member per stored
// value, in file order. Numbers are kept as int in memory and stored in 16 or
// 8 bits; the comments give the stored width where it is not 16 bits. The
// member defaults are the values a first run starts from: the zero values,
// and the toolbar shown as the main window is designed.
// The file's reserved fields (always 0 or false) have no members: the codec
// writes and skips them.
struct PrefsRecord
{
    // The main window, read from the window itself. Width before height.
    int mainWinTop = 0;
    int mainWinLeft = 0;
    int mainWinWidth = 0;
    int mainWinHeight = 0;
    int fontsizeLB = 0;
    bool textBold = false;

    // Where the secondary windows were last, as each stored it when it closed.
    int concWinTop = 0;
    int concWinLeft = 0;
    int concWinHeight = 0;
    int concWinWidth = 0;
    int editorWinTop = 0;
    int editorWinLeft = 0;
    int editorWinHeight = 0;
    int editorWinWidth = 0;
    int pictTop = 0;
    int pictLeft = 0;
    int statWinTop = 0;
    int statWinLeft = 0;
    int statWinHeight = 0;
    int hebrewTop = 0;
    int hebrewLeft = 0;
    int hebrewHeight = 0;
    int prefsSpare1 = 0; // carried through unchanged
    int prefsSpare2 = 0;
    int refsHelpWinTop = 0;
    int refsHelpWinLeft = 0;
    int refsHelpWinPane = 0; // 0 writing references, 1 introductions, notes and terms
    int abbrTop = 0;
    int abbrLeft = 0;
    int abbrHeight = 0;
    int insertTop = 0;
    int insertLeft = 0;
    int insertHeight = 0;
    int insertWidth = 0;
    int refsWinTop = 0;
    int refsWinLeft = 0;
    int refsWinWidth = 0;
    int impExpH = 0;
    int impExpW = 0;
    int versionsTop = 0;
    int versionsLeft = 0;
    int versionsHeight = 0;
    int versionsWidth = 0;
    int insertTopExtra = 0;
    int insertLeftExtra = 0;
    int insertHeightExtra = 0;

    // Language, start page and the versions shown beside the Bangla text.
    bool banglaInterface = false;
    int tempPane = 0; // the page shown, 0 to 6
    bool startWithEnglish = false;
    bool startOnReferencePage = false;
    std::array<bool, 8> pVersions{};
    bool hebrewUnpointed = false;
    bool checkUpdatesAtLaunch = false;

    // Highlight colours of searched words.
    std::array<PrefsColor, 5> mColors{};

    // The main window's pages: check boxes by control name, chosen entries by index.
    bool sortByBookOrder = false;
    bool extraLang = false;
    bool extraRefs = false;
    bool extraNotes = false;
    bool extraTheo = false;
    int filterWordsIdx = 0;
    bool AndOrBox = false;
    bool extraLangWord = false;
    bool extraRefsWords = false;
    bool extraNotesWord = false;
    bool extraTheoWord = false;
    int synValue = 0;
    bool extraLangSyn = false;
    bool extraLangSynAltern = false;
    int filterConcIdx = 0;
    bool concOutput = false;
    int pConcRef = 0;
    bool concRefBox = false;
    int concBeforeMenuIndex = 0;
    int concAfterMenuIndex = 0;
    int statFilterIndex = 0;
    int otherVal = 0;
    int statCountOption = 0;
    int statPanelIndex = 0;
    int abbrevSortMode = 0;
    bool Toolbar11Visible = true;

    // The versions window.
    int versionsTestament = 0; // 8 bits
    int syriacScript = 0;      // 8 bits
    int versionsPage = 0;      // 8 bits
    PrefsColor versionsFindColor = 0;
    int versionsSearchText = 0;
    bool versionsSelectAllBooks = false;
    int versionsHighlightHits = 0; // 8 bits

    // Speech.
    QList<VoiceEntry> mVoices;
    bool speechNoNumbers = false;
    QString voiceBangla;
    QString voiceGreek;
    QString voiceHebrew;
    QString voiceLatin;
    QString voiceSyriac;

    bool operator==(const PrefsRecord &) const = default;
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

// The record's bytes, field by field.
QByteArray encodePrefs(const PrefsRecord &record);

// The record held in data, or nothing when data is not one whole record (too
// short, a count that runs past the end, a colour text that names no colour,
// bytes left over); *error then says what was wrong. Values come back as
// stored: clampPrefs makes them safe to use.
std::optional<PrefsRecord> decodePrefs(QByteArrayView data, QString *error = nullptr);

// Pulls every value that picks a page, row or button into its range, and
// window sizes out of the negative.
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
    QString error;      // why the file was not usable when state is Damaged
};

// Missing means a first run. A damaged file is reported, never half applied.
PrefsFileResult readPrefsFile(const QString &path);

// Replaces the file in one step: on failure the earlier file stays as it was,
// the result is false and *error holds a message for the user.
bool writePrefsFile(const QString &path, const PrefsRecord &record, QString *error = nullptr);
