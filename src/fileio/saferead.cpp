#include "saferead.h"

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

ReadResult failed(ReadResult::Failure failure, const QString &error, const QString &reason = {})
{
    ReadResult result;
    result.failure = failure;
    result.error = error;
    result.reason = reason;
    return result;
}

ReadResult cannotOpen(const QString &reason, bool missing)
{
    if (missing)
        return failed(ReadResult::Missing, QStringLiteral("the file is missing (%1)").arg(reason), reason);
    return failed(ReadResult::CannotOpen, QStringLiteral("the file cannot be opened: %1").arg(reason), reason);
}

ReadResult notRegular(const QString &what)
{
    return failed(ReadResult::NotRegular, QStringLiteral("this is %1, not a regular file, so it is not read").arg(what));
}

ReadResult cannotRead(const QString &reason)
{
    return failed(ReadResult::CannotRead, QStringLiteral("the file cannot be read: %1").arg(reason), reason);
}

ReadResult checkSize(qint64 size, qint64 maxBytes)
{
    ReadResult result;
    result.size = size;
    if (size > maxBytes) {
        result.failure = ReadResult::TooLarge;
        result.error = QStringLiteral("the file has %1 bytes, more than the %2 it may have, so it is not read")
                           .arg(size)
                           .arg(maxBytes);
    }
    return result;
}

#ifdef Q_OS_UNIX
QString whatIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something else");
}

ReadResult checkOpen(int fd, qint64 maxBytes)
{
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return cannotRead(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        return notRegular(whatIs(info.st_mode));
    return checkSize(info.st_size, maxBytes);
}
#endif

} // namespace

ReadResult openRegularFile(const QString &path, qint64 maxBytes, QFile *file)
{
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return cannotOpen(qt_error_string(errno), errno == ENOENT);
    ReadResult result = checkOpen(fd, maxBytes);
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
        return notRegular(info.isDir() ? QStringLiteral("a folder") : QStringLiteral("something else"));
    file->setFileName(path);
    if (!file->open(QIODevice::ReadOnly))
        return cannotOpen(file->errorString(), false);
    return checkSize(file->size(), maxBytes);
#endif
}

ReadResult readRegularFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    ReadResult result = openRegularFile(path, maxBytes, &file);
    if (!result.ok())
        return result;
    // The size it had when opened, or less should it have shrunk since.
    result.data = file.read(result.size);
    if (file.error() != QFileDevice::NoError)
        return cannotRead(file.errorString());
    return result;
}

} // namespace FileIO
