#pragma once

#include "fileproblem.h"

#include <QByteArrayView>
#include <QString>

namespace FileIO {

// Why a file was not written.
struct WriteFailure
{
    enum What {
        None,
        NoFolder,   // the parent folder is missing and could not be made
        NotRegular, // a folder, named pipe, device or socket stands there: kind says which
        System,     // the system refused a step: reason says why
    };

    What what = None;
    FileKind kind = FileKind::Other;
    QString reason; // the system's words, for System

    // What went wrong with the file at path, as one sentence in lang, for a
    // log or a box; the system's reason stays as the system gave it.
    QString message(const QString &path, const QString &lang) const;
};

// Replaces the file at path with bytes in one step: the bytes go to a
// temporary file beside it, which takes the file's place only once it is
// complete. The parent folder is created when missing. Only a regular file,
// or a link to one, is replaced: a folder, pipe or device is left alone. On
// failure the earlier file is untouched, the result is false and *failure
// (when given) says what went wrong, for the caller's message to the user.
bool writeAtomically(const QString &path, QByteArrayView bytes, WriteFailure *failure = nullptr);

} // namespace FileIO
