#include "prefsrecord.h"

#include "shell/startupreport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cctype>

namespace {

// A colour is stored as the text "#rrggbb": six lower-case hex digits of red,
// green and blue. QColor::name() gives the same form and QColor reads it back,
// and it round-trips exactly since nothing but those 24 bits is kept.
QByteArray colourText(PrefsColor colour)
{
    return QByteArray::number(colour & 0xFFFFFF, 16).rightJustified(6, '0').prepend('#');
}

std::optional<PrefsColor> colourFromText(QByteArrayView text)
{
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    for (char c : text.sliced(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return PrefsColor(text.sliced(1).toByteArray().toUInt(nullptr, 16));
}

// A count field holds at most 32,767 bytes. Cut longer UTF-8 before a
// character, never inside one, so that what is stored still decodes.
QByteArray fitted(QByteArray bytes)
{
    if (bytes.size() <= PrefsLimits::maxTextBytes)
        return bytes;
    qsizetype end = PrefsLimits::maxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

class Writer
{
public:
    QByteArray bytes;

    // Numbers are stored as their low 16 or 8 bits, little-endian.
    void int16(int value)
    {
        const auto bits = static_cast<quint16>(value);
        bytes.append(static_cast<char>(bits & 0xFF));
        bytes.append(static_cast<char>(bits >> 8));
    }
    void int8(int value) { bytes.append(static_cast<char>(static_cast<quint8>(value))); }
    void boolean(bool value) { bytes.append(value ? '\1' : '\0'); }
    void reservedInt16() { int16(0); }
    void reservedBool() { boolean(false); }

    void utf8(const QString &text) { counted(fitted(text.toUtf8())); }
    void colour(PrefsColor value) { counted(colourText(value)); }

    void voices(const QList<VoiceEntry> &list)
    {
        const int count = static_cast<int>(std::min<qsizetype>(list.size(), PrefsLimits::maxVoices));
        int16(count - 1);
        for (int i = 0; i < count; ++i) {
            utf8(list.at(i).displayName);
            utf8(list.at(i).description);
        }
    }

private:
    void counted(const QByteArray &text)
    {
        int16(static_cast<int>(text.size()));
        bytes.append(text);
    }
};

// Reads what the writer wrote. The first fault stops it: every later call
// leaves its target alone, and the caller looks at failed() once at the end.
class Reader
{
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    void int16(int &value)
    {
        if (!need(2))
            return;
        const auto low = static_cast<unsigned char>(m_data[m_pos]);
        const auto high = static_cast<unsigned char>(m_data[m_pos + 1]);
        value = static_cast<qint16>(static_cast<quint16>(low | (high << 8)));
        m_pos += 2;
    }
    void int8(int &value)
    {
        if (!need(1))
            return;
        value = static_cast<qint8>(m_data[m_pos]);
        m_pos += 1;
    }
    void boolean(bool &value)
    {
        if (!need(1))
            return;
        value = m_data[m_pos] != 0;
        m_pos += 1;
    }
    void reservedInt16()
    {
        int ignored = 0;
        int16(ignored);
    }
    void reservedBool()
    {
        bool ignored = false;
        boolean(ignored);
    }

    void utf8(QString &text)
    {
        const QByteArrayView bytes = counted();
        if (!failed())
            text = QString::fromUtf8(bytes);
    }

    void colour(PrefsColor &value)
    {
        const qsizetype at = m_pos;
        const QByteArrayView bytes = counted();
        if (failed())
            return;
        if (const auto parsed = colourFromText(bytes))
            value = *parsed;
        else
            fail(QStringLiteral("the colour text at byte %1 names no colour").arg(at));
    }

    void voices(QList<VoiceEntry> &list)
    {
        const qsizetype at = m_pos;
        int last = -1;
        int16(last);
        if (failed())
            return;
        // Each entry takes at least its two counts, so a count that the
        // remaining bytes cannot hold is refused before anything is reserved.
        if (last < -1 || qsizetype(last + 1) * 4 > m_data.size() - m_pos) {
            fail(QStringLiteral("the voice count at byte %1 does not fit the record").arg(at));
            return;
        }
        list.clear();
        list.reserve(last + 1);
        for (int i = 0; i <= last && !failed(); ++i) {
            VoiceEntry entry;
            utf8(entry.displayName);
            utf8(entry.description);
            list.append(entry);
        }
    }

    // A record is the whole file: anything after its last field means the
    // bytes were not written as this record.
    void finish()
    {
        if (!failed() && m_pos != m_data.size())
            fail(QStringLiteral("%1 bytes follow the end of the record").arg(m_data.size() - m_pos));
    }

private:
    bool need(qsizetype count)
    {
        if (failed())
            return false;
        if (m_data.size() - m_pos < count) {
            fail(QStringLiteral("the record ends early, at byte %1 of %2 needed")
                     .arg(m_data.size())
                     .arg(m_pos + count));
            return false;
        }
        return true;
    }

    QByteArrayView counted()
    {
        const qsizetype at = m_pos;
        int count = 0;
        int16(count);
        if (failed())
            return {};
        if (count < 0) {
            fail(QStringLiteral("the text count at byte %1 is negative").arg(at));
            return {};
        }
        if (!need(count))
            return {};
        const QByteArrayView bytes = m_data.sliced(m_pos, count);
        m_pos += count;
        return bytes;
    }

    void fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = why;
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    QString m_error;
};

// The one statement of the file's layout: the writer and the reader both walk
// it, so they cannot disagree on the order. Rec is const for the writer.
template<typename Io, typename Rec>
void walkRecord(Io &io, Rec &r)
{
    // Offsets 0 to 133.
    io.int16(r.mainWinTop);
    io.int16(r.mainWinLeft);
    io.int16(r.mainWinWidth); // the main window stores width before height
    io.int16(r.mainWinHeight);
    io.int16(r.fontsizeLB);
    io.boolean(r.textBold);
    io.int16(r.concWinTop);
    io.int16(r.concWinLeft);
    io.int16(r.concWinHeight); // the other windows store height before width
    io.int16(r.concWinWidth);
    io.int16(r.editorWinTop);
    io.int16(r.editorWinLeft);
    io.int16(r.editorWinHeight);
    io.int16(r.editorWinWidth);
    io.int16(r.pictTop);
    io.int16(r.pictLeft);
    io.int16(r.statWinTop);
    io.int16(r.statWinLeft);
    io.int16(r.statWinHeight);
    io.int16(r.hebrewTop);
    io.int16(r.hebrewLeft);
    io.int16(r.hebrewHeight);
    io.int16(r.prefsSpare1);
    io.int16(r.prefsSpare2);
    io.int16(r.refsHelpWinTop);
    io.int16(r.refsHelpWinLeft);
    io.int16(r.refsHelpWinPane);
    for (int i = 0; i < 9; ++i)
        io.reservedInt16();
    io.int16(r.abbrTop);
    io.int16(r.abbrLeft);
    io.int16(r.abbrHeight);
    io.int16(r.insertTop);
    io.int16(r.insertLeft);
    io.int16(r.insertHeight);
    io.int16(r.insertWidth);
    io.int16(r.refsWinTop);
    io.int16(r.refsWinLeft);
    io.int16(r.refsWinWidth);
    io.int16(r.impExpH);
    io.int16(r.impExpW);
    io.int16(r.versionsTop);
    io.int16(r.versionsLeft);
    io.int16(r.versionsHeight);
    io.int16(r.versionsWidth);
    io.int16(r.insertTopExtra);
    io.int16(r.insertLeftExtra);
    io.int16(r.insertHeightExtra);
    io.boolean(r.banglaInterface);
    io.int16(r.tempPane);
    io.boolean(r.startWithEnglish);
    io.boolean(r.startOnReferencePage);
    for (auto &shown : r.pVersions)
        io.boolean(shown);
    io.reservedInt16();
    io.boolean(r.hebrewUnpointed);
    io.boolean(r.checkUpdatesAtLaunch);
    io.reservedBool();
    io.reservedInt16();
    io.reservedBool();
    io.reservedBool();
    io.reservedInt16();
    io.reservedBool();

    for (auto &colour : r.mColors)
        io.colour(colour);

    // 54 bytes of page options.
    io.boolean(r.sortByBookOrder);
    io.boolean(r.extraLang);
    io.boolean(r.extraRefs);
    io.boolean(r.extraNotes);
    io.boolean(r.extraTheo);
    io.int16(r.filterWordsIdx);
    io.boolean(r.AndOrBox);
    io.boolean(r.extraLangWord);
    io.boolean(r.extraRefsWords);
    io.boolean(r.extraNotesWord);
    io.boolean(r.extraTheoWord);
    io.int16(r.synValue);
    io.boolean(r.extraLangSyn);
    io.boolean(r.extraLangSynAltern);
    io.int16(r.filterConcIdx);
    io.boolean(r.concOutput);
    io.int16(r.pConcRef);
    io.boolean(r.concRefBox);
    io.int16(r.concBeforeMenuIndex);
    io.int16(r.concAfterMenuIndex);
    io.int16(r.statFilterIndex);
    io.int16(r.otherVal);
    io.int16(r.statCountOption);
    io.int16(r.statPanelIndex);
    for (int i = 0; i < 7; ++i)
        io.reservedInt16();
    io.int16(r.abbrevSortMode);
    io.boolean(r.Toolbar11Visible);
    io.int8(r.versionsTestament);
    io.int8(r.syriacScript);
    io.int8(r.versionsPage);

    io.colour(r.versionsFindColor);

    io.int16(r.versionsSearchText);
    io.boolean(r.versionsSelectAllBooks);
    io.int8(r.versionsHighlightHits);
    io.reservedBool();
    io.voices(r.mVoices);

    io.boolean(r.speechNoNumbers);
    io.utf8(r.voiceBangla);
    io.utf8(r.voiceGreek);
    io.utf8(r.voiceHebrew);
    io.utf8(r.voiceLatin);
    io.utf8(r.voiceSyriac);
}

void clampTo(int &value, int low, int high)
{
    value = std::clamp(value, low, high);
}

// The text size the main window starts with.
constexpr int defaultFontSize = 22;

} // namespace

QByteArray encodePrefs(const PrefsRecord &record)
{
    Writer writer;
    walkRecord(writer, record);
    return writer.bytes;
}

std::optional<PrefsRecord> decodePrefs(QByteArrayView data, QString *error)
{
    Reader reader(data);
    PrefsRecord record;
    walkRecord(reader, record);
    reader.finish();
    if (reader.failed()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return record;
}

void clampPrefs(PrefsRecord &r)
{
    // The main window's pages: indexes of pages, pop-up rows and radio buttons.
    clampTo(r.tempPane, 0, 6);
    clampTo(r.filterWordsIdx, 0, 2); // "Contains", "Starts With", "Full Word"
    clampTo(r.filterConcIdx, 0, 2);
    clampTo(r.synValue, 0, 1);
    clampTo(r.pConcRef, 0, 1);
    clampTo(r.otherVal, 0, 5);
    clampTo(r.concBeforeMenuIndex, 0, 5); // rows "1" to "6"
    clampTo(r.concAfterMenuIndex, 0, 5);

    // The secondary windows' choices.
    clampTo(r.refsHelpWinPane, 0, 1);
    clampTo(r.statFilterIndex, 0, 2);
    clampTo(r.statCountOption, 0, 2);
    clampTo(r.statPanelIndex, 0, 1);
    clampTo(r.abbrevSortMode, 0, 1);
    clampTo(r.versionsTestament, 0, 1);
    clampTo(r.syriacScript, 0, 1);
    clampTo(r.versionsPage, 0, 1);
    clampTo(r.versionsSearchText, 0, 8); // text ids
    clampTo(r.versionsHighlightHits, 0, 1);

    // Sizes. The windows treat 0 as "nothing stored" and choose their own
    // size, so a negative one becomes that; the main window has a minimum.
    r.mainWinWidth = std::max(r.mainWinWidth, PrefsLimits::mainWinMinWidth);
    r.mainWinHeight = std::max(r.mainWinHeight, PrefsLimits::mainWinMinHeight);
    for (int *size : {&r.concWinHeight, &r.concWinWidth, &r.editorWinHeight, &r.editorWinWidth,
                      &r.statWinHeight, &r.hebrewHeight, &r.abbrHeight, &r.insertHeight,
                      &r.insertWidth, &r.refsWinWidth, &r.impExpH, &r.impExpW, &r.versionsHeight,
                      &r.versionsWidth, &r.insertHeightExtra}) {
        *size = std::max(*size, 0);
    }
    // Large sizes stay as the user chose them; a size of nothing shows no text.
    if (r.fontsizeLB < 1)
        r.fontsizeLB = defaultFontSize;
}

PrefsRecord firstRunPrefs(const QRect &availableGeometry, PrefsColor systemHighlight)
{
    PrefsRecord r;
    // Sized in the steps the window itself takes, each held to its minimum:
    // the whole available area less room for the title bar, frame and dock.
    const auto height = [](int h) { return std::max(h, PrefsLimits::mainWinMinHeight); };
    const auto width = [](int w) { return std::max(w, PrefsLimits::mainWinMinWidth); };
    r.mainWinHeight = height(availableGeometry.height() - 90);
    r.mainWinWidth = width(availableGeometry.width());
    r.mainWinLeft = 8;
    r.mainWinTop = 0;
    r.mainWinHeight = height(r.mainWinHeight - 46);
    r.mainWinWidth = width(r.mainWinWidth - 16);

    r.mColors = {0x18DB25, 0xFF0C10, 0x321EEA, 0xFF0CDA, 0xFF700A};
    r.fontsizeLB = defaultFontSize;
    r.extraLang = true;
    r.extraRefs = true;
    r.extraNotes = true;
    r.extraTheoWord = true;
    r.extraLangWord = true;
    r.synValue = 0;
    r.otherVal = 0;
    r.concBeforeMenuIndex = 1; // two words of context each side
    r.concAfterMenuIndex = 1;
    r.versionsFindColor = systemHighlight & 0xFFFFFF;
    r.versionsSelectAllBooks = true;
    r.versionsHighlightHits = 1;
    r.checkUpdatesAtLaunch = true;
    r.textBold = true;
    return r;
}

QString prefsFilePath()
{
    const QString folder = Shell::dataFolder();
    // A folder that cannot be made shows up as a failed write, with its reason.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Versilo Prefs"));
}

PrefsFileResult readPrefsFile(const QString &path)
{
    PrefsFileResult result;
    QFile file(path);
    if (!file.exists())
        return result;

    result.state = PrefsFileResult::Damaged;
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.size() > PrefsLimits::maxFileBytes) {
        result.error = QStringLiteral("the file is too large to be a preferences record");
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    auto record = decodePrefs(bytes, &result.error);
    if (!record)
        return result;
    clampPrefs(*record);
    result.record = *record;
    result.state = PrefsFileResult::Read;
    return result;
}

bool writePrefsFile(const QString &path, const PrefsRecord &record, QString *error)
{
    const auto failed = [&](const QString &why) {
        if (error) {
            *error = QStringLiteral("The preferences could not be saved in \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), why);
        }
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("the folder could not be created"));

    // The new record goes to a temporary file that replaces the old one only
    // once it is complete, so a full disk never leaves half a record behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    const QByteArray bytes = encodePrefs(record);
    // commit() does not look at the outcome of its own final flush, so a
    // write cut short by a full disk would replace the old file with part of
    // a record: flush here, where a short write shows.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(why);
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}
