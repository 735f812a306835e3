#include "atomicwrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace FileIO {

bool writeAtomically(const QString &path, QByteArrayView bytes, QString *why)
{
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("the folder could not be created"));
    // QSaveFile writes through a link and renames its new file over the
    // link's target, whatever that is: a link to a device would, for a
    // program run by root, put a file in the device's place. Only a regular
    // file, or nothing, is replaced.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return failed(QStringLiteral("this is not a regular file, so it is not replaced"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    // commit() does not look at the outcome of its own final flush, so a write
    // cut short by a full disk would replace the old file with part of the
    // new one: flush here, where a short write shows.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

} // namespace FileIO
