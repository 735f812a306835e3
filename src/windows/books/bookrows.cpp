/*
 * Builds the rows of the books table as plain data. pairs joins titles and abbreviations by
 * position and can reorder them; layout passes them on or swaps the columns and sorts by sortKey.
 * Both sorts are stable, so equal entries keep their incoming order.
 */
#include "bookrows.h"

#include "scripture/store/bookorder.h"

#include <algorithm>
#include <numeric>

namespace BookRows {

QList<Row> pairs(const QStringList &titles, const QStringList &tags, bool hebrewOrder)
{
    const qsizetype count = std::min(titles.size(), tags.size());
    QList<int> order(count);
    // Positions are sorted rather than texts, so one order moves title and abbreviation together.
    std::iota(order.begin(), order.end(), 0);
    if (hebrewOrder) {
        std::stable_sort(order.begin(), order.end(),
                         [](int a, int b) { return BookOrder::hebrewPosition(a) < BookOrder::hebrewPosition(b); });
    }
    QList<Row> rows;
    rows.reserve(count);
    for (int index : std::as_const(order))
        rows.append({titles.at(index).trimmed(), tags.at(index).trimmed()});
    return rows;
}

QString sortKey(const QString &abbreviation)
{
    // Works on a copy used only for comparing; the rows shown keep their Bangla digits.
    QString key = abbreviation;
    key.replace(QChar(0x09E7), QLatin1Char('1'));
    key.replace(QChar(0x09E8), QLatin1Char('2'));
    key.replace(QChar(0x09E9), QLatin1Char('3'));
    return key;
}

QList<Row> layout(const QList<Row> &pairs, int mode)
{
    if (mode == 0)
        return pairs;
    QList<Row> rows;
    rows.reserve(pairs.size());
    for (const Row &pair : pairs)
        rows.append({pair.column1, pair.column0});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return sortKey(a.column0) < sortKey(b.column0); });
    return rows;
}

} // namespace BookRows
