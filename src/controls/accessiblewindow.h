#pragma once

// Qt hands a screen reader a window made of a plain QWidget as an unnamed
// "filler", a part of something else. Once installed, every such window is a
// window, named by its title (or by the name given to it).
namespace AccessibleWindow {
// Installs the interface for the run; calling it again does nothing.
void install();
} // namespace AccessibleWindow
