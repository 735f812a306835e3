#include "passages/outline.h"

#include "scripture/store/outlines.h"

#include <QTest>

namespace {

// The Psalms entry whose display text is the built-in one, line for line.
const QString psalmsEntry = QStringLiteral(
    "/প্রথম খণ্ড (১:১–৪১:১৪)\n"
    "দাউদের রচনা (৩:১–৯:২১; ১১:১–৩২:১১; ৩৪:১–৪১:১৪)\n"
    "/দ্বিতীয় খণ্ড (৪২:১–৭২:২০)\n"
    "কোরাহ্\u200C-সন্তানদের রচনা (৪২:১–৪৯:২১)\n"
    "আসাফের রচনা (৫০:১-২৩)\n"
    "দাউদের রচনা (৫১:১–৬৫:১৪; ৬৮:১–৭০:৬)\n"
    " শলোমনের রচনা (৭২:১-২০)\n"
    "/তৃতীয় খণ্ড (৭৩:১–৮৯:৫৩)\n"
    "আসাফের রচনা (৭৩:১–৮৩:১৯)\n"
    "কোরাহ্\u200C-সন্তানদের রচনা (৮৪:১–৮৫:১৪; ৮৭:১–৮৮:১৯)\n"
    "দাউদের রচনা (৮৬:১-১৭)\n"
    "/চতুর্থ খণ্ড (৯০:১–১০৬:৪৮)\n"
    "মোশির রচনা (৯০:১-১৭)\n"
    "দাউদের রচনা (১০১:১-৮; ১০৩:১-২২)\n"
    "/পঞ্চম খণ্ড (১০৭:১–১৫০:৬)\n"
    "দাউদের রচনা (১০৮:১–১১০:৭)\n"
    "হাল্লেল সঙ্গীতমালা (১১১:১–১১৩:৯; ১১৫:১–১১৭:২)\n"
    "আরোহণ-সঙ্গীত (১২০:১–১৩৪:৩)\n"
    "দাউদের রচনা (১২২:১-৯; ১২৪:১-৮; ১৩১:১-৩; ১৩৩:১-৩)\n"
    "শলোমনের রচনা (১২৭:১-৫)\n"
    "দাউদের রচনা (১৩৮:১–১৪৫:২১)\n"
    "আল্লেলুইয়া সঙ্গীতমালা (১৪৬:১–১৫০:৬)\n");

const QString indent = QStringLiteral("     - ");

} // namespace

