// Times the word search over the bundled sample Bible: a rare word, a common
// word, three words that must all occur and a phrase, under each word filter.
// Beside it, in the same run and on the same verses: grep -c -F on a UTF-8
// dump of the verses (its process start included) and an in-memory SQLite FTS5
// table. Not a test: it asserts nothing about the times, it reports them.
// Run bin/bench_wordsearch [runs] by hand.

#include "benchstats.h"
#include "scripture/store/scripturestore.h"
#include "search/wordsearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchStats::loadAverage;

using BenchStats::Timing;
using BenchStats::timeRuns;

// grep -F for each word in turn, piped, the last one counting: the lines that
// hold every word.
int grepCount(const QString &dump, const QStringList &words)
{
    // The processes are held by pointer because each one keeps the address of the next as its
    // output. The vector may move its elements as it grows, but the processes themselves stay
    // where they are.
    std::vector<std::unique_ptr<QProcess>> chain;
    // The pipes are joined in a first loop and the processes started in a second, because QProcess
    // takes a redirection into account only when it starts.
    for (qsizetype i = 0; i < words.size(); ++i) {
        auto process = std::make_unique<QProcess>();
        if (!chain.empty())
            chain.back()->setStandardOutputProcess(process.get());
        chain.push_back(std::move(process));
    }
    for (qsizetype i = 0; i < words.size(); ++i) {
        QStringList arguments;
        // Three words A, B and C become grep -F A on the dump, piped to grep -F B, piped to grep
        // -c -F C. The earlier ones must pass whole lines on, so just the last may count.
        if (i + 1 == words.size())
            arguments << QStringLiteral("-c");
        // The double hyphen ends the options, so a word that began with a hyphen would still be
        // read as the text to find.
        arguments << QStringLiteral("-F") << QStringLiteral("--") << words.at(i);
        if (i == 0)
            arguments << dump;
        chain[std::size_t(i)]->start(QStringLiteral("grep"), arguments);
    }
    // -1 waits without a time limit, so a slow run is measured to its end and not cut off.
    for (auto &process : chain)
        process->waitForFinished(-1);
    // grep -c prints 0 when no line matches, and toInt also gives 0 for output that is not a
    // number. The list of words must hold at least one, or there is no last process to read.
    return chain.back()->readAllStandardOutput().trimmed().toInt();
}

