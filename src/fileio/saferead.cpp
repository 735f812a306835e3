/*
 * Opens a file without waiting on it, makes sure it is a regular file within the caller's limit,
 * and reads no more than the size found then. Each step answers with a ReadResult, and the first
 * failure is returned as it stands, to be worded later by message(). On Unix the checks are made
 * on the open descriptor, which is then handed to the QFile; elsewhere the path is checked before
 * opening.
 */
#include "saferead.h"

#include "localization/catalogue.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace FileIO {

namespace {

ReadResult failed(ReadResult::Failure failure, const QString &reason = {})
{
    ReadResult result;
    result.failure = failure;
    result.reason = reason;
    return result;
}

ReadResult cannotOpen(const QString &reason, bool missing)
{
    return failed(missing ? ReadResult::Missing : ReadResult::CannotOpen, reason);
}

ReadResult notRegular(FileKind kind)
{
    ReadResult result = failed(ReadResult::NotRegular);
    result.kind = kind;
    return result;
}

ReadResult cannotRead(const QString &reason)
{
    return failed(ReadResult::CannotRead, reason);
}

ReadResult checkSize(qint64 size, qint64 maxBytes)
{
    ReadResult result;
    result.size = size;
    // The limit itself is allowed: with 100, a file of 100 bytes passes and one of 101 is
    // TooLarge. The size is kept either way, since message() shows it beside the limit.
    if (size > maxBytes) {
        result.failure = ReadResult::TooLarge;
        result.limit = maxBytes;
    }
    return result;
}

#ifdef Q_OS_UNIX
ReadResult checkOpen(int fd, qint64 maxBytes)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return cannotRead(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return notRegular(kindOfMode(info.st_mode));
    return checkSize(info.st_size, maxBytes);
}
#endif

} // namespace

ReadResult openRegularFile(const QString &path, qint64 maxBytes, QFile *file)
{
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    int fd;
    // A signal can interrupt open(), which then fails with EINTR and is simply tried again.
    // O_CLOEXEC keeps the descriptor from programs this one starts.
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return cannotOpen(qt_error_string(errno), errno == ENOENT);
    ReadResult result = checkOpen(fd, maxBytes);
    // With AutoCloseHandle the QFile closes the descriptor itself, but only once this open has
    // succeeded; after any failure it is still ours, hence the close() below.
    if (result.ok() && !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        result = cannotOpen(file->errorString(), false);
    if (!result.ok())
        ::close(fd);
    return result;
#else
    // Without descriptors to ask, the question comes before the opening.
    const QFileInfo info(path);
    if (!info.exists())
        return cannotOpen(QStringLiteral("No such file or directory"), true);
    if (!info.isFile())
        return notRegular(info.isDir() ? FileKind::Folder : FileKind::Other);
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return cannotOpen(file->errorString(), false);
    return checkSize(file->size(), maxBytes);
#endif
}

QString ReadResult::message(const QString &path, const QString &lang) const
{
    const QString shown = shownPath(path);
    switch (failure) {
    case None:
        break;
    case Missing:
        return txt::FileIO::kMissing(lang).arg(shown);
    case CannotOpen:
        return txt::FileIO::kCannotOpen(lang).arg(shown, shownReason(reason));
    case NotRegular:
        return txt::FileIO::kNotRegularRead(lang).arg(shown, kindName(kind, lang));
    case TooLarge:
        return txt::FileIO::kTooLarge(lang).arg(shown, shownNumber(size, lang), shownNumber(limit, lang));
    case CannotRead:
        return txt::FileIO::kCannotRead(lang).arg(shown, shownReason(reason));
    }
    return {};
}

ReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    ReadResult result = openRegularFile(path, maxBytes, &file);
    if (!result.ok())
        return result;
    // The size it had when opened, or less should it have shrunk since.
    result.data = file.read(result.size);
    // read() hands back the bytes it got and no sign of failure, so the file's error state is
    // asked. The fresh result returned then leaves any partial data behind.
    if (file.error() != QFileDevice::NoError)
        return cannotRead(file.errorString());
    return result;
}

} // namespace FileIO
