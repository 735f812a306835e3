#pragma once

// Qt lets the viewport of a text area or list say it has the focus whenever
// the area has it, so that a screen reader finds an unnamed "filler" beside
// the named area. Once installed, a viewport is a plain part of its area: it
// neither takes nor reports the focus; the area alone does.
namespace AccessibleViewport {
// Installs the interface for the run; calling it again does nothing.
void install();
} // namespace AccessibleViewport
