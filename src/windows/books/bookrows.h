#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the books window, built without widgets.
namespace BookRows {

struct Row
{
    QString column0;
    QString column1;
};

// The 73 books as title and abbreviation pairs, from the conventional lists
// of the language; in the Hebrew order the Old Testament follows the one
// book-order table, so a title always stays with its own abbreviation. Lists
// that hold fewer entries give only the pairs both have.
QList<Row> pairs(const QStringList &titles, const QStringList &tags, bool hebrewOrder);

// Layout 0: title, abbreviation, in the order of the pairs. Layout 1:
// abbreviation, title, sorted by the abbreviation, whose Bangla digits one to
// three count as Latin ones, so that numbered books come first in Bangla too.
QList<Row> layout(const QList<Row> &pairs, int mode);

// The sort key of an abbreviation in layout 1.
QString sortKey(const QString &abbreviation);

} // namespace BookRows
