/*
 * Checks how the versions window sets the texts of one book side by side: what the columns hold,
 * where a chosen verse is sought in them, the rows of the chapter, verse and book lists, and the
 * pixel layout. A book's position selects a panel, the panel fixes the number and kinds of
 * columns, and a column is one string of labelled verses parted by CRLF. Navigation turns a chosen
 * label into the label used by a given column and then looks for it in that string. Column texts
 * come from fixtures, while the row lists use the program's own tables. The digit table and Bangla
 * tags are shared state, set once before the tests.
 */
#include "versions/versioncolumns.h"
#include "versions/versiontexts.h"

#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

#include <QTest>

// Reads a column of the current data row as an expression. QFETCH declares a variable named after
// the column, which is in the way where a test has a local of that name, such as chapters. The
// type must be the one the column was added with, because the stored pointer is cast to it.
#define FETCHED(type, name) (*static_cast<type *>(QTest::qData(#name, ::qMetaTypeId<type>())))

using namespace VersionColumns;

namespace {
// The path is joined to the macro by literal concatenation, so the build has to define
// VERSILO_SOURCE_DIR as a quoted string.
const QString fixtures = QStringLiteral(VERSILO_SOURCE_DIR "/tests/versions/fixtures/columns");
const QString mark = QStringLiteral("(sample) ");
// Invisible direction marks: U+202B opens a right-to-left line, ahead of its label, and U+200F
// closes it. Expected strings need both, and a mismatch in them does not show in printed text.
const QString rle(QChar(0x202B)), rlm(QChar(0x200F));

// Gives a book's position in the full list of books, the number by which the program's tables are
// addressed: Gen is 0, Sir is 27 and Mat is 46. An unknown code gives -1, which the callers do not
// check, so a new data row must use a code from this list.
int bookIndex(const char *code)
{
    static const QStringList all = QStringLiteral(
        "Gen*Exo*Lev*Num*Deu*Jos*Jdg*Rut*Sa1*Sa2*Kg1*Kg2*Ch1*Ch2*Ezr*Neh*Tos*Jdt*Est*Ma1*Ma2*Job*Psa*Pro*Ecc*Sol*"
        "Wis*Sir*Isa*Jer*Lam*Bar*Eze*Dan*Hos*Joe*Amo*Oba*Jon*Mic*Nah*Hab*Zep*Hag*Zac*Mal*Mat*Mar*Luk*Joh*Act*Rom*"
        "Co1*Co2*Gal*Eph*Phi*Col*Th1*Th2*Ti1*Ti2*Tit*Plm*Heb*Jam*Pe1*Pe2*Jo1*Jo2*Jo3*Jde*Rev")
                                      .split(QLatin1Char('*'));
    return int(all.indexOf(QLatin1String(code)));
}

QStringList linesOf(const QString &text)
{
    // split() would return one empty line for an empty text; an empty column should have no lines.
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}
} // namespace

