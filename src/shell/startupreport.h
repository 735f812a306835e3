#pragma once

#include <QString>

class ScriptureStore;

namespace Shell {
// What the start-up build loaded, in a few lines for the user.
QString loadSummary(const ScriptureStore &store);
} // namespace Shell
