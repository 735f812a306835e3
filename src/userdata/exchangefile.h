#pragma once

#include "entrykind.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// One entry of an exchange file. Introductions carry their number in decimal
// digits as the key.
struct ExchangeRecord
{
    QString key;
    QString text;

    friend bool operator==(const ExchangeRecord &, const ExchangeRecord &) = default;
};

// Answers whether a text is the key of a verse of the Bible.
using VerseKeyCheck = std::function<bool(const QString &key)>;

// Exchange files: a little-endian signed 32-bit index of the last record, then
// per record a signed 16-bit byte length and the UTF-8 key, a signed 32-bit byte
// length and the UTF-8 text. Nothing marks the kind; the caller knows it.
namespace ExchangeFile {

// Files of this size and more are not exchange files of ours.
inline constexpr qint64 maxFileSize = qint64(1) << 30;

struct ReadResult
{
    // The entries with a text, in file order, line ends made "\n".
    QList<ExchangeRecord> records;
    // Empty when the file was read; otherwise why it was rejected, and then
    // records is empty: a damaged file is never taken in part.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The files come from outside: every length is checked against the bytes that
// remain, no text may pass the bound of EntrySize, keys must be introduction
// numbers 0 to 74, verse keys or non-empty terms, and keys and texts must be
// whole UTF-8. isVerseKey is asked for notes
// only; a note key written with a letter and a nukta where the verse keys have
// one letter (ড়, ঢ়, য়) is read as the verse key. Only a regular file is read.
ReadResult parse(const QByteArray &bytes, EntryKind kind, const VerseKeyCheck &isVerseKey);
ReadResult read(const QString &path, EntryKind kind, const VerseKeyCheck &isVerseKey);

// The bytes of a file of the entries that have a text. False, with error set,
// when a key is not of the kind or too long for its length field, or a text
// passes the bound of EntrySize.
bool encode(EntryKind kind, const QList<ExchangeRecord> &records, QByteArray *bytes, QString *error);
// Writes the file whole or not at all: an existing file is replaced only once
// the new one is complete. The error names the file.
bool write(const QString &path, EntryKind kind, const QList<ExchangeRecord> &records, QString *error);

// The introduction number of a key, or -1 when the key is not one: decimal
// digits only, 0 to 74.
int introNumber(const QString &key);

} // namespace ExchangeFile
