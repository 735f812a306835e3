/*
 * Checks the word search from its lowest layer up: the raw text scan, the choice of verse ranges
 * from a list of books, the search over those ranges, and the ordering and wording of the hits.
 * The tests share one fixture, whose verse store and list of pairs they read; a verse is named by
 * its index in the whole Bible, worked out with at(book, n), both counted from zero. The
 * table-driven tests take their rows from a function with the same name plus _data. Two tests
 * touch global state in Titbits: one fills the sort dictionary it needs, the other switches the
 * interface language and puts it back.
 */
#include "searchfixture.h"

#include "localization/language.h"

#include "scripture/references/references.h"
#include "scripture/store/bookorder.h"
#include "search/bookranges.h"
#include "search/hitrows.h"
#include "search/resultline.h"
#include "search/substringscan.h"
#include "search/wordentry.h"
#include "search/wordsearch.h"

#include <QRandomGenerator>

#include <limits>

#include <QTest>

using namespace WordSearch;

class TestWordSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<SearchFixture> f;

    // One range over everything. Both ends belong to a range, so the end is the last verse itself
    // and not one past it.
    QList<VerseRange> wholeBible() const { return {{0, f->lastVerse()}}; }

private Q_SLOTS:
    // Qt Test calls this once before the first test and before any _data function, which is why
    // those can already use f to work out their rows.
    void initTestCase() { f = std::make_unique<SearchFixture>(); }

    // Qt Test runs these slots in the order of their declaration. A slot ending in _data is not a
    // test itself: it is matched by name alone, so a renamed test loses its rows unless both names
    // change.
    void scanner();
    void search_data();
    void search();
    void bookLimits();
    void rangesBeyondTheBible();

    void ranges_data();
    void ranges();
    void missingMatthew();
    void bookOfVerse();
    void hebrewOrder();
    void rangeArrays();
    void listsInBookOrder_data();
    void listsInBookOrder();
    void hitRowsInHebrewOrder();
    void hitRowsInScanOrder();
    void resultLines();
};

void TestWordSearch::scanner()
{
    // The scan compares eight characters at a time and the rest one by one:
    // every place, at either edge of that split, must agree with a plain search.
    QRandomGenerator random(18);
    // Few letters, and the first of them twice, so that half of the draws give the same one: short
    // needles then match often and overlap themselves. The blank is there to be matched like any
    // other character.
    const QString alphabet = QStringLiteral("কখ ক");
    // The generator has a fixed seed, so a failing round fails again on the next run.
    for (int round = 0; round < 4000; ++round) {
        QString text, needle;
        // The upper bound is excluded: texts have 0 to 39 characters, so empty texts, texts
        // shorter than the needle and texts on both sides of a multiple of eight all come up.
        for (int i = random.bounded(0, 40); i > 0; --i)
            text.append(alphabet.at(random.bounded(alphabet.size())));
        // One to five characters; an empty needle is never tried here.
        for (int i = random.bounded(1, 6); i > 0; --i)
            needle.append(alphabet.at(random.bounded(alphabet.size())));
        QList<qsizetype> expected;
        // Going on from at + 1, not from the end of the match, counts overlapping places: a needle
        // of two equal letters in a text of three is expected at 0 and 1.
        for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, at + 1))
            expected.append(at);
        QList<qsizetype> places;
        // Returning false tells the scan to go on, so that it reports all places and not just the
        // first.
        Scan::findIf(text, needle, [&](qsizetype at) {
            places.append(at);
            return false;
        });
        QCOMPARE(places, expected);
    }
}

