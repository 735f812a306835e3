#pragma once

#include "concordancesearch.h"
#include "concordancetext.h"

#include "search/bookranges.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScriptureStore;

namespace Concordance {

// The choices of the concordance page that shape the compiled text.
struct Options
{
    int filter = 0;              // WordSearch::WordFilter
    bool referencesOnly = true;  // else a line per occurrence
    bool shorten = false;        // lines carry an excerpt, not the whole verse
    int before = 2;              // context words of an excerpt, 1 to 6
    int after = 2;
    ReferenceStyle style;        // of the grouped references
};

// One word's occurrences compiled as the options ask: its grouped references,
// or a line per occurrence, the later lines of a verse begun with indent.
Compiled compileOccurrences(const ReferenceWriter &writer, const QString &word, const QList<int> &occurrences,
                            const Options &options, const QString &indent);

// The block of one word of a multi-word concordance: a blank line before every
// block but the first (none while excerpts are chosen), the header ("word: "),
// the grouped references or the lines (later lines indented by five blanks),
// and a line end.
QString compileBlock(const ReferenceWriter &writer, const QString &header, int row, const QString &word,
                     const QList<int> &occurrences, const Options &options, QList<int> *unbuilt = nullptr);

// A concordance of several words, made a slice at a time so that the window
// that drives it stays responsive and can stop it. The store is only read.
class ConcordanceRun
{
public:
    // words: the tidy word list (tidyWordList); ranges: the chosen books.
    ConcordanceRun(const ScriptureStore &store, const WordSearch::BookSpans &spans, const QStringList &words,
                   const QList<WordSearch::VerseRange> &ranges, const Options &options);

    // Scans about `verseBudget` verses (a word is compiled when its scan
    // ends); true once every word is done.
    bool step(int verseBudget);
    bool finished() const { return m_word >= m_words.size(); }
    // Of the whole run, 0 to 1000.
    int progress() const;
    int wordsDone() const { return int(m_word); }

    // The blocks compiled so far, the blanks at both ends taken off.
    QString text() const { return m_text.trimmed(); }
    QList<int> unbuilt() const { return m_unbuilt; }

    // Runs to the end at once.
    static QString compileAll(const ScriptureStore &store, const WordSearch::BookSpans &spans, const QStringList &words,
                              const QList<WordSearch::VerseRange> &ranges, const Options &options,
                              QList<int> *unbuilt = nullptr);

private:
    void beginWord();
    void endWord();

    const ScriptureStore &m_store;
    WordSearch::BookSpans m_spans;
    ReferenceWriter m_writer;
    QStringList m_words;
    QList<WordSearch::VerseRange> m_ranges;
    Options m_options;

    qsizetype m_word = 0;
    SearchWord m_search;
    qsizetype m_range = 0;
    int m_next = 0; // the next verse of the current range
    QList<int> m_found;
    qint64 m_scanned = 0;
    qint64 m_total = 0;
    QString m_text;
    QList<int> m_unbuilt;
};

} // namespace Concordance
