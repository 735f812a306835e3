#include "pairsfile.h"

#include "hugepages.h"

#include "fileio/saferead.h"
#include "fileio/utf8text.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/searchform.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace PairsFile {

namespace {

// The messages are for the box that tells the load failed.
QString lang()
{
    return Titbits::interfaceLanguage();
}

QString number(qint64 value)
{
    return FileIO::shownNumber(value, lang());
}

class Reader
{
public:
    Reader(QByteArrayView bytes, const QString &name) : m_bytes(bytes), m_name(name) {}

    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_bytes.size(); }
    const char *data() const { return m_bytes.data(); }

    bool readInt32(qint32 *value, const LocalizedConstant &what, QString *error)
    {
        if (remaining() < 4) {
            *error = txt::ScriptureStore::kEndsAt(lang()).arg(m_name, number(m_pos), what(lang()));
            return false;
        }
        *value = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
        m_pos += 4;
        return true;
    }

    // Steps over one length-prefixed field and tells where its bytes are.
    bool skipField(qsizetype *at, qsizetype *size, const LocalizedConstant &what, qsizetype record, QString *error)
    {
        const qsizetype lengthAt = m_pos;
        qint32 length = 0;
        if (!readInt32(&length, what, error))
            return false;
        if (length < 0 || length > remaining()) {
            *error = txt::ScriptureStore::kFieldPastEnd(lang()).arg(m_name, number(record), number(lengthAt), what(lang()),
                                                                    number(length), number(remaining()));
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

// Every field is decoded on its own, so a damaged sequence cannot run into the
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

// The units decodeInto writes for bytes. The general decoder is deterministic,
// so a damaged field decoded twice comes out the same length both times.
qsizetype decodedLength(QStringDecoder &decoder, QByteArrayView bytes)
{
    qsizetype units = 0;
    if (FileIO::bmpUtf8Length(bytes, &units))
        return units;
    return QString(decoder.decode(bytes)).size();
}

// Every field is decoded as the start of a text, so without ConvertInitialBom
// the decoder would drop a U+FEFF that begins a key or a verse.
QStringDecoder fieldDecoder()
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

// The fields of records whose lengths the plan has checked, one after another.
class Fields
{
public:
    Fields(QByteArrayView bytes, qsizetype at) : m_bytes(bytes), m_pos(at) {}
    QByteArrayView next()
    {
        const qint32 length = qFromLittleEndian<qint32>(m_bytes.data() + m_pos);
        const QByteArrayView view = m_bytes.sliced(m_pos + 4, length);
        m_pos += 4 + length;
        return view;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos;
};

// Where a run of records begins, in the file and in the key buffer, and the
// bytes of the texts before it. The last entry of a plan is where the records
// end.
struct Chunk
{
    qsizetype firstRecord = 0;
    qsizetype byteAt = 0; // the key length field of the first record
    qsizetype keyAt = 0;
    qsizetype textBytes = 0;
};

// What the first pass learns of a chunk, and where the second writes it.
struct Measure
{
    qsizetype textUnits = 0;  // its texts decoded, without blanks
    qsizetype dividerAt = -1; // the first of its records the divider goes before
    qsizetype textAt = 0;     // in the joined texts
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
    // Where a fault left the elements unmade.
    void drop() { m_data.size = 0; }

private:
    QArrayDataPointer<Pair> m_data;
    qsizetype m_count;
};

struct Output
{
    QChar *keys = nullptr;
    QChar *texts = nullptr;
    QChar *searchForms = nullptr;
    Pair *arrayPair = nullptr;
    Pair *searchPair = nullptr;
    size_t *keyHashes = nullptr;
};

// A part of about a megabyte pays for the thread that decodes it. One core is
// left to the rest of the start-up (the windows are made meanwhile), and past
// eight threads little is left to gain.
int threadsAtMost()
{
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 8);
}

int chunksFor(qsizetype bytes)
{
    constexpr qsizetype bytesPerChunk = 1024 * 1024;
    return int(std::clamp<qsizetype>(bytes / bytesPerChunk, 1, threadsAtMost()));
}

// Steps over every record without decoding it, so that a damaged length is
// found before anything is decoded, and splits the records into chunks of
// about equal bytes.
bool planChunks(Reader &reader, qsizetype records, int chunks, std::vector<Chunk> *plan, QString *error)
{
    const qsizetype bytesPerChunk = reader.remaining() / chunks + 1;
    Chunk at{0, reader.position(), 0, 0};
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
        if (!reader.skipField(&keyAt, &keyBytes, txt::ScriptureStore::kKeyLength, i, error)
            || !reader.skipField(&textAt, &textBytes, txt::ScriptureStore::kTextLength, i, error))
            return false;
        at.keyAt += keyBytes;
        at.textBytes += textBytes;
    }
    at.firstRecord = records;
    at.byteAt = reader.position();
    plan->push_back(at);
    return true;
}

// The first pass: the keys, decoded where their bytes begin in the key buffer
// (a Bangla key takes a unit for every three bytes, so most of that room stays
// untouched), the pairs made with them, and the length of every text, so that
// the texts can be written without a gap between them.
void measureChunk(QByteArrayView bytes, const Chunk &from, const Chunk &to, const Options &options,
                  const Output &out, Measure *measure)
{
    QStringDecoder decoder = fieldDecoder();
    const qsizetype count = to.firstRecord - from.firstRecord;
    prefault(out.arrayPair + from.firstRecord, size_t(count) * sizeof(Pair));
    prefault(out.searchPair + from.firstRecord, size_t(count) * sizeof(Pair));
    QChar *keyOut = out.keys + from.keyAt;
    Fields fields(bytes, from.byteAt);
    for (qsizetype i = from.firstRecord; i < to.firstRecord; ++i) {
        const QString key = decodeInto(decoder, keyOut, fields.next());
        measure->textUnits += decodedLength(decoder, fields.next());
        if (measure->dividerAt < 0 && options.dividerBefore && options.dividerBefore(key))
            measure->dividerAt = i;
        if (out.keyHashes)
            out.keyHashes[i] = options.keyHash(key);
        new (out.arrayPair + i) Pair{key, QString()};
        new (out.searchPair + i) Pair{key, QString()};
    }
}

// The second pass: the texts, each followed by its blank, and their search forms.
void writeChunk(QByteArrayView bytes, const Chunk &from, const Chunk &to, const Measure &measure,
                qsizetype dividerAt, QLatin1StringView divider, const Output &out)
{
    QStringDecoder decoder = fieldDecoder();
    const qsizetype count = to.firstRecord - from.firstRecord;
    const bool dividerHere = from.firstRecord <= dividerAt && dividerAt < to.firstRecord;
    QChar *textOut = out.texts + measure.textAt;
    QChar *searchOut = out.searchForms + measure.searchAt;
    prefault(textOut, size_t(measure.textUnits + count + (dividerHere ? divider.size() + 1 : 0)) * sizeof(QChar));
    prefault(searchOut, size_t(measure.textUnits + 2 * count) * sizeof(QChar));
    Fields fields(bytes, from.byteAt);
    for (qsizetype i = from.firstRecord; i < to.firstRecord; ++i) {
        fields.next(); // the key, which the first pass has decoded
        if (i == dividerAt) {
            for (const char c : divider)
                *textOut++ = QLatin1Char(c);
            *textOut++ = QLatin1Char(' ');
        }
        const QString text = decodeInto(decoder, textOut, fields.next());
        *textOut++ = QLatin1Char(' ');
        QChar *searchStart = searchOut;
        searchOut = WordSearch::writeSearchForm(text, searchOut);
        out.arrayPair[i].Right = text;
        out.searchPair[i].Right = QString::fromRawData(searchStart, searchOut - searchStart);
    }
}

} // namespace

Result decode(QByteArrayView bytes, const QString &displayName, const Options &options)
{
    Result result;
    Reader reader(bytes, displayName);
    qint32 highest = 0;
    if (!reader.readInt32(&highest, txt::ScriptureStore::kRecordCount, &result.error))
        return result;
    // Each record takes at least its two length fields, so a count that cannot
    // fit is refused before anything is allocated for it.
    const qint64 records = qint64(highest) + 1;
    if (highest < 0 || records > reader.remaining() / 8) {
        result.error = txt::ScriptureStore::kCountPastEnd(lang()).arg(displayName, number(records), number(reader.remaining()));
        return result;
    }
    const int chunks = options.chunks > 0 ? options.chunks : chunksFor(bytes.size());
    const int threads = std::min(chunks, threadsAtMost());

    std::vector<Chunk> plan;
    std::vector<Measure> measures;
    bool planned = false;
    QString keyBuffer;
    QString textBuffer;
    QString searchBuffer;
    PairList arrayPair(records);
    PairList searchPair(records);
    std::unique_ptr<size_t[]> keyHashes;
    if (options.keyHash)
        keyHashes = std::make_unique_for_overwrite<size_t[]>(size_t(records));
    Output out;
    out.arrayPair = arrayPair.data();
    out.searchPair = searchPair.data();
    out.keyHashes = keyHashes.get();
    qsizetype dividerAt = records;
    qsizetype joinedEnd = 0;
    qsizetype searchEnd = 0;

    // The helpers are started while the plan is made, which they wait for:
    // the first starts the others, as starting a thread takes about as long
    // as planning a chunk. Between the passes the texts' places are worked
    // out, and the chunks are handed out to whichever thread is free.
    std::atomic<size_t> next{0};
    int pass = 0;
    const auto betweenPasses = [&]() noexcept {
        if (pass++ == 1) {
            for (const Measure &measure : measures) {
                if (measure.dividerAt >= 0) {
                    dividerAt = measure.dividerAt;
                    break;
                }
            }
            for (std::size_t c = 0; c < measures.size(); ++c) {
                Measure &measure = measures[c];
                const qsizetype count = plan[c + 1].firstRecord - plan[c].firstRecord;
                measure.textAt = joinedEnd;
                measure.searchAt = searchEnd;
                joinedEnd += measure.textUnits + count;
                if (plan[c].firstRecord <= dividerAt && dividerAt < plan[c + 1].firstRecord)
                    joinedEnd += options.divider.size() + 1;
                searchEnd += measure.textUnits + 2 * count;
            }
        }
        next.store(0, std::memory_order_relaxed);
    };
    std::barrier sync(threads, betweenPasses);
    const auto work = [&] {
        sync.arrive_and_wait();
        if (!planned)
            return;
        for (std::size_t c; (c = next++) + 1 < plan.size();)
            measureChunk(bytes, plan[c], plan[c + 1], options, out, &measures[c]);
        sync.arrive_and_wait();
        for (std::size_t c; (c = next++) + 1 < plan.size();)
            writeChunk(bytes, plan[c], plan[c + 1], measures[c], dividerAt, options.divider, out);
    };
    std::optional<std::thread> first;
    if (threads > 1) {
        try {
            first.emplace([&] {
                std::vector<std::thread> others;
                others.reserve(std::size_t(threads - 2));
                for (int t = 2; t < threads; ++t) {
                    try {
                        others.emplace_back(work);
                    } catch (const std::system_error &) {
                        // No thread to be had: the others take its chunks.
                        sync.arrive_and_drop();
                    }
                }
                work();
                for (std::thread &other : others)
                    other.join();
            });
        } catch (const std::system_error &) {
            // Neither it nor those it would start: this thread takes every chunk.
            for (int t = 1; t < threads; ++t)
                sync.arrive_and_drop();
        }
    }
    planned = planChunks(reader, records, chunks, &plan, &result.error);
    if (planned) {
        measures.resize(plan.size() - 1);
        keyBuffer = QString(plan.back().keyAt, Qt::Uninitialized);
        out.keys = keyBuffer.data();
        // Room for the texts as their bytes bound them; what the passes do
        // not write is never touched, so it takes no memory. Written without
        // a gap, they are best backed by huge pages: thousands of faults fewer.
        const qsizetype textBytes = plan.back().textBytes;
        textBuffer = QString(textBytes + records + options.divider.size() + 1, Qt::Uninitialized);
        searchBuffer = QString(textBytes + 2 * records, Qt::Uninitialized);
        adviseHugePages(textBuffer);
        adviseHugePages(searchBuffer);
        out.texts = textBuffer.data();
        out.searchForms = searchBuffer.data();
    }
    work();
    if (first)
        first->join();
    if (!planned) {
        arrayPair.drop();
        searchPair.drop();
        return result;
    }
    // The last text's blank makes room for the closing divider, or is dropped.
    QChar *end = textBuffer.data() + joinedEnd;
    if (dividerAt < records) {
        textBuffer.truncate(joinedEnd - 1);
    } else {
        for (const char c : options.divider)
            *end++ = QLatin1Char(c);
        textBuffer.truncate(joinedEnd + options.divider.size());
    }
    searchBuffer.truncate(searchEnd);
    result.arrayPair = arrayPair.take();
    result.searchPair = searchPair.take();
    result.dividerAt = dividerAt;
    result.keyHashes = std::move(keyHashes);
    // Whatever follows the last record is not read.
    result.keyBuffer = std::move(keyBuffer);
    result.textBuffer = std::move(textBuffer);
    result.searchBuffer = std::move(searchBuffer);
    return result;
}

Result read(const QString &path, const Options &options)
{
    // The whole Bible takes some ten megabytes; a file several times that
    // size is not a verse file.
    constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    QFile file;
    const FileIO::ReadResult opened = FileIO::openRegularFile(path, maxFileBytes, &file);
    if (!opened.ok()) {
        Result result;
        result.error = opened.message(path, Titbits::interfaceLanguage());
        return result;
    }
    // Mapped rather than read: the bytes are only decoded once.
    if (const uchar *mapped = file.map(0, opened.size))
        return decode(QByteArrayView(mapped, opened.size), path, options);
    return decode(file.read(opened.size), path, options);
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
