#include "tablebible.h"

#include "passages/passageselector.h"
#include "passages/readingpassage.h"
#include "passages/versepops.h"

#include "localization/language.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/scripturestore.h"

#include <QTest>

#include <algorithm>

using namespace Passages;

namespace {

// Canonical indexes of the books the cases name.
enum Book { Genesis = 0, Ruth = 7, Esther = 18, Job = 21, Psalms = 22, Sirach = 27, Daniel = 33, Obadiah = 37,
            Matthew = 46, Revelation = 72 };

QString tagOf(int book)
{
    return Titbits::banglaBooksTags.at(book);
}

QStringList texts(const QList<PopRow> &rows)
{
    QStringList result;
    for (const PopRow &row : rows)
        result.append(row.text);
    return result;
}

// The books in the order their keys give, as canonical indexes.
QList<int> booksInOrder(bool hebrew)
{
    QList<int> books(Titbits::bookCount);
    std::iota(books.begin(), books.end(), 0);
    std::stable_sort(books.begin(), books.end(), [hebrew](int a, int b) {
        return BookOrder::keyOf(tagOf(a), hebrew).toInt() < BookOrder::keyOf(tagOf(b), hebrew).toInt();
    });
    return books;
}

} // namespace

class TestReadingPassage : public QObject
{
    Q_OBJECT

    QList<Pair> bible;
    ScriptureStore store;

    QString keyAt(qsizetype index) const { return index < 0 ? QStringLiteral("-") : bible.at(index).Left; }

private Q_SLOTS:
    void initTestCase()
    {
        bible = tableBible();
        fillStoreTables(&store, bible);
    }

