#pragma once

#include <QByteArrayView>
#include <QString>

namespace FileIO {

// Replaces the file at path with bytes in one step: the bytes go to a
// temporary file beside it, which takes the file's place only once it is
// complete. The parent folder is created when missing. Only a regular file,
// or a link to one, is replaced: a folder, pipe or device is left alone. On
// failure the earlier file is untouched, the result is false and *why (when
// given) says what went wrong, for the caller's message to the user.
bool writeAtomically(const QString &path, QByteArrayView bytes, QString *why = nullptr);

} // namespace FileIO
