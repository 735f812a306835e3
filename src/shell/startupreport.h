#pragma once

#include <QString>

class ScriptureStore;

namespace Shell {
// What the start-up build loaded, in a few lines for the user.
QString loadSummary(const ScriptureStore &store);

// Logs a step of start-up under the category "versilo.startup" (debug, off
// unless QT_LOGGING_RULES turns it on): the system's monotonic clock and the
// CPU time of the calling thread, both in milliseconds, so that whoever
// launched the program can tell how long each step took from the launch.
void markStartUp(const char *step);
} // namespace Shell
