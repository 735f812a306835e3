#pragma once

#include <QString>

// The font families every window draws Bangla, Hebrew and Syriac with. The
// main window activates the program's own font files and fills these in; the
// windows and controls below it only read them.
namespace Titbits {
// Family of the program's Bangla font as Qt reports it once its file is
// active (the Noto Bengali face the program brings when its own font is
// missing); empty before and for a run without any of the files.
inline QString banglaFontName;
// Families of the Hebrew and Syriac faces the program activates; empty while
// their files are missing. Syriac in the Western script takes the Estrangela
// face when the program has no Western one.
inline QString hebrewFontName;
inline QString syriacFontName;
inline QString syriacWesternFontName;

// The family that shows Bangla: the program's own font when it is active, else
// a Bangla family of the system.
QString banglaFamily();

// Height in pixels of a text wrapped to width minus 90 pixels, in a font
// ("System", "SmallSystem" or a family) and size (0: the font's usual size),
// plus the font's ascent.
int ReturnHeight(const QString &text, const QString &fontName, int size, int width);
} // namespace Titbits
