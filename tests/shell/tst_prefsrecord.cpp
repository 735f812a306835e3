/*
 * Pins down the binary preferences record: where the encoder puts each field, what the decoder
 * gives back or refuses, how values are brought into range, and how files are read, replaced or
 * kept aside. Helper functions build records with recognisable values and the bytes expected for
 * them; the tests compare these with encodePrefs, decodePrefs and two stored fixtures. The last
 * tests put records in force with applyPrefs and watch Settings for change signals. Those settings
 * are shared by the whole process, so cleanup resets them after each test and each data row.
 */
#include "localization/language.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"

#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The macro has to be a string literal, since the compiler joins it to the path that follows.
const QString firstRunFixture = QStringLiteral(VERSILO_SOURCE_DIR "/tests/shell/fixtures/prefs_firstrun.bin");

// The first run the fixture was made for: a 1920 by 1040 available area at
// 0, 0 and a blue selection colour.
PrefsRecord fixtureFirstRun()
{
    // Other tests also start from this record, as one that is in range and has an empty voice
    // list. Its encoding takes 260 bytes, and the offsets in refusesDamaged_data count on that.
    return firstRunPrefs(QRect(0, 0, 1920, 1040), 0x3399FF);
}

// A user's record as the program wrote it before the record's fields moved
// into one table: every field holds a value of its own, apart from the
// first-run one, and the texts hold Bangla, Greek and Hebrew.
const QString goldenFixture = QStringLiteral(VERSILO_SOURCE_DIR "/tests/shell/fixtures/prefs_golden.bin");

// The assignments have to agree with the fixture's bytes field by field. mainWinMaximized is not
// assigned here, so it keeps the default of PrefsRecord and the fixture must hold that value too.
PrefsRecord goldenRecord()
{
    PrefsRecord r;
    r.mainWinTop = 64;
    r.mainWinLeft = 120;
    r.mainWinWidth = 1480;
    r.mainWinHeight = 930;
    // The fixture is also read through readPrefsFile, which brings values into range, so the
    // numbers here must lie within the limits of clampPrefs: 26, for example, is between the text
    // sizes 11 and 48.
    r.fontsizeLB = 26;
    r.textBold = false;
    r.concWinTop = 210;
    r.concWinLeft = -1200; // on a screen left of the main one
    r.concWinHeight = 540;
    r.concWinWidth = 720;
    r.editorWinTop = 90;
    r.editorWinLeft = 300;
    r.editorWinHeight = 610;
    r.editorWinWidth = 880;
    r.pictTop = 75;
    r.pictLeft = 1930;
    r.statWinTop = 140;
    r.statWinLeft = 260;
    r.statWinHeight = 455;
    r.hebrewTop = 155;
    r.hebrewLeft = 410;
    r.hebrewHeight = 380;
    r.prefsSpare1 = 4242;
    r.prefsSpare2 = -7;
    r.refsHelpWinTop = 48;
    r.refsHelpWinLeft = 33;
    r.refsHelpWinPane = 1;
    r.abbrTop = 101;
    r.abbrLeft = 202;
    r.abbrHeight = 303;
    r.insertTop = 404;
    r.insertLeft = 505;
    r.insertHeight = 266;
    r.insertWidth = 377;
    r.refsWinTop = 333;
    r.refsWinLeft = 444;
    r.refsWinWidth = 555;
    r.impExpH = 480;
    r.impExpW = 640;
    r.versionsTop = 36;
    r.versionsLeft = 72;
    r.versionsHeight = 800;
    r.versionsWidth = 1100;
    r.insertTopExtra = 123;
    r.insertLeftExtra = 234;
    r.insertHeightExtra = 345;
    r.banglaInterface = true;
    r.tempPane = 5;
    r.startWithEnglish = false;
    r.startOnReferencePage = true;
    r.pVersions = {true, false, true, true, false, false, true, false};
    r.hebrewUnpointed = true;
    r.checkUpdatesAtLaunch = false;
    r.mColors = {0x0A0B0C, 0xC0FFEE, 0x123ABC, 0xFEDCBA, 0x00FF7F};
    r.sortByBookOrder = true;
    r.extraLang = false;
    r.extraRefs = true;
    r.extraNotes = false;
    r.extraTheo = true;
    r.filterWordsIdx = 2;
    r.AndOrBox = true;
    r.extraLangWord = false;
    r.extraRefsWords = true;
    r.extraNotesWord = true;
    r.extraTheoWord = false;
    r.synValue = 1;
    r.extraLangSyn = true;
    r.extraLangSynAltern = true;
    r.filterConcIdx = 1;
    r.concOutput = true;
    r.pConcRef = 1;
    r.concRefBox = true;
    r.concBeforeMenuIndex = 3;
    r.concAfterMenuIndex = 4;
    r.statFilterIndex = 2;
    r.otherVal = 4;
    r.statCountOption = 1;
    r.statPanelIndex = 1;
    r.abbrevSortMode = 1;
    r.Toolbar11Visible = false;
    r.versionsTestament = 1;
    r.syriacScript = 1;
    r.versionsPage = 1;
    r.versionsFindColor = 0xB03060;
    r.versionsSearchText = 7;
    r.versionsSelectAllBooks = false;
    r.versionsHighlightHits = 0;
    r.mVoices = {{QStringLiteral("বাংলা কণ্ঠ (B)"), QStringLiteral("bengali-female বাংলা")},
                 {QStringLiteral("Ελένη (G)"), QStringLiteral("greek Ελληνικά")},
                 {QStringLiteral("נועה (H)"), QStringLiteral("hebrew עברית")},
                 {QStringLiteral("Lucia (L)"), QStringLiteral("italian")}};
    r.speechNoNumbers = true;
    // A chosen voice repeats the second text of its list entry, not the first. The Syriac one
    // below has no entry in the list.
    r.voiceBangla = QStringLiteral("bengali-female বাংলা");
    r.voiceGreek = QStringLiteral("greek Ελληνικά");
    r.voiceHebrew = QStringLiteral("hebrew עברית");
    r.voiceLatin = QStringLiteral("italian");
    r.voiceSyriac = QStringLiteral("ܣܘܪܝܝܐ");
    return r;
}

