#include "dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace FileIO {

QString dialogFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace FileIO
