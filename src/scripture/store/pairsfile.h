#pragma once

#include "pair.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The binary file of the Bangla text: an Int32 N, then N + 1 records of
// (Int32 key length, UTF-8 key, Int32 text length, UTF-8 text), little-endian.
namespace PairsFile {

inline constexpr char fileName[] = "LBcontent.orvelpairs";

// What is made beside the records as they are decoded: the joined texts and
// a hash of each key, which would otherwise take a pass of their own over
// the whole Bible on one thread.
struct Options
{
    // Chunks decoded side by side (0: as suits the size of the file and the
    // machine); the result is the same for any number.
    int chunks = 0;
    // Stands in the joined texts, with a blank, before the first record whose
    // key dividerBefore accepts, or closes them when none does.
    QLatin1StringView divider;
    bool (*dividerBefore)(QStringView key) = nullptr;
    // Fills Result::keyHashes when given.
    size_t (*keyHash)(QStringView key) = nullptr;
};

struct Result
{
    QList<Pair> arrayPair;  // verse key and text, as read
    QList<Pair> searchPair; // the same keys with the search form of each text
    QString error;          // empty on success; names the file and the byte offset
    // The keys and texts are slices of these three buffers, which must live as
    // long as the pairs: a whole Bible in a few allocations, not seventy thousand.
    QString keyBuffer;
    QString textBuffer; // also every text in order, a blank between two, and the divider
    QString searchBuffer;
    qsizetype dividerAt = 0; // the record the divider stands before, or the count of records
    std::unique_ptr<size_t[]> keyHashes; // a hash of every key, in order
};

// Decodes a whole file's bytes. A count or length that does not fit in the bytes
// that remain is an error and yields no records at all.
Result decode(QByteArrayView bytes, const QString &displayName, const Options &options = {});
Result read(const QString &path, const Options &options = {});

// The writer used by the sample-data generator and the tests.
QByteArray encode(const QList<Pair> &records);

} // namespace PairsFile
