#include "versions/versionspeech.h"

#include "localization/localizedtext.h"
#include "scripture/store/digits.h"

#include <QTest>

using namespace VersionSpeech;
using Speech::Script;

class tst_VersionSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        Titbits::fillDigitTable();
    }

    void ordinals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::newRow("1") << 1 << "caput primum" << "versus primus ";
        QTest::newRow("12") << 12 << "caput duodecimum" << "versus duodecimus ";
        QTest::newRow("13") << 13 << "caput decimum tertium" << "versus decimus tertius ";
        QTest::newRow("18") << 18 << "caput duodevicesimum" << "versus duodevicesimus ";
        QTest::newRow("19") << 19 << "caput undevicesimum" << "versus undevicesimus ";
        QTest::newRow("21") << 21 << "caput vicesimum primum" << "versus vicesimus primus ";
        QTest::newRow("99") << 99 << "caput undecentesimum" << "versus undecentesimus ";
        QTest::newRow("100") << 100 << "caput centesimum" << "versus centesimus ";
        QTest::newRow("108") << 108 << "caput centesimum octavum" << "versus centesimus octavus ";
        QTest::newRow("109 like the others") << 109 << "caput centesimum nonum" << "versus centesimus nonus ";
        QTest::newRow("119") << 119 << "caput centesimum undevicesimum" << "versus centesimus undevicesimus ";
        QTest::newRow("150") << 150 << "caput centesimum quinquagesimum" << "versus centesimus quinquagesimus ";
        QTest::newRow("176") << 176 << "caput centesimum septuagesimum sextum"
                             << "versus centesimus septuagesimus sextus ";
        QTest::newRow("0 stays a digit") << 0 << "0" << "0";
    }
    void ordinals()
    {
        QFETCH(int, n);
        QTEST(returnChapt(n, true), "chapter");
        QTEST(returnChapt(n, false), "verse");
    }

    void latinNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        QTest::newRow("reference") << "Gn 12:5 In principio" << "Gn caput duodecimum:versus quintus  In principio";
        QTest::newRow("column label") << ": 1:1: In principio" << ": caput primum:versus primus : In principio";
        QTest::newRow(":119 is one number") << "Ps 119:119" << "Ps caput centesimum undevicesimum:versus centesimus undevicesimus ";
        QTest::newRow("chapter without a blank before it") << "12:5" << "12:versus quintus ";
        QTest::newRow("range and letter") << ":1-5 :1a" << ":versus primus -5 :versus primus a";
        QTest::newRow("zero") << ":0 and 0:" << ":0 and 0:";
        QTest::newRow("numbers past an integer keep their digits")
            << "Gn 99999999999999999999:99999999999999999999" << "Gn 99999999999999999999:99999999999999999999";
        QTest::newRow("a long verse after a chapter with words")
            << "Gn 1:4294967297" << "Gn caput primum:4294967297";
    }
    void latinNumbers()
    {
        QFETCH(QString, text);
        QTEST(setLatinNmb(text), "read");
    }

    // The text each voice is given, from column lines and search results.
    void preparation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("noNumbers");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("read");
        const int latin = int(Script::Latin), hebrew = int(Script::Hebrew), greek = int(Script::Greek);
        QTest::newRow("Vulgate without numbers") << "[1:1] In principio creavit Deus caelum et terram" << latin << true
                                                 << false << "In principio creavit Deus caelum et terram";
        QTest::newRow("Vulgate with numbers") << "[1:1] In principio creavit" << latin << false << false
                                              << ": caput primum:versus primus : In principio creavit";
        QTest::newRow("Bangla label, same reading") << "[১:১] In principio creavit" << latin << false << true
                                                    << ": caput primum:versus primus : In principio creavit";
        QTest::newRow("Vulgate search result") << "[Gn 1:1] In principio" << latin << false << false
                                               << ": Genesis caput primum:versus primus : In principio";
        QTest::newRow("Bangla search result") << "[আদি ১:১] In principio" << latin << false << true
                                              << ": Genesis caput primum:versus primus : In principio";
        QTest::newRow("numbered book with its mark") << QStringLiteral("[1\u200E S 3:4] Et vocavit") << latin << false
                                                     << false
                                                     << ": liber Primus Samuelis caput tertium:versus quartus : Et vocavit";
        QTest::newRow("psalm 118 keeps the chapter as one") << "[118:1] Beati immaculati" << latin << false << false
                                                            << ": caput centesimum duodevicesimum:versus primus : "
                                                               "Beati immaculati";
        QTest::newRow("sample mark never read") << "[1:1] (sample) In principio" << latin << true << false
                                                << "In principio";
        // A right-to-left column puts each label on a line of its own: the
        // verse under it keeps its first word.
        QTest::newRow("right-to-left verse keeps its first word")
            << QStringLiteral("\u202B[1:1]\r\nבראשית ברא אלהים\u200F\r\n\u200F\u202B[1:2]\r\nוהארץ היתה\u200F")
            << hebrew << true << false << QStringLiteral("בראשית ברא אלהים\u200F\n\nוהארץ היתה\u200F");
        QTest::newRow("selection inside one verse") << "creavit Deus: caelum" << latin << true << false
                                                    << "creavit Deus caelum";
        QTest::newRow("pointed divine name") << QStringLiteral("[2:4] עֲשׂוֹת יְהוָה אֱלֹהִים") << hebrew << true << false
                                             << QStringLiteral("עֲשׂוֹת אֲדֹנָי אֱלֹהִים");
        QTest::newRow("divine name with holam") << QStringLiteral("[23:1] לְדָוִד יְהֹוָה רֹעִי") << hebrew << true
                                                << false << QStringLiteral("לְדָוִד אֲדֹנָי רֹעִי");
        QTest::newRow("targum's name") << QStringLiteral("[1:1] ברא ייי ודייי") << hebrew << true << false
                                       << QStringLiteral("ברא אֲדֹנָי ואֲדֹנָי");
        QTest::newRow("bare four letters stay") << QStringLiteral("[2:4] עשות יהוה אלהים") << hebrew << true << false
                                                << QStringLiteral("עשות יהוה אלהים");
        QTest::newRow("Greek simplified") << "[1:1] Ἐν ἀρχῇ" << greek << true << false
                                          << Titbits::beautifyGreek(QStringLiteral("Ἐν ἀρχῇ"));
    }
    void preparation()
    {
        Request request;
        request.text = FETCHED_TEXT();
        request.script = Script(FETCHED_SCRIPT());
        QFETCH(bool, noNumbers);
        QFETCH(bool, bangla);
        request.noNumbers = noNumbers;
        request.bangla = bangla;
        request.sampleMark = QStringLiteral("(sample) ");
        QTEST(prepare(request, createDictNmb(QString())), "read");
    }

    void voices()
    {
        using VersionColumns::Kind;
        QCOMPARE(scriptOf(Kind::Targum), Script::Hebrew);
        QCOMPARE(scriptOf(Kind::Septuagint), Script::Greek);
        QCOMPARE(scriptOf(Kind::Vulgate), Script::Latin);
        QCOMPARE(scriptOf(Kind::Peshitta), Script::None);
        QCOMPARE(scriptOfText(5), Script::Hebrew);
        QCOMPARE(scriptOfText(2), Script::Greek);
        QCOMPARE(scriptOfText(8), Script::None);
        QCOMPARE(scriptOfText(-1), Script::None);
    }

    void bookNames()
    {
        const BookNames names = createDictNmb(QString());
        QCOMPARE(names.latin.value(QStringLiteral("gn")), QStringLiteral("Genesis"));
        QCOMPARE(names.latin.value(QStringLiteral("rv")), QStringLiteral("Apocalypsis"));
        QCOMPARE(names.greek.value(QStringLiteral("mt")), QStringLiteral("ΚΑΤΑ ΜΑΤΘΑΙΟΝ"));
        QCOMPARE(names.hebrew.value(QStringLiteral("gn")), QStringLiteral("בראשית"));
        QVERIFY(names.hebrew.contains(QStringLiteral("2 ch")));
    }

private:
    static QString FETCHED_TEXT() { return *static_cast<QString *>(QTest::qData("text", QMetaType::QString)); }
    static int FETCHED_SCRIPT() { return *static_cast<int *>(QTest::qData("script", QMetaType::Int)); }
};

QTEST_GUILESS_MAIN(tst_VersionSpeech)
#include "tst_versionspeech.moc"
