#pragma once

#include <QString>
#include <QStringList>

// Numbers and verse labels are written with Latin digits and letters (1a) in the
// version files, web addresses and the non-Bangla interface, and with Bangla
// digits and letters (১ক) in verse keys and the Bangla interface.
namespace Titbits {
// The digit table: entry i of mLatin is written as entry i of mIndic. Empty until
// the start-up build fills it; conversions leave texts unchanged until then.
inline QStringList mLatin;
inline QStringList mIndic;

void fillDigitTable();

// Always to Bangla, exact comparison: "3A" stays "৩A".
QString ReturnIndicNmb(const QString &text);
// Always to Bangla, capital letters too: "3A" gives "৩ক".
QString ReturnIndicForce(const QString &text);
// Always to Latin.
QString ReturnLatinFromIndic(const QString &text);
// One character of ReturnLatinFromIndic, for a walk that does more than convert.
QChar latinFromIndic(QChar c);
} // namespace Titbits
