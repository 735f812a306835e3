#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The synopsis table: sections opened by "[[", each a title line ending "]]"
// and one line per row; "[[]]" is a separator and the last section ends with
// "////". A row is a title and one cell per column, separated by "/" ("*" in
// the gospel sections). The kind of a section is fixed by its position.
namespace Synopsis {

enum class Kind {
    OtParallels,      // two columns: a book and its passages per cell
    OtParallelsThree, // the same in three columns
    OtInNt,           // Old Testament verses and the New Testament verses quoting them
    Separator,
    Gospels,          // Matthew, Mark, Luke, John
    Acts,             // three passages of Acts
};

Kind kindAt(int index, int sectionCount);
int columnCount(Kind kind);
QChar fieldSeparator(Kind kind);

// Whether the section at index has one of its ancient versions switched on:
// flags 0 to 5 (the Old Testament versions) up to index 4, flags 6 and 7 (the
// New Testament versions) after it. The quotations count with the Old Testament.
bool versionsSwitchedOnFor(int index, const std::array<bool, 8> &versions);

struct Section
{
    bool separator = false;
    QString title; // the title line without its first "]]"
    QString piece; // the section's text, lines joined by CR LF
    QStringList rows;
};

// The sections of the table in order, separators included.
QList<Section> sections(const QString &table);

// A section index read back from the preferences: one that names no section,
// or a separator, gives the first section.
int clampSectionIndex(int index, const QList<Section> &sections);

// The map of a section by its index in the menu of sectionCount rows: the
// first Old Testament section Israel, the others the Middle East, the last
// section (Acts) the New Testament world, the rest Israel in the New
// Testament.
QString sectionMap(int index, int sectionCount);

// The fields of a row, title first.
QStringList fields(const QString &row, Kind kind);

// The row without its title, as the column builders receive it: fields joined
// by "/", or "*" + the four gospel fields joined by "*".
QString rowTag(const QString &row, Kind kind);

// What the row list shows of a row: the title and one cell per column of the
// kind; a field the row lacks is an empty cell.
struct ShownNames
{
    bool bangla = false;
    QStringList evangelists; // the four gospels' abbreviations shown in the list
    QString actsPrefix;      // put before each Acts cell, with its blank
};
ShownNames shownNames(bool bangla);
QStringList shownCells(const QString &row, Kind kind, const ShownNames &names);

// Whether a gospel row has passages in at least two gospels.
bool hasParallel(const QString &row);

struct ListRow
{
    QStringList cells;
    QString tag;
};

// The rows of one section for the list: the cells from the interface copy, the
// tags from the Bangla copy's row at the same place. Nothing, and ok false,
// when the two copies of the section differ in their number of lines. A Bangla
// copy short of sections pairs with an empty Section, and so lists nothing.
struct Listing
{
    bool ok = false;
    QList<ListRow> rows;
};
Listing listRows(const Section &shown, const Section &bangla, Kind kind, const ShownNames &names, bool similarOnly);

} // namespace Synopsis
