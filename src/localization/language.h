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

// The product title in the interface language, for window title bars and for
// every box of the program.
inline QString returnWinSheetTitle()
{
    if (banglaInUse())
        return QStringLiteral("ভার্সিলো");
    if (systemIsItalian)
        return QStringLiteral("Versilina LB");
    return QStringLiteral("Versilo LB");
}
} // namespace Titbits
