/*
 * Builds two folder paths, one from the executable's place and one from the user's data location,
 * without creating or checking either.
 */
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Folders {

QString resourceFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Resources"));
}

QString dataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Versilo LB"));
}

} // namespace Folders
