/*
 * Checks the conversion of verse labels between Latin and Bangla characters, and how the two
 * interface flags decide which text gets converted. The converters read lists shared by the whole
 * program, so the slots that expect converted text call fillDigitTable() first and can each be run
 * alone. The flags are shared as well and are put back after use.
 */
#include "localization/language.h"
#include "scripture/store/digits.h"
#include "scripture/store/scripturestore.h"

#include <QTest>

class TestDigits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unchangedBeforeTheTableIsFilled()
    {
        // Clearing both lists makes the empty state certain, whatever ran before.
        Titbits::mLatin.clear();
        Titbits::mIndic.clear();
        QCOMPARE(Titbits::ReturnIndicForce(QStringLiteral("12:3a")), QStringLiteral("12:3a"));
        QCOMPARE(Titbits::ReturnLatinFromIndic(QStringLiteral("১২")), QStringLiteral("১২"));
        Titbits::fillDigitTable();
        // The 35 pairs fit ten digits and the 25 letters from a to z without j.
        QCOMPARE(Titbits::mLatin.size(), 35);
        QCOMPARE(Titbits::mIndic.size(), 35);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("force letter z") << "force" << "17z" << "১৭ম";
        QTest::newRow("force Daniel label") << "force" << "24/91" << "২৪/৯১";
        QTest::newRow("force combined") << "force" << "8-9" << "৮-৯";
        QTest::newRow("force zero") << "force" << "0" << "০";
        QTest::newRow("force capital") << "force" << "3A" << "৩ক";
        // Capitals are folded only when the letter has a counterpart: A becomes ক, but J stays a
        // capital J.
        QTest::newRow("force keeps j") << "force" << "1j:2J" << "১j:২J";
        QTest::newRow("force table row") << "force" << "1:2*3a,4 5" << "১:২*৩ক,৪ ৫";
        QTest::newRow("force every letter") << "force" << "abcdefghiklmnopqrstuvwxyz"
                                            << "কখগঘঙচছজঝঞটঠডঢণতথদধনপফবভম";
        QTest::newRow("force empty") << "force" << "" << "";
        // Unlike the forced conversion, this one is case-sensitive: the digit changes and A stays.
        QTest::newRow("nmb exact") << "nmb" << "3A" << "৩A";
        QTest::newRow("nmb small letter") << "nmb" << "10a" << "১০ক";
        QTest::newRow("latin label") << "latin" << "১২:৩ক" << "12:3a";
        QTest::newRow("latin leaves Latin") << "latin" << "12 abc" << "12 abc";
        // Only bare references should be passed in, because consonants inside words change too: ন
        // is the counterpart of u.
        QTest::newRow("latin converts consonants too") << "latin" << "যোহন ৩:১৬" << "যোহu 3:16";
    }

    void conversions()
    {
        QFETCH(QString, operation);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        Titbits::fillDigitTable();
        if (operation == QLatin1String("force"))
            QCOMPARE(Titbits::ReturnIndicForce(input), expected);
        else if (operation == QLatin1String("nmb"))
            QCOMPARE(Titbits::ReturnIndicNmb(input), expected);
        else
            QCOMPARE(Titbits::ReturnLatinFromIndic(input), expected);
    }

    void interfaceDigits_data()
    {
        QTest::addColumn<bool>("banglaInterface");
        QTest::addColumn<bool>("systemIsBangla");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("fromLatin");
        QTest::addColumn<QString>("verse");
        // The two functions mirror each other. With both flags off the first returns its input and
        // the second gives Bangla, capitals included; with either flag on the first converts
        // case-sensitively and the second returns its input.
        QTest::newRow("english") << false << false << "12" << "12" << "১২";
        QTest::newRow("english label") << false << false << "12:3a" << "12:3a" << "১২:৩ক";
        QTest::newRow("english capital") << false << false << "3A" << "3A" << "৩ক";
        QTest::newRow("bangla interface") << true << false << "12" << "১২" << "12";
        QTest::newRow("bangla exact") << true << false << "3A" << "৩A" << "3A";
        QTest::newRow("bangla system") << false << true << "3a" << "৩ক" << "3a";
    }

    void interfaceDigits()
    {
        QFETCH(bool, banglaInterface);
        QFETCH(bool, systemIsBangla);
        QFETCH(QString, input);
        Titbits::fillDigitTable();
        Titbits::banglaInterface = banglaInterface;
        Titbits::systemIsBangla = systemIsBangla;
        const QString fromLatin = ScriptureStore::ReturnIndicFromLatin(input);
        const QString verse = ScriptureStore::ReturnIndicVerse(input);
        // Reset before the comparisons, because a failing QTEST returns at once and would leave
        // the flags set for later rows.
        Titbits::banglaInterface = Titbits::systemIsBangla = false;
        QTEST(fromLatin, "fromLatin");
        QTEST(verse, "verse");
    }
};

QTEST_GUILESS_MAIN(TestDigits)
#include "tst_digits.moc"
