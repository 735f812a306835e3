#include "versions/versionsearch.h"
#include "versions/versiontexts.h"

#include "scripture/store/digits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace VersionSearch;

namespace {
const QStringList codes{QStringLiteral("Gen"), QStringLiteral("Kg1"), QStringLiteral("Mat")};
const QStringList tags{QStringLiteral("Gn"), QStringLiteral("1 Kgs"), QStringLiteral("Mt")};

QString spansText(const QList<Span> &spans)
{
    QStringList parts;
    for (const Span &s : spans)
        parts << QStringLiteral("%1+%2").arg(s.start).arg(s.length);
    return parts.join(QLatin1Char(','));
}
} // namespace

class tst_VersionSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Titbits::fillDigitTable(); }

    // Query against a small corpus: the result lines and the coloured runs of each.
    void search_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<bool>("dropPoints");
        QTest::addColumn<QString>("corpus");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("spans");

        const QString vulgate = QStringLiteral("Gen|1|1|In principio creavit Deus caelum\r\n"
                                               "Gen|12|1|Dixit autem Dominus ad Abram\r\n"
                                               "Xyz|2|3|deus deus\r\n");
        QTest::newRow("key-like query hits no key") << 7 << false << vulgate << "ge" << false << QStringList{}
                                                    << QStringList{};
        QTest::newRow("digits hit no key") << 7 << false << vulgate << "12" << false << QStringList{} << QStringList{};
        QTest::newRow("case ignored, corpus order, unknown code kept")
            << 7 << false << vulgate << "DEUS" << false
            << QStringList{"[Gn 1:1] In principio creavit Deus caelum", "[Xyz 2:3] deus deus"}
            << QStringList{"21+4", "0+4,5+4"};
        QTest::newRow("runs of blanks collapse, leading blank kept")
            << 7 << false << vulgate << "    deus" << false << QStringList{"[Gn 1:1] In principio creavit Deus caelum",
                                                                           "[Xyz 2:3] deus deus"}
            << QStringList{"20+5", "4+5"};
        QTest::newRow("Bangla digits") << 7 << false << vulgate << "abram" << true
                                       << QStringList{"[Gn ১২:১] Dixit autem Dominus ad Abram"} << QStringList{"23+5"};

        // bet, dagesh and sheva in the corpus; the query types sheva before dagesh.
        const QString pointed = QStringLiteral("Gen|1|1|\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u05D9\u05EA "
                                               "\u05E9\u05B8\u05C2\u05E8\u05B8\u05D4\n"
                                               "Kg1|2|3|\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD\n");
        const QString rlm = QStringLiteral("\u200F");
        const QString line1 = rlm + "[Gn 1:1] " + pointed.mid(8, 18) + rlm;
        QTest::newRow("Hebrew marks in another order")
            << 0 << false << pointed << QStringLiteral("\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0") << false
            << QStringList{line1} << QStringList{"0+6"};
        QTest::newRow("Hebrew presentation form, marks reordered")
            << 0 << false << pointed << QStringLiteral("\uFB2A\u05B8\u05DC") << false
            << QStringList{rlm + "[1\u200E Kgs 2:3] \u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD" + rlm}
            << QStringList{"0+4"};
        QTest::newRow("sin dot is not shin dot")
            << 0 << false << pointed << QStringLiteral("\u05E9\u05C1\u05B8\u05E8") << false << QStringList{}
            << QStringList{};
        QTest::newRow("sin dot found") << 0 << false << pointed << QStringLiteral("\u05E9\u05B8\u05C2\u05E8\u05B8") << false
                                       << QStringList{line1} << QStringList{"12+5"};
        QTest::newRow("bare letter does not find a pointed one")
            << 0 << false << pointed << QStringLiteral("\u05E9\u05B8") << false << QStringList{} << QStringList{};

        const QString unpointed = QStringLiteral("Gen|1|1|\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0\n"
                                                 "Kg1|1|1|\u05DE\u05DC\u05DB\u05D9\u05DD\n"
                                                 "Kg1|1|2|\u05DE\u05DC\u05DA\n");
        QTest::newRow("pointed query, unpointed corpus")
            << 0 << true << unpointed << QStringLiteral("\u05D1\u05BC\u05B0\u05E8\u05B5\u05D0") << false
            << QStringList{rlm + "[Gn 1:1] \u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0" + rlm}
            << QStringList{"0+3,7+3"};
        QTest::newRow("final letter is its own letter")
            << 0 << true << unpointed << QStringLiteral("\u05DE\u05DC\u05DA") << false
            << QStringList{rlm + "[1\u200E Kgs 1:2] \u05DE\u05DC\u05DA" + rlm} << QStringList{"0+3"};

        const QString greek = QStringLiteral("Mat|1|1|\u03B4\u03B9\u2019 \u0391\u1F50\u03C4\u03BF\u1FE6 "
                                             "\u03BB\u1F79\u03B3\u03BF\u03C2\n"
                                             "Mat|1|2|\u03B4\u03B9\u1F70 \u03C4\u03BF\u1FE6\u03C4\u03BF\n");
        const QString g1 = QStringLiteral("[Mt 1:1] ") + greek.mid(8, 15);
        QTest::newRow("elision mark") << 1 << false << greek << QStringLiteral("\u03B4\u03B9\u2019") << false
                                      << QStringList{g1} << QStringList{"0+3"};
        QTest::newRow("capital and breathing") << 1 << false << greek << QStringLiteral("\u03B1\u1F50\u03C4\u03BF\u1FE6")
                                               << false << QStringList{g1} << QStringList{"4+5"};
        QTest::newRow("breathing is not optional") << 1 << false << greek << QStringLiteral("\u03B1\u03C5\u03C4\u03BF\u1FE6")
                                                   << false << QStringList{} << QStringList{};
        QTest::newRow("tonos finds oxia") << 1 << false << greek << QStringLiteral("\u03BB\u03CC\u03B3") << false
                                          << QStringList{g1} << QStringList{"10+3"};
        // Capital sigma is one letter with both small forms, final and medial.
        QTest::newRow("capitals find a final sigma")
            << 1 << false << greek << QStringLiteral("\u039B\u038C\u0393\u039F\u03A3") << false << QStringList{g1}
            << QStringList{"10+5"};
        QTest::newRow("medial sigma finds a final one")
            << 1 << false << greek << QStringLiteral("\u03B3\u03BF\u03C3") << false << QStringList{g1}
            << QStringList{"12+3"};
        QTest::newRow("unaccented letter misses accented one")
            << 1 << false << greek << QStringLiteral("\u03B4\u03B9\u03B1") << false << QStringList{} << QStringList{};

        const QString brackets = QStringLiteral("Gen|1|1|a] b] c\n");
        QTest::newRow("verse holding ] ") << 3 << false << brackets << "b" << false
                                          << QStringList{rlm + "[Gn 1:1] a] b] c" + rlm} << QStringList{"3+1"};
        // A "]" in a key field would end the heading early and give part of
        // the reference to the verse text: such a line is no verse.
        const QString damagedKeys = QStringLiteral("G]n|1|1|word one\nGen|1]|2|word two\nGen|1|3]|word three\n"
                                                   "Gen|1|4|word four\n");
        QTest::newRow("key field holding ]") << 7 << false << damagedKeys << "word" << false
                                             << QStringList{"[Gn 1:4] word four"} << QStringList{"0+4"};
        QTest::newRow("empty query") << 7 << false << vulgate << "" << false << QStringList{} << QStringList{};
    }

    void search()
    {
        QFETCH(int, textId);
        QFETCH(bool, dropPoints);
        QFETCH(QString, corpus);
        QFETCH(QString, query);
        QFETCH(bool, bangla);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, spans);
        Corpus c;
        c.textId = textId;
        c.dropPoints = dropPoints;
        addLines(c, corpus);
        const QList<Hit> hits = VersionSearch::search(c, query, codes, tags, bangla);
        QStringList gotLines, gotSpans;
        for (const Hit &h : hits) {
            gotLines << h.line();
            gotSpans << spansText(h.spans);
            // The head ends at the first "]" and the text follows one blank after it.
            QCOMPARE(h.line().indexOf(QLatin1String("] ")), h.head.size() - 1);
        }
        QCOMPARE(gotLines, lines);
        QCOMPARE(gotSpans, spans);
    }

    // What the query field keeps of typed or pasted text, per script.
    void filteredQuery_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("Vulgate capital and comma, no number sign") << 7 << "Ab, c#d" << "Ab, cd";
        QTest::newRow("Vulgate refuses Greek") << 7 << QStringLiteral("deus θεός") << "deus ";
        QTest::newRow("Hebrew maqaf, shin and sin dots, dagesh form")
            << 0 << QStringLiteral("\u05E9\u05C1\u05E9\u05C2\u05BE\uFB3C x") << QStringLiteral("\u05E9\u05C1\u05E9\u05C2\u05BE\uFB3C ");
        QTest::newRow("targum refuses sof pasuq") << 4 << QStringLiteral("\u05D0\u05C3") << QStringLiteral("\u05D0");
        QTest::newRow("Greek elision, breathing, question mark, no Latin")
            << 1 << QStringLiteral("\u03B4\u03B9\u2019 \u1F00\u037E a") << QStringLiteral("\u03B4\u03B9\u2019 \u1F00\u037E ");
        QTest::newRow("Syriac letters") << 8 << QStringLiteral("\u0710\u0712 b") << QStringLiteral("\u0710\u0712 ");
    }

    void filteredQuery()
    {
        QFETCH(int, textId);
        QFETCH(QString, typed);
        QTEST(VersionSearch::filteredQuery(typed, textId), "kept");
    }

    void countText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << false << "0 verses found";
        QTest::newRow("one") << 1 << false << "1 verse found";
        QTest::newRow("three") << 3 << false << "3 verses found";
        QTest::newRow("Bangla one") << 1 << true << "১টি পদ পাওয়া গেছে";
        QTest::newRow("Bangla none") << 0 << true << "(০ পদ পাওয়া গেছে)";
    }

    void countText()
    {
        QFETCH(int, count);
        QFETCH(bool, bangla);
        QFETCH(QString, text);
        QCOMPARE(VersionSearch::countText(count, bangla), text);
    }

    // The books of a targum are taken from its one file by their code, in the
    // order chosen, never by a code that is only a prefix of another.
    void corpusOfSharedFile()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("OnkelosThora.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Gen|1|1| first\r\nGen|1|2| second\r\nExo|1|1| exodus Gen|9|9|\r\nGenX|1|1| other\r\n");
        f.close();
        VersionTexts texts(dir.path());
        const Corpus c = corpusOf(3, {1, 0}, texts, false);
        QStringList got;
        for (const Verse &v : c.verses)
            got << v.code + v.chapter + v.verse + v.text;
        QCOMPARE(got, (QStringList{"Exo11exodus Gen|9|9|", "Gen11first", "Gen12second"}));
        QVERIFY(corpusOf(3, {}, texts, false).verses.empty());
    }

    void booksOf()
    {
        QCOMPARE(VersionSearch::booksOf(0).size(), 46);
        QCOMPARE(VersionSearch::booksOf(7).size(), 73);
        QCOMPARE(VersionSearch::booksOf(8).first(), 46);
        QCOMPARE(VersionSearch::booksOf(6), (QList<int>{22, 21, 25, 7, 24, 30, 18, 12, 13, 23}));
        QCOMPARE(VersionSearch::booksOf(5).size(), 2 + 4 + 2 + 1 + 12);
    }
};

QTEST_GUILESS_MAIN(tst_VersionSearch)
#include "tst_versionsearch.moc"
