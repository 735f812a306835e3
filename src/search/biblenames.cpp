#include "inserterwords.h"

// Names of persons, places and peoples as the Bangla Bible spells them, one a
// line. Only spellings we are sure of are listed.
namespace InserterWords {

QStringView personNames()
{
    static const QString names = QStringLiteral(
        "অব্রাহাম\n"
        "মোশি");
    return names;
}

QStringView placeNames()
{
    static const QString names = QStringLiteral(
        "যিরূশালেম\n"
        "মিশর");
    return names;
}

QStringView peopleNames()
{
    static const QString names = QStringLiteral(
        "ইস্রায়েলীয়");
    return names;
}

} // namespace InserterWords