class tst_VersionColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots. The tests of the chapter rows and the book
    // lists read banglaBooksTags directly, so it has to be filled first.
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        Titbits::fillDigitTable();
        Titbits::banglaBooksTags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    }

    // Every column of a book: its panel, and the first lines each column holds.
    void columns_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("unpointed");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("targum");
        // The number of entries is also the expected number of columns, so an empty column still
        // needs its empty entry.
        QTest::addColumn<QStringList>("firstLines"); // one per column, empty: the column is empty
        // Must have as many entries as firstLines, since columns() reads both lists by the same
        // position.
        QTest::addColumn<QStringList>("secondLines");
        const int none = int(Targum::None);
        // The Torah panel has five columns, and targum stays None although two of them hold
        // Aramaic. The Hebrew carries no sample mark, unlike the other four. The bar in the Latin
        // verse is part of the text and must come through unchanged.
        QTest::newRow("Genesis pointed")
            << "Gen" << false << int(Torah) << none
            << QStringList{rle + QStringLiteral("[1:1] בְּרֵאשִׁית בָּרָא אֱלֹהִים") + rlm,
                           "[1:1] " + mark + "Ἐν ἀρχῇ ἐποίησεν", rle + "[1:1] " + mark + "בקדמין ברא יי" + rlm,
                           rle + "[1:1] " + mark + "מלקדמין בחכמה" + rlm, "[1:1] " + mark + "In principio creavit"}
            << QStringList{rle + QStringLiteral("[1:2] וְהָאָרֶץ הָיְתָה תֹהוּ") + rlm, "[1:2] " + mark + "ἡ δὲ γῆ ἦν",
                           rle + "[1:2] " + mark + "וארעא הות" + rlm, {},
                           "[1:2] " + mark + "Terra autem erat|inanis"};
        // Only the Hebrew column differs from the pointed row; the option must leave the other
        // four as they were.
        QTest::newRow("Genesis unpointed")
            << "Gen" << true << int(Torah) << none
            << QStringList{rle + QStringLiteral("[1:1] בראשית ברא אלהים") + rlm, "[1:1] " + mark + "Ἐν ἀρχῇ ἐποίησεν",
                           rle + "[1:1] " + mark + "בקדמין ברא יי" + rlm, rle + "[1:1] " + mark + "מלקדמין בחכמה" + rlm,
                           "[1:1] " + mark + "In principio creavit"}
            << QStringList{rle + QStringLiteral("[1:2] והארץ היתה תהו") + rlm, "[1:2] " + mark + "ἡ δὲ γῆ ἦν",
                           rle + "[1:2] " + mark + "וארעא הות" + rlm, {}, "[1:2] " + mark + "Terra autem erat|inanis"};
        // The Greek and Latin psalter count Psalm 23 as 22; the targum of the Writings has the psalms.
        QTest::newRow("Psalm 23")
            << "Psa" << false << int(OtherHebrew) << int(Targum::Ketuvim)
            << QStringList{rle + QStringLiteral("[23:1] מִזְמוֹר לְדָוִד יְהֹוָה רֹעִי") + rlm,
                           "[22:1] " + mark + "Κύριος ποιμαίνει με", rle + "[23:1] " + mark + "תושבחתא לדוד" + rlm,
                           "[22:1] " + mark + "Dominus regit me"}
            << QStringList{rle + QStringLiteral("[23:2] בִּנְאוֹת דֶּשֶׁא") + rlm, "[22:2] " + mark + "εἰς τόπον χλόης",
                           {}, {}};
        // Daniel's Greek additions (keyed apart) are its chapter 3's verses 24 on.
        QTest::newRow("Daniel 3")
            << "Dan" << false << int(OtherHebrew) << none
            << QStringList{rle + QStringLiteral("[3:23] וְגֻבְרַיָּא") + rlm, "[3:23] " + mark + "καὶ οἱ τρεῖς", {},
                           "[3:24] " + mark + "Et ambulabant"}
            << QStringList{rle + QStringLiteral("[3:24] אֱדַיִן נְבוּכַדְנֶצַּר") + rlm, "[3:24] " + mark + "Καὶ περιεπάτουν", {},
                           "[3:91] " + mark + "Tunc Nabuchodonosor"};
        // Esther's lettered verses come from the file of the Greek additions, before 1:1.
        QTest::newRow("Esther 1")
            << "Est" << false << int(OtherHebrew) << none
            << QStringList{rle + QStringLiteral("[1:1] וַיְהִי בִּימֵי") + rlm, "[1:1a] " + mark + "Ἔτους δευτέρου", {}, {}}
            << QStringList{rle + QStringLiteral("[1:2] בַּיָּמִים הָהֵם") + rlm, "[1:1b] " + mark + "ἄνθρωπος Ιουδαῖος", {}, {}};
        // The prologue is chapter 0, and a label leaves out a chapter 0: the verse reads [5], not
        // [0:5]. Its numbering jumps from 1 to 5.
        QTest::newRow("Ben Sira prologue")
            << "Sir" << false << int(GreekOnly) << none
            << QStringList{"[1] " + mark + "Πολλῶν καὶ μεγάλων", {}}
            << QStringList{"[5] " + mark + "ὧν ἕνεκεν", {}};
        QTest::newRow("Tobit") << "Tos" << false << int(GreekOnly) << none
                               << QStringList{"[1:1] " + mark + "Βίβλος λόγων Τωβιθ", "[1:1] " + mark + "Tobias ex tribu"}
                               << QStringList{{}, {}};
        // The Greek and Latin columns are empty here but keep their places, so a column's position
        // means the same in every book of the panel.
        QTest::newRow("Jonah with targum Jonathan")
            << "Jon" << false << int(OtherHebrew) << int(Targum::Jonathan)
            << QStringList{rle + QStringLiteral("[1:1] וַיְהִי דְּבַר") + rlm, {}, rle + "[1:1] " + mark + "והוה פתגם נבואה" + rlm,
                           {}}
            << QStringList{{}, {}, {}, {}};
        // Without a targum the third column stays in the panel, empty, rather than the Latin
        // moving up into its place.
        QTest::newRow("Joshua, in no targum")
            << "Jos" << false << int(OtherHebrew) << none
            << QStringList{rle + QStringLiteral("[1:1] וַיְהִי אַחֲרֵי") + rlm, {}, {}, {}} << QStringList{{}, {}, {}, {}};
        // Jude's only chapter is numbered 0, so its labels hold the verse alone.
        QTest::newRow("Jude on chapter 0, not in the Peshitta")
            << "Jde" << false << int(NewTestament) << none
            << QStringList{QStringLiteral("[1] Ἰούδας Ἰησοῦ Χριστοῦ δοῦλος"), {}, {}}
            << QStringList{QStringLiteral("[20] ὑμεῖς δέ"), {}, {}};
        // Syriac is wrapped in the direction marks like Hebrew and Aramaic, while Greek and Latin
        // lines are left bare.
        QTest::newRow("John")
            << "Joh" << false << int(NewTestament) << none
            << QStringList{QStringLiteral("[1:14] Καὶ ὁ λόγος σὰρξ ἐγένετο"),
                           rle + "[1:14] " + mark + "ܘܡܠܬܐ ܒܤܪܐ ܗܘܐ" + rlm, "[1:14] " + mark + "Et Verbum caro factum est"}
            << QStringList{{}, {}, {}};
    }
    void columns()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, firstLines);
        QFETCH(QStringList, secondLines);
        VersionTexts texts(fixtures);
        Options options;
        options.hebrewUnpointed = FETCHED(bool, unpointed);
        options.sampleMark = mark;
        // The byte array from toLatin1() lives until the end of this statement, long enough for
        // bookIndex to read the pointer.
        const BookColumns book = bookColumns(bookIndex(code.toLatin1().constData()), options, texts);
        QCOMPARE(int(book.panel), FETCHED(int, panel));
        QCOMPARE(int(book.targum), FETCHED(int, targum));
        // Comparing the sizes first keeps the at() calls in the loop within range; QCOMPARE leaves
        // the test when it fails.
        QCOMPARE(book.columns.size(), firstLines.size());
        QCOMPARE(book.columns.size(), columnCount(book.panel));
        for (qsizetype c = 0; c < book.columns.size(); ++c) {
            const QStringList lines = linesOf(book.columns.at(c).text);
            // value() gives an empty string past the end, so a column with no lines, or with just
            // one, matches an empty entry in the row.
            QCOMPARE(lines.value(0), firstLines.at(c));
            QCOMPARE(lines.value(1), secondLines.at(c));
            QCOMPARE(book.columns.at(c).kind, columnKind(book.panel, int(c)));
        }
    }

    // Only the digits of the label change script; the verse after it stays as it is. No sample
    // mark is set here, so the Latin text follows its label directly.
    void banglaLabels()
    {
        VersionTexts texts(fixtures);
        Options options;
        options.bangla = true;
        const BookColumns jude = bookColumns(bookIndex("Jde"), options, texts);
        QCOMPARE(linesOf(jude.columns.at(0).text).value(1), QStringLiteral("[২০] ὑμεῖς δέ"));
        const BookColumns genesis = bookColumns(bookIndex("Gen"), options, texts);
        QVERIFY(genesis.columns.at(4).text.startsWith(QStringLiteral("[১:১] In principio")));
    }

    // The break replaces the space after a label, and the direction marks stay where they were:
    // U+202B before the label, U+200F after the verse. Two verses on two lines become four lines.
    void labelBreaksKeepTheVerse()
    {
        const QString broken = withLabelBreaks(rle + QStringLiteral("[1:1] בראשית ברא") + rlm + "\r\n" + rle
                                               + "[1:2] והארץ" + rlm);
        QCOMPARE(broken, rle + QStringLiteral("[1:1]\r\nבראשית ברא") + rlm + "\r\n" + rle + "[1:2]\r\nוהארץ" + rlm);
    }

    // Where a chosen verse is sought in each column of the panel.
    void navigation_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("sought"); // per column; empty: the verse is not there
        QTest::newRow("Genesis 1:1") << int(Torah) << "Gen" << "[1:1]"
                                     << QStringList{"[1:1]", "[1:1]", "[1:1]", "[1:1]", "[1:1]"};
        // Verses 24 to 90 of Daniel 3 belong to the addition, which the Greek and Latin columns
        // have. The Hebrew and targum columns must get an empty label, or the search would stop at
        // an unrelated verse with the same number.
        QTest::newRow("Daniel 3:24, a Greek addition") << int(OtherHebrew) << "Dan" << "[3:24]"
                                                        << QStringList{{}, "[3:24]", {}, "[3:24]"};
        // A double label names one verse by two numberings: the Hebrew column takes the part
        // before the slash, the other three the part after it.
        QTest::newRow("Daniel 3:24/91") << int(OtherHebrew) << "Dan" << "[3:24/91]"
                                        << QStringList{"[3:24]", "[3:91]", "[3:91]", "[3:91]"};
        // Together with 3:23 below, this pins the edges of the range: 90 is still an addition, and
        // 23 is an ordinary verse found in all four columns.
        QTest::newRow("Daniel 3:90") << int(OtherHebrew) << "Dan" << "[3:90]"
                                     << QStringList{{}, "[3:90]", {}, "[3:90]"};
        QTest::newRow("Daniel 3:23") << int(OtherHebrew) << "Dan" << "[3:23]"
                                     << QStringList{"[3:23]", "[3:23]", "[3:23]", "[3:23]"};
        QTest::newRow("Bangla Daniel addition") << int(OtherHebrew) << "Dan" << "[৩:২৪]"
                                                << QStringList{{}, "[৩:২৪]", {}, "[৩:২৪]"};
        // Only the Greek column has the lettered verses. The others drop the letter and go to the
        // plain verse, so 1:1c leads to 1:1 there.
        QTest::newRow("Esther 1:1c") << int(OtherHebrew) << "Est" << "[1:1c]"
                                     << QStringList{"[1:1]", "[1:1c]", "[1:1]", "[1:1]"};
        QTest::newRow("Bangla Esther 1:1গ") << int(OtherHebrew) << "Est" << "[১:১গ]"
                                            << QStringList{"[১:১]", "[১:১গ]", "[১:১]", "[১:১]"};
        // The Greek and Latin psalters count Psalm 23 as 22.
        QTest::newRow("Psalm 23:1") << int(OtherHebrew) << "Psa" << "[23:1]"
                                    << QStringList{"[23:1]", "[22:1]", "[23:1]", "[22:1]"};
        QTest::newRow("Bangla Psalm 23:1") << int(OtherHebrew) << "Psa" << "[২৩:১]"
                                           << QStringList{"[২৩:১]", "[২২:১]", "[২৩:১]", "[২২:১]"};
        // Guards against moving every psalm down by one: 23 becomes 22 in the Greek and Latin
        // columns, but 1 stays 1.
        QTest::newRow("Psalm 1:1, numbered alike") << int(OtherHebrew) << "Psa" << "[1:1]"
                                                   << QStringList{"[1:1]", "[1:1]", "[1:1]", "[1:1]"};
        // The letter is kept in both columns, so dropping it is a rule for Esther and not for
        // lettered labels in general.
        QTest::newRow("Ben Sira, lettered elsewhere kept") << int(GreekOnly) << "Sir" << "[1:1a]"
                                                           << QStringList{"[1:1a]", "[1:1a]"};
    }
    void navigation()
    {
        QFETCH(QStringList, sought);
        for (int c = 0; c < sought.size(); ++c) {
            // The label is worked out from panel, column, label and book code alone, without
            // looking at any text, so an empty result comes from the numbering rules and not from
            // a failed search.
            QCOMPARE(columnLabel(Panel(FETCHED(int, panel)), c, FETCHED(QString, label), FETCHED(QString, code)),
                     sought.at(c));
        }
    }

    void labelsAreFoundInTheColumns()
    {
        VersionTexts texts(fixtures);
        const BookColumns daniel = bookColumns(bookIndex("Dan"), {}, texts);
        // This fixture does contain a verse labelled [3:24], as the columns test shows, so the 0
        // expected below comes from columnLabel giving an empty label and not from a text that
        // lacks the number.
        const QString hebrew = daniel.columns.at(0).text;
        const QString greek = daniel.columns.at(1).text;
        // The Hebrew 3:24 is the Greek 3:91: the addition's 24 is not sought there.
        QCOMPARE(labelPosition(hebrew, columnLabel(OtherHebrew, 0, QStringLiteral("[3:24]"), QStringLiteral("Dan"))), 0);
        // The position returned is the one just after the opening bracket. A label at the very
        // start therefore gives 1, which leaves 0 free to mean not found.
        const qsizetype p = labelPosition(greek, QStringLiteral("[3:24]"));
        QVERIFY(p > 0);
        QVERIFY(greek.mid(p).startsWith(QStringLiteral("3:24] ")));
        QCOMPARE(labelPosition(greek, QStringLiteral("[3:2]")), 0); // never the start of a longer label
        // The bracket is at position 2, so the result is 3.
        QCOMPARE(labelPosition(QStringLiteral("x [1:1] y"), QStringLiteral("[1:1]")), 3);
    }

    void chapterAndVerseRows_data()
    {
        QTest::addColumn<QString>("book");
        // A zero-based position in the book's verse entry, not a chapter number: 18 is Deuteronomy
        // 19, and 0 is the prologue in Ben Sira.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("chapters"); // the first chapter rows
        QTest::addColumn<QStringList>("verses");   // the first verse rows of the chapter
        QTest::addColumn<int>("verseCount");
        QTest::newRow("Jude") << "Jde" << 0 << false << QStringList{"0"} << QStringList{"1", "2"} << 25;
        QTest::newRow("Jude in Bangla") << "Jde" << 0 << true << QStringList{"০"} << QStringList{"১", "২"} << 25;
        // The rows follow the verse numbers in the table, gaps included, so eight rows are
        // expected although the third is already verse 10.
        QTest::newRow("Ben Sira prologue") << "Sir" << 0 << false << QStringList{"0", "1"}
                                           << QStringList{"1", "5", "10"} << 8;
        // The joined verses 8-9 count as two rows, which gives 21 rows for the chapter's 21
        // verses.
        QTest::newRow("Deuteronomy 19, 8-9 split") << "Deu" << 18 << false << QStringList{"1", "2"}
                                                   << QStringList{"1", "2", "3"} << 21;
        QTest::newRow("Deuteronomy 19 in Bangla") << "Deu" << 18 << true << QStringList{"১", "২"}
                                                  << QStringList{"১", "২", "৩"} << 21;
        // The joined entry 1-2 stands first here, so the split has to work at the start of a
        // chapter too.
        QTest::newRow("2 John begins 1-2") << "Jo2" << 0 << false << QStringList{"0"} << QStringList{"1", "2", "3"}
                                           << 13;
        // Lettered verses are rows of their own and come ahead of verse 1, as they do in the Greek
        // column.
        QTest::newRow("Esther 1 lettered first") << "Est" << 0 << false << QStringList{"1", "2"}
                                                 << QStringList{"1a", "1b", "1c"} << 39;
    }
    void chapterAndVerseRows()
    {
        QFETCH(QString, book);
        QFETCH(bool, bangla);
        const int b = bookIndex(book.toLatin1().constData());
        const QString tag = Titbits::banglaBooksTags.at(b);
        const QStringList chapterTable = BookTables::lines(txt::mainWin::kChaptersEn());
        const QString latinChapters = chapterTable.at(b);
        const QString banglaChapters = Titbits::ReturnIndicForce(latinChapters);
        // Both scripts are passed in and the flag picks one. The Bangla text is made from the
        // Latin one, so the two have their entries in the same places.
        const QStringList chapters = chapterRows(latinChapters, banglaChapters, bangla);
        const QStringList expected = FETCHED(QStringList, chapters);
        // Only the head of the list is compared, so a data row need not spell out all the
        // chapters.
        QCOMPARE(chapters.mid(0, expected.size()), expected);
        // The table has a line per book, and within it the chapters are parted by asterisks.
        const QString latinEntry = BookTables::lines(BookTables::verseTable()).at(b).split(QLatin1Char('*')).at(
            FETCHED(int, chapter));
        const QStringList verses = verseRows(latinEntry, Titbits::ReturnIndicForce(latinEntry), bangla);
        const QStringList first = FETCHED(QStringList, verses);
        QCOMPARE(verses.mid(0, first.size()), first);
        QCOMPARE(verses.size(), FETCHED(int, verseCount));
        QVERIFY(!tag.isEmpty());
    }

    void verseLabels()
    {
        // Chapter 0 is left out whether it is written in Latin or in Bangla digits, so the test
        // for it must know both.
        QCOMPARE(verseLabel(QStringLiteral("0"), QStringLiteral("20")), QStringLiteral("[20]"));
        QCOMPARE(verseLabel(QStringLiteral("০"), QStringLiteral("২০")), QStringLiteral("[২০]"));
        QCOMPARE(verseLabel(QStringLiteral("3"), QStringLiteral("24/91")), QStringLiteral("[3:24/91]"));
        // Removes a verse letter in either script and keeps digits, colon and brackets; the Esther
        // rows of navigation expect the same change.
        QCOMPARE(removeAlpha(QStringLiteral("[1:1c]")), QStringLiteral("[1:1]"));
        QCOMPARE(removeAlpha(QStringLiteral("[১:১ক]")), QStringLiteral("[১:১]"));
    }

    void bookLists_data()
    {
        QTest::addColumn<int>("testament");
        QTest::addColumn<bool>("hebrewOrder");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("count");
        // The row to look at within the list, or -1 when the list is expected to be empty.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("nameKey");
        QTest::newRow("Genesis") << 0 << false << "" << 46 << 0 << "Genesis" << "Gen" << "Genesis";
        // nameKey is the English name without its space, while the title keeps it.
        QTest::newRow("1 Samuel") << 0 << false << "" << 46 << 8 << "1 Samuel" << "Sa1" << "1Samuel";
        // Ben Sira and Baruch carry a slash after their code, so comparing the field with the bare
        // three letters would not match.
        QTest::newRow("Ben Sira") << 0 << false << "" << 46 << 27 << "Ben Sira" << "Sir/" << "BenSira";
        QTest::newRow("Hebrew order: Joshua after the Torah") << 0 << true << "" << 46 << 5 << "Joshua" << "Jos"
                                                               << "Joshua";
        // Psalms is at 22 in the order of bookIndex but on row 26 here, so a row number must not
        // be used as a book's position when the Hebrew order is on.
        QTest::newRow("Hebrew order: Psalms") << 0 << true << "" << 46 << 26 << "Psalms" << "Psa" << "Psalms";
        QTest::newRow("Hebrew order ends with Baruch") << 0 << true << "" << 46 << 45 << "Baruch" << "Bar/"
                                                        << "Baruch";
        QTest::newRow("Revelation") << 1 << false << "" << 27 << 26 << "Revelation" << "Rev" << "Revelation";
        // The language changes the title only; code and nameKey stay the same and can serve for
        // lookups.
        QTest::newRow("Bangla Revelation") << 1 << false << "bn" << 27 << 26 << "ঐশপ্রকাশ" << "Rev" << "Revelation";
        QTest::newRow("no testament 2") << 2 << false << "" << 0 << -1 << "" << "" << "";
    }
    void bookLists()
    {
        QFETCH(int, row);
        QFETCH(QString, lang);
        // A last position of -1 means up to the end, as the counts of 46 and 27 books show.
        const QList<BookRow> rows = bookRows(FETCHED(int, testament), 0, -1, lang, lang == QLatin1String("bn"),
                                             FETCHED(bool, hebrewOrder));
        QCOMPARE(rows.size(), FETCHED(int, count));
        // An empty list has no row to read, and at(-1) would be out of range.
        if (row < 0)
            return;
        QCOMPARE(rows.at(row).title, FETCHED(QString, title));
        QCOMPARE(rows.at(row).code, FETCHED(QString, code));
        QCOMPARE(rows.at(row).nameKey, FETCHED(QString, nameKey));
        // index leads back to the book's place in the shared table whatever the display order. The
        // table's tags may have blanks around them, which the row does not keep.
        QCOMPARE(rows.at(row).banglaTag, Titbits::banglaBooksTags.at(rows.at(row).index).trimmed());
    }

    void bookListRanges()
    {
        // Both ends belong to the range, so 5 to 6 gives two books.
        const QList<BookRow> rows = bookRows(0, 5, 6, QString(), false, false);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).title, QStringLiteral("Joshua"));
        QCOMPARE(rows.at(1).title, QStringLiteral("Judges"));
    }

    // The Part's worked example at 960 and its cases at 961 and 1000.
    void placement_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("width");
        // Columns start at 111 with 6 pixels between them, and the last one ends at the window's
        // width. The space left after the gaps is divided evenly, and the last column takes the
        // remainder.
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("widths");
        // The first column has no entry here, so these lists are one shorter than the columns. A
        // header starts 2 pixels inside its column, as 282 gives 284.
        QTest::addColumn<QList<int>>("headerLefts");
        QTest::addColumn<QList<int>>("headerWidths");
        // Each entry but the last is its column's right edge less 20; the last is the window's
        // width less 22, so 960 gives 938.
        QTest::addColumn<QList<int>>("speak");
        // Only the New Testament panel has this position; the others give -1.
        QTest::addColumn<int>("syriac");
        // 960 - 111 - 4 * 6 = 825, which divides by five into 165 exactly. The first speak
        // position is 111 + 165 - 20 = 256.
        QTest::newRow("Torah 960") << 0 << 960 << QList<int>{111, 282, 453, 624, 795}
                                   << QList<int>{165, 165, 165, 165, 165} << QList<int>{284, 455, 626, 797}
                                   << QList<int>{145, 145, 145, 145} << QList<int>{256, 427, 598, 769, 938} << -1;
        // The last header keeps its column's full 279, while the one before it gives up 20. The
        // Syriac position is the second column's right edge less 86: 396 + 279 - 86 = 589.
        QTest::newRow("NT 960") << 1 << 960 << QList<int>{111, 396, 681} << QList<int>{279, 279, 279}
                                << QList<int>{398, 683} << QList<int>{259, 279} << QList<int>{370, 655, 938} << 589;
        // 960 - 111 - 3 * 6 = 831, which is four times 207 with 3 over, so the last column is 210.
        // Its header still uses the common width: 207 - 20 = 187.
        QTest::newRow("other 960") << 2 << 960 << QList<int>{111, 324, 537, 750} << QList<int>{207, 207, 207, 210}
                                   << QList<int>{326, 539, 752} << QList<int>{187, 187, 187}
                                   << QList<int>{298, 511, 724, 938} << -1;
        // 843 is split into 421 and 422. As in the New Testament panel, the last header is as wide
        // as its column.
        QTest::newRow("Greek only 960") << 3 << 960 << QList<int>{111, 538} << QList<int>{421, 422}
                                        << QList<int>{540} << QList<int>{422} << QList<int>{512, 938} << -1;
        // The extra pixel goes to the last column alone; the other lefts and the headers stay as
        // at 960.
        QTest::newRow("Torah 961") << 0 << 961 << QList<int>{111, 282, 453, 624, 795}
                                   << QList<int>{165, 165, 165, 165, 166} << QList<int>{284, 455, 626, 797}
                                   << QList<int>{145, 145, 145, 145} << QList<int>{256, 427, 598, 769, 939} << -1;
        // One pixel more makes 832, which divides evenly by four, so all the columns grow to 208
        // and those after the first move.
        QTest::newRow("other 961") << 2 << 961 << QList<int>{111, 325, 539, 753} << QList<int>{208, 208, 208, 208}
                                   << QList<int>{327, 541, 755} << QList<int>{188, 188, 188}
                                   << QList<int>{299, 513, 727, 939} << -1;
        // 1000 - 111 - 12 = 877 gives 292 with 1 over. The Syriac position follows as 409 + 292 -
        // 86 = 615.
        QTest::newRow("NT 1000") << 1 << 1000 << QList<int>{111, 409, 707} << QList<int>{292, 292, 293}
                                 << QList<int>{411, 709} << QList<int>{272, 293} << QList<int>{383, 681, 978} << 615;
    }
    void placement()
    {
        // 111 is the left of the first column, 20 the amount taken off headers and speak
        // positions, and 86 the amount taken off for the Syriac position; the numbers in the table
        // hold only for these three.
        const Placement p = placeColumns(Panel(FETCHED(int, panel)), FETCHED(int, width), 111, 20, 86);
        QCOMPARE(p.columnLefts, FETCHED(QList<int>, lefts));
        QCOMPARE(p.columnWidths, FETCHED(QList<int>, widths));
        QCOMPARE(p.headerLefts, FETCHED(QList<int>, headerLefts));
        QCOMPARE(p.headerWidths, FETCHED(QList<int>, headerWidths));
        QCOMPARE(p.speakLefts, FETCHED(QList<int>, speak));
        QCOMPARE(p.syriacLeft, FETCHED(int, syriac));
    }
};

QTEST_GUILESS_MAIN(tst_VersionColumns)
#include "tst_versioncolumns.moc"
