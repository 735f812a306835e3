#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Book index 0 to 72 in Bible order (0 to 45 Old Testament, 46 to 72 New): an
// entry with the same index names the same book in every list and table.
namespace Titbits {
inline constexpr int bookCount = 73;
inline constexpr int firstNewTestamentBook = 46;

inline QStringList banglaBooksTags;  // the book field of every verse key
inline QStringList italianBookTags;
inline QStringList englishBookTags;
inline QStringList latinBooksTags;   // the tags of the system's language
// Bangla tag -> verseIndex of the book's first verse, in Latin digits.
inline QHash<QString, QString> bookOffsets;
// Bangla tag -> name of the map picture shown for the book.
inline QHash<QString, QString> bookMaps;
} // namespace Titbits

namespace BookTables {

// The compiled-in source tables, as the program carries them.
QString bookOffsetTable();
// One line per book: its chapters joined by "*", each chapter its verse labels
// joined by ":", in Latin digits and letters.
QString verseTable();

QHash<QString, QString> offsetsFrom(const QString &bookOffsetTable);
QString mapFor(int bookIndex);

// A table compiled into the program, by its file name.
QString compiledText(const QString &name);

// Splits a table at its line ends, whatever their form.
QStringList lines(const QString &table);

} // namespace BookTables
