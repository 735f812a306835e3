#include "phrasesearch.h"

#include <QChar>

#include <algorithm>

namespace {

quint64 edgeKey(int node, char16_t unit)
{
    return (quint64(node) << 16) | unit;
}

} // namespace

PhraseSearch::PhraseSearch(const QStringList &phrases)
{
    qsizetype units = 0;
    for (const QString &phrase : phrases)
        units += phrase.size();
    m_nodes.reserve(units + 1);
    m_nodes.emplace_back();
    int deepest = 0;
    for (qsizetype p = 0; p < phrases.size(); ++p) {
        const QString &phrase = phrases.at(p);
        if (phrase.isEmpty())
            continue;
        int node = 0;
        for (const QChar c : phrase) {
            int next = edge(node, c.unicode());
            if (next < 0) {
                next = int(m_nodes.size());
                Node added;
                added.parent = node;
                added.unit = c.unicode();
                added.depth = m_nodes[node].depth + 1;
                m_nodes.push_back(added);
                Node &parent = m_nodes[node];
                if (parent.child < 0) {
                    parent.child = next;
                    parent.childUnit = c.unicode();
                } else {
                    parent.moreChildren = true;
                    m_edges.insert(edgeKey(node, c.unicode()), next);
                }
            }
            node = next;
        }
        deepest = std::max(deepest, m_nodes[node].depth);
        if (m_nodes[node].output < 0)
            m_nodes[node].output = int(p);
    }
    // Shallower nodes first, so that every fail link points to a node whose
    // own links are done: the nodes counted out by depth.
    std::vector<int> start(deepest + 2, 0);
    for (const Node &node : m_nodes)
        ++start[node.depth + 1];
    for (int d = 1; d < int(start.size()); ++d)
        start[d] += start[d - 1];
    std::vector<int> order(m_nodes.size());
    for (int n = 0; n < int(m_nodes.size()); ++n)
        order[start[m_nodes[n].depth]++] = n;
    for (const int n : order) {
        Node &node = m_nodes[n];
        if (node.depth < 2)
            continue; // the root and its children fail to the root
        int fail = m_nodes[node.parent].fail;
        int target = edge(fail, node.unit);
        while (target < 0 && fail != 0) {
            fail = m_nodes[fail].fail;
            target = edge(fail, node.unit);
        }
        node.fail = std::max(target, 0);
        const Node &down = m_nodes[node.fail];
        node.nextOutput = down.output >= 0 ? node.fail : down.nextOutput;
    }
}

int PhraseSearch::edge(int node, char16_t unit) const
{
    const Node &from = m_nodes[node];
    if (from.child >= 0 && from.childUnit == unit)
        return from.child;
    return from.moreChildren ? m_edges.value(edgeKey(node, unit), -1) : -1;
}

std::vector<PhraseSearch::Occurrence> PhraseSearch::findAll(QStringView text) const
{
    std::vector<Occurrence> found;
    int node = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        int next = edge(node, unit);
        while (next < 0 && node != 0) {
            node = m_nodes[node].fail;
            next = edge(node, unit);
        }
        node = next < 0 ? 0 : next;
        for (int n = m_nodes[node].output >= 0 ? node : m_nodes[node].nextOutput; n > 0; n = m_nodes[n].nextOutput)
            found.push_back({m_nodes[n].output, i + 1 - m_nodes[n].depth});
    }
    return found;
}

QString foldedInPlace(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1)));
            // Folding keeps a character in its plane; were it ever to leave
            // it, the pair is kept as it is so that positions still agree.
            if (QChar::requiresSurrogates(folded)) {
                to[i] = QChar::highSurrogate(folded);
                to[i + 1] = QChar::lowSurrogate(folded);
            } else {
                to[i] = c;
                to[i + 1] = text.at(i + 1);
            }
            ++i;
        } else {
            to[i] = c.toCaseFolded();
        }
    }
    return out;
}
