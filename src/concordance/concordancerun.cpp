#include "concordancerun.h"

#include "scripture/store/scripturestore.h"

#include <algorithm>

namespace Concordance {

Compiled compileOccurrences(const ReferenceWriter &writer, const QString &word, const QList<int> &occurrences,
                            const Options &options, const QString &indent)
{
    if (options.referencesOnly)
        return writer.groupedReferences(occurrences, options.style);
    LineText line;
    line.shorten = options.shorten;
    line.word = word;
    line.variant = excerptVariant(word, options.filter);
    line.before = options.before;
    line.after = options.after;
    return writer.textLines(occurrences, line, indent);
}

QString compileBlock(const ReferenceWriter &writer, const QString &header, int row, const QString &word,
                     const QList<int> &occurrences, const Options &options, QList<int> *unbuilt)
{
    const Compiled body = compileOccurrences(writer, word, occurrences, options, QStringLiteral("     "));
    if (unbuilt)
        unbuilt->append(body.unbuilt);
    const QString blankLine = row >= 1 && !options.shorten ? QStringLiteral("\n") : QString();
    return blankLine + header + body.text + QLatin1Char('\n');
}

ConcordanceRun::ConcordanceRun(const ScriptureStore &store, const WordSearch::BookSpans &spans,
                               const QStringList &words, const QList<WordSearch::VerseRange> &ranges,
                               const Options &options)
    : m_store(store)
    , m_spans(spans)
    , m_writer(store, m_spans)
    , m_words(words)
    , m_options(options)
{
    const int last = int(std::min(store.arrayPair.size(), store.searchPair.size())) - 1;
    for (const WordSearch::VerseRange &range : ranges) {
        const WordSearch::VerseRange clamped{std::max(range.first, 0), std::min(range.last, last)};
        if (clamped.first <= clamped.last) {
            m_ranges.append(clamped);
            m_total += clamped.last - clamped.first + 1;
        }
    }
    m_total *= m_words.size();
    if (!m_words.isEmpty())
        beginWord();
}

void ConcordanceRun::beginWord()
{
    m_search = prepareWord(m_words.at(m_word), m_options.filter);
    m_range = 0;
    m_next = m_ranges.isEmpty() ? 0 : m_ranges.first().first;
    m_found.clear();
}

void ConcordanceRun::endWord()
{
    m_text += compileBlock(m_writer, m_search.header + QStringLiteral(": "), int(m_word), m_words.at(m_word), m_found,
                           m_options, &m_unbuilt);
    ++m_word;
    if (!finished())
        beginWord();
}

bool ConcordanceRun::step(int verseBudget)
{
    int budget = std::max(verseBudget, 1);
    while (!finished() && budget > 0) {
        if (m_range >= m_ranges.size()) {
            endWord();
            continue;
        }
        const WordSearch::VerseRange &range = m_ranges.at(m_range);
        const int stop = std::min(range.last, m_next + budget - 1);
        for (int v = m_next; v <= stop; ++v) {
            if (verseHolds(m_store, m_search, v))
                m_found.append(v);
        }
        const int done = stop - m_next + 1;
        budget -= done;
        m_scanned += done;
        m_next = stop + 1;
        if (m_next > range.last) {
            ++m_range;
            if (m_range < m_ranges.size())
                m_next = m_ranges.at(m_range).first;
        }
    }
    // A word whose scan ended with the budget is compiled at once.
    if (!finished() && m_range >= m_ranges.size())
        endWord();
    return finished();
}

int ConcordanceRun::progress() const
{
    if (finished() || m_total == 0)
        return 1000;
    return int(m_scanned * 1000 / m_total);
}

QString ConcordanceRun::compileAll(const ScriptureStore &store, const WordSearch::BookSpans &spans,
                                   const QStringList &words, const QList<WordSearch::VerseRange> &ranges,
                                   const Options &options, QList<int> *unbuilt)
{
    ConcordanceRun run(store, spans, words, ranges, options);
    while (!run.step(1 << 30)) {
    }
    if (unbuilt)
        *unbuilt = run.unbuilt();
    return run.text();
}

} // namespace Concordance
