#pragma once

#include <QString>

// Language flags of the shared module. Bangla texts and digits are in use while
// either of the first two is set.
namespace Titbits {
inline bool banglaInterface = false; // the user chose the Bangla interface
inline bool systemIsBangla = false;  // set once at start from the system language
inline bool systemIsItalian = false;

inline bool banglaInUse()
{
    return banglaInterface || systemIsBangla;
}

// The language code that texts shown in the interface language are asked for with.
inline QString interfaceLanguage()
{
    return banglaInUse() ? QStringLiteral("bn") : QString();
}
} // namespace Titbits
