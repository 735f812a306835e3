#include "scripturestore.h"

#include "booktables.h"
#include "hugepages.h"
#include "digits.h"
#include "outlines.h"
#include "pairsfile.h"
#include "recordfile.h"

#include "fileio/fileproblem.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QDir>

#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <type_traits>

namespace {

constexpr int introductionCount = 75;
constexpr int dictionaryCount = 121;

// Matthew 10 to 19 share these five characters, but chapter 1 comes first.
bool beginsNewTestament(QStringView key)
{
    return key.left(5) == u"মথি,১";
}

// Runs work on a thread of its own while the caller goes on; where no thread
// can be had, get() runs it on the caller's.
template <typename Work>
std::future<std::invoke_result_t<Work>> besides(Work work)
{
    try {
        // A copy: a thread refused may leave what it was handed moved from.
        return std::async(std::launch::async, work);
    } catch (const std::system_error &) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

QStringList tagList(const QString &lang, const char *what, QString *error)
{
    const QStringList tags = txt::Titbits::booksTag(lang).split(QLatin1Char('*'));
    if (tags.size() != Titbits::bookCount) {
        *error = QStringLiteral("The %1 book tags of the translation store hold %2 books instead of %3.")
                     .arg(QLatin1String(what)).arg(tags.size()).arg(Titbits::bookCount);
        return {};
    }
    return tags;
}

ScriptureStore &sharedStore()
{
    static ScriptureStore store;
    return store;
}

// Keys hold Bangla letters and digits, which have no case; folding keeps the
// comparison that ignores case without copying a key that has none.
QString folded(const QString &key)
{
    return key.toCaseFolded();
}

size_t foldedKeyHash(QStringView key)
{
    return qHash(folded(QString::fromRawData(key.data(), key.size())));
}

} // namespace

struct ScriptureStore::SharedTables
{
    QHash<QString, QString> offsets;
    QStringList bangla;
    QStringList italian;
    QStringList english;
    QStringList system;
    QHash<QString, QString> maps;
    int ntStart = 0;
};

struct ScriptureStore::Build
{
    ScriptureStore store;
    SharedTables tables;
    QString error;
    Source failed = Source::BibleText;
    bool ok = false;
};

struct ScriptureStore::Pending
{
    QString resourceDir;
    std::future<std::unique_ptr<Build>> result;
};

ScriptureStore::ScriptureStore(QList<Pair> verses)
    : arrayPair(std::move(verses))
{
    std::vector<size_t> hashes;
    hashes.reserve(size_t(arrayPair.size()));
    for (const Pair &verse : std::as_const(arrayPair))
        hashes.push_back(foldedKeyHash(verse.Left));
    indexKeys(hashes.data());
}

const ScriptureStore &ScriptureStore::instance()
{
    return sharedStore();
}

ScriptureStore::Pending &ScriptureStore::pendingBuild()
{
    // Made after the catalogues the build reads, so destroyed before them:
    // a run that ends during the build waits for it here.
    static Pending pending;
    return pending;
}

void ScriptureStore::startBuilding(const QString &resourceDir)
{
    Pending &pending = pendingBuild();
    if (!sharedStore().arrayPair.isEmpty() || pending.result.valid())
        return;
    Titbits::fillDigitTable();
    pending.resourceDir = resourceDir;
    // Without a thread to be had, the build is done by whoever takes it over.
    pending.result = besides([resourceDir] {
        auto built = std::make_unique<Build>();
        built->ok = built->store.build(resourceDir, &built->tables, &built->error, &built->failed);
        return built;
    });
}

void ScriptureStore::waitForBuilding()
{
    // A build left for the taker has not begun: a run that ends before taking
    // it over does not do it now.
    if (const Pending &pending = pendingBuild();
        pending.result.valid() && pending.result.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        pending.result.wait();
}

bool ScriptureStore::buildInstance(const QString &resourceDir, QString *error, Source *failed)
{
    // A main window made again later in the run (after a language switch)
    // finds the Bible already in memory: it is read once per run.
    ScriptureStore &store = sharedStore();
    if (!store.arrayPair.isEmpty())
        return true;
    if (Pending &pending = pendingBuild(); pending.result.valid()) {
        const std::unique_ptr<Build> built = pending.result.get();
        if (pending.resourceDir == resourceDir) {
            if (!built->ok) {
                *error = built->error;
                if (failed)
                    *failed = built->failed;
                return false;
            }
            store.take(std::move(*built));
            return true;
        }
    }
    return store.initWin(resourceDir, error, failed);
}

bool ScriptureStore::initWin(const QString &resourceDir, QString *error, Source *failed)
{
    if (!arrayPair.isEmpty()) {
        *error = QStringLiteral("The Bible text is already in memory; it is read once per run.");
        return false;
    }
    Titbits::fillDigitTable();
    Build built;
    if (!built.store.build(resourceDir, &built.tables, error, &built.failed)) {
        if (failed)
            *failed = built.failed;
        return false;
    }
    take(std::move(built));
    return true;
}

bool ScriptureStore::build(const QString &resourceDir, SharedTables *tables, QString *error, Source *failed)
{
    *failed = Source::BibleText;
    // The other files and the compiled-in tables need nothing of the verses:
    // they are read and built meanwhile, while every core decodes the verses.
    QString dataBaseError;
    Source dataBaseFailed = Source::BibleText;
    bool dataBaseRead = false;
    std::future<void> dataBase
        = besides([&] { dataBaseRead = readDataBase(resourceDir, &dataBaseError, &dataBaseFailed); });
    QString tablesError;
    bool tablesBuilt = false;
    std::future<void> bookTables = besides([&] {
        mExtraTheoW = BookTables::lines(Outlines::theoWordTable());
        splittedTopics = Outlines::outlineTable().split(QLatin1Char('*'));
        tablesBuilt = buildBookTables(tables, &tablesError);
    });
    PairsFile::Options layout;
    layout.divider = QLatin1StringView(ntDivider);
    layout.dividerBefore = beginsNewTestament;
    layout.keyHash = foldedKeyHash;
    PairsFile::Result text = PairsFile::read(QDir(resourceDir).filePath(QLatin1String(PairsFile::fileName)), layout);
    if (!text.error.isEmpty()) {
        bookTables.get();
        dataBase.get();
        *error = text.error;
        return false;
    }
    arrayPair = std::move(text.arrayPair);
    searchPair = std::move(text.searchPair);
    m_keyBuffer = std::move(text.keyBuffer);
    m_textBuffer = std::move(text.textBuffer);
    m_searchBuffer = std::move(text.searchBuffer);
    // The verses are slices of the joined texts, which are kept once.
    bibleNoRef = m_textBuffer;
    tables->ntStart = int(text.dividerAt);
    indexKeys(text.keyHashes.get());
    bookTables.get();
    dataBase.get();
    if (!tablesBuilt) {
        *error = tablesError;
        return false;
    }
    // Every book's offset must name a verse of the text, or the pages would
    // index past its end.
    if (const int lastOffset = tables->offsets.value(tables->bangla.constLast()).toInt(); arrayPair.size() <= lastOffset) {
        const QString lang = Titbits::interfaceLanguage();
        *error = txt::ScriptureStore::kTooFewVerses(lang).arg(QLatin1String(PairsFile::fileName),
                                                              FileIO::shownNumber(arrayPair.size(), lang),
                                                              FileIO::shownNumber(lastOffset, lang));
        return false;
    }
    if (!dataBaseRead) {
        *error = dataBaseError;
        *failed = dataBaseFailed;
        return false;
    }
    return true;
}

void ScriptureStore::take(Build &&built)
{
    // The shared tables change only once the whole build has succeeded.
    const SharedTables &tables = built.tables;
    Titbits::bookOffsets = tables.offsets;
    Titbits::banglaBooksTags = tables.bangla;
    Titbits::italianBookTags = tables.italian;
    Titbits::englishBookTags = tables.english;
    Titbits::latinBooksTags = tables.system;
    Titbits::bookMaps = tables.maps;
    Titbits::ntStartIndex = tables.ntStart;
    adopt(std::move(built.store));
}

void ScriptureStore::adopt(ScriptureStore &&built)
{
    // Moving a QString keeps its buffer where it is, so the slices stay valid.
    arrayPair = std::move(built.arrayPair);
    searchPair = std::move(built.searchPair);
    bibleNoRef = std::move(built.bibleNoRef);
    tempIntrod = std::move(built.tempIntrod);
    tempNotes = std::move(built.tempNotes);
    tempRefs = std::move(built.tempRefs);
    tempDict = std::move(built.tempDict);
    mExtraTheoW = std::move(built.mExtraTheoW);
    splittedTopics = std::move(built.splittedTopics);
    pDictChapter = std::move(built.pDictChapter);
    pDictChapterBangla = std::move(built.pDictChapterBangla);
    pVerseDictionary = std::move(built.pVerseDictionary);
    pverseDictionaryBangla = std::move(built.pverseDictionaryBangla);
    m_keyBuffer = std::move(built.m_keyBuffer);
    m_textBuffer = std::move(built.m_textBuffer);
    m_searchBuffer = std::move(built.m_searchBuffer);
    m_keySlots = std::move(built.m_keySlots);
    m_combinedIndex = std::move(built.m_combinedIndex);
}

void ScriptureStore::indexKeys(const size_t *hashes)
{
    m_combinedIndex.clear();
    // At most three fifths full, so that a probe seldom passes more than a
    // slot or two, in a table small enough to be made at once.
    size_t slots = 16;
    while (slots * 3 < size_t(arrayPair.size()) * 5)
        slots *= 2;
    m_keySlots.reserve(slots);
    prefault(m_keySlots.data(), slots * sizeof(KeySlot));
    m_keySlots.assign(slots, KeySlot{});
    const size_t mask = slots - 1;
    for (qsizetype i = 0; i < arrayPair.size(); ++i) {
        const auto hash = quint32(hashes[i]);
        // Where a key comes twice its first verse answers it: a later one
        // finds its slot taken.
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            KeySlot &at = m_keySlots[slot];
            if (at.verse < 0) {
                at = {hash, qint32(i)};
                break;
            }
            if (at.hash == hash && folded(arrayPair.at(at.verse).Left) == folded(arrayPair.at(i).Left))
                break;
        }
    }
    // From the end, so that where a key came twice its first verse answers it.
    // Folding neither makes nor takes away a hyphen.
    for (qsizetype i = arrayPair.size() - 1; i >= 0; --i) {
        if (!arrayPair.at(i).Left.contains(QLatin1Char('-')))
            continue;
        const QString key = folded(arrayPair.at(i).Left);
        const qsizetype label = key.indexOf(QLatin1Char(','), key.indexOf(QLatin1Char(',')) + 1) + 1;
        const qsizetype hyphen = label > 0 ? key.indexOf(QLatin1Char('-'), label) : -1;
        if (hyphen < 0)
            continue;
        // "৮-৯" stands for ৮ and for ৯; a label of more parts for each of its
        // beginnings and for its second number.
        for (qsizetype h = hyphen; h >= 0; h = key.indexOf(QLatin1Char('-'), h + 1))
            m_combinedIndex.insert(key.left(h), i);
        const qsizetype next = key.indexOf(QLatin1Char('-'), hyphen + 1);
        m_combinedIndex.insert(key.left(label) + key.mid(hyphen + 1, next < 0 ? -1 : next - hyphen - 1), i);
    }
}

qsizetype ScriptureStore::indexedKey(const QString &wanted) const
{
    if (m_keySlots.empty())
        return -1;
    const size_t mask = m_keySlots.size() - 1;
    const auto hash = quint32(qHash(wanted));
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const KeySlot &at = m_keySlots[slot];
        if (at.verse < 0)
            return -1;
        if (at.hash == hash && folded(arrayPair.at(at.verse).Left) == wanted)
            return at.verse;
    }
}

