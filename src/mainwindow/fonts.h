#pragma once

#include "typefaces/families.h"

namespace Titbits {
// Makes the program's font files in the resource folder available to this
// process (true) or takes them away again (false). Missing files are skipped.
// Fills in the families of typefaces/families.h.
void createWinFonts(bool activate);
} // namespace Titbits
