#pragma once

#include <QString>

// What the file helpers tell about a file they would not or could not use.
namespace FileIO {

// What stands at a path that is no regular file.
enum class FileKind { Folder, NamedPipe, Device, Socket, Other };

// What stands at path, links followed; Other when nothing can be asked.
FileKind kindAt(const QString &path);

#ifdef Q_OS_UNIX
// What a stat() mode that is no regular file's says stands there.
FileKind kindOfMode(unsigned int mode);
#endif

// The kind as the object of a sentence ("a named pipe"), in lang.
QString kindName(FileKind kind, const QString &lang);

// The path as a sentence shows it: in the system's separators.
QString shownPath(const QString &path);

// The system's reason without a full stop of its own, for a sentence that
// ends with it.
QString shownReason(const QString &reason);

// A count in the digits of lang's sentences.
QString shownNumber(qint64 value, const QString &lang);
// A measure that may have a fraction (seconds), in the digits and with the
// decimal sign of lang's sentences.
QString shownDecimal(double value, const QString &lang);

} // namespace FileIO
