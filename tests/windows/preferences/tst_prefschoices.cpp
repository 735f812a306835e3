/*
 * Checks the plain functions behind the preference panes with fixed inputs, without opening a
 * window. Voices are sorted into script rows and looked up by stored description; sample texts,
 * row labels and book bands are compared with literal results. Where a slot has a twin ending in
 * _data, Qt Test runs the twin first and then the slot once for each row of its table. The slots
 * share no state, so their order does not matter.
 */
#include "windows/preferences/prefschoices.h"

#include "speech/speechtext.h"

#include <QTest>

using namespace PrefsChoices;

class TestPrefsChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each voice goes to the row of the first mark its name carries, in list
    // order; Syriac voices and voices without a mark go nowhere.
    void voicesGoToTheirRows()
    {
        // Anna comes first here but belongs in row 2, so the row must come from the mark, not from
        // the position. The two Dalias end with the same shown name, and only their descriptions
        // tell them apart.
        const QList<VoiceEntry> voices{
            {QStringLiteral("Anna (L)"), QStringLiteral("anna - it_IT")},
            {QStringLiteral("Dalia (H)"), QStringLiteral("dalia - he")},
            {QStringLiteral("Sami (S)"), QStringLiteral("sami - syr")},
            {QStringLiteral("Nikos (G)"), QStringLiteral("nikos - el")},
            {QStringLiteral("Rupa (B)"), QStringLiteral("rupa - bn")},
            {QStringLiteral("Dalia (H)"), QStringLiteral("dalia2 - he_IL")},
            {QStringLiteral("Plain"), QStringLiteral("plain - en")},
        };
        const auto rows = voiceChoices(voices);
        QCOMPARE(rows[0], (QList<VoiceChoice>{{QStringLiteral("Dalia"), QStringLiteral("dalia - he")},
                                              {QStringLiteral("Dalia"), QStringLiteral("dalia2 - he_IL")}}));
        QCOMPARE(rows[1], (QList<VoiceChoice>{{QStringLiteral("Nikos"), QStringLiteral("nikos - el")}}));
        QCOMPARE(rows[2], (QList<VoiceChoice>{{QStringLiteral("Anna"), QStringLiteral("anna - it_IT")}}));
        QVERIFY(rows[syriacRow].isEmpty());
        QCOMPARE(rows[4], (QList<VoiceChoice>{{QStringLiteral("Rupa"), QStringLiteral("rupa - bn")}}));

        // The stored description picks its row whatever its letter case; an
        // unknown one picks none.
        QCOMPARE(storedChoice(rows[0], QStringLiteral("DALIA2 - HE_IL")), 1);
        // The language part alone is no match: row 0 holds "dalia - he", yet "gone - he" finds
        // nothing.
        QCOMPARE(storedChoice(rows[0], QStringLiteral("gone - he")), -1);
        QCOMPARE(storedChoice({}, QString()), -1);
    }

    void samples_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("noNumbers");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("verseStart");
        QTest::newRow("Hebrew") << 0 << false << QStringLiteral("1: 1: ") << hebrewSample(false);
        QTest::newRow("Hebrew, no numbers") << 0 << true << QString() << hebrewSample(false);
        QTest::newRow("Latin") << 2 << false << QStringLiteral("Caput primum. Versus primus. ") << QStringLiteral("In principio");
        QTest::newRow("Latin, no numbers") << 2 << true << QString() << QStringLiteral("In principio");
        // The prefix is empty although noNumbers is false: this row leaves the reference out even
        // when numbers are wanted.
        QTest::newRow("Bangla never numbered") << 4 << false << QString() << QStringLiteral("আদিতে, যখন");
        QTest::newRow("Syriac has none") << 3 << false << QString() << QString();
    }
    void samples()
    {
        // Names and types here must match the columns added in samples_data.
        QFETCH(int, row);
        QFETCH(bool, noNumbers);
        QFETCH(QString, prefix);
        QFETCH(QString, verseStart);
        const QString sample = voiceSample(row, noNumbers);
        QVERIFY2(sample.startsWith(prefix + verseStart), qPrintable(sample));
        // Every string starts with an empty one, so the check above proves nothing for Syriac;
        // this one requires its sample to be empty, and the others not to be.
        QCOMPARE(sample.isEmpty(), verseStart.isEmpty());
    }

    // The Greek is simplified for a modern voice before the reference goes in front.
    void greekSampleIsSimplified()
    {
        const QString greek = QStringLiteral("Ἐν ἀρχῇ ἐποίησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν.");
        QCOMPARE(voiceSample(1, false), QStringLiteral("1: 1: ") + Titbits::beautifyGreek(greek));
        QCOMPARE(voiceSample(1, true), Titbits::beautifyGreek(greek));
        // Without this, a beautifyGreek that returned its input unchanged would pass both
        // comparisons above.
        QVERIFY(Titbits::beautifyGreek(greek) != greek);
    }

    void rowLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("English") << QStringLiteral(" (Hebrew)") << QStringLiteral(" Hebrew:");
        // The first opening bracket goes and the first closing one becomes the colon, which leaves
        // the inner "(" and the last ")" standing.
        QTest::newRow("only the first pair") << QStringLiteral(" (Greek (old))") << QStringLiteral(" Greek (old:)");
        QTest::newRow("no brackets") << QStringLiteral("Latin") << QStringLiteral("Latin");
    }
    void rowLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(rowLabel(name), label);
    }

    void hebrewSamples()
    {
        // Sizes count UTF-16 units, so each combining mark adds one.
        QCOMPARE(hebrewSample(true).size(), 17);
        QCOMPARE(hebrewSample(false).size(), 31);
        // The pointed form carries its marks unnormalised, dagesh before sheva.
        QCOMPARE(hebrewSample(false).left(3), QStringLiteral("ב\u05BC\u05B0"));
    }

    void bands_data()
    {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<quint32>>("colours");
        // Rows come in pairs, the first and last of each band (0 to 4, 5 to 20, 21 to 27, 28 to
        // 45), so a boundary off by one fails.
        QTest::newRow("conventional") << false << QList<int>{0, 4, 5, 20, 21, 27, 28, 45}
            << QList<quint32>{0x89D08C, 0x89D08C, 0x66CCFF, 0x66CCFF, 0xFFD7FE, 0xFFD7FE, 0xFFDE9F, 0xFFDE9F};
        QTest::newRow("Hebrew Bible") << true << QList<int>{0, 4, 5, 25, 26, 38, 39, 45}
            << QList<quint32>{0x89D08C, 0x89D08C, 0x66CCFF, 0x66CCFF, 0xFFDE9F, 0xFFDE9F, 0xC4C4C4, 0xC4C4C4};
    }
    void bands()
    {
        QFETCH(bool, hebrew);
        QFETCH(QList<int>, rows);
        QFETCH(QList<quint32>, colours);
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(bookBand(rows.at(i), hebrew), colours.at(i));
        // Groups count from 0, and these starts must agree with the bands above: 21 opens the
        // third conventional band, 39 the fourth Hebrew one.
        QCOMPARE(groupFirstRow(2, false), 21);
        QCOMPARE(groupFirstRow(3, true), 39);
    }
};

// Runs with a QCoreApplication, so no display is needed, and nothing tested here may create a
// widget.
QTEST_GUILESS_MAIN(TestPrefsChoices)
#include "tst_prefschoices.moc"
