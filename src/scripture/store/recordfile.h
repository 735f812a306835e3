#pragma once

#include "pair.h"

#include <QList>
#include <QString>
#include <QStringList>

// The built-in text files of keyed records: "[[" key "]]" text, up to the next
// "[["; whatever stands before the first "[[" is a head and is ignored.
namespace RecordFile {

// Every line end (CR LF, CR, LF) in the platform's form, which is LF here.
QString uniformLineEnds(QString text);

// Introductions: element n is the text of record n (after its first "]]" and up
// to a second one), line ends kept; a record without "]]" gives an empty text.
QStringList parseIntroductions(const QString &fileText);

// Notes and cross-references: (key, text) per record, the text on one line: each
// line end becomes a blank, then adjacent blanks are halved in one pass.
QList<Pair> parseKeyed(const QString &fileText);

// Dictionary: each record whole after its "[[" (term "]]" entry), line ends kept.
QStringList parseDictionary(const QString &fileText);

// Every two adjacent blanks become one, in one pass from the left: a run of n
// blanks becomes n/2 rounded up. References are folded the same way.
QString halveBlankPairs(const QString &text);

// Reads a whole record file as UTF-8; false with a message naming the file
// otherwise, and when the file looks cut short: not whole UTF-8, no record,
// a last record without the end of its key or without a line end.
bool readText(const QString &path, QString *text, QString *error);

} // namespace RecordFile
