#pragma once

#include <QString>
#include <QStringList>

// The book codes of the version files and the catalogues that name the file of
// a book in each version.
namespace Titbits {

// The 73 codes in Bible order; a "/" after a code marks a book whose source
// text is Greek only. The mark never goes into a key.
inline constexpr char versionBookCodesList[] =
    "Gen*Exo*Lev*Num*Deu*Jos*Jdg*Rut*Sa1*Sa2*Kg1*Kg2*Ch1*Ch2*Ezr*Neh*Tos/*Jdt/*Est*Ma1/*Ma2/*Job*Psa*"
    "Pro*Ecc*Sol*Wis/*Sir/*Isa*Jer*Lam*Bar/*Eze*Dan*Hos*Joe*Amo*Oba*Jon*Mic*Nah*Hab*Zep*Hag*Zac*Mal*"
    "Mat*Mar*Luk*Joh*Act*Rom*Co1*Co2*Gal*Eph*Phi*Col*Th1*Th2*Ti1*Ti2*Tit*Plm*Heb*Jam*Pe1*Pe2*Jo1*"
    "Jo2*Jo3*Jde*Rev";

const QStringList &versionBookCodes();

// The file of an Old Testament book: its name or code alone for the Hebrew
// (pointed, or unpointed when asked), followed by "LXX" for the Septuagint or
// "V" for the Vulgate. The whole argument is compared, ignoring case; no match
// gives the empty text.
QString returnBookFile(const QString &nameOrCode, bool hebrewUnpointed);
// The file of a New Testament book: name or code for the Greek, followed by "V"
// for the Vulgate.
QString returnBookNTFile(const QString &nameOrCode);

// Every file name the two catalogues can give, for the data generator and its checks.
QStringList hebrewBookFiles(bool unpointed);
QStringList greekBookFiles();

// The single files read by name.
inline constexpr char danielLXXFile[] = "DanielLXX";
inline constexpr char deuteroFile[] = "deutero.txt";
inline constexpr char deuteroVulgataFile[] = "deuteroVulgata.txt";
inline constexpr char onkelosFile[] = "OnkelosThora.txt";
inline constexpr char neophitiFile[] = "NeophitiThora.txt";
inline constexpr char jonathanFile[] = "JonathanNeviim.txt";
inline constexpr char ketuvimFile[] = "Ketuvim.txt";
inline constexpr char peshittaFile[] = "PeshittaNT.txt";

} // namespace Titbits