class TestOutline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("ranges");

        QTest::newRow("level 1 over two chapters") << QStringLiteral("//সৃষ্টিকর্তা ঈশ্বর (১:১–২:৩)") << true << 1
                                                   << QStringLiteral("সৃষ্টিকর্তা ঈশ্বর") << QStringList{QStringLiteral("১:১–২:৩")};
        QTest::newRow("level 2") << QStringLiteral("/মানবজাতির আদিলগ্ন (২:৪–৩:২৪)") << true << 2
                                 << QStringLiteral("মানবজাতির আদিলগ্ন") << QStringList{QStringLiteral("২:৪–৩:২৪")};
        QTest::newRow("level 3 in one chapter") << QStringLiteral("এদেন বাগান (২:৪-২৪)") << true << 3
                                                << QStringLiteral("এদেন বাগান") << QStringList{QStringLiteral("২:৪-২৪")};
        QTest::newRow("one verse") << QStringLiteral("শপথ কোরো না (৫:১২)") << true << 3 << QStringLiteral("শপথ কোরো না")
                                   << QStringList{QStringLiteral("৫:১২")};
        QTest::newRow("one-chapter book") << QStringLiteral("//প্রভুর বাণী (০:১-৯)") << true << 1
                                          << QStringLiteral("প্রভুর বাণী") << QStringList{QStringLiteral("০:১-৯")};
        QTest::newRow("lettered verses") << QStringLiteral("মর্দখয়ের স্বপ্ন (১:১ক-১ট)") << true << 3
                                         << QStringLiteral("মর্দখয়ের স্বপ্ন") << QStringList{QStringLiteral("১:১ক-১ট")};
        QTest::newRow("both numberings of a verse") << QStringLiteral("/তিন যুবক (৩:২৪/৯১-৩৩/১০০)") << true << 2
                                                    << QStringLiteral("তিন যুবক") << QStringList{QStringLiteral("৩:২৪/৯১-৩৩/১০০")};
        QTest::newRow("range list") << QStringLiteral("দাউদের রচনা (১০১:১-৮; ১০৩:১-২২)") << true << 3
                                    << QStringLiteral("দাউদের রচনা")
                                    << QStringList{QStringLiteral("১০১:১-৮"), QStringLiteral("১০৩:১-২২")};
        QTest::newRow("title with brackets and a leading blank")
            << QStringLiteral(" রাজা (দাউদ) [১] (৭২:১-২০)") << true << 3 << QStringLiteral(" রাজা (দাউদ) [১]")
            << QStringList{QStringLiteral("৭২:১-২০")};
        QTest::newRow("closing parenthesis missing") << QStringLiteral("এদেন বাগান (২:৪-২৪") << true << 3
                                                     << QStringLiteral("এদেন বাগান") << QStringList{QStringLiteral("২:৪-২৪")};
        QTest::newRow("closing parenthesis doubled") << QStringLiteral("এদেন বাগান (২:৪-২৪))") << true << 3
                                                     << QStringLiteral("এদেন বাগান") << QStringList{QStringLiteral("২:৪-২৪")};

        const QStringList none;
        QTest::newRow("no range") << QStringLiteral("এদেন বাগান") << false << 0 << QString() << none;
        QTest::newRow("chapter alone") << QStringLiteral("এদেন বাগান (০)") << false << 0 << QString() << none;
        QTest::newRow("Latin digits") << QStringLiteral("এদেন বাগান (2:4-24)") << false << 0 << QString() << none;
        QTest::newRow("en dash without a chapter") << QStringLiteral("এদেন বাগান (২:৪–২৪)") << false << 0 << QString() << none;
        QTest::newRow("open-ended range") << QStringLiteral("এদেন বাগান (২:৪-)") << false << 0 << QString() << none;
        QTest::newRow("list without the blank") << QStringLiteral("রচনা (১০১:১-৮;১০৩:১-২২)") << false << 0 << QString() << none;
        QTest::newRow("three slashes") << QStringLiteral("///এদেন বাগান (২:৪-২৪)") << false << 0 << QString() << none;
        QTest::newRow("slash in the title") << QStringLiteral("এদেন/বাগান (২:৪-২৪)") << false << 0 << QString() << none;
        QTest::newRow("no title") << QStringLiteral("//(২:৪-২৪)") << false << 0 << QString() << none;
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, parses);
        const std::optional<Outline::Line> parsed = Outline::parseLine(line);
        QCOMPARE(parsed.has_value(), parses);
        if (!parses)
            return;
        QTEST(parsed->level, "level");
        QTEST(parsed->title, "title");
        QTEST(parsed->ranges, "ranges");
    }

    void linesOfAnEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("LF") << QStringLiteral("a (১:১)\nb (১:২)\n");
        QTest::newRow("CR LF") << QStringLiteral("a (১:১)\r\nb (১:২)\r\n");
        QTest::newRow("CR") << QStringLiteral("a (১:১)\rb (১:২)\r");
        // The last book's entry has no line end after its last line.
        QTest::newRow("no final line end") << QStringLiteral("a (১:১)\nb (১:২)");
    }

    void linesOfAnEntry()
    {
        QFETCH(QString, entry);
        QCOMPARE(Outline::lines(entry), (QStringList{QStringLiteral("a (১:১)"), QStringLiteral("b (১:২)")}));
    }

    void topicRowsOfABook()
    {
        const QString entry = QStringLiteral("//সৃষ্টিকর্তা ঈশ্বর (১:১–২:৩)\n/মানবজাতির আদিলগ্ন (২:৪–৩:২৪)\nএদেন বাগান (২:৪-২৪)\n");
        const QList<Outline::TopicRow> rows = Outline::topicRows(entry, QStringLiteral("আদি"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).text, QStringLiteral("সৃষ্টিকর্তা ঈশ্বর (১:১–২:৩)"));
        QCOMPARE(rows.at(1).text, QStringLiteral("মানবজাতির আদিলগ্ন (২:৪–৩:২৪)"));
        QCOMPARE(rows.at(2).text, indent + QStringLiteral("এদেন বাগান (২:৪-২৪)"));
        QCOMPARE(rows.at(1).tag, QStringLiteral("/মানবজাতির আদিলগ্ন (২:৪–৩:২৪)"));
        QCOMPARE(rows.at(1).level, 2);
        // Only the level mark goes from the shown text.
        QCOMPARE(Outline::topicRows(QStringLiteral("/তিন যুবক (৩:২৪/৯১-৩৩/১০০)\n"), QStringLiteral("দা")).at(0).text,
                 QStringLiteral("তিন যুবক (৩:২৪/৯১-৩৩/১০০)"));
    }

    // Only the first "(০:" goes: the chapter of a one-chapter book is not shown.
    void chapterZeroIsNotShown()
    {
        const QList<Outline::TopicRow> rows =
            Outline::topicRows(QStringLiteral("//প্রভুর বাণী (০:১-৯; ০:১২)\n"), QStringLiteral("ওবাদিয়া"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).text, QStringLiteral("প্রভুর বাণী (১-৯; ০:১২)"));
        QCOMPARE(rows.at(0).tag, QStringLiteral("//প্রভুর বাণী (০:১-৯; ০:১২)"));
    }

    void psalmsShowPsalmNumbers()
    {
        const QList<Outline::TopicRow> rows = Outline::topicRows(psalmsEntry, QStringLiteral("সাম"));
        QCOMPARE(rows.size(), 22);
        QCOMPARE(rows.at(0).text, QStringLiteral("প্রথম খণ্ড (১–৪১)"));
        QCOMPARE(rows.at(0).tag, QStringLiteral("/প্রথম খণ্ড (১:১–৪১:১৪)"));
        QCOMPARE(rows.at(4).text, indent + QStringLiteral("আসাফের রচনা (৫০)"));
        QCOMPARE(rows.at(4).tag, QStringLiteral("আসাফের রচনা (৫০:১-২৩)"));
        QCOMPARE(rows.at(6).tag, QStringLiteral(" শলোমনের রচনা (৭২:১-২০)"));
        QCOMPARE(rows.at(13).text, indent + QStringLiteral("দাউদের রচনা (১০১; ১০৩)"));
        QCOMPARE(rows.at(21).text, indent + QStringLiteral("আল্লেলুইয়া সঙ্গীতমালা (১৪৬–১৫০)"));
        // Another book with the same lines shows them as they are.
        QCOMPARE(Outline::topicRows(psalmsEntry, QStringLiteral("আদি")).at(4).text,
                 indent + QStringLiteral("আসাফের রচনা (৫০:১-২৩)"));
    }

    // A Psalms entry that no longer lines up with its display text must not pair
    // a topic with another topic's psalms.
    void psalmsEntryOfAnotherLength()
    {
        const QString entry = psalmsEntry + QStringLiteral("শেষ স্তুতিগান (১৫০:১-৬)\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Psalms outline has 23 lines")));
        const QList<Outline::TopicRow> rows = Outline::topicRows(entry, QStringLiteral("সাম"));
        QCOMPARE(rows.size(), 23);
        QCOMPARE(rows.at(4).text, indent + QStringLiteral("আসাফের রচনা (৫০:১-২৩)"));
    }

    void brokenLineIsSkippedAndLogged()
    {
        const QString entry = QStringLiteral("//এক (১:১-৫)\nদুই (১:৬\u2013৭)\nতিন (১:৮-৯)\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("line 2 does not parse")));
        const QList<Outline::TopicRow> rows = Outline::topicRows(entry, QStringLiteral("আদি"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).tag, QStringLiteral("//এক (১:১-৫)"));
        QCOMPARE(rows.at(1).tag, QStringLiteral("তিন (১:৮-৯)"));
    }

    // Every line the program carries gives its row; a line that did not parse
    // would fail the test through the warning it logs.
    void everyOutlineLineOfTheProgramParses()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QStringList entries = Outlines::outlineTable().split(QLatin1Char('*'));
        QCOMPARE(entries.size(), 73);
        for (qsizetype b = 0; b < entries.size(); ++b) {
            const QStringList lines = Outline::lines(entries.at(b));
            QVERIFY2(!lines.isEmpty(), qPrintable(QString::number(b)));
            QCOMPARE(Outline::topicRows(entries.at(b), QString::number(b)).size(), lines.size());
        }
        // The Psalms entry the program carries is the one its display text shows.
        const QList<Outline::TopicRow> psalms = Outline::topicRows(entries.at(22), QStringLiteral("সাম"));
        QCOMPARE(psalms.size(), 22);
        QCOMPARE(psalms.at(10).text, indent + QStringLiteral("দাউদের রচনা (৮৬:)"));
        // Revelation's last topic has no line end after it and is still a row.
        QVERIFY(!Outline::lines(entries.constLast()).constLast().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestOutline)
#include "tst_outline.moc"
