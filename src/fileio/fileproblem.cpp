#include "fileproblem.h"

#include "localization/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileIO {

#ifdef Q_OS_UNIX
FileKind kindOfMode(unsigned int mode)
{
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}
#endif

FileKind kindAt(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Other;
    return kindOfMode(info.st_mode);
#else
    return QFileInfo(path).isDir() ? FileKind::Folder : FileKind::Other;
#endif
}

QString kindName(FileKind kind, const QString &lang)
{
    switch (kind) {
    case FileKind::Folder: return txt::FileIO::kFolder(lang);
    case FileKind::NamedPipe: return txt::FileIO::kNamedPipe(lang);
    case FileKind::Device: return txt::FileIO::kDevice(lang);
    case FileKind::Socket: return txt::FileIO::kSocket(lang);
    case FileKind::Other: break;
    }
    return txt::FileIO::kSomethingElse(lang);
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString shownReason(const QString &reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason.chopped(1) : reason;
}

QString shownNumber(qint64 value, const QString &lang)
{
    QString digits = QString::number(value);
    const QString code = lang.isEmpty() ? Localization::systemLanguage() : lang;
    if (code != QLatin1String("bn"))
        return digits;
    for (QChar &c : digits) {
        if (c.isDigit())
            c = QChar(u'০' + (c.unicode() - u'0'));
    }
    return digits;
}

} // namespace FileIO
