#pragma once

#include "pair.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace Titbits {
// verseIndex of Matthew 1:1, the first verse of the New Testament.
inline int ntStartIndex = 0;
} // namespace Titbits

// The whole Bangla Bible in memory with its tables, built once at start-up and
// only read afterwards. Verses are named by their key ("মথি,১,১") or by their
// verseIndex, the position in arrayPair and searchPair.
//
// The keys and texts are slices of a few large buffers that the store owns, so
// a store is neither copied nor built twice: a copy of a verse taken anywhere
// stays valid for as long as the store lives.
class ScriptureStore
{
public:
    ScriptureStore() = default;
    // A store of these verses alone, without the other tables: what tests and
    // tools need to look verses up.
    explicit ScriptureStore(QList<Pair> verses);
    ScriptureStore(const ScriptureStore &) = delete;
    ScriptureStore &operator=(const ScriptureStore &) = delete;

    // What a failed build could not read: the verses or one of the record files.
    enum class Source { BibleText, Introductions, Notes, CrossReferences, TheologicalTerms };

    // The store of the running program; empty until buildInstance succeeds.
    static const ScriptureStore &instance();
    // Builds the program's store the first time; later calls find it built
    // and succeed. See initWin. A build started by startBuilding is waited
    // for and taken over. On failure, failed (when given) names what was
    // not read.
    static bool buildInstance(const QString &resourceDir, QString *error, Source *failed = nullptr);
    // Starts building the program's store on a thread of its own, so that
    // buildInstance later finds the work done; where no thread can be had,
    // buildInstance builds it on its own thread. Does nothing once the store
    // is built or a build has been started.
    static void startBuilding(const QString &resourceDir);
    // Waits for a started build to end, taken over or not: a run that ends
    // meanwhile lets its thread finish before the application goes.
    static void waitForBuilding();

    // Builds everything from the data files in resourceDir. On failure nothing
    // already built is touched and error names the file and what is wrong. A
    // store that holds verses is not built again.
    bool initWin(const QString &resourceDir, QString *error, Source *failed = nullptr);

    // The verseIndex of a key, or -1; letter case is ignored.
    qsizetype findKey(const QString &key) const;
    // The first verse that stands for a key: the verse of that key, or a
    // combined verse ("মথি,৫,৮-৯") that begins or ends with its label; -1 if none.
    qsizetype findVerse(const QString &key) const;

    QList<Pair> arrayPair;  // verse key and text, in Bible order
    QList<Pair> searchPair; // the same keys with the search form of each text
    QString bibleNoRef;     // all texts joined, "NTdividerFromOT" before Matthew 1:1

    QStringList tempIntrod; // introductions 0 to 74
    QList<Pair> tempNotes;  // (Bangla book tag, note)
    QList<Pair> tempRefs;   // (Bangla book tag, cross-references of one place)
    QStringList tempDict;   // "term]]entry" per dictionary record

    QStringList mExtraTheoW;    // search forms of the dictionary's terms, by record
    QStringList splittedTopics; // the outline of each book

    QHash<QString, QString> pDictChapter;       // Bangla tag -> chapter labels "1:2:…"
    QHash<QString, QString> pDictChapterBangla; // the same in Bangla digits
    QHash<int, QString> pVerseDictionary;       // book index -> "1:2:…*1:2:…"
    QHash<int, QString> pverseDictionaryBangla; // the same in Bangla digits and letters

    // The Bangla tag of a book title as result lists show it, or the title itself.
    QString ReturnBanglaFromEn(const QString &title, bool bangla) const;

    // A number shown to the user: Bangla digits while the Bangla texts are in use.
    static QString ReturnIndicFromLatin(const QString &text);
    // A label read from a list written in the interface's digits, brought into
    // the Bangla form of verse keys.
    static QString ReturnIndicVerse(const QString &text);

    static constexpr char ntDivider[] = "NTdividerFromOT";

private:
    // The verse keys and texts above are slices of these.
    QString m_keyBuffer;
    QString m_textBuffer;
    QString m_searchBuffer;

    // The first verseIndex of each case-folded key, in a table open-addressed
    // by the key's hash: one allocation for the whole Bible where a hash of
    // strings makes one per handful of keys, on the build's longest path.
    struct KeySlot
    {
        quint32 hash = 0; // the key's hash, cut to its low bits
        qint32 verse = -1;
    };
    std::vector<KeySlot> m_keySlots;
    qsizetype indexedKey(const QString &folded) const;
    QHash<QString, qsizetype> m_combinedIndex;

    // The tables a build makes for the whole program (Titbits::bookOffsets
    // and the rest), put in place only when the build is taken over.
    struct SharedTables;
    struct Build;
    struct Pending;
    static Pending &pendingBuild();
    // Writes nothing outside this store, so it may run on any thread once the
    // digit table is filled.
    bool build(const QString &resourceDir, SharedTables *tables, QString *error, Source *failed);
    void take(Build &&built);

    bool readDataBase(const QString &resourceDir, QString *error, Source *failed);
    bool buildBookTables(SharedTables *tables, QString *error);
    // hashes: of every folded key, in the order of arrayPair.
    void indexKeys(const size_t *hashes);
    void adopt(ScriptureStore &&built);
};
