/*
 * Asks Qt for the desktop path, checks that a folder stands there, and otherwise gives file
 * dialogs the home folder.
 */
#include "dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileIO {

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QString();
}

QString dialogFolder()
{
    const QString desktop = desktopFolder();
    return desktop.isEmpty() ? QDir::homePath() : desktop;
}

} // namespace FileIO
