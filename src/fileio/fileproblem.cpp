/*
 * Supplies the parts from which file error sentences are put together: what stands at a path, and
 * paths, reasons and numbers in the form a reader expects. kindAt asks the system and leaves the
 * sorting to kindOfMode, which also serves callers that already hold a mode. The number functions
 * settle the language first, then format, then swap digits.
 */
#include "fileproblem.h"

#include "localization/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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
    // A regular file's mode ends here too, so Other doesn't prove that something odd stands there.
    return FileKind::Other;
}
#endif

FileKind kindAt(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info{};
    // stat() follows links, so a link to a folder gives Folder, while a link to nothing fails and
    // gives Other.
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

namespace {

QString languageOf(const QString &lang)
{
    return lang.isEmpty() ? Localization::systemLanguage() : lang;
}

// Latin digits become Bangla ones in a Bangla sentence; signs and the
// decimal point stay.
QString inDigitsOf(QString number, const QString &code)
{
    if (code != QLatin1String("bn"))
        return number;
    for (QChar &c : number) {
        // The Bangla digits follow one another as the Latin ones do, so the distance from 0
        // carries over: 7 becomes ৭, and -12 becomes -১২.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            c = QChar(u'০' + (c.unicode() - u'0'));
    }
    return number;
}

} // namespace

QString shownNumber(qint64 value, const QString &lang)
{
    const QString code = languageOf(lang);
    return inDigitsOf(QString::number(value), code);
}

QString shownDecimal(double value, const QString &lang)
{
    const QString code = languageOf(lang);
    // Written as briefly as it is exact, with no grouping: 0.5, 60, 1.25.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Italian takes a decimal comma: 1.25 is shown as 1,25 there and as ১.২৫ in Bangla.
    if (code == QLatin1String("it"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return inDigitsOf(text, code);
}

} // namespace FileIO
