#pragma once

#include <QByteArray>
#include <QString>

namespace FileIO {

// Decodes bytes that came from outside the program. False, and *text left
// alone, unless they are whole UTF-8 from the first byte to the last: a file
// or message cut inside a character is refused, not taken with a replacement
// character or as a shorter text. A leading byte-order mark stays a character,
// as the bytes stand.
bool decodeWholeUtf8(const QByteArray &bytes, QString *text);

// Well-formed UTF-8 of the Basic Multilingual Plane decoded straight into out,
// which has room for a unit per byte; false at anything else (a longer
// sequence, a damaged one), which a general decoder then has to take. Where it
// succeeds its result is the general decoder's, a leading U+FEFF kept.
bool decodeBmpUtf8(QByteArrayView bytes, char16_t *out, qsizetype *written);
// The units decodeBmpUtf8 would write, false where it would refuse the bytes.
bool bmpUtf8Length(QByteArrayView bytes, qsizetype *units);

} // namespace FileIO