// Gives an empty array when the file cannot be opened, which looks the same as an empty file;
// callers notice it by comparing size or content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Builds the expected bytes of a 16-bit number without using the codec, low byte first: 5 gives 05
// 00, 0x7FFF gives FF 7F.
QByteArray le16(int value)
{
    // The conversion wraps modulo 65536, so negative numbers come out in two's complement: -1
    // becomes 0xFFFF and gives FF FF.
    const auto bits = quint16(value);
    QByteArray bytes;
    bytes.append(char(bits & 0xFF)).append(char(bits >> 8));
    return bytes;
}

// Puts the 16-bit count in front of bytes that are already UTF-8. The count is in bytes, not
// letters: "#000070" takes 2 + 7 = 9 bytes.
QByteArray text(const QByteArray &bytes)
{
    return le16(int(bytes.size())) + bytes;
}

// Every number a different value and every flag bit `bit` of its position, so
// that two fields swapped or dropped by the codec show up under one of the
// bits. Texts carry letters that take more than one UTF-8 byte.
PrefsRecord distinctRecord(int bit)
{
    PrefsRecord r;
    int n = 1;
    int flag = 0;
    // Counts up on each use, so the order of the statements below decides the values: mainWinTop
    // gets -1, mainWinLeft -2, mainWinWidth 1003.
    const auto num = [&] { return n++; };
    // Gives one bit of the flag's position, counted from 1. Under bit 0 the first flag is true and
    // the second false; under bit 1 it is the other way round.
    const auto on = [&] { return ((++flag >> bit) & 1) != 0; };

    r.mainWinTop = -num();
    r.mainWinLeft = -num();
    r.mainWinWidth = 1000 + num();
    r.mainWinHeight = 700 + num();
    r.fontsizeLB = num();
    r.textBold = on();
    // The counter stands at 6 here, so concWinTop becomes 607, and the last of the 57 numbers
    // becomes 6207, which still fits 16 bits. Many of these values lie outside the limits of
    // clampPrefs.
    for (int *v : {&r.concWinTop, &r.concWinLeft, &r.concWinHeight, &r.concWinWidth,
                   &r.editorWinTop, &r.editorWinLeft, &r.editorWinHeight, &r.editorWinWidth,
                   &r.pictTop, &r.pictLeft, &r.statWinTop, &r.statWinLeft, &r.statWinHeight,
                   &r.hebrewTop, &r.hebrewLeft, &r.hebrewHeight, &r.prefsSpare1, &r.prefsSpare2,
                   &r.refsHelpWinTop, &r.refsHelpWinLeft, &r.refsHelpWinPane, &r.abbrTop,
                   &r.abbrLeft, &r.abbrHeight, &r.insertTop, &r.insertLeft, &r.insertHeight,
                   &r.insertWidth, &r.refsWinTop, &r.refsWinLeft, &r.refsWinWidth, &r.impExpH,
                   &r.impExpW, &r.versionsTop, &r.versionsLeft, &r.versionsHeight,
                   &r.versionsWidth, &r.insertTopExtra, &r.insertLeftExtra, &r.insertHeightExtra,
                   &r.tempPane, &r.filterWordsIdx, &r.synValue, &r.filterConcIdx, &r.pConcRef,
                   &r.concBeforeMenuIndex, &r.concAfterMenuIndex, &r.statFilterIndex,
                   &r.otherVal, &r.statCountOption, &r.statPanelIndex, &r.abbrevSortMode,
                   &r.versionsSearchText, &r.versionsTestament, &r.syriacScript,
                   &r.versionsPage, &r.versionsHighlightHits})
        *v = 100 * num() + 7;
    // The byte-wide fields hold small values of either sign.
    r.versionsTestament = -3;
    r.syriacScript = 5;
    // -128 and 127 are the two ends of a signed byte; the loop above had given these fields values
    // too large for one.
    r.versionsPage = -128;
    r.versionsHighlightHits = 127;

    for (bool *b : {&r.banglaInterface, &r.startWithEnglish, &r.startOnReferencePage,
                    &r.hebrewUnpointed, &r.checkUpdatesAtLaunch, &r.mainWinMaximized, &r.sortByBookOrder,
                    &r.extraLang, &r.extraRefs, &r.extraNotes, &r.extraTheo, &r.AndOrBox,
                    &r.extraLangWord, &r.extraRefsWords, &r.extraNotesWord, &r.extraTheoWord,
                    &r.extraLangSyn, &r.extraLangSynAltern, &r.concOutput, &r.concRefBox,
                    &r.Toolbar11Visible, &r.versionsSelectAllBooks, &r.speechNoNumbers})
        *b = on();
    // With textBold first, the loop above and these eight, the flags take positions 1 to 32.
    // Telling 32 positions apart needs bits 0 to 5, which is the range roundTrip_data runs
    // through.
    for (bool &b : r.pVersions)
        b = on();

    r.mColors = {0x000001, 0xABCDEF, 0xFFFFFF, 0x102030, 0x00FF00};
    r.versionsFindColor = 0x123456;
    // The last entry has an empty name, so that a text of length 0 in the middle of the list is
    // covered as well.
    r.mVoices = {{QStringLiteral("Carmit (H)"), QStringLiteral("עברית Carmit")},
                 {QStringLiteral("Melina (G)"), QStringLiteral("Ελληνικά Melina")},
                 {QString(), QStringLiteral("bengali বাংলা")}};
    r.voiceBangla = QStringLiteral("বাংলা");
    r.voiceGreek = QStringLiteral("Ελληνικά");
    r.voiceHebrew = QStringLiteral("עברית");
    r.voiceLatin = QStringLiteral("Italiano");
    r.voiceSyriac = QString();
    return r;
}