qsizetype ScriptureStore::findKey(const QString &key) const
{
    return indexedKey(folded(key));
}

qsizetype ScriptureStore::findVerse(const QString &key) const
{
    const QString wanted = folded(key);
    const qsizetype exact = indexedKey(wanted);
    const qsizetype combined = m_combinedIndex.value(wanted, -1);
    if (exact < 0 || combined < 0)
        return std::max(exact, combined);
    return std::min(exact, combined);
}

bool ScriptureStore::readDataBase(const QString &resourceDir, QString *error, Source *failed)
{
    const QDir dir(resourceDir);
    QString introd, notes, refs, dict;
    const auto read = [&](const char *file, QString *text, Source source) {
        *failed = source;
        return RecordFile::readText(dir.filePath(QLatin1String(file)), text, error);
    };
    if (!read("Introd.txt", &introd, Source::Introductions) || !read("notesBangla.txt", &notes, Source::Notes)
        || !read("LBrefs.txt", &refs, Source::CrossReferences)
        || !read("TheoDict.txt", &dict, Source::TheologicalTerms))
        return false;
    tempIntrod = RecordFile::parseIntroductions(introd);
    tempNotes = RecordFile::parseKeyed(notes);
    tempRefs = RecordFile::parseKeyed(refs);
    tempDict = RecordFile::parseDictionary(dict);
    // Introductions and dictionary entries are found by their number, so a
    // file with a record too many or too few would show the wrong entries.
    auto countIs = [error, failed](const QStringList &records, int expected, const char *file, Source source) {
        if (records.size() == expected)
            return true;
        *failed = source;
        const QString lang = Titbits::interfaceLanguage();
        *error = txt::ScriptureStore::kRecordsCounted(lang).arg(QLatin1String(file), FileIO::shownNumber(records.size(), lang),
                                                                FileIO::shownNumber(expected, lang));
        return false;
    };
    return countIs(tempIntrod, introductionCount, "Introd.txt", Source::Introductions)
        && countIs(tempDict, dictionaryCount, "TheoDict.txt", Source::TheologicalTerms);
}

