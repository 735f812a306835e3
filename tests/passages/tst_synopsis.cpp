#include "tablebible.h"

#include "passages/synopsiscolumns.h"
#include "passages/synopsistable.h"

#include <QTest>

using namespace Synopsis;

namespace {

const QString smallTable = QStringLiteral("ignored before the first section\n"
                                          "[[First]]\nOne/a/b\nTwo/c/d\n"
                                          "[[]]\n"
                                          "[[X]]\n"
                                          "[[Last]] and more\nThree/e/f\n////");

ShownNames englishNames()
{
    return {false, {QStringLiteral("Mt"), QStringLiteral("Mk"), QStringLiteral("Lk"), QStringLiteral("Jn")},
            QStringLiteral("Ac ")};
}

// "start|end" per run, one list per column.
QList<QStringList> runsOf(const QList<ColumnPlan> &plans)
{
    QList<QStringList> columns;
    for (const ColumnPlan &plan : plans) {
        QStringList runs;
        for (const Passages::VerseRun &run : plan.runs)
            runs.append(run.start + QLatin1Char('|') + run.end);
        columns.append(runs);
    }
    return columns;
}

} // namespace

class TestSynopsis : public QObject
{
    Q_OBJECT

    QList<Pair> bible;

private Q_SLOTS:
    void initTestCase() { bible = tableBible(); }