void TestWordSearch::search_data()
{
    QTest::addColumn<QStringList>("words");
    // The filter travels as a plain int. Qt Test wants the type of a column, of the value streamed
    // into it and of its QFETCH to be the same, hence the int(...) around the filters below.
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("allWords");
    QTest::addColumn<QList<int>>("expected");

    // Named by book and verse, so the expected lists do not depend on where the books start. The
    // lists must be written in ascending order, since a search over the one range of the whole
    // Bible gives its hits that way.
    const int gen0 = f->at(0, 0), gen1 = f->at(0, 1), gen2 = f->at(0, 2), gen3 = f->at(0, 3), gen4 = f->at(0, 4),
              gen5 = f->at(0, 5), gen6 = f->at(0, 6), gen7 = f->at(0, 7), mat0 = f->at(46, 0), jude0 = f->at(71, 0),
              last = f->lastVerse();
    const QString god = QStringLiteral("ঈশ্বর");
    const QString matthew = QStringLiteral("মথি");

    // This row and the next two search one word with an ever stricter filter, and each step drops
    // a verse: gen5 has the word only further inside another, gen6 at the beginning of a longer
    // one, mat0 by itself.
    QTest::newRow("part of a word") << QStringList{matthew} << int(PartOfWord) << false << QList<int>{gen5, gen6, mat0};
    QTest::newRow("beginning of a word") << QStringList{matthew} << int(WordStart) << false << QList<int>{gen6, mat0};
    QTest::newRow("whole word") << QStringList{matthew} << int(WholeWord) << false << QList<int>{mat0};
    QTest::newRow("whole word: not inside a longer one")
        << QStringList{god} << int(WholeWord) << false << QList<int>{gen0, gen2, mat0};
    QTest::newRow("part of a word: inside a longer one")
        << QStringList{god} << int(PartOfWord) << false << QList<int>{gen0, gen2, gen4, mat0};

    // Punctuation counts as a blank around a plain word.
    QTest::newRow("word before a danda") << QStringList{QStringLiteral("করলেন")} << int(WholeWord) << false << QList<int>{gen0};
    QTest::newRow("word in quotes") << QStringList{QStringLiteral("শূন্য")} << int(WholeWord) << false << QList<int>{gen1};
    QTest::newRow("word before a closing quote") << QStringList{QStringLiteral("হোক")} << int(WholeWord) << false << QList<int>{gen2};
    QTest::newRow("word at a verse's start") << QStringList{QStringLiteral("আদিতে")} << int(WholeWord) << false << QList<int>{gen0};
    QTest::newRow("word at a verse's end") << QStringList{QStringLiteral("আমেন")} << int(WholeWord) << false << QList<int>{last};

    // The hits of both words are merged in verse order, not listed word by word: gen2 and gen7
    // come from the first word, mat0 and jude0 from the second.
    QTest::newRow("any word") << QStringList{QStringLiteral("আলো"), QStringLiteral("প্রেম")} << int(PartOfWord) << false
                              << QList<int>{gen2, gen7, mat0, jude0};
    QTest::newRow("all words, none has both") << QStringList{QStringLiteral("আলো"), QStringLiteral("প্রেম")} << int(PartOfWord)
                                              << true << QList<int>{};
    QTest::newRow("all of three words") << QStringList{god, QStringLiteral("প্রেম"), QStringLiteral("লিখলেন")} << int(WholeWord)
                                        << true << QList<int>{mat0};
    QTest::newRow("one word: all words changes nothing") << QStringList{matthew} << int(WordStart) << true
                                                         << QList<int>{gen6, mat0};
    QTest::newRow("the same word twice is one word") << QStringList{god, god} << int(WholeWord) << true
                                                     << QList<int>{gen0, gen2, mat0};

    // Plain words lose khanda ta in the search form: the word is found as
    // written, with ta, and before an ending.
    QTest::newRow("khanda ta, part of a word") << QStringList{QStringLiteral("জগৎ")} << int(PartOfWord) << false
                                               << QList<int>{gen1, gen3};
    // Only gen1 has the word standing alone; in gen3 an ending follows, so that verse drops out
    // here although the row above finds it.
    QTest::newRow("khanda ta, whole word") << QStringList{QStringLiteral("জগৎ")} << int(WholeWord) << false << QList<int>{gen1};

    // Phrases are compared with the verse as written.
    QTest::newRow("phrase") << QStringList{QStringLiteral("আর আলো")} << int(PartOfWord) << false << QList<int>{gen2};
    // The comma, the blank and the opening quote are part of the phrase and have to stand in the
    // verse exactly so.
    QTest::newRow("phrase across a comma") << QStringList{QStringLiteral("বললেন, ‘আলো")} << int(WordStart) << false << QList<int>{gen2};
    // Here phrases part from plain words: a danda ends a whole word, but it does not end a whole
    // phrase, so gen2 is not found although it contains the text.
    QTest::newRow("phrase before a danda is no whole phrase")
        << QStringList{QStringLiteral("আর আলো হল")} << int(WholeWord) << false << QList<int>{};
    // The start of the verse does count as a border for a phrase, and the colon matches because it
    // was typed as part of it.
    QTest::newRow("phrase at a verse's start, whole")
        << QStringList{QStringLiteral("মথি লিখলেন:")} << int(WholeWord) << false << QList<int>{mat0};
    QTest::newRow("phrase ending in khanda ta: either form")
        << QStringList{QStringLiteral("আর জগৎ")} << int(PartOfWord) << false << QList<int>{gen1, gen3};
    // All words asks for each entry or its variant, not for both forms.
    QTest::newRow("phrase variant in all-words mode")
        << QStringList{QStringLiteral("আর জগৎ"), QStringLiteral("ছিলেন")} << int(WordStart) << true << QList<int>{gen3};
    // With the whole-word filter only the spelling as typed is tried, so gen3, which the same
    // phrase finds as part of a word, is missing.
    QTest::newRow("no variant for whole words")
        << QStringList{QStringLiteral("আর জগৎ")} << int(WholeWord) << false << QList<int>{gen1};
    // The variant is tested on the verse as written, like its phrase.
    QTest::newRow("phrase variant, as written")
        << QStringList{QStringLiteral("এলেন, আর জগৎ")} << int(PartOfWord) << false << QList<int>{gen3};

    // A nukta typed apart from its letter finds the one letter of the text.
    QTest::newRow("dda with a nukta apart") << QStringList{QStringLiteral("বাড\u09BCুক")} << int(WholeWord) << false
                                            << QList<int>{jude0};
    // The same joining has to happen on the path of the phrases. Unicode excludes this letter from
    // composition, so bringing the entry to NFC would not be enough: it leaves letter and nukta
    // apart.
    QTest::newRow("phrase with a nukta apart") << QStringList{QStringLiteral("প্রেম বাড\u09BC")} << int(PartOfWord)
                                               << false << QList<int>{jude0};

    // Without a usable entry the answer is no verse, not every verse. This row and the next two
    // reach that by an empty list, an empty string and blanks alone.
    QTest::newRow("no entry") << QStringList{} << int(PartOfWord) << false << QList<int>{};
    QTest::newRow("empty entry") << QStringList{QString()} << int(PartOfWord) << false << QList<int>{};
    QTest::newRow("blank entry") << QStringList{QStringLiteral("   ")} << int(PartOfWord) << false << QList<int>{};
    // A blank entry is dropped before the mode counts. Kept as a search for a blank, it would
    // match nearly any verse in any-word mode.
    QTest::newRow("blank entry beside a word, any")
        << QStringList{QStringLiteral("  "), god} << int(WholeWord) << false << QList<int>{gen0, gen2, mat0};
    QTest::newRow("blank entry beside a word, all")
        << QStringList{god, QStringLiteral(" ")} << int(WholeWord) << true << QList<int>{gen0, gen2, mat0};
}