// Owns an in-memory database filled once from the store, and the prepared counting statement that
// count() uses again on each call. Building is thus kept out of the query times.
class Fts
{
public:
    explicit Fts(const ScriptureStore &store)
    {
        sqlite3_open(":memory:", &m_db);
        // Bangla vowel signs are marks: without M* the tokenizer would cut
        // every word at them.
        exec("CREATE VIRTUAL TABLE verses USING fts5(text, tokenize = \"unicode61 categories 'L* N* Co M*'\")");
        // One transaction round the inserts spares SQLite a commit for each verse.
        exec("BEGIN");
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(m_db, "INSERT INTO verses(rowid, text) VALUES (?, ?)", -1, &insert, nullptr);
        for (qsizetype i = 0; i < store.arrayPair.size(); ++i) {
            const QByteArray text = store.arrayPair.at(i).Right.toUtf8();
            // The row id is the verse's index in arrayPair, counted from 0.
            sqlite3_bind_int64(insert, 1, i);
            // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, since text is gone at
            // the end of this turn of the loop.
            sqlite3_bind_text(insert, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec("COMMIT");
        // Prepared after the table exists, because SQLite resolves table names while it prepares a
        // statement.
        sqlite3_prepare_v2(m_db, "SELECT count(*) FROM verses WHERE verses MATCH ?", -1, &m_count, nullptr);
    }
    ~Fts()
    {
        // The statement goes before the database: sqlite3_close refuses to close a connection that
        // still has statements open.
        sqlite3_finalize(m_count);
        sqlite3_close(m_db);
    }

    // Each word (or phrase) quoted, all of them required.
    int count(const QStringList &words)
    {
        QStringList quoted;
        for (const QString &word : words)
            quoted << QLatin1Char('"') + word + QLatin1Char('"');
        // Words a, b and c give "a" AND "b" AND "c". Quotes round a text with a blank make it a
        // phrase, whose tokens must follow each other.
        const QByteArray match = quoted.join(QStringLiteral(" AND ")).toUtf8();
        sqlite3_bind_text(m_count, 1, match.constData(), int(match.size()), SQLITE_TRANSIENT);
        // -1 is left standing when the query yields no row, which tells a failed query from a
        // count of zero.
        int result = -1;
        if (sqlite3_step(m_count) == SQLITE_ROW)
            result = sqlite3_column_int(m_count, 0);
        sqlite3_reset(m_count);
        return result;
    }

private:
    void exec(const char *sql)
    {
        // SQLite allocates the message, so it has to be released with sqlite3_free. An error is
        // printed and the run goes on.
        char *message = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", message);
            sqlite3_free(message);
        }
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_count = nullptr;
};

// One query for the engines compared. grepCount() and Fts::count() do not see allWords and require
// each word they get, so a case with several words is comparable there only when allWords is true.
struct Case
{
    const char *name;
    QStringList words;
    bool allWords;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // At least one run is needed, because timeRuns() reads the middle and the first of its times.
    // An argument that is not a number gives 0 and so becomes 1.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 31;

    ScriptureStore store;
    QString error;
    if (!store.initWin(QStringLiteral(VERSILO_RESOURCES), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("load average at start: %s\n", qPrintable(loadAverage()));

    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("verses.txt"));
    {
        // The inner block closes the file, and so writes out its buffer, before grep reads it. One
        // verse goes on each line, which lets a count of lines stand for a count of verses.
        QFile file(dump);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (const Pair &pair : std::as_const(store.arrayPair))
            file.write(pair.Right.toUtf8() + '\n');
    }
    QElapsedTimer ftsBuild;
    ftsBuild.start();
    Fts fts(store);
    std::printf("%lld verses; FTS5 table built in %.0f ms (not part of the comparison)\n",
                qlonglong(store.arrayPair.size()), ftsBuild.nsecsElapsed() / 1e6);

    const QList<Case> cases{
        {"rare word", {QStringLiteral("নমুনা")}, false},
        {"common word", {QStringLiteral("পথ")}, false},
        {"three words, all", {QStringLiteral("রাজ্য"), QStringLiteral("মন্দির"), QStringLiteral("আগুন")}, true},
        {"phrase", {QStringLiteral("তাই পিতা")}, false},
    };
    const char *filterNames[] = {"part", "start", "whole"};
    // Both ends of a range belong to it, hence the size less one.
    const QList<WordSearch::VerseRange> everything{{0, int(store.arrayPair.size()) - 1}};

    std::printf("\n%-18s %-6s %7s %12s %10s\n", "query", "filter", "hits", "median ms", "min ms");
    for (const Case &c : cases) {
        // filter is also the index into filterNames, so the names must stay in the order of the
        // filter values.
        for (int filter = WordSearch::PartOfWord; filter <= WordSearch::WholeWord; ++filter) {
            const WordSearch::Query query{c.words, filter, c.allWords};
            qsizetype hits = 0;
            const Timing t = timeRuns(runs, [&] { hits = WordSearch::findVerses(store, query, everything).size(); });
            std::printf("%-18s %-6s %7lld %12.3f %10.3f\n", c.name, filterNames[filter], qlonglong(hits), t.median, t.min);
        }
    }

    std::printf("\nbaselines on the same verses (grep: lines holding the text; FTS5: whole tokens)\n");
    std::printf("%-18s %7s %12s %7s %12s %14s %14s\n", "query", "grep", "grep ms", "FTS5", "FTS5 ms", "grep / search",
                "search / FTS5");
    for (const Case &c : cases) {
        // Part of a word is the filter nearest to grep -F, which also matches inside words. FTS5
        // matches whole tokens, so its count may differ from the other two.
        const WordSearch::Query query{c.words, WordSearch::PartOfWord, c.allWords};
        const Timing search = timeRuns(runs, [&] { WordSearch::findVerses(store, query, everything); });
        int grepHits = 0;
        int ftsHits = 0;
        // Each grep run starts one process per word, so the runs are capped at 15 here, even with
        // the default of 31.
        const Timing grep = timeRuns(std::min(runs, 15), [&] { grepHits = grepCount(dump, c.words); });
        const Timing sql = timeRuns(runs, [&] { ftsHits = fts.count(c.words); });
        // In the first ratio a figure above 1 means that the search is faster than grep: 10 ms
        // against 2 ms prints 5.00. In the second, above 1 means that FTS5 is faster than the
        // search.
        std::printf("%-18s %7d %12.3f %7d %12.3f %14.2f %14.2f\n", c.name, grepHits, grep.median, ftsHits, sql.median,
                    grep.median / search.median, search.median / sql.median);
    }
    // What the scan gains over the library's substring test, verse by verse.
    const QString rare = QLatin1Char(' ') + cases.first().words.first() + QLatin1Char(' ');
    qsizetype plainHits = 0;
    const Timing plain = timeRuns(runs, [&] {
        // Set back in each run, or 31 runs would report 31 times the hits.
        plainHits = 0;
        for (const Pair &pair : std::as_const(store.searchPair))
            plainHits += pair.Right.contains(rare) ? 1 : 0;
    });
    const Timing scan = timeRuns(runs, [&] {
        WordSearch::findVerses(store, {cases.first().words, WordSearch::WholeWord, false}, everything);
    });
    std::printf("\nrare word, whole: QString::contains per verse %.3f ms (%lld hits), the search %.3f ms: %.1f times faster\n",
                plain.median, qlonglong(plainHits), scan.median, plain.median / scan.median);
    std::printf("\nload average at end: %s\n", qPrintable(loadAverage()));
    return 0;
}
