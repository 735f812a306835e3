#include "pairsfile.h"

#include "hugepages.h"

#include "fileio/saferead.h"
#include "scripture/store/searchform.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

namespace PairsFile {

namespace {

class Reader
{
public:
    Reader(QByteArrayView bytes, const QString &name) : m_bytes(bytes), m_name(name) {}

    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    bool readInt32(qint32 *value, const char *what, QString *error)
    {
        if (remaining() < 4) {
            *error = QStringLiteral("%1: the file ends at byte %2 where %3 (4 bytes) was expected.")
                         .arg(m_name).arg(m_pos).arg(QLatin1String(what));
            return false;
        }
        *value = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        return true;
    }

    // Steps over one length-prefixed field and tells where its bytes are.
    bool skipField(qsizetype *at, qsizetype *size, const char *what, qsizetype record, QString *error)
    {
        const qsizetype lengthAt = m_pos;
        qint32 length = 0;
        if (!readInt32(&length, what, error))
            return false;
        if (length < 0 || length > remaining()) {
            *error = QStringLiteral("%1: record %2 at byte %3 gives a %4 of %5 bytes, but %6 bytes remain.")
                         .arg(m_name).arg(record).arg(lengthAt).arg(QLatin1String(what)).arg(length).arg(remaining());
            return false;
        }
        *at = m_pos;
        *size = length;
        m_pos += length;
        return true;
    }

private:
    QByteArrayView m_bytes;
    QString m_name;
    qsizetype m_pos = 0;
};

// Well-formed UTF-8 of the Basic Multilingual Plane, as the whole Bangla text
// is, decoded straight into out; false at anything else (a longer sequence, a
// damaged one), which the general decoder then takes. The three-byte letters
// of the Bangla script come first and take the fewest tests: they are most of
// the text.
bool decodePlain(QByteArrayView bytes, char16_t *out, qsizetype *written)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    char16_t *o = out;
    while (p < end) {
        const uint b = *p;
        if ((b & 0xF0) == 0xE0 && end - p >= 3) {
            // Continuation bytes are 10xxxxxx: with the top bit flipped, both
            // below 0x40.
            const uint c1 = p[1] ^ 0x80u;
            const uint c2 = p[2] ^ 0x80u;
            const uint c = ((b & 0x0F) << 12) | (c1 << 6) | c2;
            // An overlong form or a surrogate is no character.
            if ((c1 | c2) >= 0x40 || c < 0x800 || (c & 0xF800) == 0xD800)
                return false;
            *o++ = char16_t(c);
            p += 3;
        } else if (b < 0x80) {
            *o++ = char16_t(b);
            ++p;
        } else if ((b & 0xE0) == 0xC0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            const char16_t c = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            if (c < 0x80)
                return false;
            *o++ = c;
            p += 2;
        } else {
            return false;
        }
    }
    *written = o - out;
    return true;
}

// Every record is decoded on its own, so a damaged sequence cannot run into the
// next one.
QString decodeInto(QStringDecoder &decoder, QChar *&out, QByteArrayView bytes)
{
    QChar *start = out;
    qsizetype written = 0;
    if (decodePlain(bytes, reinterpret_cast<char16_t *>(out), &written))
        out += written;
    else
        out = decoder.appendToBuffer(out, bytes);
    return QString::fromRawData(start, out - start);
}

} // namespace

Result decode(QByteArrayView bytes, const QString &displayName)
{
    Result result;
    Reader reader(bytes, displayName);
    qint32 highest = 0;
    if (!reader.readInt32(&highest, "the record count", &result.error))
        return result;
    // Each record takes at least its two length fields, so a count that cannot
    // fit is refused before anything is allocated for it.
    const qint64 records = qint64(highest) + 1;
    if (highest < 0 || records > reader.remaining() / 8) {
        result.error = QStringLiteral("%1: the header announces %2 records, which %3 remaining bytes cannot hold.")
                           .arg(displayName).arg(records).arg(reader.remaining());
        return result;
    }
    // A UTF-8 byte never yields more than one UTF-16 unit, so the file's size
    // bounds every buffer; the parts never written are never touched either.
    QString keyBuffer(bytes.size(), Qt::Uninitialized);
    QString textBuffer(bytes.size(), Qt::Uninitialized);
    QString searchBuffer(bytes.size() + 2 * records, Qt::Uninitialized);
    adviseHugePages(textBuffer);
    adviseHugePages(searchBuffer);
    QChar *keyOut = keyBuffer.data();
    QChar *textOut = textBuffer.data();
    QChar *searchOut = searchBuffer.data();
    // Every field is decoded as the start of a text, so without ConvertInitialBom
    // the decoder would drop a U+FEFF that begins a key or a verse.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QList<Pair> arrayPair;
    QList<Pair> searchPair;
    arrayPair.reserve(records);
    searchPair.reserve(records);
    for (qsizetype i = 0; i < records; ++i) {
        qsizetype keyAt, keyBytes, textAt, textBytes;
        if (!reader.skipField(&keyAt, &keyBytes, "key length", i, &result.error)
            || !reader.skipField(&textAt, &textBytes, "text length", i, &result.error))
            return result;
        const QString key = decodeInto(decoder, keyOut, bytes.sliced(keyAt, keyBytes));
        const QString text = decodeInto(decoder, textOut, bytes.sliced(textAt, textBytes));
        QChar *searchStart = searchOut;
        searchOut = WordSearch::writeSearchForm(text, searchOut);
        arrayPair.append({key, text});
        searchPair.append({key, QString::fromRawData(searchStart, searchOut - searchStart)});
    }
    result.arrayPair = std::move(arrayPair);
    result.searchPair = std::move(searchPair);
    // Whatever follows the last record is not read.
    result.keyBuffer = std::move(keyBuffer);
    result.textBuffer = std::move(textBuffer);
    result.searchBuffer = std::move(searchBuffer);
    return result;
}

Result read(const QString &path)
{
    // The whole Bible takes some ten megabytes; a file several times that
    // size is not a verse file.
    constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    QFile file;
    const FileIO::ReadResult opened = FileIO::openRegularFile(path, maxFileBytes, &file);
    if (!opened.ok()) {
        Result result;
        result.error = QStringLiteral("%1: %2").arg(path, opened.error);
        return result;
    }
    // Mapped rather than read: the bytes are only decoded once.
    if (const uchar *mapped = file.map(0, opened.size))
        return decode(QByteArrayView(mapped, opened.size), path);
    return decode(file.read(opened.size), path);
}

QByteArray encode(const QList<Pair> &records)
{
    QByteArray out;
    auto appendInt32 = [&out](qint32 value) {
        char buffer[4];
        qToLittleEndian(value, buffer);
        out.append(buffer, 4);
    };
    auto appendText = [&](const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        appendInt32(qint32(utf8.size()));
        out.append(utf8);
    };
    appendInt32(qint32(records.size() - 1));
    for (const Pair &pair : records) {
        appendText(pair.Left);
        appendText(pair.Right);
    }
    return out;
}

} // namespace PairsFile
