#pragma once

#include <QString>

class ScriptureStore;

namespace Shell {
// The folder the program reads its data from: Resources/ beside the executable.
QString resourceFolder();
// The program's per-user data folder, "Versilo LB" in the generic data location:
// the user database, the preferences record, the help folder.
QString dataFolder();
// What the start-up build loaded, in a few lines for the user.
QString loadSummary(const ScriptureStore &store);
} // namespace Shell
