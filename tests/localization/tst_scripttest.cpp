#include "localization/scripttest.h"

#include <QTest>

class TestScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void returnLanguage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("expected");

        const QString hebrewPointed = QStringLiteral("בְּרֵאשִׁ֖ית");      // vowel points and a cantillation mark
        const QString greekAccented = QStringLiteral("λόγος ἦν");      // precomposed accented letters
        const QString bangla = QStringLiteral("ঈশ্বর প্রেম");          // vowel signs and the virama
        const QString syriac = QStringLiteral("ܒܪܫܝܬ");

        QTest::newRow("empty Hebrew") << QString() << QStringLiteral("Hebrew") << false;
        QTest::newRow("empty Latin") << QString() << QStringLiteral("Latin") << false;
        QTest::newRow("reference, Hebrew") << QStringLiteral("1:1, 2") << QStringLiteral("Hebrew") << true;
        QTest::newRow("reference, Bengali") << QStringLiteral("1:1, 2") << QStringLiteral("Bengali") << true;
        QTest::newRow("pointed Hebrew") << hebrewPointed << QStringLiteral("Hebrew") << true;
        QTest::newRow("pointed Hebrew is no Syriac") << hebrewPointed << QStringLiteral("Syriac") << false;
        QTest::newRow("accented Greek") << greekAccented << QStringLiteral("Greek") << true;
        QTest::newRow("Greek with a Latin letter, Greek") << greekAccented + QStringLiteral("x") << QStringLiteral("Greek") << false;
        QTest::newRow("Greek with a Latin letter, Latin") << greekAccented + QStringLiteral("x") << QStringLiteral("Latin") << false;
        QTest::newRow("Bangla") << bangla << QStringLiteral("Bengali") << true;
        QTest::newRow("Bangla is no Latin") << bangla << QStringLiteral("Latin") << false;
        QTest::newRow("Latin with a Bangla digit") << QStringLiteral("In principio ১") << QStringLiteral("Latin") << true;
        QTest::newRow("Syriac") << syriac << QStringLiteral("Syriac") << true;
        QTest::newRow("final line end") << QStringLiteral("Deus\n") << QStringLiteral("Latin") << true;
        QTest::newRow("letter after a line end") << QStringLiteral("Deus\nλ") << QStringLiteral("Latin") << false;
        QTest::newRow("unknown script name") << QStringLiteral("abc") << QStringLiteral("Klingon") << false;
    }

    void returnLanguage()
    {
        QFETCH(QString, text);
        QFETCH(QString, script);
        QFETCH(bool, expected);
        QCOMPARE(Titbits::returnLanguage(text, script), expected);
    }
};

QTEST_GUILESS_MAIN(TestScriptTest)
#include "tst_scripttest.moc"
