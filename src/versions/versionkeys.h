#pragma once

#include "scripture/store/pair.h"

#include <QString>

// Keys of the verses in the version files (code|chapter|verse|, Latin digits)
// and their numbering in the Greek and Latin versions, which differs from the
// Hebrew numbering of the references in the psalms and Daniel 3.
namespace VersionKeys {

// A key of code and verse only (a book without chapters) with chapter 0 put in.
QString lookupForm(const QString &key);
// The written form of a key: first letter capital, every other letter small.
QString titleCase(const QString &key);
// The leading whole number of a text, 0 when it starts with no digit.
int leadingNumber(QStringView text);

// No Septuagint line for the books found only in Greek, the lettered verses and
// Daniel 13 and 14: their Greek is the original-text line already.
bool septuagintExcluded(const QString &key, const QString &chapterVerse, bool greekOnly);

struct Mapped
{
    QString key;
    QString prefix;   // in Latin digits where the mapping rebuilt it
    QString fileName; // Vulgate only: the file to search
};

// Key and prefix of a verse in the Septuagint's numbering.
Mapped septuagint(const QString &key, const QString &prefix, bool bangla);
// Key, prefix and file of a verse in the Vulgate; vulgateFile is the book's own file.
Mapped vulgate(const QString &key, const QString &prefix, const QString &vulgateFile, bool bangla);

} // namespace VersionKeys

namespace Titbits {
// One psalm verse from the Hebrew numbering into the Greek and Latin one: Left
// the label (chapter:verse and "] "), Right the key, both in Latin digits. The
// Latin-psalter flag leaves psalm 147 whole, as the Vulgate's caller renumbers
// its first verses itself.
Pair resolveLXXpsalms(const QString &label, const QString &key, bool latinPsalter, bool bangla);
} // namespace Titbits
