#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of the book lists of the reading, topics and comparison pages: one
// row per book, the book's name in the interface language, its Bangla tag and
// its index in Bible order, and a sort key for the chosen book order.
namespace Passages {

struct BookRow
{
    QString text;
    QString tag;
    int index = 0;
    qlonglong sortKey = 0;
};

// Every book of tags, in the order the sort keys give: Bible order, or the
// Hebrew canon's order of the Old Testament when hebrewOrder is set. In either
// order the Old Testament books come first. A name missing from titles shows
// the book's tag.
QList<BookRow> bookRows(const QStringList &titles, const QStringList &tags, bool hebrewOrder);

// The book names of one language from their "*"-separated list, one per tag
// in Bible order. A translation with another number of names cannot be laid
// beside the tags without naming the wrong books, so the fallback list (the
// English names) is taken whole; when that too has the wrong length, the
// names it lacks are the books' tags.
QStringList bookTitles(const QString &joined, const QString &fallback, const QStringList &tags);

// The list colour of the row at a place of a book list: Old Testament rows
// above the first New Testament place, New Testament rows from it on.
bool isOldTestamentRow(int row);

} // namespace Passages