bool ScriptureStore::buildBookTables(SharedTables *tables, QString *error)
{
    const QHash<QString, QString> offsets = BookTables::offsetsFrom(BookTables::bookOffsetTable());
    const QStringList bangla = tagList(QStringLiteral("bn"), "Bangla", error);
    const QStringList italian = bangla.isEmpty() ? QStringList() : tagList(QStringLiteral("it"), "Italian", error);
    const QStringList english = italian.isEmpty() ? QStringList() : tagList(QStringLiteral("en"), "English", error);
    if (english.isEmpty())
        return false;
    // On a system the store has no localization for, the English tags stand in.
    QStringList system = txt::Titbits::booksTag().split(QLatin1Char('*'));
    if (system.size() != Titbits::bookCount)
        system = english;

    const QStringList chapters = BookTables::lines(txt::mainWin::kChaptersEn());
    const QStringList verses = BookTables::lines(BookTables::verseTable());
    if (chapters.size() != Titbits::bookCount || verses.size() != Titbits::bookCount) {
        *error = QStringLiteral("The chapter table holds %1 books and the verse table %2, instead of %3.")
                     .arg(chapters.size()).arg(verses.size()).arg(Titbits::bookCount);
        return false;
    }
    QHash<QString, QString> maps;
    for (int j = 0; j < Titbits::bookCount; ++j) {
        const QString &tag = bangla.at(j);
        pDictChapter.insert(tag, chapters.at(j));
        pDictChapterBangla.insert(tag, Titbits::ReturnIndicForce(chapters.at(j)));
        pVerseDictionary.insert(j, verses.at(j));
        pverseDictionaryBangla.insert(j, Titbits::ReturnIndicForce(verses.at(j)));
        maps.insert(tag, BookTables::mapFor(j));
    }
    tables->offsets = offsets;
    tables->bangla = bangla;
    tables->italian = italian;
    tables->english = english;
    tables->system = system;
    tables->maps = maps;
    return true;
}

QString ScriptureStore::ReturnBanglaFromEn(const QString &title, bool bangla) const
{
    const QStringList titles = txt::mainWin::booksTitle(bangla ? QStringLiteral("bn") : QString())
                                   .split(QLatin1Char('*'));
    for (qsizetype i = 0; i < titles.size() && i < Titbits::banglaBooksTags.size(); ++i) {
        if (titles.at(i).compare(title, Qt::CaseInsensitive) == 0)
            return Titbits::banglaBooksTags.at(i);
    }
    return title;
}

QString ScriptureStore::ReturnIndicFromLatin(const QString &text)
{
    return Titbits::banglaInUse() ? Titbits::ReturnIndicNmb(text) : text;
}

QString ScriptureStore::ReturnIndicVerse(const QString &text)
{
    return Titbits::banglaInUse() ? text : Titbits::ReturnIndicForce(text);
}
