#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"
#include "userdata/entrysort.h"
#include "userdata/exchangelisting.h"

#include <QtTest>

#include <algorithm>

namespace {

// A verse key of the book of canonical index book, chapter and verse in
// Bangla digits and letters as the keys have them.
QString key(int book, const QString &chapter, const QString &verse)
{
    return Titbits::banglaBooksTags.at(book) + QLatin1Char(',') + Titbits::ReturnIndicForce(chapter) + QLatin1Char(',')
        + Titbits::ReturnIndicForce(verse);
}

constexpr int genesis = 0, ruth = 7, esther = 18, psalms = 22, daniel = 33, obadiah = 37, john = 49, revelation = 72;

} // namespace

class TestEntrySort : public QObject
{
    Q_OBJECT

    ScriptureStore store;

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(store.initWin(QStringLiteral(VERSILO_RESOURCES), &error), qPrintable(error));
        Titbits::createSortDict();
    }

    // The tag of a key in both orders: the book's place in two digits, the
    // chapter and the verse widened to three, suffixes kept in Latin letters.
    void tags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("bible");
        QTest::addColumn<QString>("hebrew");
        QTest::newRow("Genesis 1:1") << key(genesis, "1", "1") << "00001001" << "00001001";
        QTest::newRow("Ruth 2:3") << key(ruth, "2", "3") << "07002003" << "29002003";
        QTest::newRow("Psalm 23:1") << key(psalms, "23", "1") << "22023001" << "26023001";
        QTest::newRow("Psalm 119:176") << key(psalms, "119", "176") << "22119176" << "26119176";
        QTest::newRow("John 3:16") << key(john, "3", "16") << "49003016" << "50003016";
        QTest::newRow("Obadiah 5") << key(obadiah, "0", "5") << "37000005" << "17000005";
        QTest::newRow("Esther 1:1a") << key(esther, "1", "1a") << "18001001a" << "33001001a";
        QTest::newRow("combined verse") << key(revelation, "5", "8-9") << "72005008-9" << "73005008-9";
        QTest::newRow("double numbering") << key(daniel, "3", "24/91") << "33003024/91" << "34003024/91";
        QTest::newRow("unknown book") << QStringLiteral("নেই,১,২") << "00001002" << "00001002";
        QTest::newRow("verse without a number") << key(genesis, "1", "a") << "00001000a" << "00001000a";
        // Numbers no real key holds, from damaged files: they keep the width
        // and sort after every real chapter and verse of the book.
        QTest::newRow("chapter of ten digits") << key(genesis, "4294967297", "1") << "00999001" << "00999001";
        QTest::newRow("verse of four digits") << key(psalms, "1", "1000a") << "22001999a" << "26001999a";
    }

    void tags()
    {
        QFETCH(QString, key);
        QFETCH(QString, bible);
        QFETCH(QString, hebrew);
        QCOMPARE(EntrySort::returnTag(key, false), bible);
        QCOMPARE(EntrySort::returnTag(key, true), hebrew);
    }

    // Sorting the tags as text gives book, chapter and verse order, across
    // chapters and verses of one, two and three digits and the suffixes.
    void textOrderIsBibleOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::addColumn<QStringList>("expected");
        const QStringList psalmsAndSuffixes{
            key(psalms, "9", "1"),  key(psalms, "9", "8"),   key(psalms, "9", "8-9"), key(psalms, "9", "9"),
            key(psalms, "9", "10"), key(psalms, "10", "1"),  key(psalms, "10", "100"), key(psalms, "100", "1"),
            key(psalms, "119", "5"), key(psalms, "119", "99"), key(psalms, "119", "176"),
        };
        const QStringList estherVerses{key(esther, "1", "1"), key(esther, "1", "1a"), key(esther, "1", "1b"),
                                       key(esther, "1", "2")};
        QStringList bible = {key(genesis, "50", "26"), key(ruth, "2", "3")};
        bible << estherVerses << psalmsAndSuffixes << key(john, "3", "16");
        QTest::newRow("Bible order") << false << bible;
        // Ruth stands among the Writings, after Psalms and before Esther.
        QStringList hebrew = {key(genesis, "50", "26")};
        hebrew << psalmsAndSuffixes << key(ruth, "2", "3") << estherVerses << key(john, "3", "16");
        QTest::newRow("Hebrew order") << true << hebrew;
    }

    void textOrderIsBibleOrder()
    {
        QFETCH(bool, hebrewOrder);
        QFETCH(QStringList, expected);
        QStringList keys = expected;
        std::reverse(keys.begin(), keys.end());
        std::stable_sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) {
            return EntrySort::returnTag(a, hebrewOrder) < EntrySort::returnTag(b, hebrewOrder);
        });
        QCOMPARE(keys, expected);
    }

    // The introductions in the Hebrew order: the Old Testament's first, the
    // New Testament's between Malachi's place and Matthew's, Ruth among the
    // Writings.
    void introPositions()
    {
        const QStringList tags = ExchangeListing::introTags();
        QCOMPARE(tags.size(), 75);
        QList<int> numbers;
        for (int n = 0; n < tags.size(); ++n)
            numbers.append(n);
        std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
            return EntrySort::introPosition(a, tags.at(a)) < EntrySort::introPosition(b, tags.at(b));
        });
        QCOMPARE(numbers.first(), 0);
        QCOMPARE(numbers.at(47), 47);
        QCOMPARE(numbers.at(48), 48);
        QCOMPARE(numbers.last(), 74);
        const int ruthRow = int(numbers.indexOf(1 + ruth));
        QCOMPARE(ruthRow, 1 + BookOrder::hebrewPosition(ruth));
        // Every place is taken once.
        QList<int> places;
        for (int n = 0; n < tags.size(); ++n)
            places.append(EntrySort::introPosition(n, tags.at(n)));
        std::sort(places.begin(), places.end());
        QCOMPARE(std::adjacent_find(places.begin(), places.end()), places.end());
    }
};

QTEST_GUILESS_MAIN(TestEntrySort)
#include "tst_entrysort.moc"