void TestWordSearch::search()
{
    // QFETCH makes local copies, so the list can be reversed below without changing the row.
    QFETCH(QStringList, words);
    QFETCH(int, filter);
    QFETCH(bool, allWords);
    QFETCH(QList<int>, expected);

    QCOMPARE(findVerses(*f->store, {words, filter, allWords}, wholeBible()), expected);
    // The order of the list's entries does not change the answer.
    std::reverse(words.begin(), words.end());
    QCOMPARE(findVerses(*f->store, {words, filter, allWords}, wholeBible()), expected);
}

void TestWordSearch::bookLimits()
{
    const BookSpans spans(int(f->pairs.size()));
    const Query query{{QStringLiteral("ঈশ্বর")}, PartOfWord, false};
    const int gen0 = f->at(0, 0), gen2 = f->at(0, 2), gen4 = f->at(0, 4), mat0 = f->at(46, 0);

    // The ranges go straight from bookRanges to findVerses, as one chain. The word is in both
    // testaments, so each half must leave out the hits of the other.
    QCOMPARE(findVerses(*f->store, query, bookRanges(OldTestamentRow, {}, spans).ranges), (QList<int>{gen0, gen2, gen4}));
    QCOMPARE(findVerses(*f->store, query, bookRanges(NewTestamentRow, {}, spans).ranges), (QList<int>{mat0}));
    // Ranges are scanned in the order of the list: Matthew first here.
    const QStringList matthewThenGenesis{Titbits::banglaBooksTags.at(46), Titbits::banglaBooksTags.at(0)};
    // A row from FirstBookRow on only says that single books are chosen; which ones is read from
    // the tags. The 8 therefore matches neither Matthew nor Genesis and must not matter.
    QCOMPARE(findVerses(*f->store, query, bookRanges(FirstBookRow + 8, matthewThenGenesis, spans).ranges),
             (QList<int>{mat0, gen0, gen2, gen4}));
    // No ranges means nothing to search; it is not short for the whole Bible.
    QCOMPARE(findVerses(*f->store, query, {}), QList<int>{});
}