// Each number holds its field number and each flag one bit of its field
// number, so that a field written at any other place than the format's shows
// under one of the bits. The voice list is empty, so every field up to the
// no-numbers flag has a fixed offset.
PrefsRecord numberedRecord(int bit)
{
    // Field 56 is 111000 in binary, so its flag is true for bits 3, 4 and 5 and false for the
    // others.
    const auto flag = [bit](int field) { return ((field >> bit) & 1) != 0; };
    PrefsRecord r;
    r.mainWinTop = 1;
    r.mainWinLeft = 2;
    r.mainWinWidth = 3;
    r.mainWinHeight = 4;
    r.fontsizeLB = 5;
    r.textBold = flag(6);
    r.concWinTop = 7;
    r.concWinLeft = 8;
    r.concWinHeight = 9;
    r.concWinWidth = 10;
    r.editorWinTop = 11;
    r.editorWinLeft = 12;
    r.editorWinHeight = 13;
    r.editorWinWidth = 14;
    r.pictTop = 15;
    r.pictLeft = 16;
    r.statWinTop = 17;
    r.statWinLeft = 18;
    r.statWinHeight = 19;
    r.hebrewTop = 20;
    r.hebrewLeft = 21;
    r.hebrewHeight = 22;
    r.prefsSpare1 = 23;
    r.prefsSpare2 = 24;
    r.refsHelpWinTop = 25;
    r.refsHelpWinLeft = 26;
    r.refsHelpWinPane = 27;
    // The numbering jumps from 27 to 37 here, where formatLayout has 18 reserved bytes.
    r.abbrTop = 37;
    r.abbrLeft = 38;
    r.abbrHeight = 39;
    r.insertTop = 40;
    r.insertLeft = 41;
    r.insertHeight = 42;
    r.insertWidth = 43;
    r.refsWinTop = 44;
    r.refsWinLeft = 45;
    r.refsWinWidth = 46;
    r.impExpH = 47;
    r.impExpW = 48;
    r.versionsTop = 49;
    r.versionsLeft = 50;
    r.versionsHeight = 51;
    r.versionsWidth = 52;
    r.insertTopExtra = 53;
    r.insertLeftExtra = 54;
    r.insertHeightExtra = 55;
    r.banglaInterface = flag(56);
    r.tempPane = 57;
    r.startWithEnglish = flag(58);
    r.startOnReferencePage = flag(59);
    // The eight flags of this array use 200 to 207 as their numbers, beyond the other field
    // numbers. 207 needs eight bits, hence the eight rows of layout_data.
    for (int i = 0; i < 8; ++i)
        r.pVersions[i] = flag(200 + i);
    r.hebrewUnpointed = flag(62);
    r.checkUpdatesAtLaunch = flag(63);
    r.mainWinMaximized = flag(64);
    // The hex digits are chosen to read as field numbers once written as text: the first colour is
    // stored as "#000070".
    r.mColors = {0x000070, 0x000071, 0x000072, 0x000073, 0x000074};
    r.sortByBookOrder = flag(72);
    r.extraLang = flag(73);
    r.extraRefs = flag(74);
    r.extraNotes = flag(75);
    r.extraTheo = flag(76);
    r.filterWordsIdx = 77;
    r.AndOrBox = flag(78);
    r.extraLangWord = flag(79);
    r.extraRefsWords = flag(80);
    r.extraNotesWord = flag(81);
    r.extraTheoWord = flag(82);
    r.synValue = 83;
    r.extraLangSyn = flag(84);
    r.extraLangSynAltern = flag(85);
    r.filterConcIdx = 86;
    r.concOutput = flag(87);
    r.pConcRef = 88;
    r.concRefBox = flag(89);
    r.concBeforeMenuIndex = 90;
    r.concAfterMenuIndex = 91;
    r.statFilterIndex = 92;
    r.otherVal = 93;
    r.statCountOption = 94;
    r.statPanelIndex = 95;
    r.abbrevSortMode = 103;
    r.Toolbar11Visible = flag(104);
    r.versionsTestament = 105;
    r.syriacScript = 106;
    r.versionsPage = 107;
    r.versionsFindColor = 0x000108;
    r.versionsSearchText = 110;
    r.versionsSelectAllBooks = flag(111);
    r.versionsHighlightHits = 112;
    r.speechNoNumbers = flag(119);
    return r;
}

// Where the format puts each field: 'w' a 16-bit number, 'b' an 8-bit one,
// 'f' a flag, each holding `field` as above; 'z' reserved bytes, `field` long.
struct FieldAt
{
    int offset;
    // Decides both the width and the way the expected bytes are made; see the switch in layout.
    char kind;
    // For a reserved stretch this is a length in bytes, not a field number.
    int field;
};

// Written out by hand rather than derived from the preferences table, so that a row moved in that
// table shows up as a failure. The offsets are cumulative: a field that grows by a byte shifts the
// ones after it. The gaps are the colour texts and the voice count, which layout compares
// separately.
const FieldAt formatLayout[] = {
    {0, 'w', 1}, {2, 'w', 2}, {4, 'w', 3}, {6, 'w', 4}, {8, 'w', 5}, {10, 'f', 6},
    {11, 'w', 7}, {13, 'w', 8}, {15, 'w', 9}, {17, 'w', 10}, {19, 'w', 11}, {21, 'w', 12},
    {23, 'w', 13}, {25, 'w', 14}, {27, 'w', 15}, {29, 'w', 16}, {31, 'w', 17}, {33, 'w', 18},
    {35, 'w', 19}, {37, 'w', 20}, {39, 'w', 21}, {41, 'w', 22}, {43, 'w', 23}, {45, 'w', 24},
    {47, 'w', 25}, {49, 'w', 26}, {51, 'w', 27}, {53, 'z', 18},
    {71, 'w', 37}, {73, 'w', 38}, {75, 'w', 39}, {77, 'w', 40}, {79, 'w', 41}, {81, 'w', 42},
    {83, 'w', 43}, {85, 'w', 44}, {87, 'w', 45}, {89, 'w', 46}, {91, 'w', 47}, {93, 'w', 48},
    {95, 'w', 49}, {97, 'w', 50}, {99, 'w', 51}, {101, 'w', 52}, {103, 'w', 53}, {105, 'w', 54},
    {107, 'w', 55}, {109, 'f', 56}, {110, 'w', 57}, {112, 'f', 58}, {113, 'f', 59},
    {114, 'f', 200}, {115, 'f', 201}, {116, 'f', 202}, {117, 'f', 203}, {118, 'f', 204},
    {119, 'f', 205}, {120, 'f', 206}, {121, 'f', 207}, {122, 'z', 2}, {124, 'f', 62},
    {125, 'f', 63}, {126, 'f', 64}, {127, 'z', 7},
    // Five colour texts of 2 + 7 bytes, then the page options from 179.
    {179, 'f', 72}, {180, 'f', 73}, {181, 'f', 74}, {182, 'f', 75}, {183, 'f', 76},
    {184, 'w', 77}, {186, 'f', 78}, {187, 'f', 79}, {188, 'f', 80}, {189, 'f', 81},
    {190, 'f', 82}, {191, 'w', 83}, {193, 'f', 84}, {194, 'f', 85}, {195, 'w', 86},
    {197, 'f', 87}, {198, 'w', 88}, {200, 'f', 89}, {201, 'w', 90}, {203, 'w', 91},
    {205, 'w', 92}, {207, 'w', 93}, {209, 'w', 94}, {211, 'w', 95}, {213, 'z', 14},
    {227, 'w', 103}, {229, 'f', 104}, {230, 'b', 105}, {231, 'b', 106}, {232, 'b', 107},
    // One more colour text, then the versions window's search settings from 242.
    {242, 'w', 110}, {244, 'f', 111}, {245, 'b', 112}, {246, 'z', 1}, {249, 'f', 119},
};

