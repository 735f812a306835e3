#pragma once

namespace Updates {
// Serves the reporting check (Help menu, the preferences' "Check Now") and
// the silent one of start-up.
void registerWindow();
} // namespace Updates
