#pragma once

#include "typefaces/families.h"

#include <QStringList>

namespace Titbits {

// What one activation of the program's font files did.
struct PrivateFontReport
{
    QStringList added;   // file names, in the order they were added
    QStringList damaged; // file names that were there but did not load
};

// Makes the program's font files in the resource folder available to this
// process (true) or takes them away again (false). Missing files are skipped,
// a file that does not load is logged and its family taken from the next file
// that offers it. Fills in the families of typefaces/families.h; taking the
// fonts away leaves them as they are.
void createWinFonts(bool activate);
// The activation half of createWinFonts, from a given folder.
PrivateFontReport createWinFontsFrom(const QString &folder);

// Adds one font file for this process only: never for other programs. False
// when the file did not load.
bool TemporarilyInstallFont(const QString &path);
void UninstallTemporaryFont(const QString &path);

} // namespace Titbits
