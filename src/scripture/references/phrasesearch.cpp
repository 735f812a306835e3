/*
 * Builds a trie of all phrases, then links each node to the longest shorter suffix that is also in
 * the trie. The search reads the text once and follows those links on a mismatch, so it never
 * steps back in the text. Matching is exact; to ignore letter case, both the phrases and the text
 * go through the folding function first.
 */
#include "phrasesearch.h"

#include <QChar>

#include <algorithm>

namespace {

// The unit fills the low 16 bits, so the constructor can split the key again: node 3 with unit
// 0x41 gives 0x30041.
quint64 edgeKey(int node, char16_t unit)
{
    return (quint64(node) << 16) | unit;
}

} // namespace

PhraseSearch::PhraseSearch(const QStringList &phrases)
{
    qsizetype units = 0;
    m_lengths.reserve(phrases.size());
    for (const QString &phrase : phrases) {
        units += phrase.size();
        m_lengths.push_back(phrase.size());
    }
    // One node per unit plus the root is the most the trie can need; shared beginnings need fewer.
    m_nodes.reserve(units + 1);
    m_nodes.emplace_back();
    for (qsizetype p = 0; p < phrases.size(); ++p) {
        const QString &phrase = phrases.at(p);
        if (phrase.isEmpty())
            continue;
        int node = 0;
        for (const QChar c : phrase) {
            int next = edge(node, c.unicode());
            if (next < 0) {
                next = int(m_nodes.size());
                m_nodes.emplace_back();
                // Taken only after the node is appended, since growing the vector could invalidate
                // an earlier reference.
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
        // Of equal phrases, the first in the list keeps the node and is the one reported.
        if (m_nodes[node].output < 0)
            m_nodes[node].output = int(p);
    }
    // The fail links, breadth first, so that each points to a node whose own
    // links are done. The children beyond the first are few: they are listed
    // once from the edges.
    QHash<int, QList<std::pair<char16_t, int>>> moreChildren;
    for (auto it = m_edges.cbegin(); it != m_edges.cend(); ++it)
        moreChildren[int(it.key() >> 16)].append({char16_t(it.key() & 0xFFFF), it.value()});
    std::vector<int> queue;
    queue.reserve(m_nodes.size());
    queue.push_back(0);
    auto link = [this, &queue](int parent, char16_t unit, int child) {
        queue.push_back(child);
        if (parent == 0)
            return; // the root's children fail to the root
        int fail = m_nodes[parent].fail;
        int target = edge(fail, unit);
        // With "ab" and "b", the node for "ab" fails to the node for "b", found by trying the unit
        // from the parent's fail node.
        while (target < 0 && fail != 0) {
            fail = m_nodes[fail].fail;
            target = edge(fail, unit);
        }
        Node &node = m_nodes[child];
        node.fail = std::max(target, 0);
        const Node &down = m_nodes[node.fail];
        // The fail node is less deep and so already linked, which makes its own nextOutput final
        // here.
        node.nextOutput = down.output >= 0 ? node.fail : down.nextOutput;
    };
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int node = queue[next];
        if (m_nodes[node].child >= 0)
            link(node, m_nodes[node].childUnit, m_nodes[node].child);
        if (m_nodes[node].moreChildren) {
            for (const auto &[unit, child] : std::as_const(moreChildren[node]))
                link(node, unit, child);
        }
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
        // Each step down the chain is a shorter suffix, hence longest first. The root has no
        // output, because empty phrases are skipped, so the walk ends at -1. A phrase of 3 units
        // ending at index 4 starts at 2.
        for (int n = m_nodes[node].output >= 0 ? node : m_nodes[node].nextOutput; n > 0; n = m_nodes[n].nextOutput)
            found.push_back({m_nodes[n].output, i + 1 - m_lengths[m_nodes[n].output]});
    }
    return found;
}

QString foldedInPlace(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Half of a broken pair falls to the other branch and is handled as a single unit.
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
