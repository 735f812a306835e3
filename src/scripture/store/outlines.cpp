/*
 * Assembles each table from compiled-in text on its first call and keeps it in a static for later
 * calls.
 */
#include "outlines.h"

#include "booktables.h"

namespace Outlines {

QString theoWordTable()
{
    static const QString table = BookTables::compiledText(QStringLiteral("theowords.txt")).chopped(1);
    return table;
}

QString outlineTable()
{
    static const QString table = [] {
        QStringList books;
        // The index is zero-padded to two digits, so book 5 comes from outlines/05.txt.
        for (int b = 0; b < Titbits::bookCount; ++b)
            books.append(BookTables::compiledText(QStringLiteral("outlines/%1.txt").arg(b, 2, 10, QLatin1Char('0'))));
        QString joined = books.join(QLatin1Char('*'));
        if (joined.endsWith(QLatin1Char('\n')))
            joined.chop(1);
        return joined;
    }();
    return table;
}

} // namespace Outlines