    void sectionsOfATable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("LF") << smallTable;
        QString crlf = smallTable;
        QTest::newRow("CR LF") << crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        QString cr = smallTable;
        QTest::newRow("CR") << cr.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    }

    void sectionsOfATable()
    {
        QFETCH(QString, table);
        const QList<Section> found = sections(table);
        QCOMPARE(found.size(), 4);
        QCOMPARE(found.at(0).title, QStringLiteral("First"));
        QCOMPARE(found.at(0).rows, (QStringList{QStringLiteral("One/a/b"), QStringLiteral("Two/c/d")}));
        QCOMPARE(found.at(0).piece, QStringLiteral("First]]\r\nOne/a/b\r\nTwo/c/d\r\n"));
        QVERIFY(found.at(1).separator);
        // Five characters with the line end: a section of its own, not a separator.
        QVERIFY(!found.at(2).separator);
        QCOMPARE(found.at(2).title, QStringLiteral("X"));
        QVERIFY(found.at(2).rows.isEmpty());
        QCOMPARE(found.at(3).title, QStringLiteral("Last and more"));
        QCOMPARE(found.at(3).rows, QStringList{QStringLiteral("Three/e/f")});
        QVERIFY(found.at(3).piece.endsWith(QStringLiteral("////")));
    }

    void theProgramsTable()
    {
        const QList<Section> found = sections(QString::fromUtf8(txt::mainWin::kSynopsisTags.english));
        QCOMPARE(found.size(), 12);
        for (int i = 0; i < found.size(); ++i)
            QCOMPARE(found.at(i).separator, kindAt(i, 12) == Kind::Separator);
        QCOMPARE(found.at(0).title, QStringLiteral("OT: Samuel-Kings-Chron."));
        QCOMPARE(found.at(11).rows.size(), 3);
        QCOMPARE(found.at(11).rows.at(0), QStringLiteral("Life in the early Christian community/2:42-47/4:32-35/5:11-16"));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");

        QTest::newRow("0") << 0 << 12 << int(Kind::OtParallels) << 2;
        QTest::newRow("1") << 1 << 12 << int(Kind::OtParallelsThree) << 3;
        QTest::newRow("3") << 3 << 12 << int(Kind::OtParallels) << 2;
        QTest::newRow("4") << 4 << 12 << int(Kind::OtInNt) << 2;
        QTest::newRow("5") << 5 << 12 << int(Kind::Separator) << 0;
        QTest::newRow("6") << 6 << 12 << int(Kind::Gospels) << 4;
        QTest::newRow("9") << 9 << 12 << int(Kind::Gospels) << 4;
        QTest::newRow("10") << 10 << 12 << int(Kind::Separator) << 0;
        QTest::newRow("11") << 11 << 12 << int(Kind::Acts) << 3;
        QTest::newRow("last of a longer table") << 13 << 14 << int(Kind::Acts) << 3;
        QTest::newRow("11 of a longer table") << 11 << 14 << int(Kind::Gospels) << 4;
    }

    void kinds()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        const Kind kind = kindAt(index, count);
        QTEST(int(kind), "kind");
        QTEST(columnCount(kind), "columns");
    }

    void versionsSwitchedOnFor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("on");
        QTest::newRow("Septuagint, Old Testament") << 0 << 0 << true;
        QTest::newRow("Vulgate OT, quotations") << 4 << 5 << true;
        QTest::newRow("Peshitta, quotations") << 4 << 6 << false;
        QTest::newRow("Septuagint, gospels") << 6 << 0 << false;
        QTest::newRow("Vulgate NT, gospels") << 7 << 7 << true;
        QTest::newRow("Peshitta, Acts") << 11 << 6 << true;
        QTest::newRow("none") << 0 << -1 << false;
    }

    void versionsSwitchedOnFor()
    {
        QFETCH(int, index);
        QFETCH(int, flag);
        std::array<bool, 8> versions{};
        if (flag >= 0)
            versions[flag] = true;
        QTEST(Synopsis::versionsSwitchedOnFor(index, versions), "on");
    }

    void clampSectionIndex_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("clamped");
        QTest::newRow("a section") << 3 << 3;
        QTest::newRow("the last") << 11 << 11;
        QTest::newRow("a separator") << 10 << 0;
        QTest::newRow("past the end") << 12 << 0;
        QTest::newRow("negative") << -1 << 0;
    }

    void clampSectionIndex()
    {
        QFETCH(int, saved);
        QTEST(Synopsis::clampSectionIndex(saved, sections(QString::fromUtf8(txt::mainWin::kSynopsisTags.english))),
              "clamped");
    }

    // The twelve menu rows of the table: four Old Testament sections, the
    // quotations, the gospels between two separators, Acts last.
    void sectionMap_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("map");
        QTest::newRow("Samuel-Kings-Chronicles") << 0 << QStringLiteral("Israel_OT");
        QTest::newRow("other OT parallels") << 3 << QStringLiteral("Middle_East_OT");
        QTest::newRow("OT in the NT") << 4 << QStringLiteral("Middle_East_OT");
        QTest::newRow("gospels") << 6 << QStringLiteral("Israel_NT");
        QTest::newRow("last gospel section") << 9 << QStringLiteral("Israel_NT");
        QTest::newRow("Acts") << 11 << QStringLiteral("New_Testament_World");
    }

    void sectionMap()
    {
        QFETCH(int, index);
        QTEST(Synopsis::sectionMap(index, 12), "map");
    }

    void rowsOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("tag");

        QTest::newRow("Old Testament, two columns")
            << int(Kind::OtParallels) << QStringLiteral("Battle at mount Gilboa and death of Saul/1 S 31:1-13/1 Ch 10:1-14")
            << QStringList{QStringLiteral("Battle at mount Gilboa and death of Saul"), QStringLiteral("1 S 31:1-13"),
                           QStringLiteral("1 Ch 10:1-14")}
            << QStringLiteral("1 S 31:1-13/1 Ch 10:1-14");
        QTest::newRow("three columns, the middle empty")
            << int(Kind::OtParallelsThree) << QStringLiteral("Intervention of Isaiah/2 K*19:20-34//Is*37:21-35")
            << QStringList{QStringLiteral("Intervention of Isaiah"), QStringLiteral("2 K 19:20-34"), QString(),
                           QStringLiteral("Is 37:21-35")}
            << QStringLiteral("2 K*19:20-34//Is*37:21-35");
        QTest::newRow("three columns, one star replaced")
            << int(Kind::OtParallelsThree) << QStringLiteral("Embassy/2 K*18:17-37; 19:1-19/2 Ch*32:9-20/Is*36:2-22")
            << QStringList{QStringLiteral("Embassy"), QStringLiteral("2 K 18:17-37; 19:1-19"), QStringLiteral("2 Ch 32:9-20"),
                           QStringLiteral("Is 36:2-22")}
            << QStringLiteral("2 K*18:17-37; 19:1-19/2 Ch*32:9-20/Is*36:2-22");
        QTest::newRow("a row short of fields")
            << int(Kind::OtParallelsThree) << QStringLiteral("Short/2 K*19:20")
            << QStringList{QStringLiteral("Short"), QStringLiteral("2 K 19:20"), QString(), QString()}
            << QStringLiteral("2 K*19:20");
        QTest::newRow("Old Testament in the New")
            << int(Kind::OtInNt) << QStringLiteral("God created them male and female/Gn*1,27; Gn*5,2/Mt*19,4; Mk*10,6")
            << QStringList{QStringLiteral("God created them male and female"), QStringLiteral("Gn 1:27; Gn 5:2"),
                           QStringLiteral("Mt 19:4; Mk 10:6")}
            << QStringLiteral("Gn*1,27; Gn*5,2/Mt*19,4; Mk*10,6");
        QTest::newRow("Acts")
            << int(Kind::Acts) << QStringLiteral("Life in the early Christian community/2:42-47/4:32-35/5:11-16")
            << QStringList{QStringLiteral("Life in the early Christian community"), QStringLiteral("Ac 2:42-47"),
                           QStringLiteral("Ac 4:32-35"), QStringLiteral("Ac 5:11-16")}
            << QStringLiteral("2:42-47/4:32-35/5:11-16");
        QTest::newRow("gospels, another book in the last cell")
            << int(Kind::Gospels) << QStringLiteral("The Last supper*26:26-29*14:22-25*22:15-20*1 Co 11:23-26")
            << QStringList{QStringLiteral("The Last supper"), QStringLiteral("Mt 26:26-29"), QStringLiteral("Mk 14:22-25"),
                           QStringLiteral("Lk 22:15-20"), QStringLiteral("1 Co 11:23-26")}
            << QStringLiteral("*26:26-29*14:22-25*22:15-20*1 Co 11:23-26");
        QTest::newRow("gospels, an empty cell")
            << int(Kind::Gospels) << QStringLiteral("The ascension**16:19-20*24:50-53*Acts 1:6-11")
            << QStringList{QStringLiteral("The ascension"), QString(), QStringLiteral("Mk 16:19-20"),
                           QStringLiteral("Lk 24:50-53"), QStringLiteral("Acts 1:6-11")}
            << QStringLiteral("**16:19-20*24:50-53*Acts 1:6-11");
        QTest::newRow("gospels, a sixth field")
            << int(Kind::Gospels) << QStringLiteral("Passion - Way of the cross*27:32*15:21*23:26-32**")
            << QStringList{QStringLiteral("Passion - Way of the cross"), QStringLiteral("Mt 27:32"), QStringLiteral("Mk 15:21"),
                           QStringLiteral("Lk 23:26-32"), QString()}
            << QStringLiteral("*27:32*15:21*23:26-32**");
    }

    void rowsOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, row);
        QTEST(shownCells(row, Kind(kind), englishNames()), "cells");
        QTEST(rowTag(row, Kind(kind)), "tag");
    }

    void banglaCells()
    {
        const ShownNames names = shownNames(true);
        QCOMPARE(names.actsPrefix, QStringLiteral("প্রেরিত "));
        QCOMPARE(shownCells(QStringLiteral("শেষ ভোজ*২৬:২৬-২৯***১ করি ১১:২৩-২৬"), Kind::Gospels, names),
                 (QStringList{QStringLiteral("শেষ ভোজ"), QStringLiteral("মথি ২৬:২৬-২৯"), QString(), QString(),
                              QStringLiteral("১ করি ১১:২৩-২৬")}));
        QCOMPARE(shownCells(QStringLiteral("জীবন/২:৪২-৪৭"), Kind::Acts, names).at(1), QStringLiteral("প্রেরিত ২:৪২-৪৭"));
    }

    void listRows()
    {
        const QList<Section> shown = sections(QStringLiteral("[[G]]\nA***1:5-22*\nB*1:1-17**3:23-28*\n[[]]\n[[Z]]\nx/1:1/2:2/3:3\n////"));
        const QList<Section> bangla = sections(QStringLiteral("[[ক]]\nক***১:৫-২২*\nখ*১:১-১৭**৩:২৩-২৮*\n[[]]\n[[খ]]\n////"));
        const Listing all = Synopsis::listRows(shown.at(0), bangla.at(0), Kind::Gospels, englishNames(), false);
        QVERIFY(all.ok);
        QCOMPARE(all.rows.size(), 2);
        QCOMPARE(all.rows.at(0).tag, QStringLiteral("***১:৫-২২*"));
        const Listing similar = Synopsis::listRows(shown.at(0), bangla.at(0), Kind::Gospels, englishNames(), true);
        QCOMPARE(similar.rows.size(), 1);
        QCOMPARE(similar.rows.at(0).cells.at(3), QStringLiteral("Lk 3:23-28"));
        // Each row keeps the tag of its own Bangla row.
        QCOMPARE(similar.rows.at(0).tag, QStringLiteral("*১:১-১৭**৩:২৩-২৮*"));
        // Copies of another length give no rows at all.
        const Listing wrong = Synopsis::listRows(shown.at(2), bangla.at(2), Kind::Acts, englishNames(), false);
        QVERIFY(!wrong.ok);
        QVERIFY(wrong.rows.isEmpty());
    }

    void planRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<QStringList>>("runs");

        QTest::newRow("passages out of order, verse groups")
            << int(Kind::OtParallels) << QStringLiteral("১ বংশ*১৬:৮-৩৬/সাম*১০৫:১-১৫; ৯৬:১-১০; ১০৬:১, ৪৭-৪৮")
            << QList<QStringList>{{QStringLiteral("১ বংশ,১৬,৮|১ বংশ,১৬,৩৬")},
                                  {QStringLiteral("সাম,১০৫,১|সাম,১০৫,১৫"), QStringLiteral("সাম,৯৬,১|সাম,৯৬,১০"),
                                   QStringLiteral("সাম,১০৬,১|সাম,১০৬,১"), QStringLiteral("সাম,১০৬,৪৭|সাম,১০৬,৪৮")}};
        QTest::newRow("later verse groups in their own passage's chapter")
            << int(Kind::OtParallels) << QStringLiteral("আদি*১:২, ৪; ৩:১, ৫-৬/")
            << QList<QStringList>{{QStringLiteral("আদি,১,২|আদি,১,২"), QStringLiteral("আদি,১,৪|আদি,১,৪"),
                                   QStringLiteral("আদি,৩,১|আদি,৩,১"), QStringLiteral("আদি,৩,৫|আদি,৩,৬")},
                                  {}};
        QTest::newRow("a blank after the book, as the list shows it")
            << int(Kind::OtParallels) << QStringLiteral("১ শামু ৩১:১-১৩/১ বংশ ১০:১-১৪")
            << QList<QStringList>{{QStringLiteral("১ শামু,৩১,১|১ শামু,৩১,১৩")}, {QStringLiteral("১ বংশ,১০,১|১ বংশ,১০,১৪")}};
        QTest::newRow("three columns, fields missing")
            << int(Kind::OtParallelsThree) << QStringLiteral("২ রাজা*১৯:২০")
            << QList<QStringList>{{QStringLiteral("২ রাজা,১৯,২০|২ রাজা,১৯,২০")}, {}, {}};
        QTest::newRow("a cell without its passages") << int(Kind::OtParallels) << QStringLiteral("আদি/")
                                                     << QList<QStringList>{{}, {}};
        QTest::newRow("quotations")
            << int(Kind::OtInNt) << QStringLiteral("আদি*১,২৭; আদি*৫,২/মথি*১৯,৪; মার্ক*১০,৬")
            << QList<QStringList>{{QStringLiteral("আদি,১,২৭|আদি,১,২৭"), QStringLiteral("আদি,৫,২|আদি,৫,২")},
                                  {QStringLiteral("মথি,১৯,৪|মথি,১৯,৪"), QStringLiteral("মার্ক,১০,৬|মার্ক,১০,৬")}};
        QTest::newRow("quotations, one column only") << int(Kind::OtInNt) << QStringLiteral("সাম*১১০,১")
                                                     << QList<QStringList>{{QStringLiteral("সাম,১১০,১|সাম,১১০,১")}, {}};
        QTest::newRow("gospels")
            << int(Kind::Gospels) << QStringLiteral("*৪:১২; ১৪:৩-৫**১৮:১৮-৩০; ১৩:৩০*৪:১-৩, ৪৩-৪৫")
            << QList<QStringList>{{QStringLiteral("মথি,৪,১২|মথি,৪,১২"), QStringLiteral("মথি,১৪,৩|মথি,১৪,৫")},
                                  {},
                                  {QStringLiteral("লুক,১৮,১৮|লুক,১৮,৩০"), QStringLiteral("লুক,১৩,৩০|লুক,১৩,৩০")},
                                  {QStringLiteral("যোহন,৪,১|যোহন,৪,৩"), QStringLiteral("যোহন,৪,৪৩|যোহন,৪,৪৫")}};
        QTest::newRow("gospels, Corinthians in the last column")
            << int(Kind::Gospels) << QStringLiteral("*২৬:২৬-২৯***১ করি ১১:২৩-২৬")
            << QList<QStringList>{{QStringLiteral("মথি,২৬,২৬|মথি,২৬,২৯")}, {}, {}, {QStringLiteral("১ করি,১১,২৩|১ করি,১১,২৬")}};
        QTest::newRow("gospels, Acts in the last column")
            << int(Kind::Gospels) << QStringLiteral("**১৬:১৯-২০**প্রেরিত ১:৬-১১")
            << QList<QStringList>{{}, {QStringLiteral("মার্ক,১৬,১৯|মার্ক,১৬,২০")}, {}, {QStringLiteral("প্রেরিত,১,৬|প্রেরিত,১,১১")}};
        QTest::newRow("gospels, an empty tag") << int(Kind::Gospels) << QString() << QList<QStringList>{{}, {}, {}, {}};
        QTest::newRow("Acts")
            << int(Kind::Acts) << QStringLiteral("২:৪২-৪৭//৫:১১")
            << QList<QStringList>{{QStringLiteral("প্রেরিত,২,৪২|প্রেরিত,২,৪৭")}, {}, {QStringLiteral("প্রেরিত,৫,১১|প্রেরিত,৫,১১")}};
    }

    void planRow()
    {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QTEST(runsOf(Synopsis::planRow(tag, Kind(kind))), "runs");
    }

    void columnBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("blocks");

        QTest::newRow("gospel row with empty cells")
            << int(Kind::Gospels) << QStringLiteral("*১:১-২**৩:২৩*") << false
            << QStringList{QStringLiteral("[[Mt 1:1]] <মথি,১,১>\n[[Mt 1:2]] <মথি,১,২>"), QString(),
                           QStringLiteral("[[Lk 3:23]] <লুক,৩,২৩>"), QString()};
        QTest::newRow("the same in Bangla")
            << int(Kind::Gospels) << QStringLiteral("*১:১-২**৩:২৩*") << true
            << QStringList{QStringLiteral("[[মথি ১:১]] <মথি,১,১>\n[[মথি ১:২]] <মথি,১,২>"), QString(),
                           QStringLiteral("[[লুক ৩:২৩]] <লুক,৩,২৩>"), QString()};
        QTest::newRow("Corinthians in the last column")
            << int(Kind::Gospels) << QStringLiteral("****১ করি ১১:২৬") << false
            << QStringList{QString(), QString(), QString(), QStringLiteral("[[1 Co 11:26]] <১ করি,১১,২৬>")};
        // A last verse the chapter does not have ends with the book, not in Mark.
        QTest::newRow("end not found") << int(Kind::Gospels) << QStringLiteral("*২৮:২০-৯৯***") << false
                                       << QStringList{QStringLiteral("[[Mt 28:20]] <মথি,২৮,২০>"), QString(), QString(), QString()};
        QTest::newRow("Old Testament, no blank after the reference")
            << int(Kind::OtParallels) << QStringLiteral("দ্বিঃবিঃ*১৯:৯-১০/") << false
            << QStringList{QStringLiteral("[[Dt 19:8-9]]<দ্বিঃবিঃ,১৯,৮-৯>\n[[Dt 19:10]]<দ্বিঃবিঃ,১৯,১০>"), QString()};
        QTest::newRow("quotations, each with its book")
            << int(Kind::OtInNt) << QStringLiteral("আদি*৫,২/মার্ক*১০,৬; মথি*৯৯,১; মথি*১৯,৪") << false
            << QStringList{QStringLiteral("[[Gn 5:2]] <আদি,৫,২>"),
                           QStringLiteral("[[Mk 10:6]] <মার্ক,১০,৬>\n[[Mt 19:4]] <মথি,১৯,৪>")};
        QTest::newRow("quotation of a combined verse")
            << int(Kind::OtInNt) << QStringLiteral("দ্বিঃবিঃ*১৯,৯/") << true
            << QStringList{QStringLiteral("[[দ্বিঃবিঃ ১৯:৮-৯]] <দ্বিঃবিঃ,১৯,৮-৯>"), QString()};
        QTest::newRow("Acts") << int(Kind::Acts) << QStringLiteral("২:৪২-৪৩//") << false
                              << QStringList{QStringLiteral("[[Ac 2:42]] <প্রেরিত,২,৪২>\n[[Ac 2:43]] <প্রেরিত,২,৪৩>"),
                                             QString(), QString()};
    }

    void columnBlocks()
    {
        QFETCH(int, kind);
        QFETCH(QString, tag);
        QFETCH(bool, bangla);
        QStringList blocks;
        for (const ColumnPlan &plan : Synopsis::planRow(tag, Kind(kind)))
            blocks.append(buildColumn(bible, plan, bangla).block());
        QTEST(blocks, "blocks");
    }

    // The second half of a combined label is not found by the Acts columns,
    // which compare two ways only.
    void actsComparesTwoWays()
    {
        const ColumnPlan plan = Synopsis::planRow(QStringLiteral("১৯:৯-১০"), Kind::Acts).constFirst();
        QCOMPARE(plan.tests, Passages::KeyTests::Two);
        QVERIFY(!Passages::keyMatches(QStringLiteral("প্রেরিত,১৯,৮-৯"), plan.runs.constFirst().start, plan.tests));
    }

    void placeColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("speak");
        QTest::addColumn<QList<int>>("zoom");

        const int out = hiddenLeft;
        QTest::newRow("850, four") << 850 << 4 << QList<int>{0, 214, 428, 642} << QList<int>{208, 208, 208, 208}
                                   << QList<int>{187, 401, 615, 826} << QList<int>{165, 379, 593, 804};
        QTest::newRow("850, three") << 850 << 3 << QList<int>{0, 285, 570, 903} << QList<int>{279, 279, 280, 0}
                                    << QList<int>{258, 543, 826, out} << QList<int>{236, 521, 804, out};
        QTest::newRow("850, two") << 850 << 2 << QList<int>{0, 428, 903, 903} << QList<int>{422, 422, 0, 0}
                                  << QList<int>{401, 826, out, out} << QList<int>{379, 804, out, out};
        QTest::newRow("1000, four") << 1000 << 4 << QList<int>{0, 251, 502, 753} << QList<int>{245, 245, 245, 247}
                                    << QList<int>{224, 475, 726, 976} << QList<int>{202, 453, 704, 954};
        // The last column takes what the truncation leaves.
        QTest::newRow("851, three") << 851 << 3 << QList<int>{0, 285, 570, 903} << QList<int>{279, 279, 281, 0}
                                    << QList<int>{258, 543, 827, out} << QList<int>{236, 521, 805, out};
        QTest::newRow("1920, three") << 1920 << 3 << QList<int>{0, 642, 1284, 903} << QList<int>{636, 636, 636, 0}
                                     << QList<int>{615, 1257, 1896, out} << QList<int>{593, 1235, 1874, out};
    }

    void placeColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        // The columns a section does not use keep where they were: left 903, width 0.
        Placement current;
        for (int k = 0; k < 4; ++k) {
            current.left[k] = k == 0 ? 0 : 903;
            current.width[k] = 0;
        }
        const Placement placed = Synopsis::placeColumns(width, columns, 21, current);
        auto list = [](const int (&values)[4]) { return QList<int>(std::begin(values), std::end(values)); };
        QTEST(list(placed.left), "lefts");
        QTEST(list(placed.width), "widths");
        QTEST(list(placed.speakLeft), "speak");
        QTEST(list(placed.zoomLeft), "zoom");
    }
};

QTEST_GUILESS_MAIN(TestSynopsis)
#include "tst_synopsis.moc"