// The number fields by name, from the table.
template<PrefsKind Kind, typename Value>
void addNumber(std::map<QString, int PrefsRecord::*> &members, const char *name, Value PrefsRecord::*member)
{
    // The test has to be made at compile time. For a bool or text field the emplace would not
    // compile, because its member pointer does not convert to one for int; with if constexpr that
    // line is dropped for such kinds.
    if constexpr (Kind == PrefsKind::Int16 || Kind == PrefsKind::Int8)
        members.emplace(QLatin1String(name), member);
}

// Lets a data row name a field by text, so that one test body can serve many fields. The map is
// built on the first call and shared afterwards.
const std::map<QString, int PrefsRecord::*> &intMembers()
{
    static const std::map<QString, int PrefsRecord::*> members = [] {
        std::map<QString, int PrefsRecord::*> numbers;
// Each field row of the table becomes one addNumber call, which takes the field's name as text and
// its member pointer. A number field added to the table is thus found by name without a change
// here.
#define ADD_NUMBER(name, kind, owner, firstRun, range) addNumber<PrefsKind::kind>(numbers, #name, &PrefsRecord::name);
        VERSILO_PREFS_TABLE(ADD_NUMBER, VERSILO_PREFS_NO_RESERVED)
#undef ADD_NUMBER
        return numbers;
    }();
    return members;
}

// Gives a null member pointer for a name that is unknown or belongs to a field that is no number,
// so callers check it with QVERIFY before using it.
int PrefsRecord::*member(const QString &name)
{
    const auto found = intMembers().find(name);
    return found == intMembers().end() ? nullptr : found->second;
}

} // namespace

// Slots ending in _data feed the slot of the same name, which runs once per row. A failed check
// returns from the slot at once, so anything that must be undone has to come before the checks or
// be undone by cleanup.
class TestPrefsRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void layout_data();
    void layout();
    void voiceBlocks();
    void roundTrip_data();
    void roundTrip();
    void storesLowBits_data();
    void storesLowBits();
    void longTextCutAtCharacter();

    void firstRunMatchesFixture();
    void goldenRecordReadAndWrittenBack();
    void firstRunOnSmallScreen();

    void refusesEveryShortRecord();
    void refusesDamaged_data();
    void refusesDamaged();

    void clampsOutOfRange_data();
    void clampsOutOfRange();

    void fileReadAndReplaced();
    void damagedFileKeptBeside_data();
    void damagedFileKeptBeside();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();

    void settingsLiveInTheirHomes();
    void banglaInterfaceRule_data();
    void banglaInterfaceRule();
    void settingChangeReachesListener();
    void appliedRecordAnnouncesChanges();
};

// Qt Test calls this after each test and each data row, also after a failed one.
void TestPrefsRecord::cleanup()
{
    applyPrefs(PrefsRecord{});
    // Set after applyPrefs, which decides banglaInterface itself; the other order could leave its
    // decision in force for the next test.
    Titbits::banglaInterface = false;
    Titbits::systemIsBangla = false;
}

void TestPrefsRecord::layout_data()
{
    QTest::addColumn<int>("bit");
    // One row per bit: taken together, the eight runs give each field number its own pattern of
    // true and false, so two flags that changed places differ in at least one run.
    for (int bit = 0; bit < 8; ++bit)
        QTest::addRow("flags by bit %d", bit) << bit;
}

void TestPrefsRecord::layout()
{
    QFETCH(int, bit);
    const QByteArray bytes = encodePrefs(numberedRecord(bit));
    // 260 bytes: the length is fixed here because the voice list and the chosen voices are empty.
    QCOMPARE(bytes.size(), 218 + 6 * 7);
    for (const FieldAt &at : formatLayout) {
        QByteArray expected;
        switch (at.kind) {
        case 'w': expected = le16(at.field); break;
        case 'b': expected = QByteArray(1, char(at.field)); break;
        case 'f': expected = QByteArray(1, char((at.field >> bit) & 1)); break;
        // Reserved bytes have to be written as zeros; for these entries the field is the length,
        // so the one at 53 covers bytes 53 to 70.
        default: expected = QByteArray(at.field, '\0'); break;
        }
        // The formatted message is used so that a failure tells which field and offset went wrong.
        QVERIFY2(bytes.mid(at.offset, expected.size()) == expected,
                 qPrintable(QStringLiteral("field %1 at offset %2").arg(at.field).arg(at.offset)));
    }
    // The colours in index order, then the colour of found words.
    QCOMPARE(bytes.mid(134, 9), text("#000070"));
    // Each colour text takes 9 bytes, so the fifth begins at 134 + 36 = 170 and ends just before
    // the flag at 179.
    QCOMPARE(bytes.mid(134 + 4 * 9, 9), text("#000074"));
    QCOMPARE(bytes.mid(233, 9), text("#000108"));
    QCOMPARE(bytes.mid(247, 2), le16(-1)); // an empty voice list
}

