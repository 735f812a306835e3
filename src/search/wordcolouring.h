#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace WordSearch {

// A run of the shown verse line to paint in the colour of one entry of the
// word list (colour i belongs to row i).
struct ColourSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
    int colour = 0;

    friend bool operator==(const ColourSpan &, const ColourSpan &) = default;
};

// Every occurrence in line of each entry of words, found as the search finds
// it under the same filter (a plain word in the search form of the line, a
// phrase in the line as written, the "তে" form of an entry ending in khanda ta
// as well), each covering exactly its own characters. Entries come in list
// order and their occurrences from the left; where two overlap, the later span
// paints over the earlier one.
QList<ColourSpan> colourSpans(QStringView line, const QStringList &words, int filter);

} // namespace WordSearch
