/*
 * Checks how a reference as the reader sees it becomes the lines printed under a verse: the file
 * and key of the original, the versions that follow it, and the shape of each label. Sample files
 * are written to two temporary directories before the first test. A test then opens a VersionTexts
 * on one of them, sets switches in a VersionContext, and hands both to the VersionLines functions.
 * The last tests also lay labels out with Qt, to see whether brackets and numbers stand in reading
 * order inside right-to-left text.
 */
#include "versions/versionlines.h"
#include "versions/versiontexts.h"

#include "localization/catalogue.h"
#include "scripture/store/digits.h"

#include <QFile>
#include <QGlyphRun>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

namespace {
// A few verses of each file, enough to tell which file and key a line came from.
const char *const fixture[][2] = {
    {"GenesisM", "Gen|1|1| בְּרֵאשִׁית בָּרָא\nGen|1|10| עשרה\n"},
    {"Genesis", "Gen|1|1| בראשית ברא\n"},
    {"GenesisLXX.txt", "Gen|1|1| Ἐν ἀρχῇ\n"},
    {"GenesisV.txt", "Gen|1|1| In principio\n"},
    {"OnkelosThora.txt", "Gen|1|1| בקדמין\n"},
    {"NeophitiThora.txt", "Gen|1|1| מן לקדמין\n"},
    {"JonathanNeviim.txt", "Oba|0|5| חזון\n"},
    {"Ketuvim.txt", "Psa|23|1| תושבחתא\n"},
    {"PsalmsM", "Psa|23|1| מזמור לדוד\n"},
    {"PsalmsLXX.txt", "Psa|22|1| Ψαλμὸς\n"},
    {"PsalmsV.txt", "Psa|22|1| Psalmus\n"},
    {"deuteroVulgata.txt", "Psa|114|5| Misericors\n"},
    {"DanielM", "Dan|3|23| תלתהון\nDan|3|24| אדין\n"},
    {"DanielLXX", "Dat|3|24| Καὶ περιεπάτουν\nDan|3|91| καὶ Ναβουχοδονοσορ\nDan|13|1| Καὶ ἦν ἀνὴρ\n"},
    {"DanielV.txt", "Dan|3|91| Tunc\nDan|13|1| Et erat vir\n"},
    {"deutero.txt", "# Sample\nEst|1|1a| Ἔτους δευτέρου\nSir|0|5| prologue five\n"},
    {"EstherM", "Est|1|12| ותמאן\n"},
    {"EstherLXX", "Est|1|1| Καὶ ἐγένετο\n"},
    {"EstherV.txt", "Est|1|1a| Anno secundo\n"},
    {"TobitLXX.txt", "Tos|1|1| Βίβλος λόγων Τωβιθ\n"},
    {"TobitV.txt", "Tos|1|1| Tobias\n"},
    {"ObadiahM", "Oba|0|5| אם גנבים\n"},
    {"ObadiahV.txt", "Oba|0|5| Si fures\n"},
    {"DeuteronomyM", "Deu|19|8| ואם\nDeu|19|9| כי\nDeu|19|10| ולא\n"},
    {"Matthew", "Mat|1|1| Βίβλος γενέσεως\n"},
    {"MatthewV.txt", "Mat|1|1| Liber generationis\n"},
    {"PeshittaNT.txt", "Mat|1|1| ܟܬܒܐ ܕܝܠܝܕܘܬܗ\n"},
};

// Turns a list of places into the eight version switches, the rest staying off: {0, 5} turns on
// the Septuagint and the Vulgate. In the rows below 1 brings Targum Onkelos, 3 Targum Jonathan, 4
// the targum of the Writings and 6 the Peshitta. Places must lie between 0 and 7, since the index
// is not checked.
std::array<bool, 8> flags(std::initializer_list<int> on)
{
    std::array<bool, 8> f{};
    for (int i : on)
        f[size_t(i)] = true;
    return f;
}

// Keeps the labels in their order, so that one comparison covers which lines were made, how many
// and in what sequence. The verse text is left out.
QStringList labels(const QList<VersionLine> &lines)
{
    QStringList out;
    for (const VersionLine &l : lines)
        out << l.label;
    return out;
}
// Taking the table by reference keeps its length in the type, so both sample tables can be passed
// without a count.
template<size_t N>
bool writeFiles(const QTemporaryDir &dir, const char *const (&files)[N][2])
{
    if (!dir.isValid())
        return false;
    for (const auto &[name, text] : files) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        // The write must report as many bytes as the text has. The file is not opened in text
        // mode, so "\n" stays one byte on each platform and the lengths agree. It is closed when f
        // leaves the loop body, before a test reads it.
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != qint64(qstrlen(text)))
            return false;
    }
    return true;
}