void TestPrefsRecord::voiceBlocks()
{
    PrefsRecord r;
    // Two entries, so the record stores 1, the last index, in front of them. The Greek description
    // has five letters but takes ten bytes, which would show up a count made in letters.
    r.mVoices = {{QStringLiteral("a"), QStringLiteral("Ελλην")}, {QStringLiteral("c"), QString()}};
    r.speechNoNumbers = true;
    r.voiceBangla = QStringLiteral("B");
    r.voiceGreek = QStringLiteral("G");
    r.voiceHebrew = QStringLiteral("עב");
    r.voiceLatin = QStringLiteral("L");
    r.voiceSyriac = QStringLiteral("S");

    // From the last index of the list on: name and description per entry, in
    // UTF-8 counted in bytes, the flag, and the five voices in script order.
    const QByteArray tail = le16(1) + text("a") + text("Ελλην") + text("c") + text("")
        + QByteArray(1, '\1') + text("B") + text("G") + text("עב") + text("L") + text("S");
    const QByteArray bytes = encodePrefs(r);
    // The tail begins at byte 247, where the voice list starts, and takes 41 bytes, which makes
    // the record 288 long.
    QCOMPARE(bytes.size(), 247 + tail.size());
    QCOMPARE(bytes.mid(247), tail);
}

void TestPrefsRecord::roundTrip_data()
{
    QTest::addColumn<int>("bit");
    // Six bits are enough here, since distinctRecord has 32 flags, numbered from 1.
    for (int bit = 0; bit < 6; ++bit)
        QTest::addRow("flags by bit %d", bit) << bit;
}

void TestPrefsRecord::roundTrip()
{
    QFETCH(int, bit);
    const PrefsRecord original = distinctRecord(bit);
    const QByteArray bytes = encodePrefs(original);

    PrefsProblem problem;
    // decodePrefs gives an optional record; when it is empty, the reason is left in problem, and
    // the message below prints it.
    const auto decoded = decodePrefs(bytes, &problem);
    QVERIFY2(decoded, qPrintable(problem.message(QStringLiteral("en"))));
    QVERIFY(*decoded == original);
    // Encoding again guards the other direction: the decoded record must lead to the same bytes,
    // not just compare equal.
    QCOMPARE(encodePrefs(*decoded), bytes);
}

void TestPrefsRecord::storesLowBits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("readBack");

    // 40000 does not fit a signed 16-bit number. Its low 16 bits are read back as 40000 - 65536 =
    // -25536; decoding alone does not bring the value into range.
    QTest::newRow("16 bits, above the range") << "fontsizeLB" << 40000 << 40000 - 65536;
    QTest::newRow("16 bits, below the range") << "mainWinTop" << -32769 << 32767;
    QTest::newRow("16 bits, negative kept") << "concWinTop" << -1200 << -1200;
    // The same in a byte: 200 comes back as -56.
    QTest::newRow("8 bits, above the range") << "syriacScript" << 200 << 200 - 256;
    QTest::newRow("8 bits, -1 kept") << "versionsTestament" << -1 << -1;
}

void TestPrefsRecord::storesLowBits()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(int, readBack);
    const auto m = member(field);
    // Catches a misspelt field name in the data rows before the null member pointer is used.
    QVERIFY(m);

    PrefsRecord record;
    record.*m = stored;
    const QByteArray bytes = encodePrefs(record);
    // An oversized number must not take more room, or the fields after it would move.
    QCOMPARE(bytes.size(), encodePrefs(PrefsRecord{}).size());
    const auto decoded = decodePrefs(bytes);
    QVERIFY(decoded);
    QCOMPARE((*decoded).*m, readBack);
}

void TestPrefsRecord::longTextCutAtCharacter()
{
    // Two bytes per Greek letter: 20,000 letters do not fit a 16-bit count.
    PrefsRecord record;
    // 20,000 letters make 40,000 bytes, while the largest count a signed 16-bit number holds is
    // 32,767.
    record.voiceGreek = QString(20000, QChar(0x03B1));
    const auto decoded = decodePrefs(encodePrefs(record));
    QVERIFY(decoded);
    // 16,383 letters take 32,766 bytes. One more byte would fit the count, but it would be half a
    // letter, so the cut falls before it.
    QCOMPARE(decoded->voiceGreek, QString(16383, QChar(0x03B1)));
}

void TestPrefsRecord::firstRunMatchesFixture()
{
    const QByteArray golden = readAll(firstRunFixture);
    // 218 bytes of fixed fields and six colour texts of 7 bytes each.
    QCOMPARE(golden.size(), 218 + 6 * 7);
    // Compares whole encodings, so a changed first-run default shows up here as well as a changed
    // format.
    QCOMPARE(encodePrefs(fixtureFirstRun()), golden);
}

void TestPrefsRecord::goldenRecordReadAndWrittenBack()
{
    const QByteArray golden = readAll(goldenFixture);
    QVERIFY(!golden.isEmpty());
    PrefsProblem problem;
    const auto decoded = decodePrefs(golden, &problem);
    QVERIFY2(decoded, qPrintable(problem.message(QStringLiteral("en"))));
    QVERIFY(*decoded == goldenRecord());
    // Reading and writing back must reproduce the file byte for byte, reserved stretches included.
    QCOMPARE(encodePrefs(*decoded), golden);

    // Every value is one the program writes, so reading the file changes none.
    const PrefsFileResult read = readPrefsFile(goldenFixture);
    QCOMPARE(read.state, PrefsFileResult::Read);
    QVERIFY(read.record == goldenRecord());
}

void TestPrefsRecord::firstRunOnSmallScreen()
{
    // Each sizing step is held to the window's minimum of 850 by 350.
    const PrefsRecord r = firstRunPrefs(QRect(1920, 0, 800, 420), 0);
    // The minimum goes before fitting the screen: 850 is wider than the 800 available.
    QCOMPARE(r.mainWinWidth, 850);
    QCOMPARE(r.mainWinHeight, 350);
    QCOMPARE(r.mainWinLeft, 8);
    QCOMPARE(r.mainWinTop, 0);
}

void TestPrefsRecord::refusesEveryShortRecord()
{
    const QByteArray full = encodePrefs(distinctRecord(0));
    // Cuts after each possible number of bytes, from none to one short of the whole.
    // distinctRecord is used because it has voices, so cuts also fall inside the list and its
    // texts.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        // Declared inside the loop so that a reason left by an earlier cut cannot satisfy the
        // check for this one.
        PrefsProblem problem;
        const auto decoded = decodePrefs(QByteArrayView(full).first(cut), &problem);
        QVERIFY2(!decoded, qPrintable(QStringLiteral("cut at %1").arg(cut)));
        QVERIFY(problem.what != PrefsProblem::None);
    }
}