void TestWordSearch::rangesBeyondTheBible()
{
    // A damaged range reads no verse outside the Bible.
    const Query query{{QStringLiteral("আমেন")}, PartOfWord, false};
    // Both ends are pulled in to 0 and the last verse, and the verses between are still searched.
    QCOMPARE(findVerses(*f->store, query, {{-5, f->lastVerse() + 100}}), QList<int>{f->lastVerse()});
    // A range wholly outside has to vanish. Pulling both its ends back to the last verse would
    // find the word, which stands in exactly that verse.
    QCOMPARE(findVerses(*f->store, query, {{f->lastVerse() + 1, f->lastVerse() + 9}}), QList<int>{});
}

void TestWordSearch::ranges_data()
{
    QTest::addColumn<int>("firstRow");
    // Books are given as indexes into the list of tags and turned into tags by the test; the
    // skipped ones likewise.
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<QList<VerseRange>>("expected");
    QTest::addColumn<QList<int>>("skipped");

    const int last = f->lastVerse();
    const int matthew = f->at(46, 0);
    auto start = [this](int book) { return f->at(book, 0); };

    QTest::newRow("all books") << int(AllBooksRow) << QList<int>{} << QList<VerseRange>{{0, last}} << QList<int>{};
    // Matthew's first verse is the border: the Old Testament is all that comes before it, the New
    // Testament all from it on.
    QTest::newRow("Old Testament") << int(OldTestamentRow) << QList<int>{} << QList<VerseRange>{{0, matthew - 1}}
                                   << QList<int>{};
    QTest::newRow("New Testament") << int(NewTestamentRow) << QList<int>{} << QList<VerseRange>{{matthew, last}}
                                   << QList<int>{};
    QTest::newRow("a group row decides alone") << int(NewTestamentRow) << QList<int>{0, 1}
                                               << QList<VerseRange>{{matthew, last}} << QList<int>{};
    // No row chosen and no books: no ranges, and nothing reported as skipped either.
    QTest::newRow("nothing chosen") << -1 << QList<int>{} << QList<VerseRange>{} << QList<int>{};
    QTest::newRow("Genesis") << int(FirstBookRow) << QList<int>{0} << QList<VerseRange>{{0, start(1) - 1}} << QList<int>{};
    // A book ends one verse before the next one starts. Revelation has no next book, so its range
    // ends with the last verse of the Bible.
    QTest::newRow("Genesis and Revelation") << int(FirstBookRow) << QList<int>{0, 72}
                                            << QList<VerseRange>{{0, start(1) - 1}, {start(72), last}} << QList<int>{};
    QTest::newRow("the last Old Testament book ends before Matthew")
        << int(FirstBookRow) << QList<int>{34} << QList<VerseRange>{{start(34), matthew - 1}} << QList<int>{};
    // Joshua has no offset here: Deuteronomy runs to the next book that has one.
    QTest::newRow("next book missing") << int(FirstBookRow) << QList<int>{4}
                                       << QList<VerseRange>{{start(4), start(10) - 1}} << QList<int>{};
    // Ranges keep the order of the chosen books and are neither sorted nor merged. Matthew's end
    // shows the gap rule again: the next book with an offset is 49, not 47.
    QTest::newRow("list order, not Bible order") << int(FirstBookRow) << QList<int>{72, 46}
                                                 << QList<VerseRange>{{start(72), last}, {matthew, start(49) - 1}}
                                                 << QList<int>{};
    // Leviticus has no offset: skipped and named, never searched from Genesis.
    QTest::newRow("book missing from the offsets") << int(FirstBookRow) << QList<int>{2, 71}
                                                   << QList<VerseRange>{{start(71), start(72) - 1}} << QList<int>{2};
}

