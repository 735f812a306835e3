/*
 * Checks the chapter, verse and word figures of the statistics, and the counting of a single word,
 * against small hand-made samples and against the real Bible text. The store is loaded once in
 * initTestCase and then only read by the tests. For whole books the expected figures are worked
 * out a second time from the raw verses by figuresFromVerses, so that a mistake in the tables or
 * the search form shows up as a difference. Sums over books are compared with counts over the
 * whole text, which finds verses left out or counted twice.
 */
#include "localization/localizedtext.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "scripture/store/searchform.h"
#include "search/bookranges.h"
#include "statistics/bookcounts.h"
#include "statistics/wordcount.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <map>
#include <memory>

using Statistics::BookFigures;
using Statistics::MatchMode;
using Statistics::WordOption;

namespace {
// The macro comes from the build and must be a string literal, since QStringLiteral needs one.
const QString resources = QStringLiteral(VERSILO_RESOURCES);

// Latin digits of a Bangla number.
QString latinDigits(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() >= 0x09E6 && c.unicode() <= 0x09EF)
            c = QChar(u'0' + (c.unicode() - 0x09E6));
    }
    return text;
}

// A book's figures read from its verse keys and raw texts alone, without the
// verse tables and the search form: chapters are the distinct chapter parts
// (a prologue "0" is none when other chapters follow), a chapter's verses the
// highest number in its labels, words the pieces between blanks and marks.
BookFigures figuresFromVerses(const ScriptureStore &store, const QString &tag, WordOption option)
{
    const QStringList stopWords = QStringView(Statistics::statStopWords).toString().split(QLatin1Char(','));
    // The closing "+" makes a run of marks and blanks one separator. The ellipsis is not among the
    // marks, so one standing alone counts as a word here, as it does in wordsOfAVerse.
    static const QRegularExpression marks(QStringLiteral("[\u2018\u201C\u2019\u201D'\"()\\[\\]\u0964,:;?!\\-\u2013\u2014\u2011\\s]+"));
    // Without the Unicode option \d matches only the digits 0 to 9, which is why labels pass
    // through latinDigits first.
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    std::map<QString, int> highestOfChapter;
    BookFigures figures;
    for (const Pair &pair : store.arrayPair) {
        // A key is made of tag, chapter and verse label, with commas between them.
        const QStringList parts = pair.Left.split(QLatin1Char(','));
        if (parts.first() != tag)
            continue;
        // The first verse of a chapter creates its entry with 0. A chapter is therefore counted
        // even if no label in it holds a number.
        int &highest = highestOfChapter[latinDigits(parts.at(1))];
        for (const auto &match : numbers.globalMatch(latinDigits(parts.at(2))))
            highest = std::max(highest, match.captured().toInt());
        for (const QString &word : pair.Right.split(marks, Qt::SkipEmptyParts)) {
            // Counts code points and not UTF-16 units. A letter with a vowel sign is two and so is
            // not a single character.
            const bool single = word.toUcs4().size() < 2;
            // Leaving out stop words also leaves out single characters, so each option counts at
            // most as many words as the one before it.
            if ((option != WordOption::All && single) || (option == WordOption::NoStopWords && stopWords.contains(word)))
                continue;
            ++figures.words;
        }
    }
    for (const auto &[chapter, highest] : highestOfChapter)
        figures.verses += highest;
    figures.chapters = int(highestOfChapter.size());
    // Only the chapter is taken back; the verses under "0" stay in the sum above. With "0" as the
    // only chapter the count remains 1.
    if (highestOfChapter.size() > 1 && highestOfChapter.count(QStringLiteral("0")))
        --figures.chapters;
    return figures;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptureStore> store;
    // Gives the range of verses belonging to a book's tag. It is built from the number of verses,
    // so the store has to be loaded first.
    std::unique_ptr<WordSearch::BookSpans> spans;

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        store = std::make_unique<ScriptureStore>();
        QString error;
        // When this fails, Qt Test runs none of the test functions, so they and their data
        // functions may use the store without checking it.
        QVERIFY2(store->initWin(resources, &error), qPrintable(error));
        spans = std::make_unique<WordSearch::BookSpans>(int(store->arrayPair.size()));
    }

    // Labels are separated by colons. A leading "0" is not counted beside other chapters, but
    // alone it makes a book of one chapter.
    void chapterLabels_data()
    {
        QTest::addColumn<QString>("labels");
        QTest::addColumn<int>("chapters");
        QTest::newRow("plain") << "1:2:3" << 3;
        QTest::newRow("one-chapter book") << "0" << 1;
        QTest::newRow("prologue first") << "0:1:2" << 2;
        QTest::newRow("none") << "" << 0;
    }
    void chapterLabels()
    {
        QFETCH(QString, labels);
        QFETCH(int, chapters);
        QCOMPARE(Statistics::chapterCount(labels), chapters);
    }

    void verseLabels_data()
    {
        QTest::addColumn<QString>("labels");
        QTest::addColumn<int>("verses");
        // An asterisk separates chapters and a colon verses: 3 and 2 give 5. Each chapter adds its
        // highest number, not the number of its labels.
        QTest::newRow("plain") << "1:2:3*1:2" << 5;
        QTest::newRow("double label counts its higher number") << "1:2:33/100" << 100;
        QTest::newRow("lettered after a higher") << "1:30:12a" << 30;
        QTest::newRow("lettered last") << "1:16:17z" << 17;
        QTest::newRow("lettered before verse 1") << "1a:1b:1:2:3" << 3;
        QTest::newRow("combined") << "1-2:3:4" << 4;
        QTest::newRow("combined last") << "1:2:8-9" << 9;
        // Damaged labels: a number past 999 counts 999, and the sum stops at
        // the largest count rather than overflow.
        QTest::newRow("ten digits") << "1:2:4294967298" << 999;
        QTest::newRow("four digits after a combined") << "1:2-1000" << 999;
        // 2,200,000 chapters of 999 verses would make 2,197,800,000, above the largest int of
        // 2,147,483,647.
        QTest::newRow("total past the largest int")
            << QStringLiteral("999*").repeated(2'200'000) << std::numeric_limits<int>::max();
    }
    void verseLabels()
    {
        QFETCH(QString, labels);
        QFETCH(int, verses);
        QCOMPARE(Statistics::verseCount(labels), verses);
    }

    void wordsOfAVerse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("noSingle");
        QTest::addColumn<int>("noStop");
        // Four pairs, each joined by a different hyphen or dash, give eight words of one letter.
        // None is left once single characters are dropped.
        QTest::newRow("hyphens split") << "ক-খ গ\u2013ঘ ঙ\u2014চ ছ\u2011জ" << 8 << 0 << 0;
        QTest::newRow("runs of blanks") << "  আলো   হোক " << 2 << 2 << 2;
        QTest::newRow("ellipsis alone") << "আলো \u2026 হোক" << 3 << 2 << 2;
        // All four words are longer than one character, so only the last option drops any: three
        // are stop words and one remains.
        QTest::newRow("stop words") << "সে এবং যা আলো" << 4 << 4 << 1;
        QTest::newRow("single letter not a stop word") << "ক আলো" << 2 << 1 << 1;
        QTest::newRow("marks and quotes") << "বলল, \u2018আলো\u2019 (হোক)।" << 3 << 3 << 3;
    }
    void wordsOfAVerse()
    {
        QFETCH(QString, text);
        QFETCH(int, all);
        QFETCH(int, noSingle);
        QFETCH(int, noStop);
        // wordCount works on the search form and not on the raw text, so the sample is converted
        // first.
        const QString form = WordSearch::SetSearchSubArray(text);
        QCOMPARE(Statistics::wordCount(form, WordOption::All), all);
        QCOMPARE(Statistics::wordCount(form, WordOption::NoSingleCharacters), noSingle);
        QCOMPARE(Statistics::wordCount(form, WordOption::NoStopWords), noStop);
    }

    // The book column is the index into banglaBooksTags, counted from 0.
    void sampleBooks_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapters");
        QTest::addColumn<int>("verses"); // 0: whatever the keys give
        QTest::newRow("Genesis") << 0 << 50 << 1533;
        QTest::newRow("Esther") << 18 << 10 << 0;
        QTest::newRow("Psalms") << 22 << 150 << 0;
        QTest::newRow("Sirach") << 27 << 51 << 0;
        QTest::newRow("Daniel") << 33 << 14 << 0;
        QTest::newRow("Obadiah") << 37 << 1 << 0;
        QTest::newRow("1 Peter") << 66 << 5 << 0;
        QTest::newRow("2 John") << 69 << 1 << 0;
        QTest::newRow("Revelation") << 72 << 22 << 0;
    }
    void sampleBooks()
    {
        QFETCH(int, book);
        QFETCH(int, chapters);
        QFETCH(int, verses);
        qint64 allWords = 0;
        // All has to come first: it sets allWords, which the two narrower options are then
        // measured against.
        for (WordOption option : {WordOption::All, WordOption::NoSingleCharacters, WordOption::NoStopWords}) {
            const BookFigures byVerses = figuresFromVerses(*store, Titbits::banglaBooksTags.at(book), option);
            QVERIFY(byVerses.words > 0);
            const BookFigures figures = Statistics::bookFigures(*store, *spans, book, option);
            QCOMPARE(figures.chapters, chapters);
            QCOMPARE(figures.chapters, byVerses.chapters);
            QCOMPARE(figures.verses, byVerses.verses);
            if (verses)
                QCOMPARE(figures.verses, verses);
            QCOMPARE(figures.words, byVerses.words);
            if (option == WordOption::All)
                allWords = figures.words;
            QVERIFY(figures.words <= allWords);
        }
    }

    // Daniel 3 runs to 100 with the Greek additions; Sirach's prologue adds
    // its 35 verses but no chapter.
    void sampleChapters()
    {
        const QStringList daniel = store->pVerseDictionary.value(33).split(QLatin1Char('*'));
        // Daniel has no prologue entry, so index 2 is chapter 3. In Sirach index 0 is the prologue
        // and chapter 1 follows at index 1.
        QCOMPARE(Statistics::verseCount(daniel.at(2)), 100);
        const QStringList sirach = store->pVerseDictionary.value(27).split(QLatin1Char('*'));
        QCOMPARE(Statistics::verseCount(sirach.at(0)), 35);
        // The whole book must give the prologue's verses plus those of the remaining chapters, so
        // no chapter influences the count of another.
        QCOMPARE(Statistics::verseCount(store->pVerseDictionary.value(27)),
                 35 + Statistics::verseCount(sirach.mid(1).join(QLatin1Char('*'))));
    }

    void totalsAreSums()
    {
        for (WordOption option : {WordOption::All, WordOption::NoSingleCharacters, WordOption::NoStopWords}) {
            QList<BookFigures> books;
            for (int b = 0; b < Titbits::bookCount; ++b)
                books.append(Statistics::bookFigures(*store, *spans, b, option));
            const Statistics::Totals totals = Statistics::totalsOf(books);
            BookFigures both = totals.oldTestament;
            both += totals.newTestament;
            QCOMPARE(totals.all, both);
            QCOMPARE(totals.oldTestament.chapters + totals.newTestament.chapters, totals.all.chapters);
            // The sums above would also hold if every book had landed in one testament, so both
            // must have chapters.
            QVERIFY(totals.newTestament.chapters > 0 && totals.oldTestament.chapters > 0);
            // Every verse of the Bible counted once, whatever the book ranges.
            qint64 words = 0;
            for (const Pair &pair : std::as_const(store->searchPair))
                words += Statistics::wordCount(pair.Right, option);
            QCOMPARE(totals.all.words, words);
        }
    }

    void countByHand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("contains");
        QTest::addColumn<int>("startsWith");
        QTest::addColumn<int>("whole");
        QTest::newRow("repeated word") << "আলো আলো" << "আলো" << 2 << 2 << 2;
        QTest::newRow("before closing quote") << "বলল \u2018আলো\u2019 হোক" << "আলো" << 1 << 1 << 1;
        QTest::newRow("before apostrophe and danda") << "আলো' আলো।" << "আলো" << 2 << 2 << 2;
        // All three words contain it, two begin with it and one is exactly it: 3, 2 and 1.
        QTest::newRow("inside longer words") << "তিমথি মথির মথি" << "মথি" << 3 << 2 << 1;
        // The search goes on after the end of a match: the first two letters are used up and the
        // third alone is no match, giving 1 and not 2.
        QTest::newRow("no overlap") << "ককক" << "কক" << 1 << 1 << 0;
        QTest::newRow("letter twice") << "কক" << "ক" << 2 << 1 << 0;
        QTest::newRow("khanda ta either way") << "জগৎ জগত" << "জগৎ" << 2 << 2 << 2;
        // U+09DF and the pair U+09AF U+09BC are two spellings of one letter, and both have to be
        // counted as the same.
        QTest::newRow("nukta typed in two") << "সম\u09DF হল" << "সম\u09AF\u09BC" << 1 << 1 << 1;
        QTest::newRow("hyphenated") << "ক-খ" << "খ" << 1 << 1 << 1;
        QTest::newRow("absent") << "আলো হোক" << "অন্ধকার" << 0 << 0 << 0;
    }
    void countByHand()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(int, contains);
        QFETCH(int, startsWith);
        QFETCH(int, whole);
        const QString form = WordSearch::SetSearchSubArray(text);
        // The word is brought into its own counted form, as the text is into the search form.
        // Comparing raw spellings would miss the khanda ta and nukta rows.
        const QString counted = Statistics::countedForm(word);
        QCOMPARE(Statistics::countIn(form, counted, MatchMode::Contains), contains);
        QCOMPARE(Statistics::countIn(form, counted, MatchMode::StartsWith), startsWith);
        QCOMPARE(Statistics::countIn(form, counted, MatchMode::WholeWord), whole);
    }

    void emptyWordCountsNothing()
    {
        QCOMPARE(Statistics::countedForm(u" \u0964, "), QString());
        // An empty word could be found at every position, so it has to count 0 and the search has
        // to come to an end.
        QCOMPARE(Statistics::countIn(u" আলো ", u"", MatchMode::Contains), 0);
    }

    void bibleIsSumOfBooks_data()
    {
        QTest::addColumn<QString>("word");
        const auto &verses = store->searchPair;
        // The first word of the Bible, the last one and two others.
        QTest::newRow("first") << verses.first().Right.simplified().section(QLatin1Char(' '), 0, 0);
        QTest::newRow("last") << verses.last().Right.simplified().section(QLatin1Char(' '), -1);
        QTest::newRow("middle") << verses.at(20000).Right.simplified().section(QLatin1Char(' '), 1, 1);
        QTest::newRow("another") << verses.at(1000).Right.simplified().section(QLatin1Char(' '), 2, 2);
    }
    void bibleIsSumOfBooks()
    {
        QFETCH(QString, word);
        const QString counted = Statistics::countedForm(word);
        QVERIFY(!counted.isEmpty());
        // Both ends of a range belong to it, hence the minus 1. The Old Testament ends just before
        // ntStartIndex, so the two testaments meet without a gap or an overlap.
        const WordSearch::VerseRange bible{0, int(store->searchPair.size()) - 1};
        const WordSearch::VerseRange oldTestament{0, Titbits::ntStartIndex - 1};
        const WordSearch::VerseRange newTestament{Titbits::ntStartIndex, bible.last};
        for (MatchMode mode : {MatchMode::Contains, MatchMode::StartsWith, MatchMode::WholeWord}) {
            qint64 books = 0;
            for (int b = 0; b < Titbits::bookCount; ++b) {
                const auto range = spans->rangeOf(Titbits::banglaBooksTags.at(b));
                // The range may be missing, so it is checked before it is dereferenced.
                QVERIFY(range);
                books += Statistics::countWord(*store, *range, counted, mode);
            }
            const qint64 whole = Statistics::countWord(*store, bible, counted, mode);
            QCOMPARE(whole, books);
            QCOMPARE(Statistics::countWord(*store, oldTestament, counted, mode)
                         + Statistics::countWord(*store, newTestament, counted, mode),
                     whole);
            // Without this the sums would also agree if nothing were ever found.
            QVERIFY(whole > 0);
        }
    }
};

// Runs without a graphical application. The include after it brings in the moc code for the class
// defined above.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