void TestPrefsRecord::refusesDamaged_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QString>("message");

    // Offsets in the first-run record, which takes 260 bytes; a field is
    // named by the byte where it begins, its count.
    const QString noColour = QStringLiteral("The colour text at byte %1 names no colour.");
    const QString voices = QStringLiteral("The voice count at byte 247 does not fit the record.");
    // The count at 134 takes two bytes and claims 32767 more: 134 + 2 + 32767 = 32903.
    QTest::newRow("text count past the end") << 134 << le16(0x7FFF)
                                             << "The record ends early, at byte 260 of the 32903 it needs.";
    QTest::newRow("negative text count") << 134 << le16(-1) << "The text length at byte 134 is negative.";
    // Byte 136 is the first one of the text, after its count at 134. The replacement has seven
    // characters like the original, so the count stays right and only the content is refused.
    QTest::newRow("colour text that names no colour") << 136 << QByteArray("#18dbzz") << noColour.arg(134);
    QTest::newRow("colour text without its mark") << 235 << QByteArray("3399ff0") << noColour.arg(233);
    // The number stored is the last index of the list, so -1 stands for an empty list and -2 is
    // the first value that means nothing.
    QTest::newRow("voice count below -1") << 247 << le16(-2) << voices;
    // This would announce 32768 voices, each taking at least four bytes for its two counts, where
    // 11 bytes are left.
    QTest::newRow("voice count beyond the bytes") << 247 << le16(32767) << voices;
    // The last voice is empty in this record, so its count is the final two bytes. A count of 5
    // would need 258 + 2 + 5 = 265 bytes.
    QTest::newRow("last voice text runs past the end") << 258 << le16(5)
                                                       << "The record ends early, at byte 260 of the 265 it needs.";
    // An offset equal to the record's length makes the test append instead of replace.
    QTest::newRow("a byte after the last field") << 260 << QByteArray(1, '\0')
                                                 << "The record ends at byte 260, but the file goes on to byte 261.";
}

void TestPrefsRecord::refusesDamaged()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, replacement);
    QFETCH(QString, message);
    QByteArray bytes = encodePrefs(fixtureFirstRun());
    // The undamaged record has to be accepted first, so that a later refusal can only come from
    // the bytes changed below.
    QVERIFY(decodePrefs(bytes));
    if (offset == bytes.size())
        bytes.append(replacement);
    else
        bytes.replace(offset, replacement.size(), replacement);

    PrefsProblem problem;
    QVERIFY(!decodePrefs(bytes, &problem));
    // The whole message is compared, so the offsets it names are checked along with the reason.
    QCOMPARE(problem.message(QStringLiteral("en")), message);
}

void TestPrefsRecord::clampsOutOfRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("used");

    // Most fields go to the nearest limit, here 7 to 6 and below -1 to 0. The filters and the help
    // pane differ: a value past their last row goes back to 0, not to the last row.
    QTest::newRow("page above 6") << "tempPane" << 7 << 6;
    QTest::newRow("page below 0") << "tempPane" << -1 << 0;
    QTest::newRow("last page kept") << "tempPane" << 6 << 6;
    QTest::newRow("word filter with nothing chosen") << "filterWordsIdx" << -1 << 0;
    QTest::newRow("concordance filter with nothing chosen") << "filterConcIdx" << -1 << 0;
    // A filter that names no row of its pop-up takes the first row.
    QTest::newRow("concordance filter past its rows") << "filterConcIdx" << 3 << 0;
    QTest::newRow("word filter past its rows") << "filterWordsIdx" << 7 << 0;
    QTest::newRow("word filter's last row kept") << "filterWordsIdx" << 2 << 2;
    QTest::newRow("words before with nothing chosen") << "concBeforeMenuIndex" << -1 << 0;
    // The menu has six rows, counted from 0, so index 6 is one past the end and becomes 5.
    QTest::newRow("words before past row 6") << "concBeforeMenuIndex" << 6 << 5;
    QTest::newRow("words after past row 6") << "concAfterMenuIndex" << 40 << 5;
    QTest::newRow("synopsis button") << "synValue" << 2 << 1;
    QTest::newRow("concordance output button") << "pConcRef" << -3 << 0;
    QTest::newRow("introductions button") << "otherVal" << 6 << 5;
    // A help pane that names no pane opens the first one, whichever side it is on.
    QTest::newRow("reference help pane 2") << "refsHelpWinPane" << 2 << 0;
    QTest::newRow("reference help pane 5") << "refsHelpWinPane" << 5 << 0;
    QTest::newRow("reference help pane -1") << "refsHelpWinPane" << -1 << 0;
    QTest::newRow("reference help pane 1 kept") << "refsHelpWinPane" << 1 << 1;
    QTest::newRow("statistics filter") << "statFilterIndex" << 3 << 2;
    QTest::newRow("statistics count option") << "statCountOption" << -1 << 0;
    QTest::newRow("statistics page") << "statPanelIndex" << 2 << 1;
    QTest::newRow("books window sort") << "abbrevSortMode" << 9 << 1;
    QTest::newRow("testament") << "versionsTestament" << -1 << 0;
    QTest::newRow("Peshitta script") << "syriacScript" << 2 << 1;
    QTest::newRow("versions page") << "versionsPage" << 3 << 1;
    QTest::newRow("text id") << "versionsSearchText" << 9 << 8;
    QTest::newRow("hit colouring") << "versionsHighlightHits" << 2 << 1;
    // The main window has a minimum of 850 by 350, while the other sizes below are just kept from
    // going under 0.
    QTest::newRow("main window width under its minimum") << "mainWinWidth" << 0 << 850;
    QTest::newRow("main window height negative") << "mainWinHeight" << -20 << 350;
    QTest::newRow("versions window height negative") << "versionsHeight" << -5 << 0;
    QTest::newRow("export window width negative") << "impExpW" << -1 << 0;
    QTest::newRow("stored height 0 kept") << "statWinHeight" << 0 << 0;
    // Positions are not limited, since a screen can lie left of or above the main one and have
    // negative coordinates.
    QTest::newRow("window off the left of the screen kept") << "concWinTop" << -500 << -500;
    QTest::newRow("text size under the menu's smallest") << "fontsizeLB" << 0 << 11;
    QTest::newRow("text size beyond the menu's largest") << "fontsizeLB" << 60 << 48;
}

