/*
 * Chooses folder and name for a download and creates the file there. nameFromUrl and createFresh
 * both rely on isPlainName, so a name is tested again just before it is joined to the folder. An
 * empty string from nameFromUrl or targetFolder means failure, and the caller has to test for it
 * before going on.
 */
#include "installerfile.h"

#include "fileio/dialogfolder.h"
#include "localization/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace InstallerFile {

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString nameFromUrl(const QUrl &url)
{
    // Split while still encoded: "a%2Fb.exe" stays one segment, decodes to "a/b.exe" and is
    // refused, where decoding first would have yielded "b.exe".
    const QString encoded = url.path(QUrl::FullyEncoded);
    const QString segment = encoded.section(QLatin1Char('/'), -1);
    const QString name = QUrl::fromPercentEncoding(segment.toUtf8());
    return isPlainName(name) ? name : QString();
}

QString targetFolder()
{
    const QString desktop = FileIO::desktopFolder();
    if (!desktop.isEmpty())
        return desktop;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty() || !QDir().mkpath(downloads))
        return {};
    return downloads;
}

namespace {

// Only the last suffix is split off: "setup-1.2.exe" with number 2 becomes "setup-1.2 (2).exe".
QString numberedName(const QString &name, int number)
{
    if (number < 2)
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix();
    const QString numbered = info.completeBaseName() + QStringLiteral(" (%1)").arg(number);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

} // namespace

bool createFresh(const QString &folder, const QString &name, QFile *file, QString *error)
{
    if (!isPlainName(name)) {
        *error = txt::DownloadWindow::kNotPlainName().arg(name);
        return false;
    }
    // Joined by hand: QDir::filePath would take a name that begins with ":"
    // for a resource path and leave the folder out.
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    // Enough tries for any desktop a person keeps; past them something else
    // is wrong with the folder.
    for (int number = 1; number <= 999; ++number) {
        file->setFileName(prefix + numberedName(name, number));
        // NewOnly makes the test for an existing file and the creation a single step.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        // The open failed though the name is not taken, so another number would not help.
        if (!file->exists()) {
            *error = file->errorString();
            return false;
        }
    }
    *error = txt::DownloadWindow::kNoFreeName();
    return false;
}

} // namespace InstallerFile
