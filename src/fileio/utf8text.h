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

} // namespace FileIO
