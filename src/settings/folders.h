#pragma once

#include <QString>

namespace Folders {
// The folder the program reads its data from: Resources/ beside the executable.
QString resourceFolder();
// The program's per-user data folder, "Versilo LB" in the generic data location:
// the user database, the preferences record, the help folder.
QString dataFolder();
} // namespace Folders
