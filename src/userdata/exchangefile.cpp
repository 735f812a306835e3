/*
 * Reads and writes the binary file in which user entries are exchanged. Its layout is
 * little-endian: a 32-bit index of the last record, then for each record a 16-bit key length, the
 * key, a 32-bit text length and the text, both in UTF-8. read loads a file and hands its bytes to
 * parse; write has encode build the bytes and then stores them. Both directions put keys through
 * keyProblem, and a failure at any record gives up the whole file, with a message in the interface
 * language.
 */
#include "exchangefile.h"

#include "entrysize.h"
#include "exchangelisting.h"
#include "userdatabase.h"

#include "fileio/atomicwrite.h"
#include "fileio/fileproblem.h"
#include "fileio/saferead.h"
#include "fileio/utf8text.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QDir>
#include <QtEndian>

#include <limits>

namespace ExchangeFile {

namespace {

// Each record takes at least its two length fields.
constexpr qint64 minRecordSize = 2 + 4;

// Reads the fields of one buffer front to back, never past its end.
class Reader
{
public:
    // Keeps a reference, so the buffer must outlive the reader.
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    qint64 remaining() const { return m_bytes.size() - m_pos; }

    // Leaves the value and the position alone when too few bytes remain, so a false result means
    // the data stops before the end of this field.
    template<typename T>
    bool number(T *value)
    {
        if (remaining() < qint64(sizeof(T)))
            return false;
        *value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += sizeof(T);
        return true;
    }