// Three signs that draw nothing: the right-to-left mark, the opening of a left-to-right isolate
// and its end. Text between the last two is ordered by itself, so right-to-left text around it
// can't move its brackets and digits.
const QChar rlm(0x200F);
const QChar lri(0x2066);
const QChar pdi(0x2069);

// Right-to-left versions from sample files, whose labels carry the sample mark.
const char *const rightToLeftSamples[][2] = {
    {"GenesisM", "Gen|1|1| בְּרֵאשִׁית בָּרָא\n"},
    {"OnkelosThora.txt", "# Sample\nGen|1|1| בקדמין\n"},
    {"PsalmsM", "Psa|23|1| מזמור לדוד\n"},
    {"Ketuvim.txt", "# Sample\nPsa|23|1| תושבחתא\n"},
    {"Matthew", "Mat|1|1| Βίβλος γενέσεως\n"},
    {"PeshittaNT.txt", "# Sample\nMat|1|1| ܟܬܒܐ ܕܝܠܝܕܘܬܗ\n"},
};

// The characters of a one-line paragraph as a right-to-left paragraph lays
// them out, read left to right, each drawn mirrored where its run is right to
// left. Marks of direction draw nothing and are left out.
QString visualOrder(const QString &paragraph)
{
    QTextLayout layout(paragraph);
    QTextOption option;
    // The direction is set here and not left to Qt, which would otherwise take it from the text; a
    // label in Latin letters could then make the paragraph left to right.
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    // The width is far more than a label needs, so the text stays on one line. On a second line
    // the x positions would start again and the sorting below would mix the two.
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    QList<std::pair<qreal, QChar>> shown;
    for (int i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph.at(i);
        if (c.category() == QChar::Other_Format)
            continue;
        // Asking for one character at a time ties a glyph's position to the character it came
        // from. A character that yields no glyph is passed over.
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (runs.isEmpty() || runs.first().positions().isEmpty())
            continue;
        const QGlyphRun &run = runs.first();
        // In a right-to-left run a stored "[" is drawn as "]". Recording the drawn form makes a
        // label with turned brackets differ from the expected one, even if its letters are in
        // place.
        shown.append({run.positions().first().x(), run.isRightToLeft() ? c.mirroredChar() : c});
    }
    // Sorting by x turns stored order into seen order. Characters at the same x keep their stored
    // order because the sort is stable.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString out;
    for (const auto &[x, c] : std::as_const(shown))
        out += c;
    // Labels may hold no-break spaces, which look like blanks, so they are made plain for the
    // comparison with the expected text.
    return out.replace(QChar(0x00A0), QLatin1Char(' '));
}

} // namespace

