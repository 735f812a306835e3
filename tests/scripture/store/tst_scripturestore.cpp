/*
 * Builds a ScriptureStore from the sample data and checks its verses, joined text, record lists,
 * book tables and key lookups against known positions. One store is built in initTestCase and read
 * by most of the tests, while the tests of failing builds, system languages and small key lists
 * make stores of their own. The tables in Titbits are shared by all stores, so a test that builds
 * another one also checks, or puts back, what the rest rely on. The program's own store is covered
 * too, through startBuilding on one thread and buildInstance on the asking thread.
 */
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "scripture/store/booktables.h"
#include "scripture/store/pairsfile.h"
#include "scripture/store/scripturestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// VERSILO_RESOURCES has to be defined by the build as a string literal, since QStringLiteral takes
// nothing else.
const QString resources = QStringLiteral(VERSILO_RESOURCES);
// The tests of damaged data copy these five files and then spoil one of them, so the other four
// must be present and whole for the failure to name the right source.
const QStringList dataFiles{QStringLiteral("LBcontent.orvelpairs"), QStringLiteral("Introd.txt"),
                            QStringLiteral("notesBangla.txt"), QStringLiteral("LBrefs.txt"),
                            QStringLiteral("TheoDict.txt")};

// A copy of the sample data in which one file can be damaged.
bool copySample(const QTemporaryDir &dir)
{
    for (const QString &name : dataFiles) {
        // QFile::copy does not overwrite, so the target directory must not hold these files yet; a
        // fresh temporary directory meets that.
        if (!QFile::copy(QDir(resources).filePath(name), dir.filePath(name)))
            return false;
    }
    return true;
}

// Verses with these keys and no text: what a store's key lookups need.
QList<Pair> versesKeyed(const QStringList &keys)
{
    QList<Pair> verses;
    for (const QString &key : keys)
        verses.append({key, QString()});
    return verses;
}
} // namespace

// Qt Test runs initTestCase first and the other slots in the order of their declaration, all on
// this one object, so they share the store built there.
class TestScriptureStore : public QObject
{
    Q_OBJECT

    ScriptureStore store;

private Q_SLOTS:
    void initTestCase()
    {
        // The language is set before the build because initWin picks the tags in
        // Titbits::latinBooksTags by it. If this function fails, Qt Test runs none of the tests.
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(store.initWin(resources, &error), qPrintable(error));
    }

    void textInMemory()
    {
        QCOMPARE(store.arrayPair.size(), 35513);
        QCOMPARE(store.searchPair.size(), store.arrayPair.size());
        // The sizes were compared above, so both lists can be read by the same index. The loop
        // stops at the first pair of keys that differ.
        for (qsizetype i = 0; i < store.arrayPair.size(); ++i) {
            if (store.searchPair.at(i).Left != store.arrayPair.at(i).Left)
                QFAIL(qPrintable(QStringLiteral("keys differ at %1").arg(i)));
        }
        QCOMPARE(store.arrayPair.at(0).Left, QStringLiteral("আদি,১,১"));
        // Verse 27568 opens the New Testament and must agree with ntStartIndex below. The last
        // book starts at 35108 and so holds 35513 - 35108 = 405 verses.
        QCOMPARE(store.arrayPair.at(27568).Left, QStringLiteral("মথি,১,১"));
        QCOMPARE(store.arrayPair.at(35108).Left, QStringLiteral("প্রকাশ,১,১"));
        QCOMPARE(Titbits::ntStartIndex, 27568);
    }

