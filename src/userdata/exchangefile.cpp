#include "exchangefile.h"

#include "userdatabase.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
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
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    qint64 remaining() const { return m_bytes.size() - m_pos; }

    template<typename T>
    bool number(T *value)
    {
        if (remaining() < qint64(sizeof(T)))
            return false;
        *value = qFromLittleEndian<T>(m_bytes.constData() + m_pos);
        m_pos += sizeof(T);
        return true;
    }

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

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    // A leading byte-order mark stays a character, as the bytes stand.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    *text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString withLineFeeds(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Why a key cannot be an entry of the kind, or empty when it can.
QString keyProblem(EntryKind kind, const QString &key, const VerseKeyCheck &isVerseKey)
{
    switch (kind) {
    case EntryKind::Intros:
        if (introNumber(key) < 0)
            return QStringLiteral("the key “%1” is no introduction number from 0 to 74").arg(key);
        break;
    case EntryKind::Notes:
        if (!isVerseKey || !isVerseKey(key))
            return QStringLiteral("the key “%1” is not the key of a verse").arg(key);
        break;
    case EntryKind::Theo:
        if (key.isEmpty())
            return QStringLiteral("the term is empty");
        break;
    }
    return {};
}

ReadResult rejected(const QString &error)
{
    ReadResult result;
    result.error = error;
    return result;
}

} // namespace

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
    Reader reader(bytes);
    qint32 last = 0;
    if (!reader.number(&last))
        return rejected(QStringLiteral("The file is shorter than its header (%1 bytes).").arg(bytes.size()));
    if (last < -1)
        return rejected(QStringLiteral("The index of its last record, %1, is below -1.").arg(last));
    const qint64 count = qint64(last) + 1;
    if (count > reader.remaining() / minRecordSize) {
        return rejected(QStringLiteral("The file announces %1 record(s) but holds only %2 bytes after its header.")
                            .arg(count).arg(reader.remaining()));
    }

    ReadResult result;
    for (qint64 i = 0; i < count; ++i) {
        const QString where = QStringLiteral("Record %1 of %2: ").arg(i + 1).arg(count);
        qint16 keyLength = 0;
        if (!reader.number(&keyLength))
            return rejected(where + QStringLiteral("the file ends before the key length."));
        if (keyLength < 0)
            return rejected(where + QStringLiteral("the key length %1 is negative.").arg(keyLength));
        if (keyLength > reader.remaining()) {
            return rejected(where + QStringLiteral("the key length %1 is more than the %2 bytes that remain.")
                                        .arg(keyLength).arg(reader.remaining()));
        }
        QString key;
        if (!decodeUtf8(reader.take(keyLength), &key))
            return rejected(where + QStringLiteral("the key is not UTF-8 text."));
        qint32 textLength = 0;
        if (!reader.number(&textLength))
            return rejected(where + QStringLiteral("the file ends before the text length."));
        if (textLength < 0)
            return rejected(where + QStringLiteral("the text length %1 is negative.").arg(textLength));
        if (textLength > reader.remaining()) {
            return rejected(where + QStringLiteral("the text length %1 is more than the %2 bytes that remain.")
                                        .arg(textLength).arg(reader.remaining()));
        }
        QString text;
        if (!decodeUtf8(reader.take(textLength), &text))
            return rejected(where + QStringLiteral("the text is not UTF-8 text."));
        if (const QString problem = keyProblem(kind, key, isVerseKey); !problem.isEmpty())
            return rejected(where + problem + QLatin1Char('.'));
        // A record without text never empties an entry.
        if (!text.isEmpty())
            result.records.append({key, withLineFeeds(text)});
    }
    if (reader.remaining() > 0)
        return rejected(QStringLiteral("The file holds %1 bytes after its last record.").arg(reader.remaining()));
    return result;
}

ReadResult read(const QString &path, EntryKind kind, const VerseKeyCheck &isVerseKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rejected(QStringLiteral("The file cannot be opened: %1").arg(file.errorString()));
    if (file.size() >= maxFileSize)
        return rejected(QStringLiteral("The file is too large (%1 bytes).").arg(file.size()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return rejected(QStringLiteral("The file cannot be read: %1").arg(file.errorString()));
    return parse(bytes, kind, isVerseKey);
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

bool encode(EntryKind kind, const QList<ExchangeRecord> &records, QByteArray *bytes, QString *error)
{
    QByteArray body;
    qint64 written = 0;
    for (const ExchangeRecord &record : records) {
        if (record.text.isEmpty())
            continue;
        if (const QString problem = keyProblem(kind, record.key, [](const QString &) { return true; });
            !problem.isEmpty()) {
            *error = problem;
            return false;
        }
        // Introduction numbers go out in their plain form ("7", not "07").
        const QByteArray key = kind == EntryKind::Intros ? QByteArray::number(introNumber(record.key))
                                                         : record.key.toUtf8();
        const QByteArray text = record.text.toUtf8();
        if (key.size() > std::numeric_limits<qint16>::max()) {
            *error = QStringLiteral("The key “%1…” is longer than %2 bytes.")
                         .arg(record.key.left(40)).arg(std::numeric_limits<qint16>::max());
            return false;
        }
        if (text.size() > std::numeric_limits<qint32>::max() || written == std::numeric_limits<qint32>::max()) {
            *error = QStringLiteral("The entry “%1” is too large for an exchange file.").arg(record.key.left(40));
            return false;
        }
        append(&body, qint16(key.size()));
        body.append(key);
        append(&body, qint32(text.size()));
        body.append(text);
        ++written;
    }
    bytes->clear();
    append(bytes, qint32(written - 1));
    bytes->append(body);
    return true;
}

bool write(const QString &path, EntryKind kind, const QList<ExchangeRecord> &records, QString *error)
{
    QByteArray bytes;
    if (!encode(kind, records, &bytes, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace ExchangeFile