class tst_VersionLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Titbits::fillDigitTable();
        // If this slot fails, Qt Test runs none of the others, so no test meets a half-filled
        // directory.
        QVERIFY(writeFiles(m_dir, fixture));
        QVERIFY(writeFiles(m_samples, rightToLeftSamples));
    }

    // Each row tells from which file the original of a reference is read, under which key, and
    // what stands after the text's name in the label. No file is opened for this, so a row may
    // name verses that the samples lack.
    void sourceText_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("Genesis 1:1") << "Genesis 1:1" << "GenesisM" << "Gen|1|1|" << "1:1] ";
        QTest::newRow("Song of songs") << "Song of songs 2:1" << "Song of songsM" << "Sol|2|1|" << "2:1] ";
        QTest::newRow("1 Samuel") << "1 Samuel 3:4" << "SamuelIM" << "Sa1|3|4|" << "3:4] ";
        // A reference without a chapter gives a key without one. The file holds this verse under
        // chapter 0, and versionOrder shows that the line is still found.
        QTest::newRow("Obadiah") << "Obadiah 5" << "ObadiahM" << "Oba|5|" << "5] ";
        QTest::newRow("Tobit") << "Tobit 1:1" << "TobitLXX.txt" << "Tos|1|1|" << "1:1] ";
        QTest::newRow("Ben Sira 1:1") << "Ben Sira 1:1" << "Ben SiraLXX" << "Sir|1|1|" << "1:1] ";
        // A bare number means the prologue, which stands in another file than the chapters of the
        // book.
        QTest::newRow("Ben Sira prologue") << "Ben Sira 5" << "deutero.txt" << "Sir|5|" << "5] ";
        QTest::newRow("Daniel 3:23") << "Daniel 3:23" << "DanielM" << "Dan|3|23|" << "3:23] ";
        // Verses 24 to 90 of this chapter come from the Greek file and under the code Dat. The
        // rows take both ends of the stretch and 23, the last verse before it.
        QTest::newRow("Daniel 3:24") << "Daniel 3:24" << "DanielLXX" << "Dat|3|24|" << "3:24] ";
        QTest::newRow("Daniel 3:90") << "Daniel 3:90" << "DanielLXX" << "Dat|3|90|" << "3:90] ";
        // With a double number the verse is read in the Hebrew file, under the number before the
        // stroke.
        QTest::newRow("Daniel 3:24/91") << "Daniel 3:24/91" << "DanielM" << "Dan|3|24|" << "3:24] ";
        // Chapters 13 and 14 are in the same Greek file as the verses above, but under the usual
        // code Dan.
        QTest::newRow("Daniel 13:1") << "Daniel 13:1" << "DanielLXX" << "Dan|13|1|" << "13:1] ";
        QTest::newRow("Daniel 14:2") << "Daniel 14:2" << "DanielLXX" << "Dan|14|2|" << "14:2] ";
        // A letter after the verse sends Esther to the file of the Greek additions. The same verse
        // without it, such as 4:8 beside 4:8a, stays in the Hebrew file.
        QTest::newRow("Esther 1:1a") << "Esther 1:1a" << "deutero.txt" << "Est|1|1a|" << "1:1a] ";
        QTest::newRow("Esther 1:12") << "Esther 1:12" << "EstherM" << "Est|1|12|" << "1:12] ";
        QTest::newRow("Esther 1:10") << "Esther 1:10" << "EstherM" << "Est|1|10|" << "1:10] ";
        QTest::newRow("Esther 3:13a") << "Esther 3:13a" << "deutero.txt" << "Est|3|13a|" << "3:13a] ";
        QTest::newRow("Esther 4:8a") << "Esther 4:8a" << "deutero.txt" << "Est|4|8a|" << "4:8a] ";
        QTest::newRow("Esther 4:8") << "Esther 4:8" << "EstherM" << "Est|4|8|" << "4:8] ";
        QTest::newRow("Esther 5:1a") << "Esther 5:1a" << "deutero.txt" << "Est|5|1a|" << "5:1a] ";
        QTest::newRow("Esther 5:2b") << "Esther 5:2b" << "deutero.txt" << "Est|5|2b|" << "5:2b] ";
        QTest::newRow("Esther 5:10") << "Esther 5:10" << "EstherM" << "Est|5|10|" << "5:10] ";
        QTest::newRow("Esther 9:19a") << "Esther 9:19a" << "deutero.txt" << "Est|9|19a|" << "9:19a] ";
        QTest::newRow("Esther 10:3a") << "Esther 10:3a" << "deutero.txt" << "Est|10|3a|" << "10:3a] ";
        QTest::newRow("Matthew 1:1") << "Matthew 1:1" << "Matthew" << "Mat|1|1|" << "1:1] ";
        // An unknown title gives an empty file name and is itself put into the key, so that a
        // caller can tell by the file that there is nothing to read.
        QTest::newRow("unknown book") << "Nobook 1:1" << "" << "Nobook|1|1|" << "1:1] ";
    }
    void sourceText()
    {
        QFETCH(QString, reference);
        // A fresh context means Latin digits and pointed Hebrew, which is why the expected Hebrew
        // names end in M.
        VersionContext ctx;
        const SourceChoice c = sourceTextFor(reference, ctx);
        QTEST(c.fileName, "file");
        QTEST(c.key, "key");
        QTEST(c.prefix, "prefix");
    }

    // The key must be in Latin digits and letters to match the files, while the prefix goes into
    // the label and keeps the reader's script: ১:১ক is looked up as 1|1a and shown as it came.
    void sourceTextInBangla()
    {
        VersionContext ctx;
        ctx.bangla = true;
        const QStringList titles = txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*'));
        // The size is tested first because the title of Esther is taken by its place, 18, in the
        // list.
        QCOMPARE(titles.size(), 73);
        const SourceChoice c = sourceTextFor(titles.at(18) + QStringLiteral(" ১:১ক"), ctx);
        QCOMPARE(c.fileName, QStringLiteral("deutero.txt"));
        QCOMPARE(c.key, QStringLiteral("Est|1|1a|"));
        QCOMPARE(c.prefix, QStringLiteral("১:১ক] "));
    }

    // The verses a shown reference stands for; a block is written for each.
    void singleVerses_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("verses");
        QTest::newRow("one verse") << "Genesis 1:1" << QStringList{"Genesis 1:1"};
        // The book and the chapter are repeated for each verse, so that each result is a full
        // reference and can be looked up alone.
        QTest::newRow("combined") << "Deuteronomy 19:8-9" << QStringList{"Deuteronomy 19:8", "Deuteronomy 19:9"};
        QTest::newRow("without chapter") << "2 John 1-2" << QStringList{"2 John 1", "2 John 2"};
        // The range is counted through in Bangla digits, and the results stay in them.
        QTest::newRow("Bangla digits") << "দ্বিতীয় বিবরণ ১৯:৮-৯"
                                       << QStringList{"দ্বিতীয় বিবরণ ১৯:৮", "দ্বিতীয় বিবরণ ১৯:৯"};
        // The hyphen of a title is not a range.
        QTest::newRow("hyphenated title") << "বেন-সিরা ৩:১" << QStringList{"বেন-সিরা ৩:১"};
        QTest::newRow("lettered verse") << "Esther 1:1a" << QStringList{"Esther 1:1a"};
    }
    void singleVerses()
    {
        QFETCH(QString, reference);
        QTEST(VersionLines::singleVerses(reference), "verses");
    }

    // For a few listed verses a notice takes the place of the missing text. The samples lack all
    // the verses used here, so the rows differ only in whether the verse is on that list.
    void verseWithoutHebrew_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("verse");
        const QString en = QStringLiteral("No Hebrew verse corresponds to this verse.\r\n");
        QTest::newRow("Psalm 13:7") << "Psalms 13:7" << false << "[Original text 13:7] " << en;
        QTest::newRow("2 Chronicles 36:24") << "2 Chronicles 36:24" << false << "[Original text 36:24] " << en;
        QTest::newRow("Numbers 25:19") << "Numbers 25:19" << false << "[Original text 25:19] " << en;
        // The Bangla row's book name is put in below, from the title list.
        QTest::newRow("Bangla") << " ১৩:৭" << true << "[মূল পাঠ ১৩:৭] "
                                << "এই পদের সঙ্গে মেলে এমন কোনো হিব্রু পদ নেই।\r\n";
        // Any other verse that the text lacks still gives no line.
        QTest::newRow("Psalm 13:6") << "Psalms 13:6" << false << "" << "";
    }
    void verseWithoutHebrew()
    {
        QFETCH(QString, reference);
        QFETCH(bool, bangla);
        QFETCH(QString, label);
        // The title at place 22 is Psalms. It is put before the blank and the number that the row
        // holds, and the whole is then an ordinary Bangla reference.
        if (bangla)
            reference.prepend(txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*')).at(22));
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        ctx.bangla = bangla;
        const QList<VersionLine> lines = VersionLines::underVerse(reference, ctx, texts);
        // An empty label stands for a row that expects no line at all. It has to leave here, since
        // first() below needs a line.
        if (label.isEmpty()) {
            QVERIFY(lines.isEmpty());
            return;
        }
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().label, label);
        QTEST(lines.first().verse, "verse");
        // The notice takes the place of the original, yet it is written in the reader's language
        // and so runs from left to right.
        QVERIFY(lines.first().original);
        QVERIFY(!lines.first().rightToLeft);
    }

    // The original comes first and needs no switch; the versions follow in a fixed order. Labels
    // of right-to-left texts end in a line break, so that the verse starts on a line of its own,
    // and the others end in a blank.
    void versionOrder_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QList<int>>("on");
        QTest::addColumn<QStringList>("expected");
        // All eight switches are on but only four versions appear: one that has no such verse
        // gives no line, not an empty label.
        QTest::newRow("Genesis, all on")
            << "Genesis 1:1" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
            << QStringList{"[Original text 1:1] \r\n", "[LXX 1:1] ", "[Targum Onkelos 1:1] \r\n",
                           "[Targum Neophiti 1:1] \r\n", "[Jerome 1:1] "};
        QTest::newRow("Genesis, New Testament flags only")
            << "Genesis 1:1" << QList<int>{6, 7} << QStringList{"[Original text 1:1] \r\n"};
        QTest::newRow("Matthew, all on")
            << "Matthew 1:1" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
            << QStringList{"[Original text 1:1] ", "[Peshitta 1:1] \r\n", "[Jerome 1:1] "};
        QTest::newRow("all off") << "Matthew 1:1" << QList<int>{} << QStringList{"[Original text 1:1] "};
        // The Septuagint is switched on here, but its text is already shown as the original and is
        // not repeated.
        QTest::newRow("Tobit: its Greek is the original")
            << "Tobit 1:1" << QList<int>{0, 5} << QStringList{"[Original text 1:1] ", "[Jerome 1:1] "};
        // The words in round brackets come from the "# Sample" line at the head of deutero.txt;
        // the Vulgate sample has no such line and no such words.
        QTest::newRow("Esther 1:1a: Vulgate under the lettered key")
            << "Esther 1:1a" << QList<int>{0, 5}
            << QStringList{"[Original text 1:1a] (sample text) ", "[Jerome 1:1a] "};
        // One reference leads to two numbers: the Hebrew is looked up and labelled as 24, the
        // Greek and Latin as 91.
        QTest::newRow("Daniel 3:24/91: each side its number")
            << "Daniel 3:24/91" << QList<int>{0, 5}
            << QStringList{"[Original text 3:24] \r\n", "[LXX 3:91] ", "[Jerome 3:91] "};
        QTest::newRow("Daniel 13: no Septuagint line")
            << "Daniel 13:1" << QList<int>{0, 5} << QStringList{"[Original text 13:1] ", "[Jerome 13:1] "};
        // The targum follows the Hebrew number 23, the Greek and the Latin have 22. The targum's
        // label also names the book, and it opens with two brackets but closes with one.
        QTest::newRow("Psalms: Greek and Latin numbering, targum Hebrew")
            << "Psalms 23:1" << QList<int>{0, 4, 5}
            << QStringList{"[Original text 23:1] \r\n", "[LXX 22:1] ", "[[Targum Psalms 23:1] \r\n",
                           "[Jerome 22:1] "};
        // The files hold "Oba|0|5|", but the label leaves the chapter 0 out and shows only the
        // verse.
        QTest::newRow("Obadiah: chapter 0")
            << "Obadiah 5" << QList<int>{3, 5}
            << QStringList{"[Original text 5] \r\n", "[Targum Jonathan 5] \r\n", "[Jerome 5] "};
        // The range is taken apart first and each verse gets its own block, so there is no label
        // for 8-10.
        QTest::newRow("combined verse, each verse")
            << "Deuteronomy 19:8-10" << QList<int>{}
            << QStringList{"[Original text 19:8] \r\n", "[Original text 19:9] \r\n", "[Original text 19:10] \r\n"};
        QTest::newRow("unknown book") << "Nobook 1:1" << QList<int>{0, 5, 6, 7} << QStringList{};
    }
    void versionOrder()
    {
        QFETCH(QString, reference);
        QFETCH(QList<int>, on);
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        for (int i : on)
            ctx.versions[size_t(i)] = true;
        QTEST(labels(VersionLines::underVerse(reference, ctx, texts)), "expected");
    }

    void lineShapes()
    {
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        ctx.versions = flags({6});
        const QList<VersionLine> lines = VersionLines::underVerse(QStringLiteral("Matthew 1:1"), ctx, texts);
        QCOMPARE(lines.size(), 2);
        // Greek needs no face of its own here and counts as Other. Only Hebrew and Syriac are told
        // apart, and both run from right to left.
        QCOMPARE(lines.at(0).script, VersionScript::Other);
        QVERIFY(!lines.at(0).rightToLeft);
        QVERIFY(lines.at(0).original);
        // The blank that follows the key in the file is cut off, and the line end is added to the
        // verse.
        QCOMPARE(lines.at(0).verse, QStringLiteral("Βίβλος γενέσεως\r\n"));
        QCOMPARE(lines.at(1).script, VersionScript::Syriac);
        QVERIFY(lines.at(1).rightToLeft);
        QVERIFY(!lines.at(1).original);
        const QList<VersionLine> hebrew = VersionLines::underVerse(QStringLiteral("Genesis 1:1"), ctx, texts);
        QCOMPARE(hebrew.at(0).script, VersionScript::Hebrew);
        QCOMPARE(hebrew.at(0).verse, QStringLiteral("בְּרֵאשִׁית בָּרָא\r\n"));
        // The same texts object is asked again after the switch is changed, so the choice between
        // GenesisM and Genesis has to be made anew at each call.
        ctx.hebrewUnpointed = true;
        QCOMPARE(VersionLines::underVerse(QStringLiteral("Genesis 1:1"), ctx, texts).at(0).verse,
                 QStringLiteral("בראשית ברא\r\n"));
    }

    // Points, blanks and punctuation don't count against a script, but a single foreign letter
    // does.
    void script_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<bool>("syriac");
        QTest::newRow("pointed Hebrew") << "בְּרֵאשִׁית, בָּרָא׃" << true << false;
        QTest::newRow("one Latin letter") << "בראשית a" << false << false;
        QTest::newRow("Syriac") << "ܟܬܒܐ ܕܝܠܝܕܘܬܗ" << false << true;
        // Digits and stops belong to no script, so such a text passes for both. An empty text
        // passes for neither, so a caller can't take true to mean that letters of the script are
        // present.
        QTest::newRow("digits only") << "12, 3." << true << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("Greek") << "λόγος" << false << false;
    }
    void script()
    {
        QFETCH(QString, text);
        QTEST(VersionLines::holdsOnly(text, VersionScript::Hebrew), "hebrew");
        QTEST(VersionLines::holdsOnly(text, VersionScript::Syriac), "syriac");
    }

    // The verse "1, 2." passes the test for Hebrew and for Syriac alike. This fixes which one
    // wins, and with it the direction of the line.
    void digitsOnlyVerseTakesTheSyriacFace()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("x")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Gen|1|1| 1, 2.\n");
        // Closing writes out what is still buffered; until then the reader below might find the
        // file empty.
        f.close();
        VersionTexts texts(dir.path());
        const QList<VersionLine> l = VersionLines::line(QStringLiteral("Gen|1|1|"), QStringLiteral("x"),
                                                        QStringLiteral("X "), QStringLiteral("1:1] "), {}, texts);
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).script, VersionScript::Syriac);
        QVERIFY(l.at(0).rightToLeft);
    }

    // With a book name in the context, the label carries it between the name of the text and the
    // number. The number is still the one of each text, 24 for the Hebrew and 91 for the Latin.
    void wordSearchLabelsCarryTheBook()
    {
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        ctx.versions = flags({5});
        ctx.labelBookName = QStringLiteral("Daniel");
        QCOMPARE(labels(VersionLines::underVerse(QStringLiteral("Daniel 3:24/91"), ctx, texts)),
                 (QStringList{QStringLiteral("[Original text Daniel 3:24] \r\n"), QStringLiteral("[Jerome Daniel 3:91] ")}));
    }

    void banglaPrefixes()
    {
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        ctx.bangla = true;
        ctx.versions = flags({0, 4, 5});
        const QStringList titles = txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*'));
        const QString psalms = titles.at(22);
        const QList<VersionLine> lines = VersionLines::underVerse(psalms + QStringLiteral(" ২৩:১"), ctx, texts);
        const QString lxx = txt::mainWin::kShortLXX(QStringLiteral("bn"));
        const QString jerome = txt::mainWin::kShortVulgata(QStringLiteral("bn"));
        // The expected labels are put together from the catalogue, so a new wording there doesn't
        // break the test. What is fixed are the numbers in Bangla digits: ২৩ for the Hebrew and
        // the targum, ২২ for the Greek and the Latin.
        QCOMPARE(labels(lines),
                 (QStringList{QLatin1Char('[') + txt::Titbits::kOriginalTxt(QStringLiteral("bn")) + QStringLiteral("২৩:১] \r\n"),
                              QLatin1Char('[') + lxx + QStringLiteral("২২:১] "),
                              QLatin1Char('[') + txt::mainWin::kTargum(QStringLiteral("bn")) + psalms
                                  + QStringLiteral(" ২৩:১] \r\n"),
                              QLatin1Char('[') + jerome + QStringLiteral("২২:১] ")}));
        // Psalm 116:5 of the Vulgate comes from the separate psalter, shown as 114:5.
        ctx.versions = flags({5});
        // Unlike underVerse(), versions() leaves the original out, so the one switch gives one
        // line.
        const QList<VersionLine> vulgate = VersionLines::versions(psalms + QStringLiteral(" ১১৬:৫"), ctx, texts);
        QCOMPARE(labels(vulgate), QStringList{QLatin1Char('[') + jerome + QStringLiteral("১১৪:৫] ")});
        // Only the sample of the separate psalter has this word, so it proves the file as well as
        // the number.
        QCOMPARE(vulgate.at(0).verse, QStringLiteral("Misericors\r\n"));
    }

    // An entry is label and verse in one string, without a line end after it. The Bangla text
    // comes last and without a label.
    void synopsisEntries_data()
    {
        QTest::addColumn<QStringList>("references");
        QTest::addColumn<QStringList>("bangla");
        QTest::addColumn<bool>("withVersions");
        QTest::addColumn<QStringList>("expected");
        // Labels of right-to-left entries have this space where the others have a plain one, so it
        // appears in the Hebrew, targum and Peshitta rows but not in the Greek and Latin ones.
        const QString nb = QString(QChar(0x00A0));
        QTest::newRow("Hebrew, versions, Bangla")
            << QStringList{"Genesis 1:1"} << QStringList{"আদিতে"} << true
            << QStringList{"[[Gn" + nb + "1:1]] \r\nבְּרֵאשִׁית בָּרָא", "[[LXX 1:1]] Ἐν ἀρχῇ",
                           "[[Targum" + nb + "Onkelos" + nb + "1:1]] \r\nבקדמין",
                           "[[Targum" + nb + "Neophiti" + nb + "1:1]] \r\nמן לקדמין", "[[Jerome 1:1]] In principio",
                           "আদিতে"};
        // The switches in the context are the same as in the row before. The argument alone drops
        // the versions and leaves the original and the Bangla.
        QTest::newRow("versions not asked for")
            << QStringList{"Genesis 1:1"} << QStringList{"আদিতে"} << false
            << QStringList{"[[Gn" + nb + "1:1]] \r\nבְּרֵאשִׁית בָּרָא", "আদিতে"};
        QTest::newRow("Peshitta keeps one bracket")
            << QStringList{"Matthew 1:1"} << QStringList{"x"} << true
            << QStringList{"[[Gn 1:1]] Βίβλος γενέσεως", "[[Peshitta" + nb + "1:1] \r\nܟܬܒܐ ܕܝܠܝܕܘܬܗ",
                           "[[Jerome 1:1]] Liber generationis", "x"};
        QTest::newRow("Daniel double label")
            << QStringList{"Daniel 3:24/91"} << QStringList{"y"} << true
            << QStringList{"[[Gn" + nb + "3:24]] \r\nאדין", "[[LXX 3:91]] καὶ Ναβουχοδονοσορ", "[[Jerome 3:91]] Tunc",
                           "y"};
        // Three verses give three entries, but the Bangla text covers the whole range and is added
        // once, after the last.
        QTest::newRow("combined verse: each verse, Bangla once")
            << QStringList{"Deuteronomy 19:8-10"} << QStringList{"z"} << false
            << QStringList{"[[Gn" + nb + "19:8]] \r\nואם", "[[Gn" + nb + "19:9]] \r\nכי",
                           "[[Gn" + nb + "19:10]] \r\nולא", "z"};
        // The Bangla text is empty here and gives no entry, so nothing stands after the original.
        QTest::newRow("prologue as chapter 0")
            << QStringList{"Ben Sira 0:5"} << QStringList{""} << false
            << QStringList{"[[Gn 0:5]] (sample text) prologue five"};
        QTest::newRow("no references") << QStringList{} << QStringList{} << true << QStringList{};
    }
    void synopsisEntries()
    {
        QFETCH(QStringList, references);
        QFETCH(QStringList, bangla);
        QFETCH(bool, withVersions);
        VersionTexts texts(m_dir.path());
        VersionContext ctx;
        ctx.versions = flags({0, 1, 2, 5, 6, 7});
        QStringList written;
        // The short name is passed in as it is to be shown. All rows use "Gn ", so it also stands
        // before verses of Matthew and Daniel.
        for (const SynopsisEntry &e : VersionLines::synopsis(references, QStringLiteral("Gn "), bangla, withVersions, ctx, texts))
            written << e.text;
        QTEST(written, "expected");
    }

    void synopsisBookNames()
    {
        // The result is the short name as typed, an asterisk and the full title. The blank inside
        // "1 Co" belongs to the name, so only the number at the end may be cut off.
        QCOMPARE(Titbits::SynReturnRef(QStringLiteral("1 Co 13:4"), false), QStringLiteral("1 Co*1 Corinthians"));
        // Case doesn't matter for finding the title, but the typed form is kept. An unknown name,
        // as in the next row, stands on both sides of the asterisk.
        QCOMPARE(Titbits::SynReturnRef(QStringLiteral("gn 1:1"), false), QStringLiteral("gn*Genesis"));
        QCOMPARE(Titbits::SynReturnRef(QStringLiteral("Xx 1:1"), false), QStringLiteral("Xx*Xx"));
    }

    // The label of a right-to-left line, as the apparatus and the synopsis
    // show it after their U+200F: isolated, it reads as written.
    void rightToLeftLabels_data()
    {
        QTest::addColumn<QString>("reference");
        // The place of the one switch that is turned on, so that a row yields a single version
        // beside the original.
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("synopsis");
        QTest::addColumn<QString>("label");
        QTest::newRow("apparatus, targum") << "Genesis 1:1" << 1 << false << "[Targum Onkelos 1:1] (sample text)";
        QTest::newRow("apparatus, targum of the Writings")
            << "Psalms 23:1" << 4 << false << "[[Targum Psalms 23:1] (sample text)";
        QTest::newRow("apparatus, Peshitta") << "Matthew 1:1" << 6 << false << "[Peshitta 1:1] (sample text)";
        QTest::newRow("synopsis, targum") << "Genesis 1:1" << 1 << true << "[[Targum Onkelos 1:1]] (sample text)";
        QTest::newRow("synopsis, Peshitta") << "Matthew 1:1" << 6 << true << "[[Peshitta 1:1] (sample text)";
    }

    void rightToLeftLabels()
    {
        QFETCH(QString, reference);
        QFETCH(int, version);
        QFETCH(bool, synopsis);
        QFETCH(QString, label);
        VersionTexts texts(m_samples.path());
        VersionContext ctx;
        ctx.versions[size_t(version)] = true;
        QString line;
        if (synopsis) {
            for (const SynopsisEntry &e : VersionLines::synopsis({reference}, QString(), {QString()}, true, ctx, texts)) {
                // The Hebrew original also runs from right to left, but its sample file has no
                // mark, so the mark picks out the version. In the other branch the original flag
                // does this.
                if (e.rightToLeft && e.sample)
                    line = e.text;
            }
        } else {
            for (const VersionLine &l : VersionLines::underVerse(reference, ctx, texts)) {
                if (l.rightToLeft && !l.original)
                    line = l.label + l.verse;
            }
        }
        QVERIFY2(!line.isEmpty(), "no right-to-left line of the version");

        // The isolates hold the label, up to its last letter; the spaces and
        // the line end after it, and the verse, stay outside.
        const QString isolated = VersionLines::isolatedLabel(line);
        // The blank before the line end closes the label, so the first match of the three signs is
        // where it stops.
        const qsizetype end = line.indexOf(QLatin1String(" \r\n"));
        QVERIFY(end > 0);
        // Isolating adds just the two signs, one before the label and one after its last letter;
        // taking them out again gives the line as it was.
        QCOMPARE(isolated, lri + line.left(end) + pdi + line.mid(end));
        QCOMPARE(QString(line.left(end)).replace(QChar(0x00A0), QLatin1Char(' ')), label);

        // Laid out as the right-to-left paragraph its view makes of it, the
        // label reads as written.
        const QString paragraph = rlm + isolated.left(isolated.indexOf(QLatin1Char('\r')));
        // The blank after the label is drawn at its left in a right-to-left paragraph and so comes
        // first in the seen order; trimming removes it.
        QCOMPARE(visualOrder(paragraph).trimmed(), label);
    }

    // A text without a label, or only spaces before its line end, is left as it is.
    void nothingToIsolate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // The letters after the line end belong to the verse and must not be taken for a label.
        QTest::newRow("line end first") << QStringLiteral("\r\nבקדמין");
        QTest::newRow("spaces only") << QStringLiteral("  \nx");
    }
    void nothingToIsolate()
    {
        QFETCH(QString, text);
        QCOMPARE(VersionLines::isolatedLabel(text), text);
    }

private:
    // Both directories are made with the test object and removed with all their files when it is
    // destroyed, so they outlast each VersionTexts opened on them.
    QTemporaryDir m_dir;
    // This one is apart because it has files of the same names, such as OnkelosThora.txt, but with
    // the sample mark in them. In one directory the second set would overwrite the first.
    QTemporaryDir m_samples;
};

// Laying out text and asking for glyph runs needs fonts, and so a GUI application.
QTEST_MAIN(tst_VersionLines)
#include "tst_versionlines.moc"
