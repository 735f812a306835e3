#include "versions/versionbooks.h"
#include "versions/versionlines.h"
#include "versions/versiontexts.h"

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

#include <QDir>

#include <QTest>

// The Hebrew and Greek files that the build wrote must give a line for every
// verse of the program's verse table that their sources hold.
class tst_VersionsData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QFileInfo(QStringLiteral(VERSILO_RESOURCES "/GenesisM")).isFile()); }

    void firstVerses()
    {
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        // The source orders the marks of a letter its own way; compare the letters and marks.
        QCOMPARE(texts.returnBook(QStringLiteral("Gen"), false).verse(QStringLiteral("Gen|1|1|")).normalized(QString::NormalizationForm_C),
                 QStringLiteral("בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם וְאֵת הָאָרֶץ׃").normalized(QString::NormalizationForm_C));
        QCOMPARE(texts.returnBook(QStringLiteral("Gen"), true).verse(QStringLiteral("Gen|1|1|")),
                 QStringLiteral("בראשית ברא אלהים את השמים ואת הארץ׃"));
        QCOMPARE(texts.returnBookNT(QStringLiteral("Joh")).verse(QStringLiteral("Joh|1|1|")),
                 QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν, καὶ θεὸς ἦν ὁ λόγος."));
        // A book of one chapter is written as chapter 0; a psalm title is verse 1.
        QVERIFY(texts.returnBookNT(QStringLiteral("Jde")).contains(QStringLiteral("Jde|3|")));
        QVERIFY(texts.returnBook(QStringLiteral("Oba"), false).contains(QStringLiteral("Oba|0|21|")));
        QVERIFY(texts.returnBook(QStringLiteral("Psa"), false).verse(QStringLiteral("Psa|3|1|")).startsWith(QStringLiteral("מִזְמוֹר")));
        // Daniel 3 in the Hebrew numbering: 33 verses.
        QVERIFY(texts.returnBook(QStringLiteral("Dan"), false).contains(QStringLiteral("Dan|3|33|")));
        QVERIFY(!texts.returnBook(QStringLiteral("Dan"), false).contains(QStringLiteral("Dan|3|34|")));
    }

    void everyVerseOfTheTable()
    {
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        const QStringList codes = Titbits::versionBookCodes();
        const QStringList chapterRows = BookTables::lines(txt::mainWin::kChaptersEn());
        const QStringList verseRows = BookTables::lines(BookTables::verseTable());
        QStringList missing;
        int checked = 0;
        for (int b = 0; b < 73; ++b) {
            const QString code = codes.at(b);
            if (code.endsWith(QLatin1Char('/')))
                continue;
            const bool nt = b >= 46;
            const QStringList chapters = chapterRows.at(b).split(QLatin1Char(':'));
            const QStringList verses = verseRows.at(b).split(QLatin1Char('*'));
            for (qsizetype c = 0; c < chapters.size(); ++c) {
                const QString &chapter = chapters.at(c);
                for (const QString &label : verses.at(c).split(QLatin1Char(':'))) {
                    for (const QString &verse : hebrewOrGreekVerses(code, chapter, label)) {
                        const QString key = code + QLatin1Char('|') + chapter + QLatin1Char('|') + verse + QLatin1Char('|');
                        ++checked;
                        for (bool unpointed : {false, true}) {
                            const VersionText &text = nt ? texts.returnBookNT(code) : texts.returnBook(code, unpointed);
                            if (!text.contains(key))
                                missing << key + (nt ? QString() : unpointed ? QStringLiteral(" unpointed") : QStringLiteral(" pointed"));
                            if (nt)
                                break;
                        }
                    }
                }
            }
        }
        QVERIFY(checked > 30000);
        // What the sources themselves lack. The Hebrew: 2 Chronicles 36:24 and
        // Psalm 13:7, where the verse table counts one verse more than the
        // Leningrad Codex. The Greek: the verses that the SBL edition leaves out
        // of its text as later additions (John 7:53 to 8:11 among them), Acts
        // 19:41, which it reads as the end of 19:40, and Romans 16:25-26, which
        // the packaged edition does not hold.
        QStringList lacking;
        lacking << QStringLiteral("Ch2|36|24| pointed") << QStringLiteral("Ch2|36|24| unpointed")
                << QStringLiteral("Psa|13|7| pointed") << QStringLiteral("Psa|13|7| unpointed");
        for (const char *key : {"Mat|17|21|", "Mat|18|11|", "Mat|23|14|", "Mar|7|16|", "Mar|9|44|", "Mar|9|46|",
                                "Mar|11|26|", "Mar|15|28|", "Luk|17|36|", "Luk|23|17|", "Joh|5|4|", "Joh|7|53|"})
            lacking << QString::fromLatin1(key);
        for (int v = 1; v <= 11; ++v)
            lacking << QStringLiteral("Joh|8|%1|").arg(v);
        for (const char *key : {"Act|8|37|", "Act|15|34|", "Act|19|41|", "Act|24|7|", "Act|28|29|", "Rom|16|25|",
                                "Rom|16|26|"})
            lacking << QString::fromLatin1(key);
        QCOMPARE(missing.join(QLatin1Char(' ')), lacking.join(QLatin1Char(' ')));
    }

    void sampleFilesAreMarkedAndKeyed()
    {
        const QDir samples(QStringLiteral(VERSILO_SOURCE_DIR "/tools/versionsdata/samples"));
        const QStringList names = samples.entryList(QDir::Files);
        QVERIFY(names.size() >= 15);
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        for (const QString &name : names) {
            const VersionText &text = texts.file(name);
            QVERIFY2(text.isSample(), qPrintable(name));
            QVERIFY2(!text.isEmpty(), qPrintable(name));
            // Every line but the mark is a verse line.
            QCOMPARE(text.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), text.keys().size() + 1);
        }
    }

    // The real and sample files together give the lines of the main roads.
    void linesFromTheBundledTexts_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("lastVerse");
        QTest::newRow("Genesis, Vulgate")
            << "Genesis 1:1" << 5 << QStringList{"[Original text 1:1] \r\n", "[Jerome 1:1] (sample text) "}
            << "In principio creavit Deus cælum et terram.\r\n";
        QTest::newRow("Psalm 23, Septuagint")
            << "Psalms 23:1" << 0 << QStringList{"[Original text 23:1] \r\n", "[LXX 22:1] (sample text) "}
            << "Ψαλμὸς τῷ Δαυιδ. Κύριος ποιμαίνει με, καὶ οὐδέν με ὑστερήσει.\r\n";
        QTest::newRow("Psalm 116:10, Vulgate psalter")
            << "Psalms 116:10" << 5 << QStringList{"[Original text 116:10] \r\n", "[Jerome 115:10] (sample text) "}
            << "Alleluja. Credidi, propter quod locutus sum; ego autem humiliatus sum nimis.\r\n";
        QTest::newRow("Daniel 3:24 Greek")
            << "Daniel 3:24" << 5 << QStringList{"[Original text 3:24] (sample text) ", "[Jerome 3:24] (sample text) "}
            << "Et ambulabant in medio flammæ laudantes Deum, et benedicentes Domino.\r\n";
        QTest::newRow("Daniel 13:1")
            << "Daniel 13:1" << 0 << QStringList{"[Original text 13:1] (sample text) "}
            << "Καὶ ἦν ἀνὴρ οἰκῶν ἐν Βαβυλῶνι, καὶ ὄνομα αὐτῷ Ιωακιμ.\r\n";
        QTest::newRow("Esther 1:1a")
            << "Esther 1:1a" << 0 << QStringList{"[Original text 1:1a] (sample text) "}
            << "Ἔτους δευτέρου βασιλεύοντος Ἀρταξέρξου τοῦ μεγάλου τῇ μιᾷ τοῦ Νισα ἐνύπνιον εἶδεν Μαρδοχαῖος ὁ τοῦ "
               "Ιαΐρου τοῦ Σεμεΐου τοῦ Κισαίου ἐκ φυλῆς Βενιαμιν,\r\n";
        QTest::newRow("Ben Sira prologue")
            << "Ben Sira 1" << 0 << QStringList{"[Original text 1] (sample text) "}
            << "Πολλῶν καὶ μεγάλων ἡμῖν διὰ τοῦ νόμου καὶ τῶν προφητῶν καὶ τῶν ἄλλων τῶν κατ᾽ αὐτοὺς "
               "ἠκολουθηκότων δεδομένων, ὑπὲρ ὧν δέον ἐστὶν ἐπαινεῖν τὸν Ισραηλ παιδείας καὶ σοφίας, "
               "καὶ ὡς οὐ μόνον αὐτοὺς τοὺς ἀναγινώσκοντας δέον ἐστὶν ἐπιστήμονας γίνεσθαι,\r\n";
        QTest::newRow("John, Peshitta")
            << "John 1:1" << 6 << QStringList{"[Original text 1:1] ", "[Peshitta 1:1] (sample text) \r\n"}
            << "ܒܪܫܝܬ ܐܝܬܘܗܝ ܗܘܐ ܡܠܬܐ ܘܗܘ ܡܠܬܐ ܐܝܬܘܗܝ ܗܘܐ ܠܘܬ ܐܠܗܐ ܘܐܠܗܐ ܐܝܬܘܗܝ ܗܘܐ ܗܘ ܡܠܬܐ\r\n";
    }
    void linesFromTheBundledTexts()
    {
        QFETCH(QString, reference);
        QFETCH(int, flag);
        VersionTexts texts(QStringLiteral(VERSILO_RESOURCES));
        VersionContext ctx;
        ctx.versions[size_t(flag)] = true;
        const QList<VersionLine> lines = VersionLines::underVerse(reference, ctx, texts);
        QStringList labels;
        for (const VersionLine &l : lines)
            labels << l.label;
        QTEST(labels, "labels");
        QVERIFY(!lines.isEmpty());
        QTEST(lines.last().verse, "lastVerse");
    }

private:
    // The verses of one label that lie in the Hebrew or Greek book files: not the
    // lettered Greek additions, not the Greek parts of Daniel (3:24 to 3:90, 13,
    // 14); a Daniel 3 double label by its Aramaic number; a combined label by
    // each of its verses.
    static QStringList hebrewOrGreekVerses(const QString &code, const QString &chapter, const QString &label)
    {
        if (label.isEmpty() || label.back().isLetter())
            return {};
        if (code == QLatin1StringView("Dan")) {
            if (chapter == QLatin1StringView("13") || chapter == QLatin1StringView("14"))
                return {};
            if (chapter == QLatin1StringView("3") && !label.contains(QLatin1Char('/')) && label.toInt() > 23)
                return {};
        }
        if (label.contains(QLatin1Char('/')))
            return {label.section(QLatin1Char('/'), 0, 0)};
        if (label.contains(QLatin1Char('-'))) {
            QStringList out;
            for (int v = label.section(QLatin1Char('-'), 0, 0).toInt(); v <= label.section(QLatin1Char('-'), 1).toInt(); ++v)
                out << QString::number(v);
            return out;
        }
        return {label};
    }
};

QTEST_GUILESS_MAIN(tst_VersionsData)
#include "tst_versionsdata.moc"