void TestWordSearch::ranges()
{
    QFETCH(int, firstRow);
    QFETCH(QList<int>, books);
    QFETCH(QList<VerseRange>, expected);
    QFETCH(QList<int>, skipped);

    QStringList tags;
    for (int book : books)
        tags.append(Titbits::banglaBooksTags.at(book));
    QStringList skippedTags;
    for (int book : skipped)
        skippedTags.append(Titbits::banglaBooksTags.at(book));

    const BookRanges result = bookRanges(firstRow, tags, BookSpans(int(f->pairs.size())));
    QCOMPARE(result.ranges, expected);
    QCOMPARE(result.skippedBooks, skippedTags);
}

void TestWordSearch::missingMatthew()
{
    // A copy, so that removing and spoiling entries does not reach the other tests through the
    // shared table.
    QHash<QString, QString> offsets = Titbits::bookOffsets;
    const QString matthew = Titbits::banglaBooksTags.at(46);
    // Matthew is the end of one testament and the start of the other, so without it neither can be
    // bounded. A missing offset taken for 0 would make the New Testament begin at Genesis.
    offsets.remove(matthew);
    const BookSpans spans(offsets, Titbits::banglaBooksTags, int(f->pairs.size()));
    for (int row : {int(OldTestamentRow), int(NewTestamentRow)}) {
        const BookRanges result = bookRanges(row, {}, spans);
        QVERIFY2(result.ranges.isEmpty(), "a testament without its border is not searched");
        QCOMPARE(result.skippedBooks, QStringList{matthew});
    }
    // An unreadable or out-of-range offset is as good as none.
    offsets.insert(matthew, QStringLiteral("x"));
    // The number of verses is one more than the last index, the smallest offset that is too large.
    offsets.insert(Titbits::banglaBooksTags.at(72), QString::number(f->pairs.size()));
    const BookRanges broken = bookRanges(FirstBookRow, {matthew, Titbits::banglaBooksTags.at(72)},
                                         BookSpans(offsets, Titbits::banglaBooksTags, int(f->pairs.size())));
    QVERIFY(broken.ranges.isEmpty());
    QCOMPARE(broken.skippedBooks.size(), 2);
}

void TestWordSearch::bookOfVerse()
{
    const BookSpans spans(int(f->pairs.size()));
    QCOMPARE(spans.bookOf(0), 0);
    // The verse just before Matthew belongs to 34, not 45: books without an offset own no verses.
    QCOMPARE(spans.bookOf(f->at(46, 0) - 1), 34);
    QCOMPARE(spans.bookOf(f->at(46, 0)), 46);
    // 2 John, 3 John and Jude are one-chapter books in a row.
    QCOMPARE(spans.bookOf(f->at(70, 0)), 70);
    // The last verse of a book, checked from the start of the following one, catches a border that
    // is off by one.
    QCOMPARE(spans.bookOf(f->at(71, 0) - 1), 70);
    QCOMPARE(spans.bookOf(f->lastVerse()), 72);
    // An index past either end belongs to no book and gives -1, which callers must not use as a
    // book index.
    QCOMPARE(spans.bookOf(f->lastVerse() + 1), -1);
    QCOMPARE(spans.bookOf(-1), -1);
}

void TestWordSearch::hebrewOrder()
{
    const BookSpans spans(int(f->pairs.size()));
    // Positions in the order to sort by: Exodus before Genesis, Matthew after
    // both; Revelation has none.
    QHash<QString, QString> order{{Titbits::banglaBooksTags.at(1), QStringLiteral("3")},
                                  {Titbits::banglaBooksTags.at(0), QStringLiteral("12")},
                                  {Titbits::banglaBooksTags.at(46), QStringLiteral("47")}};
    const int gen0 = f->at(0, 0), gen5 = f->at(0, 5), ex0 = f->at(1, 0), ex9 = f->at(1, 9), mat0 = f->at(46, 0),
              last = f->lastVerse();
    QList<int> hits{gen0, gen5, ex0, ex9, mat0, last};
    // Sorts the list in place. The hits here have the positions 12, 12, 3, 3, 47 and none, so the
    // two Exodus verses move to the front as a pair.
    sortByBookOrder(hits, spans, order);
    // Numbers, not texts, are compared ("12" after "3"); a book keeps its
    // verses in order; a book without a position comes last.
    QCOMPARE(hits, (QList<int>{ex0, ex9, gen0, gen5, mat0, last}));
}