void TestPrefsRecord::clampsOutOfRange()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(int, used);
    const auto m = member(field);
    QVERIFY(m);

    PrefsRecord record = fixtureFirstRun();
    record.*m = stored;
    // Copied before the clamping and then given the expected value, so that the comparison of
    // whole records catches a change to another field. This needs the first-run record to be
    // within the limits in its other fields.
    PrefsRecord expected = record;
    expected.*m = used;
    clampPrefs(record);
    QCOMPARE(record.*m, used);
    QVERIFY(record == expected); // nothing else changed
}

void TestPrefsRecord::fileReadAndReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder in this path does not exist yet, so the first read has to report the file as
    // missing.
    const QString path = dir.filePath(QStringLiteral("Versilo LB/Versilo Prefs"));

    QCOMPARE(readPrefsFile(path).state, PrefsFileResult::Missing);

    // The folder is made on the first write.
    PrefsRecord longer = distinctRecord(1);
    // Needed because reading brings values into range: distinctRecord sets tempPane to 4607, which
    // would come back as 6 and make the comparison fail.
    clampPrefs(longer);
    FileIO::WriteFailure failure;
    QVERIFY2(writePrefsFile(path, longer, &failure), qPrintable(failure.message(path, QStringLiteral("en"))));
    PrefsFileResult read = readPrefsFile(path);
    QCOMPARE(read.state, PrefsFileResult::Read);
    QVERIFY(read.record == longer);

    // A shorter record leaves nothing of the longer one behind.
    PrefsRecord shorter = fixtureFirstRun();
    shorter.tempPane = 9;
    QVERIFY(writePrefsFile(path, shorter));
    // The file holds the 9 as it was given: writing does not bring values into range, only reading
    // does.
    QCOMPARE(readAll(path), encodePrefs(shorter));
    read = readPrefsFile(path);
    QCOMPARE(read.state, PrefsFileResult::Read);
    QCOMPARE(read.record.tempPane, 6); // values are in range once read

    QFile file(path);
    // Cuts the 260 bytes to 200, in the middle of the page options, so the decoder runs out of
    // bytes.
    QVERIFY(file.resize(200));
    read = readPrefsFile(path);
    QCOMPARE(read.state, PrefsFileResult::Damaged);
    QCOMPARE(read.problem.what, PrefsProblem::EndsEarly);
}

// A damaged record is moved aside under the day's name, never over an
// earlier kept copy; what is not a regular file stays where it is.
void TestPrefsRecord::damagedFileKeptBeside_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QStringList>("earlier");
    // An empty name here means that nothing may be moved and the result is empty.
    QTest::addColumn<QString>("kept");
    const QString day = QStringLiteral("Versilo Prefs (damaged 2026-12-17");
    QTest::newRow("first copy") << "file" << QStringList{} << day + QLatin1Char(')');
    // The second copy of a day gets the number 2, not 1, and the number stands inside the bracket.
    QTest::newRow("one kept that day") << "file" << QStringList{day + QLatin1Char(')')} << day + QStringLiteral(" 2)");
    QTest::newRow("two kept that day") << "file" << QStringList{day + QLatin1Char(')'), day + QStringLiteral(" 2)")}
                                       << day + QStringLiteral(" 3)");
    // A copy from another day does not count, so this one gets the plain name without a number.
    QTest::newRow("an earlier day's copy") << "file" << QStringList{QStringLiteral("Versilo Prefs (damaged 2026-12-16)")}
                                           << day + QLatin1Char(')');
    QTest::newRow("folder") << "folder" << QStringList{} << QString();
    QTest::newRow("named pipe") << "fifo" << QStringList{} << QString();
    QTest::newRow("link to a file") << "link" << QStringList{} << QString();
}

void TestPrefsRecord::damagedFileKeptBeside()
{
    QFETCH(QString, thing);
    QFETCH(QStringList, earlier);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
    // 57 bytes of the 260 are enough to compare later and too few to decode.
    const QByteArray damaged = encodePrefs(fixtureFirstRun()).left(57);
    for (const QString &name : earlier) {
        QFile copy(dir.filePath(name));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        // Each earlier copy holds its own name as content, so one that is overwritten or exchanged
        // for another can be told at the end.
        copy.write(name.toUtf8());
    }
    if (thing == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (thing == QLatin1String("fifo")) {
        // Opening a pipe that has no writer normally blocks the reader, so code that opened this
        // one to look at it could hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // For the link, the record lies under another name and the path itself is the link made
        // below.
        const QString target = thing == QLatin1String("link") ? dir.filePath(QStringLiteral("elsewhere")) : path;
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        // Closed before the call below so that the bytes are in the file and not in the buffer of
        // QFile.
        file.close();
        if (thing == QLatin1String("link"))
            QVERIFY(QFile::link(target, path));
    }
    // QDir::System is needed for the listing to show the named pipe; without it the comparison
    // below would not notice its removal.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    QString error;
    // The date is handed in, so the expected names do not depend on the day the test runs.
    const QString result = keepDamagedPrefsFile(path, QDate(2026, 12, 17), QStringLiteral("en"), &error);
    // Leaving something in place is not an error: the text stays empty in those cases too, and the
    // empty result alone tells them apart.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (kept.isEmpty()) {
        QVERIFY(result.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        return;
    }
    QCOMPARE(result, dir.filePath(kept));
    // The file must be gone from its old place, moved and not copied.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(readAll(result), damaged);
    for (const QString &name : earlier)
        QCOMPARE(readAll(dir.filePath(name)), name.toUtf8());
}

void TestPrefsRecord::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("disk full") << "file size limit";
}

