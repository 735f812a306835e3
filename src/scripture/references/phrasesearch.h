#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Finds every occurrence of many phrases in a text in one pass over it, however
// many phrases there are (an Aho-Corasick automaton over UTF-16 units).
class PhraseSearch
{
public:
    // The phrases are matched exactly as given; empty ones never match.
    explicit PhraseSearch(const QStringList &phrases);

    struct Occurrence
    {
        qsizetype phrase; // index in the list given
        qsizetype start;
    };
    // Every occurrence, overlapping ones included, ordered by where they end
    // and, among those that end together, from the longest phrase down.
    std::vector<Occurrence> findAll(QStringView text) const;

private:
    struct Node
    {
        int fail = 0;
        int output = -1;     // the phrase that ends here
        int nextOutput = -1; // the nearest node down the fail chain with an output
        // Most nodes have one child, kept here; the others are in m_edges.
        int child = -1;
        char16_t childUnit = 0;
        bool moreChildren = false;
    };
    std::vector<Node> m_nodes;
    std::vector<qsizetype> m_lengths; // of the phrases given
    QHash<quint64, int> m_edges; // (node << 16 | unit) -> node, beyond the first child

    int edge(int node, char16_t unit) const;
};

// The text with every character case-folded on its own, so that it keeps its
// length and positions: comparing folded texts ignores letter case as
// QString::compare with Qt::CaseInsensitive does.
QString foldedInPlace(QStringView text);