    // Checks nothing itself: the caller must first have ruled out a negative size and one above
    // remaining(), or m_pos would no longer match the bytes read.
    QByteArray take(qint64 size)
    {
        const QByteArray part = m_bytes.mid(m_pos, size);
        m_pos += size;
        return part;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
};

QString lang()
{
    return Titbits::interfaceLanguage();
}

// A number in a message, in the digits of the language the message is in.
QString number(qint64 value)
{
    return FileIO::shownNumber(value, lang());
}

// Verse keys hold ড়, ঢ় and য় as single letters. A file that went through NFC
// normalisation holds them as the letter and a nukta, since normalisation
// never composes these three; the key is the same key.
QString composedNuktaLetters(QString key)
{
    constexpr char16_t nukta = 0x09BC;
    if (!key.contains(QChar(nukta)))
        return key;
    static constexpr struct { char16_t base; char16_t composed; } letters[] = {
        {0x09A1, 0x09DC}, {0x09A2, 0x09DD}, {0x09AF, 0x09DF}};
    for (const auto &letter : letters) {
        const QString decomposed = QString(QChar(letter.base)) + QChar(nukta);
        key.replace(decomposed, QString(QChar(letter.composed)));
    }
    return key;
}

QString withLineFeeds(QString text)
{
    // The pairs go first; the other way round "\r\n" would turn into two line feeds.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Why a key cannot be an entry of the kind, or empty when it can.
QString keyProblem(EntryKind kind, const QString &key, const VerseKeyCheck &isVerseKey)
{
    switch (kind) {
    case EntryKind::Intros:
        if (introNumber(key) < 0)
            return txt::ExchangeFile::kNoIntroNumber(lang()).arg(key);
        break;
    case EntryKind::Notes:
        if (!isVerseKey || !isVerseKey(key))
            return txt::ExchangeFile::kNoVerseKey(lang()).arg(key);
        break;
    case EntryKind::Theo:
        if (key.isEmpty())
            return txt::ExchangeFile::kEmptyTerm(lang());
        break;
    }
    return {};
}

// The entry as the user knows it: a note by its reference, an introduction by
// its title, a term as it is.
QString entryName(EntryKind kind, const QString &key)
{
    switch (kind) {
    case EntryKind::Intros:
        // parse may ask for a name before the key has been checked, so a key that is no
        // introduction number is shown as it stands.
        return ExchangeListing::introTitles(lang()).value(introNumber(key), key);
    case EntryKind::Notes:
        return ExchangeListing::shownReference(key);
    case EntryKind::Theo:
        break;
    }
    return key;
}

// The result holds no records, so those read before a damaged one are dropped with it.
ReadResult rejected(const QString &error)
{
    ReadResult result;
    result.error = error;
    return result;
}

} // namespace

// Takes one or two ASCII digits below introCount: "7" and "07" both give 7, while "007", "+7" and
// digits of other scripts give -1.
int introNumber(const QString &key)
{
    if (key.isEmpty() || key.size() > 2)
        return -1;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    const int number = key.toInt();
    return number < UserDatabase::introCount ? number : -1;
}

ReadResult parse(const QByteArray &bytes, EntryKind kind, const VerseKeyCheck &isVerseKey)
{
    using namespace txt::ExchangeFile;
    Reader reader(bytes);
    qint32 last = 0;
    if (!reader.number(&last))
        return rejected(kShortHeader(lang()).arg(number(bytes.size())));
    if (last < -1)
        return rejected(kCountBelow(lang()).arg(number(last)));
    // Widened first, as adding 1 to the largest 32-bit value would overflow; a stored -1 gives a
    // count of 0.
    const qint64 count = qint64(last) + 1;
    // Dividing what is left by six bytes a record exposes an impossible count before the loop: 20
    // bytes can hold at most 3 records.
    if (count > reader.remaining() / minRecordSize)
        return rejected(kCountTooLarge(lang()).arg(number(count), number(reader.remaining())));

    ReadResult result;
    for (qint64 i = 0; i < count; ++i) {
        const auto damaged = [i, count](const QString &problem) {
            return rejected(kRecordProblem(lang()).arg(number(i + 1), number(count), problem));
        };
        qint16 keyLength = 0;
        if (!reader.number(&keyLength))
            return damaged(kEndsBeforeKeyLength(lang()));
        if (keyLength < 0)
            return damaged(kKeyLengthNegative(lang()).arg(number(keyLength)));
        if (keyLength > reader.remaining())
            return damaged(kKeyLengthPastEnd(lang()).arg(number(keyLength), number(reader.remaining())));
        QString key;
        if (!FileIO::decodeWholeUtf8(reader.take(keyLength), &key))
            return damaged(kKeyNotUtf8(lang()));
        qint32 textLength = 0;
        if (!reader.number(&textLength))
            return damaged(kEndsBeforeTextLength(lang()));
        if (textLength < 0)
            return damaged(kTextLengthNegative(lang()).arg(number(textLength)));
        if (textLength > reader.remaining())
            return damaged(kTextLengthPastEnd(lang()).arg(number(textLength), number(reader.remaining())));
        // Refused before the text is even decoded, let alone shown.
        if (textLength > EntrySize::maxBytes)
            return damaged(kTextOverBound(lang()).arg(entryName(kind, key), number(textLength),
                                                      number(EntrySize::maxBytes)));
        QString text;
        if (!FileIO::decodeWholeUtf8(reader.take(textLength), &text))
            return damaged(kTextNotUtf8(lang()));
        // Composed before the check, so that isVerseKey and the returned record both see the
        // single letters.
        if (kind == EntryKind::Notes)
            key = composedNuktaLetters(key);
        // The key is checked even when the record has no text and will be left out below.
        if (const QString problem = keyProblem(kind, key, isVerseKey); !problem.isEmpty())
            return damaged(problem);
        // A record without text never empties an entry.
        if (!text.isEmpty())
            result.records.append({key, withLineFeeds(text)});
    }
    if (reader.remaining() > 0)
        return rejected(kTrailingBytes(lang()).arg(number(reader.remaining())));
    // Records come in file order, and a key that occurs twice gives two of them.
    return result;
}

ReadResult read(const QString &path, EntryKind kind, const VerseKeyCheck &isVerseKey)
{
    const FileIO::ReadResult file = FileIO::readRegularFile(path, maxFileSize - 1);
    switch (file.failure) {
    case FileIO::ReadResult::None:
        return parse(file.data, kind, isVerseKey);
    case FileIO::ReadResult::Missing:
    case FileIO::ReadResult::CannotOpen:
        return rejected(txt::ExchangeFile::kCannotOpen(lang()).arg(file.reason));
    case FileIO::ReadResult::NotRegular:
        return rejected(txt::ExchangeFile::kNotRegular(lang()));
    case FileIO::ReadResult::TooLarge:
        return rejected(txt::ExchangeFile::kTooLarge(lang()).arg(number(file.size)));
    case FileIO::ReadResult::CannotRead:
        break;
    }
    return rejected(txt::ExchangeFile::kCannotRead(lang()).arg(file.reason));
}

namespace {
template<typename T>
void append(QByteArray *bytes, T value)
{
    char field[sizeof(T)];
    qToLittleEndian(value, field);
    bytes->append(field, sizeof(T));
}
} // namespace

// Fills bytes only on success; on failure they keep their old content and error says why.
bool encode(EntryKind kind, const QList<ExchangeRecord> &records, QByteArray *bytes, QString *error)
{
    // The header needs the number of records written, known only after those without text are
    // skipped, so the records are gathered here first.
    QByteArray body;
    qint64 written = 0;
    for (const ExchangeRecord &record : records) {
        if (record.text.isEmpty())
            continue;
        // Note keys pass unchecked here, while introduction numbers and empty terms are still
        // tested; introNumber below therefore cannot return -1.
        if (const QString problem = keyProblem(kind, record.key, [](const QString &) { return true; });
            !problem.isEmpty()) {
            *error = problem;
            return false;
        }
        // Introduction numbers go out in their plain form ("7", not "07").
        const QByteArray key = kind == EntryKind::Intros ? QByteArray::number(introNumber(record.key))
                                                         : record.key.toUtf8();
        const QByteArray text = record.text.toUtf8();
        // The length field is signed 16-bit and counts bytes: 32767 of them hold 10922 Bangla
        // letters at three bytes each.
        if (key.size() > std::numeric_limits<qint16>::max()) {
            // One call: a key may itself hold "%2".
            *error = txt::ExchangeFile::kKeyTooLong(lang()).arg(record.key.left(40), number(std::numeric_limits<qint16>::max()));
            return false;
        }
        // parse refuses a text above the same bound, so writing one would make a file that cannot
        // be read back.
        if (text.size() > EntrySize::maxBytes || written == std::numeric_limits<qint32>::max()) {
            *error = txt::ExchangeFile::kEntryTooLarge(lang()).arg(record.key.left(40));
            return false;
        }
        append(&body, qint16(key.size()));
        body.append(key);
        append(&body, qint32(text.size()));
        body.append(text);
        ++written;
    }
    bytes->clear();
    // The index of the last record: three written give 2, none gives -1, which parse reads as a
    // count of 0.
    append(bytes, qint32(written - 1));
    bytes->append(body);
    return true;
}

bool write(const QString &path, EntryKind kind, const QList<ExchangeRecord> &records, QString *error)
{
    QByteArray bytes;
    // Encoding finishes before the path is touched, so a refused record leaves a file already
    // there as it was.
    if (!encode(kind, records, &bytes, error))
        return false;
    FileIO::WriteFailure failure;
    if (!FileIO::writeAtomically(path, bytes, &failure)) {
        *error = failure.message(path, lang());
        return false;
    }
    return true;
}

} // namespace ExchangeFile