void TestWordSearch::rangeArrays()
{
    const QList<VerseRange> ranges{{5, 9}, {0, 2}};
    // Filled beforehand, and with different lengths, to show that splitRanges replaces the old
    // contents and does not append to them.
    QList<int> firsts{7}, lasts{8, 9};
    splitRanges(ranges, firsts, lasts);
    QCOMPARE(firsts, (QList<int>{5, 0}));
    QCOMPARE(lasts, (QList<int>{9, 2}));
    // Pairs are rebuilt by position, the first 5 with the first 9 and then 0 with 2, so both lists
    // must keep the same order.
    QCOMPARE(joinRanges(firsts, lasts), ranges);
    // A first verse without its last is no range.
    QCOMPARE(joinRanges({5, 0, 4}, {9, 2}), ranges);
}

void TestWordSearch::listsInBookOrder_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<bool>("hebrewOrder");
    QTest::addColumn<bool>("expected");
    // The Hebrew order is for lists that can cover the Old Testament as a whole. The New Testament
    // or chosen books stay in Bible order even with the setting on.
    QTest::newRow("all books") << int(AllBooksRow) << true << true;
    QTest::newRow("Old Testament") << int(OldTestamentRow) << true << true;
    QTest::newRow("New Testament") << int(NewTestamentRow) << true << false;
    QTest::newRow("a book") << int(FirstBookRow) << true << false;
    // The word page once asked for a chosen row here, the concordance did not.
    QTest::newRow("no row chosen") << -1 << true << true;
    QTest::newRow("Bible order") << int(AllBooksRow) << false << false;
}

void TestWordSearch::listsInBookOrder()
{
    QFETCH(int, firstRow);
    QFETCH(bool, hebrewOrder);
    // The namespace is needed: inside this class the bare name means the test slot, which hides
    // the function under test. QTEST compares with the column directly, so that column has no
    // QFETCH.
    QTEST(WordSearch::listsInBookOrder(firstRow, hebrewOrder), "expected");
}

void TestWordSearch::hitRowsInHebrewOrder()
{
    // Fills Titbits::bookSortDict, which is read below for both the rows and the expected keys; it
    // has to come first.
    Titbits::createSortDict();
    const BookSpans spans(int(f->pairs.size()));
    // Hits in Bible order: Genesis (two), Deuteronomy, 1 Kings, Esther (a
    // verse of the Greek Bible alone), Sirach, Daniel, Hosea, Matthew.
    QList<int> hits{f->at(0, 3), f->at(0, 9), f->at(4, 0), f->at(10, 0)};
    int greek = -1;
    // Searched for rather than written as a fixed index; the loop stops at the first verse whose
    // key qualifies.
    for (int v = f->at(18, 0); v < f->at(27, 0) && greek < 0; ++v) {
        if (isGreekOnlyKey(f->pairs.at(v).Left))
            greek = v;
    }
    // Stops the test here if there is none, before -1 could get into the hits.
    QVERIFY(greek >= 0);
    hits << greek << f->at(27, 0) << f->at(33, 0) << f->at(34, 0) << f->at(46, 0);
    // Passing a dictionary asks for sorting and for sort keys; a null pointer leaves the hits as
    // they came, as the next test shows.
    const QList<HitRow> rows = hitRows(*f->store, hits, spans, Titbits::englishBookTags, &Titbits::bookSortDict);
    QList<int> order;
    for (const HitRow &row : rows)
        order.append(row.verseIndex);
    // The Law, the Prophets, the Writings, the books outside the Hebrew canon,
    // the New Testament; a book's verses in their order.
    QCOMPARE(order, (QList<int>{f->at(0, 3), f->at(0, 9), f->at(4, 0), f->at(10, 0), f->at(34, 0), greek,
                                f->at(33, 0), f->at(27, 0), f->at(46, 0)}));
    for (const HitRow &row : rows) {
        // The key kept in a row must be the one bookOrderKey gives for its verse, since rows are
        // put in order by it.
        QCOMPARE(row.sortKey, std::optional<int>(bookOrderKey(row.verseIndex, spans, Titbits::bookSortDict)));
        QCOMPARE(row.text, References::beautify(f->pairs.at(row.verseIndex).Left, Titbits::englishBookTags));
        QCOMPARE(row.italic, row.verseIndex == greek);
    }
    // Keys are numbers: Deuteronomy (4) before Hosea (more than 9).
    QVERIFY(*rows.at(2).sortKey < *rows.at(4).sortKey);
    // The same two keys compared as text come out the other way round, which proves that this pair
    // can tell a numeric order from a textual one.
    QVERIFY(QString::number(*rows.at(2).sortKey) > QString::number(*rows.at(4).sortKey));
    // A verse that belongs to no book gets the largest int, so it sorts after all the others.
    QCOMPARE(bookOrderKey(f->lastVerse() + 1, spans, Titbits::bookSortDict), std::numeric_limits<int>::max());
}

