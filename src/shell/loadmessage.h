#pragma once

#include <QString>

namespace Shell {
// Tells the user what the start-up build loaded, or why it failed.
void showLoadMessage(bool loaded, const QString &text);
} // namespace Shell