    // The pop-up rows of the irregular chapters, as the English interface
    // shows them; the tags are always the Bangla labels the keys carry.
    void popRows_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapterRow");
        QTest::addColumn<int>("chapters");
        QTest::addColumn<QString>("chapterLabel");
        QTest::addColumn<int>("verses");
        QTest::addColumn<QStringList>("firstVerses");
        QTest::addColumn<int>("probe"); // a verse row whose label is given next
        QTest::addColumn<QString>("probeLabel");
        QTest::newRow("Esther 1 starts with its lettered verses")
            << int(Esther) << 0 << 10 << "1" << 39 << QStringList{"1a", "1b", "1c"} << 17 << "1";
        QTest::newRow("Daniel 3 ends with the double numbers")
            << int(Daniel) << 2 << 14 << "3" << 100 << QStringList{"1", "2", "3"} << 90 << "24/91";
        QTest::newRow("Sirach's prologue is chapter 0")
            << int(Sirach) << 0 << 52 << "0" << 8 << QStringList{"1", "5", "10"} << 7 << "35";
        QTest::newRow("Sirach 1 is the second row, with verses left out") << int(Sirach) << 1 << 52 << "1" << 27 << QStringList{"1", "2", "3"} << 26 << "30";
        QTest::newRow("Obadiah: one chapter 0") << int(Obadiah) << 0 << 1 << "0" << 21 << QStringList{"1", "2", "3"} << 20 << "21";
        QTest::newRow("Job 36 keeps its order") << int(Job) << 35 << 42 << "36" << 33 << QStringList{"1", "2", "3"} << 28 << "31";
    }
    void popRows()
    {
        QFETCH(int, book);
        QFETCH(int, chapterRow);
        QFETCH(int, chapters);
        QFETCH(QString, chapterLabel);
        QFETCH(int, verses);
        QFETCH(QStringList, firstVerses);
        QFETCH(int, probe);
        QFETCH(QString, probeLabel);
        const QList<PopRow> chapterRows = chapterPopRows(store, tagOf(book), false);
        QCOMPARE(chapterRows.size(), chapters);
        QCOMPARE(chapterRows.at(chapterRow).text, chapterLabel);
        QCOMPARE(chapterRows.at(chapterRow).tag, Titbits::ReturnIndicForce(chapterLabel));
        const QList<PopRow> english = versePopRows(store, book, chapterRow, false);
        const QList<PopRow> bangla = versePopRows(store, book, chapterRow, true);
        QCOMPARE(english.size(), verses);
        QCOMPARE(texts(english).mid(0, 3), firstVerses);
        QCOMPARE(english.at(probe).text, probeLabel);
        for (qsizetype i = 0; i < english.size(); ++i) {
            QCOMPARE(english.at(i).tag, bangla.at(i).tag);
            QCOMPARE(bangla.at(i).text, bangla.at(i).tag);
            QCOMPARE(english.at(i).tag, Titbits::ReturnIndicForce(english.at(i).text));
        }
    }

    // The range of a choice, from its pop-up rows to verse indexes.
    void verseRange_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QList<int>>("rows"); // from chapter, from verse, to chapter, to verse; -1 the last row
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("Genesis 1:1 alone") << int(Genesis) << QList<int>{0, 0, 0, 0} << "১,১" << "১,১" << 1;
        QTest::newRow("Revelation whole") << int(Revelation) << QList<int>{0, 0, -1, -1}
                                          << "১,১" << "২২,২১" << 405;
        QTest::newRow("Obadiah 1 to 21") << int(Obadiah) << QList<int>{0, 0, 0, -1}
                                         << "০,১" << "০,২১" << 21;
        QTest::newRow("Sirach's prologue first") << int(Sirach) << QList<int>{0, 0, 1, 0}
                                                 << "০,১" << "১,১" << 9;
        QTest::newRow("Esther 1a to 1") << int(Esther) << QList<int>{0, 0, 0, 17}
                                        << "১,১ক" << "১,১" << 18;
        QTest::newRow("Job 36:31 to 36:29, in the text's order") << int(Job) << QList<int>{35, 28, 35, 29}
                                                                 << "৩৬,৩১" << "৩৬,২৯" << 2;
        QTest::newRow("Psalm 23 whole") << int(Psalms) << QList<int>{22, 0, 22, -1}
                                        << "২৩,১" << "২৩,৬" << 6;
    }
    void verseRange()
    {
        QFETCH(int, book);
        QFETCH(QList<int>, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        PassageSelector selector(store);
        selector.chooseBook(tagOf(book), book, false);
        auto row = [](int wanted, qsizetype size) { return wanted < 0 ? int(size) - 1 : wanted; };
        selector.chooseChapter(PassageSelector::from, rows.at(0));
        selector.chooseVerse(PassageSelector::from, row(rows.at(1), selector.verseRows(PassageSelector::from).size()));
        selector.chooseChapter(PassageSelector::to, row(rows.at(2), selector.chapterRows().size()));
        selector.chooseVerse(PassageSelector::to, row(rows.at(3), selector.verseRows(PassageSelector::to).size()));
        const RunVerses range = selector.range();
        QCOMPARE(keyAt(range.first), tagOf(book) + QLatin1Char(',') + first);
        QCOMPARE(keyAt(range.last), tagOf(book) + QLatin1Char(',') + last);
        QCOMPARE(range.count(), count);
    }

    // The reference list: interface digits, the verse alone in chapter zero,
    // and italics for what only the Greek Bible has.
    void refListRows_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("place"); // chapter,verse of the key
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Genesis 1:1") << int(Genesis) << "১,১" << "Genesis 1:1" << false;
        QTest::newRow("Obadiah 5") << int(Obadiah) << "০,৫" << "Obadiah 5" << false;
        QTest::newRow("Esther 1:1a") << int(Esther) << "১,১ক" << "Esther 1:1a" << true;
        QTest::newRow("Daniel 3:23") << int(Daniel) << "৩,২৩" << "Daniel 3:23" << false;
        QTest::newRow("Daniel 3:24") << int(Daniel) << "৩,২৪" << "Daniel 3:24" << true;
        QTest::newRow("Daniel 3:90") << int(Daniel) << "৩,৯০" << "Daniel 3:90" << true;
        QTest::newRow("Daniel 3:24/91") << int(Daniel) << "৩,২৪/৯১" << "Daniel 3:24/91" << false;
        QTest::newRow("Daniel 12:13") << int(Daniel) << "১২,১৩" << "Daniel 12:13" << false;
        QTest::newRow("Daniel 13:1") << int(Daniel) << "১৩,১" << "Daniel 13:1" << true;
        QTest::newRow("Daniel 14:42") << int(Daniel) << "১৪,৪২" << "Daniel 14:42" << true;
        QTest::newRow("Psalm 37:24 is no addition") << int(Psalms) << "৩৭,২৪" << "Psalms 37:24" << false;
    }
    void refListRows()
    {
        QFETCH(int, book);
        QFETCH(QString, place);
        QFETCH(QString, english);
        QFETCH(bool, italic);
        const QString key = tagOf(book) + QLatin1Char(',') + place;
        qsizetype index = -1;
        for (qsizetype i = 0; i < bible.size() && index < 0; ++i) {
            if (bible.at(i).Left == key)
                index = i;
        }
        QVERIFY2(index >= 0, qPrintable(key));
        const QString title = english.section(QLatin1Char(' '), 0, 0);
        const QList<RefRow> rows = Passages::refListRows(bible, index, index, title);
        QCOMPARE(rows, (QList<RefRow>{{english, index, italic}}));
    }

    void refListRowsOfEmptyRanges()
    {
        QVERIFY(Passages::refListRows(bible, -1, -1, QStringLiteral("Genesis")).isEmpty());
        QVERIFY(Passages::refListRows(bible, 5, 4, QStringLiteral("Genesis")).isEmpty());
        QVERIFY(Passages::refListRows(bible, 0, bible.size(), QStringLiteral("Genesis")).isEmpty());
    }

    // Each row's verse is found where its own line lies, so that two verses of
    // the same words are told apart; runs of spaces shorten by one pass.
    void passage()
    {
        const QList<Pair> verses{{QStringLiteral("ক,১,১"), QStringLiteral(" same words ")},
                                 {QStringLiteral("ক,১,২"), QStringLiteral("a  b   c")},
                                 {QStringLiteral("ক,১,৩"), QStringLiteral("same words")}};
        const QList<RefRow> rows{{QStringLiteral("Book 1:1"), 0, false},
                                 {QStringLiteral("Book 1:2"), 1, false},
                                 {QStringLiteral("Book 1:3"), 2, false}};
        const PassageText text = buildPassage(verses, rows, QStringLiteral("Book"));
        QCOMPARE(text.text, QStringLiteral("[1:1] same words\n[1:2] a b  c\n[1:3] same words"));
        QCOMPARE(text.lines.size(), 3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(text.text.mid(text.verseStart.at(r), text.verseLength.at(r)), text.lines.at(r).mid(6));
        QVERIFY(text.verseStart.at(2) > text.verseStart.at(0));
        QCOMPARE(text.text.indexOf(QStringLiteral("same words"), 1), 6); // what a text search would find for row 2
        QCOMPARE(text.verseStart.at(2), text.text.lastIndexOf(QStringLiteral("same words")));
    }

    void sourceReferences_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("references");
        QTest::newRow("plain") << "Job 10:8" << QStringList{"Job 10:8"};
        QTest::newRow("combined") << "Job 10:8-9" << QStringList{"Job 10:8", "Job 10:9"};
        QTest::newRow("Ben Sira whole") << "Ben-Sira 3:4" << QStringList{"Ben-Sira 3:4"};
        QTest::newRow("Bangla Lamentations whole") << "বিলাপ-গাথা ২:৩" << QStringList{"বিলাপ-গাথা ২:৩"};
        QTest::newRow("chapter zero, one word") << "Jude 8-9" << QStringList{"Jude 8", "Jude 9"};
        QTest::newRow("chapter zero, two words") << "2 John 8-9" << QStringList{"2 John 8", "2 John 9"};
        QTest::newRow("chapter zero, longer title") << "The Third One 8-9" << QStringList{"The Third One 8"};
    }
    void sourceReferences()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, references);
        QCOMPARE(Passages::sourceReferences(row), references);
    }

    void versePlace()
    {
        QCOMPARE(Passages::versePlace(QStringLiteral("যোহন,৩,১৬")), QStringLiteral("৩:১৬"));
        QCOMPARE(Passages::versePlace(QStringLiteral("যুদা,০,৫")), QStringLiteral("০:৫"));
    }

    void selectedBooksCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("firstSelected");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all books") << "Selected books: " << 0 << 1 << false << "Selected books: 73";
        QTest::newRow("New Testament with two books") << "Selected books: 73" << 2 << 3 << false << "Selected books: 27";
        QTest::newRow("Old Testament") << "Selected books: 9" << 1 << 1 << false << "Selected books: 46";
        QTest::newRow("three books") << "Selected books: 73" << 5 << 3 << false << "Selected books: 3";
        QTest::newRow("none") << "Selected books: 3" << -1 << 0 << false << "Selected books: 0";
        QTest::newRow("Bangla") << "নির্বাচিত পুস্তক: " << 0 << 1 << true << "নির্বাচিত পুস্তক: ৭৩টা";
        QTest::newRow("caption without the separator") << "Books" << 5 << 2 << false << "Books: 2";
    }
    void selectedBooksCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, firstSelected);
        QFETCH(int, selected);
        QFETCH(bool, bangla);
        QFETCH(QString, expected);
        QCOMPARE(Passages::selectedBooksCaption(caption, firstSelected, selected, bangla), expected);
    }

    // The two orders of the book lists, by row, and the keys behind them.
    void bookOrders_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QList<int>>("rows");  // probed rows
        QTest::addColumn<QList<int>>("books"); // the canonical index each row holds
        QTest::newRow("conventional") << false << QList<int>{0, 7, 33, 45, 46, 72} << QList<int>{0, 7, 33, 45, 46, 72};
        QTest::newRow("Hebrew Bible")
            << true << QList<int>{5, 7, 11, 26, 29, 33, 38, 39, 40, 41, 42, 43, 44, 45, 46, 72}
            << QList<int>{5, 8, 28, 22, 7, 18, 13, 17, 16, 19, 20, 26, 27, 31, 46, 72};
    }
    void bookOrders()
    {
        QFETCH(bool, hebrew);
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, books);
        const QList<int> order = booksInOrder(hebrew);
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(order.at(rows.at(i)), books.at(i));
        // Every book its own key, 46 left to the New Testament introduction.
        QSet<QString> keys;
        for (int book = 0; book < Titbits::bookCount; ++book)
            keys.insert(BookOrder::keyOf(tagOf(book), hebrew));
        QCOMPARE(keys.size(), Titbits::bookCount);
        QVERIFY(!keys.contains(QStringLiteral("46")));
        QCOMPARE(BookOrder::keyOf(tagOf(Ruth), hebrew), hebrew ? QStringLiteral("29") : QStringLiteral("7"));
        QCOMPARE(BookOrder::keyOf(tagOf(Matthew), hebrew), QStringLiteral("47"));
        // Compared as numbers: Joshua (5) before 1 Samuel (7) before Isaiah (11).
        QVERIFY(order.indexOf(5) < order.indexOf(8));
        QVERIFY(order.indexOf(8) < order.indexOf(28));
        QVERIFY(BookOrder::keyOf(QStringLiteral("IntroNT"), hebrew).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReadingPassage)
#include "tst_readingpassage.moc"
