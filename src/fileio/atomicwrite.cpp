#include "atomicwrite.h"

#include "localization/catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace FileIO {

QString WriteFailure::message(const QString &path, const QString &lang) const
{
    switch (what) {
    case None:
        break;
    case NoFolder:
        return txt::FileIO::kNoFolder(lang).arg(shownPath(path));
    case NotRegular:
        return txt::FileIO::kNotRegularWrite(lang).arg(shownPath(path), kindName(kind, lang));
    case System:
        return txt::FileIO::kCannotWrite(lang).arg(shownPath(path), shownReason(reason));
    }
    return {};
}

bool writeAtomically(const QString &path, QByteArrayView bytes, WriteFailure *failure)
{
    const auto failed = [failure](WriteFailure::What what, const QString &reason = {}, FileKind kind = FileKind::Other) {
        if (failure)
            *failure = {what, kind, reason};
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(WriteFailure::NoFolder);
    // QSaveFile writes through a link and renames its new file over the
    // link's target, whatever that is: a link to a device would, for a
    // program run by root, put a file in the device's place. Only a regular
    // file, or nothing, is replaced.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return failed(WriteFailure::NotRegular, {}, kindAt(path));

    // Unbuffered, each write reaches the disk here, where a short one shows:
    // commit() does not look at the outcome of a final flush, so a write cut
    // short by a full disk would replace the old file with part of the new.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(WriteFailure::System, file.errorString());
    // A disk that fills up takes part of a write without complaint; only the
    // next write is refused, and says why ("No space left on device").
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return failed(WriteFailure::System, reason);
        }
        done += written;
    }
    if (!file.commit())
        return failed(WriteFailure::System, file.errorString());
    return true;
}

} // namespace FileIO
