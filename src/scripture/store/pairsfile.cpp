#include "pairsfile.h"

#include "hugepages.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"
#include "scripture/store/searchform.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace PairsFile {

namespace {

class Reader
{
public:
    Reader(QByteArrayView bytes, const QString &name) : m_bytes(bytes), m_name(name) {}

    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_bytes.size(); }
    const char *data() const { return m_bytes.data(); }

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

// Every record is decoded on its own, so a damaged sequence cannot run into the
// next one.
QString decodeInto(QStringDecoder &decoder, QChar *&out, QByteArrayView bytes)
{
    QChar *start = out;
    qsizetype written = 0;
    if (FileIO::decodeBmpUtf8(bytes, reinterpret_cast<char16_t *>(out), &written))
        out += written;
    else
        out = decoder.appendToBuffer(out, bytes);
    return QString::fromRawData(start, out - start);
}

// Where a run of records begins, in the file and in each buffer. The last
// entry of a plan is where the records end.
struct Chunk
{
    qsizetype firstRecord = 0;
    qsizetype byteAt = 0; // the key length field of the first record
    qsizetype keyAt = 0;
    qsizetype textAt = 0;
    qsizetype searchAt = 0;
};

// The storage of a list of pairs whose elements the chunks construct in place,
// side by side. A list made to size at once would first fill the megabytes of
// a whole Bible's pairs with empty ones, on one thread, page by fresh page,
// before the chunks overwrite them.
class PairList
{
public:
    explicit PairList(qsizetype count) : m_data(QTypedArrayData<Pair>::allocate(count)), m_count(count) {}
    Pair *data() { return m_data.data(); }
    // Once every element is constructed.
    QList<Pair> take()
    {
        m_data.size = m_count;
        return QList<Pair>(std::exchange(m_data, {}));
    }

private:
    QArrayDataPointer<Pair> m_data;
    qsizetype m_count;
};

struct Output
{
    QChar *keys;
    QChar *texts;
    QChar *searchForms;
    Pair *arrayPair;
    Pair *searchPair;
};

// A part of about a megabyte pays for the thread that decodes it. One core is
// left to the rest of the start-up (the windows are made meanwhile), and past
// eight parts little is left to gain.
int chunksFor(qsizetype bytes)
{
    constexpr qsizetype bytesPerChunk = 1024 * 1024;
    constexpr int mostChunks = 8;
    const int cores = int(std::thread::hardware_concurrency());
    return int(std::clamp<qsizetype>(bytes / bytesPerChunk, 1, std::clamp(cores - 1, 1, mostChunks)));
}

// Steps over every record without decoding it, so that a damaged length is
// found before anything is decoded, and splits the records into chunks of
// about equal bytes.
bool planChunks(Reader &reader, qsizetype records, int chunks, std::vector<Chunk> *plan, QString *error)
{
    const qsizetype bytesPerChunk = reader.remaining() / chunks + 1;
    Chunk at{0, reader.position(), 0, 0, 0};
    plan->push_back(at);
    // Where the next record starts is known only once this one's lengths are
    // read, so without asking for the bytes ahead the walk would wait on the
    // memory at every record.
    constexpr qsizetype line = 64;
    constexpr qsizetype ahead = 64 * line;
    qsizetype requested = reader.position();
    for (qsizetype i = 0; i < records; ++i) {
        for (const qsizetype until = std::min(reader.position() + ahead, reader.size()); requested < until; requested += line)
            __builtin_prefetch(reader.data() + requested);
        if (reader.position() - plan->back().byteAt >= bytesPerChunk) {
            at.firstRecord = i;
            at.byteAt = reader.position();
            plan->push_back(at);
        }
        qsizetype keyAt, keyBytes, textAt, textBytes;
        if (!reader.skipField(&keyAt, &keyBytes, "key length", i, error)
            || !reader.skipField(&textAt, &textBytes, "text length", i, error))
            return false;
        at.keyAt += keyBytes;
        at.textAt += textBytes;
        // The search form pads the text with a blank at each end.
        at.searchAt += textBytes + 2;
    }
    at.firstRecord = records;
    at.byteAt = reader.position();
    plan->push_back(at);
    return true;
}

// The records of one chunk, whose lengths the plan has checked.
void decodeChunk(QByteArrayView bytes, const Chunk &from, const Chunk &to, const Output &out)
{
    // Every field is decoded as the start of a text, so without ConvertInitialBom
    // the decoder would drop a U+FEFF that begins a key or a verse.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QChar *keyOut = out.keys + from.keyAt;
    QChar *textOut = out.texts + from.textAt;
    QChar *searchOut = out.searchForms + from.searchAt;
    qsizetype pos = from.byteAt;
    const auto field = [bytes, &pos] {
        const qint32 length = qFromLittleEndian<qint32>(bytes.data() + pos);
        const QByteArrayView view = bytes.sliced(pos + 4, length);
        pos += 4 + length;
        return view;
    };
    for (qsizetype i = from.firstRecord; i < to.firstRecord; ++i) {
        const QString key = decodeInto(decoder, keyOut, field());
        const QString text = decodeInto(decoder, textOut, field());
        QChar *searchStart = searchOut;
        searchOut = WordSearch::writeSearchForm(text, searchOut);
        new (out.arrayPair + i) Pair{key, text};
        new (out.searchPair + i) Pair{key, QString::fromRawData(searchStart, searchOut - searchStart)};
    }
}

} // namespace

Result decode(QByteArrayView bytes, const QString &displayName, int chunks)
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
    if (chunks <= 0)
        chunks = chunksFor(bytes.size());
    std::vector<Chunk> plan;
    if (!planChunks(reader, records, chunks, &plan, &result.error))
        return result;
    const Chunk &total = plan.back();
    // A UTF-8 byte never yields more than one UTF-16 unit, so each field's bytes
    // bound its characters and each chunk writes at the place its bytes begin;
    // the parts never written are never touched either.
    QString keyBuffer(total.keyAt, Qt::Uninitialized);
    QString textBuffer(total.textAt, Qt::Uninitialized);
    QString searchBuffer(total.searchAt, Qt::Uninitialized);
    // Written from its start by one thread, a buffer is best backed by huge
    // pages: thousands of faults fewer. Written by several chunks, each where
    // its bytes begin, it is mostly room left between them (a Bangla letter
    // takes three bytes and one character), which huge pages would back too:
    // some twenty megabytes more for the whole Bible.
    for (QString *buffer : {&keyBuffer, &textBuffer, &searchBuffer}) {
        if (plan.size() > 2)
            adviseSmallPages(*buffer);
        else if (buffer != &keyBuffer)
            adviseHugePages(*buffer);
    }
    PairList arrayPair(records);
    PairList searchPair(records);
    const Output out{keyBuffer.data(), textBuffer.data(), searchBuffer.data(), arrayPair.data(), searchPair.data()};
    std::vector<std::thread> helpers;
    helpers.reserve(plan.size());
    for (std::size_t c = 1; c + 1 < plan.size(); ++c) {
        const auto work = [&, c] { decodeChunk(bytes, plan[c], plan[c + 1], out); };
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            // No thread to be had: this part is decoded here instead.
            work();
        }
    }
    decodeChunk(bytes, plan[0], plan[1], out);
    for (std::thread &helper : helpers)
        helper.join();
    result.arrayPair = arrayPair.take();
    result.searchPair = searchPair.take();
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
