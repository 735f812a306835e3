#pragma once

namespace Updates {
// Serves the reporting check (Help menu, the preferences' "Check Now").
void registerWindow();
} // namespace Updates