void TestWordSearch::hitRowsInScanOrder()
{
    const BookSpans spans(int(f->pairs.size()));
    // Daniel's additions are set in italics like the Greek Bible's own verses;
    // a hit outside the Bible gives no row.
    int addition = -1;
    for (int v = f->at(33, 0); v < f->at(34, 0) && addition < 0; ++v) {
        if (isDanielAddition(f->pairs.at(v).Left))
            addition = v;
    }
    QVERIFY(addition >= 0);
    // Deliberately out of Bible order, so that any sorting would show, with one index past the
    // end.
    const QList<int> hits{f->at(46, 0), addition, f->at(0, 0), f->lastVerse() + 1};
    const QList<HitRow> rows = hitRows(*f->store, hits, spans, Titbits::englishBookTags, nullptr);
    // Four hits, three rows. The size is checked first because the loop reads rows by index.
    QCOMPARE(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows.at(i).verseIndex, hits.at(i));
        // Without a dictionary a row has no key at all, rather than a key of 0 that could pass for
        // a real position.
        QVERIFY(!rows.at(i).sortKey);
        QCOMPARE(rows.at(i).italic, hits.at(i) == addition);
    }
}

void TestWordSearch::resultLines()
{
    const BookSpans spans(int(f->pairs.size()));
    const QStringList english = Titbits::englishBookTags;
    QCOMPARE(resultLine(*f->store, f->at(0, 0), spans, english),
             QStringLiteral("[Gn 1:1] আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন।"));
    // Trimmed, and each pair of blanks made one, once.
    QCOMPARE(resultLine(*f->store, f->at(0, 7), spans, english), QStringLiteral("[Gn 1:8] আলো আর  অন্ধকার"));
    // One-chapter books show the verse alone, with their own tag: 2 John is
    // not John.
    QCOMPARE(resultLine(*f->store, f->at(69, 4), spans, english), QStringLiteral("[2 Jn 6] নমুনা পাঠ"));
    // An index outside the Bible gives an empty line, without brackets or a reference.
    QCOMPARE(resultLine(*f->store, f->lastVerse() + 1, spans, english), QString());

    // A global switch that turns the numbers of the reference into Bangla digits. Both lines are
    // made while it is on and compared only after it is off again: a failing check returns from
    // the test at once and would otherwise leave it on.
    Titbits::banglaInterface = true;
    const QString hosea = resultLine(*f->store, f->at(34, 0), spans, Titbits::banglaBooksTags);
    const QString genesis = resultLine(*f->store, f->at(0, 0), spans, Titbits::banglaBooksTags);
    Titbits::banglaInterface = false;
    QCOMPARE(hosea, QStringLiteral("[হো ১:১] নমুনা পাঠ"));
    // Only the reference is checked; the text of this verse is compared in full above.
    QVERIFY(genesis.startsWith(QStringLiteral("[আদি ১:১] ")));
}

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