void TestPrefsRecord::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
    const PrefsRecord old = fixtureFirstRun();
    QVERIFY(writePrefsFile(path, old));
    // Read back from the disk rather than encoded again, so that the later comparison is with what
    // was really there.
    const QByteArray oldBytes = readAll(path);

    FileIO::WriteFailure failure;
    bool written = true;
    if (how == QLatin1String("read-only folder")) {
        // Root can write in a folder without write permission, so this row would fail for that
        // user without telling anything about the code.
        if (geteuid() == 0)
            QSKIP("permissions do not stop the superuser");
        // Without write permission on the folder no new file can be made in it and none renamed,
        // although the old record itself could still be written.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        written = writePrefsFile(path, distinctRecord(0), &failure);
        // Given back before the checks, so that QTemporaryDir can remove the folder even when one
        // of them fails.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner);
    } else {
        // A file-size limit makes the write fail part-way, like a full disk,
        // for any user.
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 100 bytes is less than the shortest record of 260. Only the soft limit is lowered, since
        // a process without privileges could not raise the hard one again.
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        written = writePrefsFile(path, distinctRecord(0), &failure);
        // Put back before the checks: a failing one returns at once and would leave the limit on
        // the other tests and on a log written to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

    QVERIFY(!written);
    QCOMPARE(failure.what, FileIO::WriteFailure::System);
    QVERIFY(!failure.reason.isEmpty());
    QCOMPARE(readAll(path), oldBytes);
    // No temporary file is left beside the record.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Versilo Prefs")});
}

void TestPrefsRecord::settingsLiveInTheirHomes()
{
    const PrefsRecord source = distinctRecord(2);
    // distinctRecord holds values beyond the limits, tempPane 4607 among them, and they are
    // expected back unchanged, so applyPrefs does not bring values into range.
    applyPrefs(source);

    // Each value is where the pages and windows look for it.
    QCOMPARE(mainWinState().fontsizeLB, source.fontsizeLB);
    QCOMPARE(mainWinState().tempPane, source.tempPane);
    QCOMPARE(mainWinState().mColors, source.mColors);
    QCOMPARE(mainWinState().Toolbar11Visible, source.Toolbar11Visible);
    QCOMPARE(Titbits::textBold, source.textBold);
    QCOMPARE(Titbits::refsHelpWinPane, source.refsHelpWinPane);
    QCOMPARE(Titbits::versionsFindColor, source.versionsFindColor);
    QCOMPARE(Titbits::mVoices, source.mVoices);

    // What is in force is written back as it came.
    PrefsRecord expected = source;
    // This flag is decided by a rule when the record is applied, so the stored value may differ
    // from the one in force; see banglaInterfaceRule.
    expected.banglaInterface = Titbits::banglaInterface;
    QVERIFY(prefsInForce() == expected);
}

void TestPrefsRecord::banglaInterfaceRule_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("startWithEnglish");
    QTest::addColumn<bool>("systemIsBangla");
    QTest::addColumn<bool>("banglaInterface");

    // The rows add up to one rule: the Bangla interface is on if it is stored, the start is not in
    // English and the system is not Bangla.
    QTest::newRow("chosen on another system") << true << false << false << true;
    QTest::newRow("chosen, but start in English") << true << true << false << false;
    QTest::newRow("chosen on a Bangla system") << true << false << true << false;
    QTest::newRow("not chosen") << false << false << false << false;
}

void TestPrefsRecord::banglaInterfaceRule()
{
    QFETCH(bool, stored);
    QFETCH(bool, startWithEnglish);
    QFETCH(bool, systemIsBangla);
    QFETCH(bool, banglaInterface);

    // Has to be set before applyPrefs, which takes it into account in its decision.
    Titbits::systemIsBangla = systemIsBangla;
    Titbits::banglaInterface = !banglaInterface; // the reading decides, not the earlier value
    PrefsRecord record;
    record.banglaInterface = stored;
    record.startWithEnglish = startWithEnglish;
    applyPrefs(record);
    QCOMPARE(Titbits::banglaInterface, banglaInterface);

    // What the next record stores is what is in force.
    QCOMPARE(prefsInForce().banglaInterface, banglaInterface);
}

void TestPrefsRecord::settingChangeReachesListener()
{
    QSignalSpy spy(&Settings::instance(), &Settings::changed);
    // The opposite of the present value, whatever that is, so that setting it counts as a change.
    const bool bold = !Titbits::textBold;
    Settings::set<PrefsField::textBold>(bold);
    QCOMPARE(Titbits::textBold, bold);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<PrefsField>(), PrefsField::textBold);

    // The same value again is no change.
    Settings::set<PrefsField::textBold>(bold);
    QCOMPARE(spy.size(), 1);

    Settings::set<PrefsField::voiceBangla>(QStringLiteral("বাংলা কণ্ঠ"));
    Settings::set<PrefsField::otherVal>(4);
    // One signal from before and one for each of the two settings above, in the order they were
    // set.
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(1).at(0).value<PrefsField>(), PrefsField::voiceBangla);
    QCOMPARE(spy.at(2).at(0).value<PrefsField>(), PrefsField::otherVal);
    QCOMPARE(mainWinState().otherVal, 4);
}

void TestPrefsRecord::appliedRecordAnnouncesChanges()
{
    // Puts a known state in force before listening, so that only differences from the defaults are
    // heard later.
    applyPrefs(PrefsRecord{});
    PrefsRecord record;
    record.fontsizeLB = 30;
    record.voiceGreek = QStringLiteral("Ελληνικά");
    record.startWithEnglish = true;
    record.banglaInterface = true; // taken back by the start in English: no change

    // A listener finds the whole record in force, whichever change it hears first.
    QList<PrefsField> heard;
    bool wholeRecordSeen = true;
    // The lambda runs inside applyPrefs, as sender and receiver share a thread. It looks at values
    // of other fields than the one announced, which fails if signals go out while the record is
    // only partly applied.
    const auto connection = connect(&Settings::instance(), &Settings::changed, this, [&](PrefsField field) {
        heard.append(field);
        wholeRecordSeen = wholeRecordSeen && mainWinState().fontsizeLB == 30
            && Titbits::voiceGreek == record.voiceGreek && Titbits::startWithEnglish;
    });
    applyPrefs(record);
    // The lambda holds references to local variables, while the test object lives on. Left
    // connected, it would be called by the applyPrefs in cleanup after those variables are gone.
    disconnect(connection);

    // Sorted because the order of the signals is not part of what is tested. The list below
    // follows the order of the PrefsField values; banglaInterface must be missing from it.
    std::sort(heard.begin(), heard.end());
    QCOMPARE(heard, (QList<PrefsField>{PrefsField::fontsizeLB, PrefsField::startWithEnglish,
                                       PrefsField::voiceGreek}));
    QVERIFY(wholeRecordSeen);
}

// Starts a QCoreApplication instead of a graphical one, so the tests need no display. The moc file
// is included below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestPrefsRecord)
#include "tst_prefsrecord.moc"
