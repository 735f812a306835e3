#pragma once

#include "fileproblem.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace FileIO {

struct ReadResult
{
    enum Failure {
        None,
        Missing,    // nothing at the path (or a link to nothing)
        CannotOpen, // there, but the system refused it: reason says why
        NotRegular, // a folder, named pipe, device or socket
        TooLarge,   // a regular file over the caller's limit: size says how large
        CannotRead, // opened, then reading failed: reason says why
    };

    QByteArray data;        // the whole file, when readRegularFile() succeeded
    Failure failure = None;
    qint64 size = -1;       // the file's size when it was opened, once known
    qint64 limit = -1;      // the caller's limit, for TooLarge
    FileKind kind = FileKind::Other; // what stands at the path, for NotRegular
    QString reason;         // the system's words, for Missing, CannotOpen and CannotRead

    bool ok() const { return failure == None; }
    // What was wrong with the file at path, as one sentence in lang (a
    // language code as LocalizedText takes it): for a log, or for a box in
    // the language of the box's other texts. The system's reason stays as
    // the system gave it.
    QString message(const QString &path, const QString &lang) const;
};

// Reads the whole file at path, but only if it is a regular file of at most
// maxBytes. What the file is gets asked of the file once open, so nothing can
// take its place between the question and the reading; the open itself never
// waits, even for a named pipe without a writer. No more than the size the
// file had when opened is read, so a file that keeps growing never fills the
// memory.
ReadResult readRegularFile(const QString &path, qint64 maxBytes);

// The same checks, for a caller that maps the file rather than reading it:
// when the result is ok(), *file is open for reading and the result's size is
// how much of it may be taken.
ReadResult openRegularFile(const QString &path, qint64 maxBytes, QFile *file);

} // namespace FileIO
