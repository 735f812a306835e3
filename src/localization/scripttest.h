#pragma once

#include <QString>

namespace Titbits {

// True when text is written wholly in one Unicode script ("Hebrew", "Greek",
// "Bengali", "Syriac", "Latin"): at least one character, and no letter of
// another script. Digits, blanks, punctuation, symbols and combining marks
// (vowel points, accents, the virama) are no letters and pass for every
// script. An empty text, or a script name the expression engine does not
// know, gives false.
bool returnLanguage(const QString &text, const QString &script);

} // namespace Titbits
