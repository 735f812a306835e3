#pragma once

#include "pair.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The binary file of the Bangla text: an Int32 N, then N + 1 records of
// (Int32 key length, UTF-8 key, Int32 text length, UTF-8 text), little-endian.
namespace PairsFile {

inline constexpr char fileName[] = "LBcontent.orvelpairs";

struct Result
{
    QList<Pair> arrayPair;  // verse key and text, as read
    QList<Pair> searchPair; // the same keys with the search form of each text
    QString error;          // empty on success; names the file and the byte offset
    // The keys and texts are slices of these three buffers, which must live as
    // long as the pairs: a whole Bible in a few allocations, not seventy thousand.
    QString keyBuffer;
    QString textBuffer;
    QString searchBuffer;
};

// Decodes a whole file's bytes. A count or length that does not fit in the bytes
// that remain is an error and yields no records at all. The records are decoded
// in chunks side by side, as many as chunks says (0: as suits the size of the
// file and the machine); the result is the same for any number.
Result decode(QByteArrayView bytes, const QString &displayName, int chunks = 0);
Result read(const QString &path);

// The writer used by the sample-data generator and the tests.
QByteArray encode(const QList<Pair> &records);

} // namespace PairsFile
