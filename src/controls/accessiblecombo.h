#pragma once

// Qt names a pop-up menu after the entry it shows ("16") on Linux, whatever
// accessible name the program gave it, and leaves its caption to a relation
// that not every screen reader follows. Once installed, every pop-up answers
// a screen reader with the accessible name it was given, its entry as its
// value and as its text, and opens and closes its list as Qt's own pop-ups do.
namespace AccessibleCombo {
// Installs the interface for the run; calling it again does nothing.
void install();
} // namespace AccessibleCombo
