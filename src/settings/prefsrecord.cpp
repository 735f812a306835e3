#include "prefsrecord.h"

#include "fileio/atomicwrite.h"
#include "fileio/saferead.h"
#include "localization/catalogue.h"
#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

    bool failed() const { return m_problem.what != PrefsProblem::None; }
    PrefsProblem problem() const { return m_problem; }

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
            fail(PrefsProblem::NoColour, at);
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
            fail(PrefsProblem::VoicesDoNotFit, at);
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
            fail(PrefsProblem::BytesLeftOver, m_pos, m_data.size());
    }

private:
    bool need(qsizetype count)
    {
        if (failed())
            return false;
        if (m_data.size() - m_pos < count) {
            fail(PrefsProblem::EndsEarly, m_data.size(), m_pos + count);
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
            fail(PrefsProblem::NegativeTextCount, at);
            return {};
        }
        if (!need(count))
            return {};
        const QByteArrayView bytes = m_data.sliced(m_pos, count);
        m_pos += count;
        return bytes;
    }

    void fail(PrefsProblem::What what, qint64 first, qint64 second = 0)
    {
        if (!failed())
            m_problem = {what, first, second};
    }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    PrefsProblem m_problem;
};

// Reads or writes one field as its kind is stored; Io is the Writer or the
// Reader, and Value const for the writer.
template<PrefsKind Kind, typename Io, typename Value>
void transfer(Io &io, Value &value)
{
    if constexpr (Kind == PrefsKind::Int16) {
        io.int16(value);
    } else if constexpr (Kind == PrefsKind::Int8) {
        io.int8(value);
    } else if constexpr (Kind == PrefsKind::Flag) {
        io.boolean(value);
    } else if constexpr (Kind == PrefsKind::Text) {
        io.utf8(value);
    } else if constexpr (Kind == PrefsKind::Colour) {
        io.colour(value);
    } else if constexpr (Kind == PrefsKind::Flags8) {
        for (auto &flag : value)
            io.boolean(flag);
    } else if constexpr (Kind == PrefsKind::Colours5) {
        for (auto &colour : value)
            io.colour(colour);
    } else {
        static_assert(Kind == PrefsKind::Voices);
        io.voices(value);
    }
}

// Reserved fields hold 0 or false: written so, and read past.
template<PrefsKind Kind, typename Io>
void transferReserved(Io &io, int count)
{
    static_assert(Kind == PrefsKind::Int16 || Kind == PrefsKind::Flag);
    for (int i = 0; i < count; ++i) {
        PrefsValue<Kind> zero{};
        transfer<Kind>(io, zero);
    }
}

// The writer and the reader both walk the table's rows, so they cannot
// disagree on the order. Rec is const for the writer.
template<typename Io, typename Rec>
void walkRecord(Io &io, Rec &r)
{
#define VERSILO_PREFS_WALK_FIELD(name, kind, owner, firstRun, range) transfer<PrefsKind::kind>(io, r.name);
#define VERSILO_PREFS_WALK_RESERVED(kind, count) transferReserved<PrefsKind::kind>(io, count);
    VERSILO_PREFS_TABLE(VERSILO_PREFS_WALK_FIELD, VERSILO_PREFS_WALK_RESERVED)
#undef VERSILO_PREFS_WALK_FIELD
#undef VERSILO_PREFS_WALK_RESERVED
}

void clampField(int &value, int firstRun, PrefsRange range)
{
    value = range.applied(value, firstRun);
}

// Texts, flags, colours and lists have no range.
template<typename Value>
void clampField(Value &, const Value &, PrefsRange)
{
}

} // namespace

QByteArray encodePrefs(const PrefsRecord &record)
{
    Writer writer;
    walkRecord(writer, record);
    return writer.bytes;
}

QString PrefsProblem::message(const QString &lang) const
{
    const auto number = [&lang](qint64 value) { return FileIO::shownNumber(value, lang); };
    switch (what) {
    case None:
        break;
    case EndsEarly:
        return txt::PrefsRecord::kEndsEarly(lang).arg(number(first), number(second));
    case NegativeTextCount:
        return txt::PrefsRecord::kNegativeTextCount(lang).arg(number(first));
    case VoicesDoNotFit:
        return txt::PrefsRecord::kVoicesDoNotFit(lang).arg(number(first));
    case NoColour:
        return txt::PrefsRecord::kNoColour(lang).arg(number(first));
    case BytesLeftOver:
        return txt::PrefsRecord::kBytesLeftOver(lang).arg(number(first), number(second));
    }
    return {};
}

std::optional<PrefsRecord> decodePrefs(QByteArrayView data, PrefsProblem *problem)
{
    Reader reader(data);
    PrefsRecord record;
    walkRecord(reader, record);
    reader.finish();
    if (reader.failed()) {
        if (problem)
            *problem = reader.problem();
        return std::nullopt;
    }
    return record;
}

void clampPrefs(PrefsRecord &r)
{
    const PrefsRecord firstRun;
#define VERSILO_PREFS_CLAMP(name, kind, owner, firstRunValue, rangeValue) \
    clampField(r.name, firstRun.name, prefsFieldInfo(PrefsField::name).range);
    VERSILO_PREFS_TABLE(VERSILO_PREFS_CLAMP, VERSILO_PREFS_NO_RESERVED)
#undef VERSILO_PREFS_CLAMP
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
    r.versionsFindColor = systemHighlight & 0xFFFFFF;
    return r;
}

QString prefsFilePath()
{
    const QString folder = Folders::dataFolder();
    // A folder that cannot be made shows up as a failed write, with its reason.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Versilo Prefs"));
}

PrefsFileResult readPrefsFile(const QString &path)
{
    PrefsFileResult result;
    const FileIO::ReadResult file = FileIO::readRegularFile(path, PrefsLimits::maxFileBytes);
    if (file.failure == FileIO::ReadResult::Missing)
        return result;

    result.state = PrefsFileResult::Damaged;
    result.path = path;
    if (!file.ok()) {
        result.file = file;
        return result;
    }
    auto record = decodePrefs(file.data, &result.problem);
    if (!record)
        return result;
    clampPrefs(*record);
    result.record = *record;
    result.state = PrefsFileResult::Read;
    return result;
}

QString PrefsFileResult::error(const QString &lang) const
{
    return file.ok() ? problem.message(lang) : file.message(path, lang);
}

QString keepDamagedPrefsFile(const QString &path, const QDate &day, const QString &lang, QString *error)
{
    const QFileInfo entry(path);
    // A pipe, a device or a folder is not the user's record, and a link may
    // lead anywhere: those stay as they are.
    if (entry.isSymLink() || !entry.isFile())
        return {};
    const QString stem = path + QStringLiteral(" (damaged ") + day.toString(Qt::ISODate);
    QString kept = stem + QLatin1Char(')');
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = stem + QStringLiteral(" %1)").arg(n);
    QFile file(path);
    if (file.rename(kept))
        return kept;
    if (error)
        *error = txt::PrefsRecord::kNotKept(lang).arg(FileIO::shownPath(kept), FileIO::shownReason(file.errorString()));
    return {};
}

bool writePrefsFile(const QString &path, const PrefsRecord &record, FileIO::WriteFailure *failure)
{
    return FileIO::writeAtomically(path, encodePrefs(record), failure);
}
