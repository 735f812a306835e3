#pragma once

#include <QString>

class ScriptureStore;

namespace Shell {
// The folder the program reads its data from: Resources/ beside the executable.
QString resourceFolder();
// What the start-up build loaded, in a few lines for the user.
QString loadSummary(const ScriptureStore &store);
} // namespace Shell
