#include "booklist.h"

#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"

#include <algorithm>

namespace Passages {

QList<BookRow> bookRows(const QStringList &titles, const QStringList &tags, bool hebrewOrder)
{
    QList<BookRow> rows;
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const QString &tag = tags.at(i);
        bool ok = false;
        qlonglong key = BookOrder::keyOf(tag, hebrewOrder).toLongLong(&ok);
        // A tag the order does not know keeps its Bible place.
        if (!ok)
            key = i;
        rows.append({i < titles.size() ? titles.at(i) : tag, tag, int(i), key});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BookRow &a, const BookRow &b) { return a.sortKey < b.sortKey; });
    return rows;
}

QStringList bookTitles(const QString &joined, const QString &fallback, const QStringList &tags)
{
    QStringList names = joined.split(QLatin1Char('*'));
    if (names.size() != tags.size())
        names = fallback.split(QLatin1Char('*'));
    for (qsizetype i = names.size(); i < tags.size(); ++i)
        names.append(tags.at(i));
    names.resize(tags.size());
    return names;
}

bool isOldTestamentRow(int row)
{
    return row < Titbits::firstNewTestamentBook;
}

} // namespace Passages