    // Each heading of the dictionary closes every bracket it opens, in order.
    void dictionaryHeadingsBalance()
    {
        QFile dict(QDir(resources).filePath(QStringLiteral("TheoDict.txt")));
        QVERIFY(dict.open(QIODevice::ReadOnly));
        int headings = 0;
        for (const QString &line : QString::fromUtf8(dict.readAll()).split(QLatin1Char('\n'))) {
            // Only a line that is a heading from end to end counts; an entry's text, or a line
            // with more after its ]], is passed over.
            if (!line.startsWith(QLatin1String("[[")) || !line.endsWith(QLatin1String("]]")))
                continue;
            ++headings;
            QString closers; // the closing brackets still owed, the next one last
            // Two characters are dropped at each end, the marks themselves, so that only brackets
            // inside the heading are weighed. The shortest line let through, [[]], leaves nothing
            // to check.
            for (QChar c : QStringView(line).sliced(2, line.size() - 4)) {
                if (c == QLatin1Char('('))
                    closers += QLatin1Char(')');
                else if (c == QLatin1Char('['))
                    closers += QLatin1Char(']');
                else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
                    // For (a[b]) the owed closers grow to )] and are taken off from the end, ]
                    // first and then ). A closer that comes too early, or with nothing open, fails
                    // because endsWith does not match.
                    QVERIFY2(closers.endsWith(c), qPrintable(line));
                    closers.chop(1);
                }
            }
            QVERIFY2(closers.isEmpty(), qPrintable(line));
        }
        // Without a lower bound the test would pass on a file in which no line is recognised as a
        // heading.
        QVERIFY(headings > 100);
    }

    // Every verse lies in its book's range of the offsets, with the keys of the
    // verse table in order (Esther's last label has no verse).
    void keysFollowTheTables()
    {
        for (int b = 0; b < Titbits::bookCount; ++b) {
            const QString tag = Titbits::banglaBooksTags.at(b);
            // The offsets are kept as decimal strings. From here i runs on through the whole book
            // and is not set again for each chapter.
            qsizetype i = Titbits::bookOffsets.value(tag).toInt();
            const QStringList chapters = store.pDictChapterBangla.value(tag).split(QLatin1Char(':'));
            // Chapters are parted by * and the labels inside a chapter by a colon. The chapter
            // names come from another table, so both must have the same number of entries before
            // verses.at(c) is read.
            const QStringList verses = store.pverseDictionaryBangla.value(b).split(QLatin1Char('*'));
            QCOMPARE(chapters.size(), verses.size());
            for (qsizetype c = 0; c < chapters.size(); ++c) {
                for (const QString &label : verses.at(c).split(QLatin1Char(':'))) {
                    // A key is tag, chapter and label joined by commas: আদি, ১ and ১ give আদি,১,১,
                    // the key of verse 0.
                    const QString key = tag + QLatin1Char(',') + chapters.at(c) + QLatin1Char(',') + label;
                    if (store.arrayPair.at(i).Left != key)
                        QFAIL(qPrintable(QStringLiteral("verse %1 is %2, expected %3").arg(i).arg(store.arrayPair.at(i).Left, key)));
                    ++i;
                }
            }
            // The last book has no following offset, so the end of the verse list stands in for
            // it.
            const qsizetype end = b + 1 < Titbits::bookCount
                ? Titbits::bookOffsets.value(Titbits::banglaBooksTags.at(b + 1)).toInt()
                : store.arrayPair.size();
            // Ending exactly on the next book's offset shows that no verse lies between two books
            // and that none is claimed by both.
            QCOMPARE(i, end);
        }
    }

    void keyShapes_data()
    {
        QTest::addColumn<QString>("key");
        // The labels are text, not numbers: they can hold a range, a letter or a slash, and a
        // chapter can be ০. Code that turns a label into an integer would lose these verses.
        QTest::newRow("one-chapter book") << "যুদা,০,৩";
        QTest::newRow("combined label") << "দ্বিঃবিঃ,১৯,৮-৯";
        QTest::newRow("Greek addition") << "এস্থার,১,১ক";
        QTest::newRow("Esther 4:17z") << "এস্থার,৪,১৭ম";
        QTest::newRow("Daniel 3") << "দা,৩,২৪/৯১";
        QTest::newRow("Sirach prologue") << "সিরা,০,৩৫";
        QTest::newRow("Hosea") << "হোশেয়া,১৪,১০";
    }

    void keyShapes()
    {
        QFETCH(QString, key);
        // The verses are searched one by one, without findKey, so the result does not depend on
        // the key index.
        const bool found = std::any_of(store.arrayPair.cbegin(), store.arrayPair.cend(),
                                       [&key](const Pair &pair) { return pair.Left == key; });
        QVERIFY2(found, qPrintable(key));
    }

    void joinedText()
    {
        const QString divider = QStringLiteral(" NTdividerFromOT ");
        QCOMPARE(store.bibleNoRef.count(QStringLiteral("NTdividerFromOT")), 1);
        // The blanks belong to the search text, so at is the position of the blank before the
        // divider. The count above makes sure that this match is the only one.
        const qsizetype at = store.bibleNoRef.indexOf(divider);
        // left(at + 1) keeps that blank, and mid(at + divider.size() - 1) below starts on the one
        // after the divider. The verses on either side must therefore touch the divider with just
        // one blank between.
        QVERIFY(store.bibleNoRef.left(at + 1).endsWith(store.arrayPair.at(27567).Right + QLatin1Char(' ')));
        QVERIFY(store.bibleNoRef.mid(at + divider.size() - 1).startsWith(QLatin1Char(' ') + store.arrayPair.at(27568).Right));
        QVERIFY(store.bibleNoRef.startsWith(store.arrayPair.at(0).Right + QLatin1Char(' ')));
        // The last verse ends the joined text, with no blank after it.
        QVERIFY(store.bibleNoRef.endsWith(QLatin1Char(' ') + store.arrayPair.constLast().Right));
    }

    void recordCollections()
    {
        QCOMPARE(store.tempIntrod.size(), 75);
        QCOMPARE(store.tempDict.size(), 121);
        QVERIFY(!store.tempNotes.isEmpty());
        QVERIFY(!store.tempRefs.isEmpty());
        // Notes are keyed by Bangla book tags, so a note with any other key could not be matched
        // to a book.
        for (const Pair &note : store.tempNotes)
            QVERIFY2(Titbits::banglaBooksTags.contains(note.Left), qPrintable(note.Left));
        // The sample says what it is where the user first sees it.
        QVERIFY(store.tempIntrod.at(0).contains(QStringLiteral("Sample text")));
        // Dictionary records keep the ]] after their heading, so it is part of what is compared.
        QVERIFY(store.tempDict.at(0).startsWith(QStringLiteral("অধিকার]]")));
        QVERIFY(store.arrayPair.at(0).Right.contains(QStringLiteral("Sample text")));
    }

    void tables()
    {
        QCOMPARE(store.mExtraTheoW.size(), 121);
        QCOMPARE(store.splittedTopics.size(), 73);
        QCOMPARE(Titbits::bookOffsets.value(QStringLiteral("আদি")), QStringLiteral("0"));
        QCOMPARE(Titbits::bookOffsets.value(QStringLiteral("মথি")), QStringLiteral("27568"));
        QCOMPARE(Titbits::bookOffsets.value(QStringLiteral("প্রকাশ")), QStringLiteral("35108"));
        QCOMPARE(store.pDictChapter.value(QStringLiteral("যুদা")), QStringLiteral("0"));
        // Book indexes start at 0, and 71 is Jude. With a single chapter its verse string holds no
        // *.
        QVERIFY(!store.pVerseDictionary.value(71).contains(QLatin1Char('*')));
        QVERIFY(store.pDictChapterBangla.value(QStringLiteral("সিরা")).startsWith(QStringLiteral("০:১:২")));
        QVERIFY(store.pDictChapterBangla.value(QStringLiteral("সিরা")).endsWith(QStringLiteral(":৫১")));
        // section with 0, 0 takes what stands before the first *, the first chapter's labels. They
        // go 1, 5, 10 and so on to 35, so labels need not follow one another by one.
        QCOMPARE(store.pVerseDictionary.value(27).section(QLatin1Char('*'), 0, 0), QStringLiteral("1:5:10:15:20:25:30:35"));
        QCOMPARE(Titbits::bookMaps.value(QStringLiteral("যোশুয়া")), QStringLiteral("Tribes"));
        QCOMPARE(Titbits::englishBookTags.at(71), QStringLiteral("Jude"));
        QCOMPARE(Titbits::englishBookTags.at(50), QStringLiteral("Ac"));
        QCOMPARE(Titbits::italianBookTags.at(50), QStringLiteral("At"));
    }

    void banglaTagOfATitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("tag");
        // The flag picks the list of titles that is searched. A title that is not in that list
        // comes back unchanged, as Foo does, and as Genesis does when it is looked up among the
        // Bangla titles.
        QTest::newRow("case ignored") << "genesis" << false << "আদি";
        QTest::newRow("last book") << "Revelation" << false << "প্রকাশ";
        QTest::newRow("unknown") << "Foo" << false << "Foo";
        QTest::newRow("bangla title") << "ঐশপ্রকাশ" << true << "প্রকাশ";
        QTest::newRow("english title in bangla list") << "Genesis" << true << "Genesis";
    }

    void banglaTagOfATitle()
    {
        QFETCH(QString, title);
        QFETCH(bool, bangla);
        QTEST(store.ReturnBanglaFromEn(title, bangla), "tag");
    }

    void systemTagsFollowTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("acts");
        QTest::newRow("Italian") << "it" << "At";
        QTest::newRow("Bangla") << "bn" << "প্রেরিত";
        // A system language other than Italian or Bangla, here German, gets the same tag for this
        // book as the English list has.
        QTest::newRow("German") << "de" << "Ac";
    }

    void systemTagsFollowTheSystemLanguage()
    {
        QFETCH(QString, system);
        Localization::setSystemLanguage(system);
        ScriptureStore other;
        QString error;
        const bool built = other.initWin(resources, &error);
        // The language is put back before the first check, because a failing QVERIFY2 leaves the
        // function at once and the later tests would run under the wrong language.
        Localization::setSystemLanguage(QStringLiteral("en"));
        QVERIFY2(built, qPrintable(error));
        QCOMPARE(Titbits::latinBooksTags.size(), 73);
        QTEST(Titbits::latinBooksTags.at(50), "acts");
    }

    void failedBuildLeavesTheStoreAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keepBytes"); // -1: remove the file; -2: a named pipe; -3: a link to /dev/zero
        QTest::addColumn<ScriptureStore::Source>("source"); // what the failure names
        QTest::newRow("verse file missing") << "LBcontent.orvelpairs" << -1 << ScriptureStore::Source::BibleText;
        // Opening a pipe that has no writer can block for good, and /dev/zero in the next row
        // never ends. The build must turn both down rather than wait or read on.
        QTest::newRow("verse file a named pipe") << "LBcontent.orvelpairs" << -2 << ScriptureStore::Source::BibleText;
        QTest::newRow("notes a link to /dev/zero") << "notesBangla.txt" << -3 << ScriptureStore::Source::Notes;
        QTest::newRow("verse file truncated") << "LBcontent.orvelpairs" << 5000000 << ScriptureStore::Source::BibleText;
        // Zero does not mean an empty file: the test writes a valid file of the first 100 verses,
        // so the record format is sound and only the missing books can give it away.
        QTest::newRow("verse file short of books") << "LBcontent.orvelpairs" << 0 << ScriptureStore::Source::BibleText;
        QTest::newRow("introductions missing") << "Introd.txt" << -1 << ScriptureStore::Source::Introductions;
        QTest::newRow("dictionary cut") << "TheoDict.txt" << 4000 << ScriptureStore::Source::TheologicalTerms;
        // Cut where the record count stays right or where no count is kept.
        QTest::newRow("introductions cut in the last record") << "Introd.txt" << 100000 << ScriptureStore::Source::Introductions;
        QTest::newRow("notes cut inside a character") << "notesBangla.txt" << 130000 << ScriptureStore::Source::Notes;
        // A cut that falls between two characters leaves valid UTF-8, so decoding alone cannot
        // show that the end is gone.
        QTest::newRow("notes cut between characters") << "notesBangla.txt" << 129000 << ScriptureStore::Source::Notes;
        QTest::newRow("cross-references cut after an opening mark") << "LBrefs.txt" << 121000 << ScriptureStore::Source::CrossReferences;
    }

    void failedBuildLeavesTheStoreAlone()
    {
        QFETCH(QString, file);
        QFETCH(int, keepBytes);
        QTemporaryDir dir;
        QVERIFY(copySample(dir));
        const QString path = dir.filePath(file);
        if (keepBytes < 0)
            QVERIFY(QFile::remove(path));
        if (keepBytes == -2) {
            // mkfifo fails when the path exists, and so does QFile::link below, which is why the
            // copied file was removed first.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (keepBytes == -3) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (keepBytes == 0) {
            // A well-formed file that ends before the last book.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file is closed when out goes out of scope at the end of this branch, so
            // everything is written before initWin reads it.
            out.write(PairsFile::encode(store.arrayPair.mid(0, 100)));
        } else if (keepBytes > 0) {
            QVERIFY(QFile::resize(path, keepBytes));
        }
        ScriptureStore other;
        QString error;
        // Starts from -1 rather than from a source named in the rows, so that a build which fails
        // without setting it is noticed.
        auto failed = ScriptureStore::Source(-1);
        QVERIFY(!other.initWin(dir.path(), &error, &failed));
        QVERIFY2(error.contains(file), qPrintable(error));
        QTEST(failed, "source");
        QVERIFY(other.arrayPair.isEmpty());
        QVERIFY(other.tempIntrod.isEmpty());
        // A store whose build failed still answers lookups, with -1 for a key it does not have.
        QCOMPARE(other.findKey(QStringLiteral("আদি,১,১")), -1);
        // The shared tables still hold what initTestCase built; a failing build must not leave its
        // own half-made values there.
        QCOMPARE(Titbits::ntStartIndex, 27568);
        QCOMPARE(Titbits::banglaBooksTags.size(), 73);
    }

    // The program's store is read on a thread of its own during start-up and
    // taken over on the asking thread: until then nothing the rest of the
    // program reads changes, and a build that failed is told as the asking
    // thread's own build would tell it.
    void programStoreBuiltInTheBackground()
    {
        QTemporaryDir damaged;
        QVERIFY(copySample(damaged));
        QVERIFY(QFile::remove(damaged.filePath(QStringLiteral("Introd.txt"))));
        QString error;
        ScriptureStore::startBuilding(damaged.path());
        // Starts as a source other than the expected one, so the comparison below holds only if
        // buildInstance has written to it.
        auto failed = ScriptureStore::Source::BibleText;
        QVERIFY(!ScriptureStore::buildInstance(damaged.path(), &error, &failed));
        QVERIFY2(error.contains(QStringLiteral("Introd.txt")), qPrintable(error));
        QCOMPARE(failed, ScriptureStore::Source::Introductions);
        QVERIFY(ScriptureStore::instance().arrayPair.isEmpty());

        const QStringList before = Titbits::banglaBooksTags;
        // Marker values go into the shared tables before the thread starts. If the background
        // build wrote to them directly, the checks after the wait would find the markers gone.
        Titbits::banglaBooksTags = {QStringLiteral("untouched")};
        Titbits::ntStartIndex = -1;
        ScriptureStore::startBuilding(resources);
        // The captions are read meanwhile, as the window being made reads them.
        for (int i = 0; i < 2000; ++i)
            QVERIFY(!txt::mainWin::kChaptersEn().isEmpty());
        // The pause gives the background build time to get on, and it also runs the event loop, so
        // a result delivered by a queued call would show up in the checks as well.
        QTest::qWait(300);
        QCOMPARE(Titbits::banglaBooksTags, QStringList{QStringLiteral("untouched")});
        QCOMPARE(Titbits::ntStartIndex, -1);
        QVERIFY(ScriptureStore::instance().arrayPair.isEmpty());

        // Only this call, on the asking thread, makes the new store and its tables visible: the
        // instance is filled, the saved tags are back and ntStartIndex is 27568 again.
        QVERIFY2(ScriptureStore::buildInstance(resources, &error), qPrintable(error));
        const ScriptureStore &built = ScriptureStore::instance();
        QCOMPARE(built.arrayPair.size(), store.arrayPair.size());
        QCOMPARE(built.arrayPair.at(27568).Right, store.arrayPair.at(27568).Right);
        QCOMPARE(built.findKey(QStringLiteral("মথি,১,১")), 27568);
        QCOMPARE(built.tempIntrod, store.tempIntrod);
        QCOMPARE(Titbits::banglaBooksTags, before);
        QCOMPARE(Titbits::ntStartIndex, 27568);
    }

    // The verses handed out are slices of the store's buffers, so a built
    // store is never built again: its verses stay where they were.
    void builtOnce()
    {
        const QString first = store.arrayPair.at(0).Right;
        // The address is kept because a second build from the same data would give equal text and
        // could only be told by where the characters lie.
        const QChar *where = store.arrayPair.at(0).Right.constData();
        QString error;
        QVERIFY(!store.initWin(resources, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(store.arrayPair.at(0).Right.constData(), where);
        QCOMPARE(store.arrayPair.at(0).Right, first);
    }

    void keysAreIndexed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        // Both columns agree in these rows, since each key is either a whole verse key or no key
        // at all; the small stores further down cover the keys on which the lookups part ways.
        QTest::addColumn<int>("verse"); // the verse that stands for it, combined labels included
        QTest::newRow("first verse") << "আদি,১,১" << 0 << 0;
        QTest::newRow("Matthew 1:1") << "মথি,১,১" << 27568 << 27568;
        QTest::newRow("Revelation 1:1") << "প্রকাশ,১,১" << 35108 << 35108;
        QTest::newRow("last verse") << "প্রকাশ,২২,২১" << 35512 << 35512;
        QTest::newRow("no such verse") << "মথি,৯৯,১" << -1 << -1;
        // Digits are compared as they stand, so Latin ones do not find a verse whose key has
        // Bangla digits.
        QTest::newRow("Latin digits") << "মথি,1,1" << -1 << -1;
        QTest::newRow("not a key") << "" << -1 << -1;
    }

    void keysAreIndexed()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        QFETCH(int, verse);
        // QCOMPARE wants the same type on both sides, hence the casts from the int columns.
        QCOMPARE(store.findKey(key), qsizetype(index));
        QCOMPARE(store.findVerse(key), qsizetype(verse));
        if (index >= 0)
            QCOMPARE(store.arrayPair.at(index).Left, key);
    }

    // Every key of the Bible answers with its first verse, whichever keys
    // share its place in the index.
    void everyKeyFindsItsFirstVerse()
    {
        QHash<QString, qsizetype> first;
        for (qsizetype i = 0; i < store.arrayPair.size(); ++i)
            if (!first.contains(store.arrayPair.at(i).Left))
                first.insert(store.arrayPair.at(i).Left, i);
        for (const Pair &verse : store.arrayPair)
            QCOMPARE(store.findKey(verse.Left), first.value(verse.Left));
    }

    void smallStoreKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("verse");
        const QStringList twice{QStringLiteral("আদি,১,১"), QStringLiteral("আদি,১,২"), QStringLiteral("আদি,১,১")};
        QTest::newRow("a key twice: its first verse") << twice << "আদি,১,১" << 0;
        QTest::newRow("after the repeated key") << twice << "আদি,১,২" << 1;
        const QStringList cased{QStringLiteral("Gen,1,1"), QStringLiteral("GEN,1,1"), QStringLiteral("gen,1,2")};
        // Both Gen,1,1 and GEN,1,1 match when case is ignored, and the lower index, 0, wins.
        QTest::newRow("case ignored") << cased << "gEN,1,1" << 0;
        QTest::newRow("case ignored, later verse") << cased << "GEN,1,2" << 2;
        // The whole key must match: Gen,1,11 only begins like verse 0 and is not found.
        QTest::newRow("one letter more") << cased << "Gen,1,11" << -1;
        QTest::newRow("no keys") << QStringList() << "আদি,১,১" << -1;
    }

    void smallStoreKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, wanted);
        const ScriptureStore small(versesKeyed(keys));
        QTEST(int(small.findKey(wanted)), "verse");
    }

    void combinedVersesStandForBothEnds_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("verse");
        // The second key joins two verses and the third joins three. A lookup for ৮ or ৯ gives
        // index 1, and one for ১০, ১১ or ১০-১১ gives index 2.
        const QStringList keys{QStringLiteral("দ্বিঃবিঃ,১৯,৭"), QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯"),
                               QStringLiteral("দ্বিঃবিঃ,১৯,১০-১১-১২"), QStringLiteral("দ্বিঃবিঃ,১৯,১৩")};
        QTest::newRow("plain key") << keys << "দ্বিঃবিঃ,১৯,৭" << 0;
        QTest::newRow("the key itself") << keys << "দ্বিঃবিঃ,১৯,৮-৯" << 1;
        QTest::newRow("first number") << keys << "দ্বিঃবিঃ,১৯,৮" << 1;
        QTest::newRow("second number") << keys << "দ্বিঃবিঃ,১৯,৯" << 1;
        QTest::newRow("first of three") << keys << "দ্বিঃবিঃ,১৯,১০" << 2;
        QTest::newRow("second of three") << keys << "দ্বিঃবিঃ,১৯,১১" << 2;
        QTest::newRow("beginning of three") << keys << "দ্বিঃবিঃ,১৯,১০-১১" << 2;
        // The last number of a triple label is not looked up, so this gives -1 although the label
        // contains it.
        QTest::newRow("third of three") << keys << "দ্বিঃবিঃ,১৯,১২" << -1;
        QTest::newRow("another chapter") << keys << "দ্বিঃবিঃ,২০,৮" << -1;
        QTest::newRow("a plain key comes first") << QStringList{QStringLiteral("মথি,৫,৯"), QStringLiteral("মথি,৫,৮-৯")}
                                                 << "মথি,৫,৯" << 0;
        // The lowest index wins whatever the kind of key: ৮-৯ at 0 answers for ৯ even though a
        // verse with that very key stands at 1.
        QTest::newRow("a combined key comes first") << QStringList{QStringLiteral("মথি,৫,৮-৯"), QStringLiteral("মথি,৫,৯")}
                                                    << "মথি,৫,৯" << 0;
    }

    void combinedVersesStandForBothEnds()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, wanted);
        const ScriptureStore small(versesKeyed(keys));
        QTEST(int(small.findVerse(wanted)), "verse");
    }
};

QTEST_GUILESS_MAIN(TestScriptureStore)
#include "tst_scripturestore.moc"
