#pragma once

#include <QString>

namespace Titbits {
// Family of the program's Bangla font: "OrvelWin" once its file is active,
// empty before and for a run without the file.
inline QString banglaFontName;

// Makes the program's font files in the resource folder available to this
// process (true) or takes them away again (false). Missing files are skipped.
void createWinFonts(bool activate);
} // namespace Titbits
