/*
 * Checks that the built-in book tables agree with one another and keep their irregular entries.
 * The tables are strings with one line per book, or '*' between books in the outlines, and a
 * book's zero-based position is the key that joins them. The outline check depends on the others:
 * it turns Bangla references into Latin ones, finds the chapter in the chapter table and uses that
 * position to reach the verse labels.
 */
#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "scripture/store/outlines.h"

#include <QRegularExpression>
#include <QTest>

namespace {
QStringList bookLines(const QString &table)
{
    return BookTables::lines(table);
}

// Returns one string per chapter, each holding that chapter's verse labels with ':' between them.
// The index is a position, not a chapter number: Deuteronomy 19 sits at 18, while Ben Sira 26 sits
// at 26 because that book begins with a chapter 0.
QStringList chaptersOf(int book)
{
    return bookLines(BookTables::verseTable()).at(book).split(QLatin1Char('*'));
}
} // namespace

class TestBookTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. With an empty digit table the conversions hand their input
    // back unchanged, so banglaCopies and outlinePlacesExist would fail without this.
    void initTestCase() { Titbits::fillDigitTable(); }

    void tablesCountTheSameBooks()
    {
        const QStringList offsets = bookLines(BookTables::bookOffsetTable());
        const QStringList chapters = bookLines(txt::mainWin::kChaptersEn());
        const QStringList verses = bookLines(BookTables::verseTable());
        // A failed QCOMPARE leaves the function, so these size checks also guard the at(b) calls
        // in the loop below.
        QCOMPARE(offsets.size(), 73);
        QCOMPARE(chapters.size(), 73);
        QCOMPARE(verses.size(), 73);
        const QStringList tags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
        QCOMPARE(tags.size(), 73);
        int chapterCount = 0;
        int labelCount = 0;
        // Starts below zero so that a first offset of 0 passes the strictly rising check.
        int previousOffset = -1;
        for (int b = 0; b < 73; ++b) {
            const QStringList fields = offsets.at(b).split(QLatin1Char('*'));
            // Ties the row order to the Bangla book tags, so two rows swapped in one table alone
            // are caught.
            QCOMPARE(fields.at(0), tags.at(b));
            const int offset = fields.at(1).toInt();
            QVERIFY2(offset > previousOffset, qPrintable(fields.at(0)));
            previousOffset = offset;
            const QStringList bookChapters = verses.at(b).split(QLatin1Char('*'));
            // The separators differ: the verse row parts its chapters with '*', the chapter row
            // parts its labels with ':'.
            QCOMPARE(bookChapters.size(), chapters.at(b).split(QLatin1Char(':')).size());
            chapterCount += int(bookChapters.size());
            int bookLabels = 0;
            for (const QString &chapter : bookChapters)
                bookLabels += int(chapter.split(QLatin1Char(':')).size());
            labelCount += bookLabels;
            // Each book's labels fill the verses its offsets leave it, no more:
            // a label without a verse offers a reference the text lacks.
            const int next = b + 1 < 73 ? offsets.at(b + 1).section(QLatin1Char('*'), 1).toInt() : 35513;
            QVERIFY2(bookLabels == next - offset,
                     qPrintable(QStringLiteral("%1: %2 labels, %3 verses").arg(fields.at(0)).arg(bookLabels).arg(next - offset)));
        }
        QCOMPARE(chapterCount, 1329);
        // The per-book differences add up to 35513 minus the first offset, so reaching 35513
        // labels also proves that the first book starts at 0.
        QCOMPARE(labelCount, 35513);
    }

    void chapterRows_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("Genesis") << 0 << "1" << "50" << 50;
        QTest::newRow("Psalms") << 22 << "1" << "150" << 150;
        // Labels 0 to 51 make 52 entries, because the prologue is stored as chapter 0.
        QTest::newRow("Ben Sira") << 27 << "0" << "51" << 52;
        QTest::newRow("Daniel") << 33 << "1" << "14" << 14;
        // A book with a single chapter labels it 0, so its references read 0:1 and not 1:1; the
        // outlines follow the same rule.
        QTest::newRow("Obadiah") << 37 << "0" << "0" << 1;
        QTest::newRow("Malachi") << 45 << "1" << "3" << 3;
        QTest::newRow("Philemon") << 63 << "0" << "0" << 1;
        QTest::newRow("Jude") << 71 << "0" << "0" << 1;
    }

    void chapterRows()
    {
        QFETCH(int, book);
        const QStringList labels = bookLines(txt::mainWin::kChaptersEn()).at(book).split(QLatin1Char(':'));
        QTEST(labels.constFirst(), "first");
        QTEST(labels.constLast(), "last");
        // QTEST needs the exact type of the column, and size() may be wider than int, hence the
        // cast.
        QTEST(int(labels.size()), "count");
    }

    void irregularChapters_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter"); // position among the book's chapters
        QTest::addColumn<QString>("labels");
        // One label can cover two verses: there are 20 labels here for verses 1 to 21.
        QTest::newRow("Dt 19") << 4 << 18 << "1:2:3:4:5:6:7:8-9:10:11:12:13:14:15:16:17:18:19:20:21";
        QTest::newRow("Est 3") << 18 << 2 << "1:2:3:4:5:6:7:8:9:10:11:12:13:13a:13b:13c:13d:13e:13f:13g:14:15";
        QTest::newRow("Est 5") << 18 << 4 << "1:1a:1b:1c:1d:1e:2:2a:2b:3:4:5:6:7:8:9:10:11:12:13:14";
        // The letters pass from 3i to 3k. The digit conversion has no Bangla counterpart for j.
        QTest::newRow("Est 10") << 18 << 9 << "1:2:3:3a:3b:3c:3d:3e:3f:3g:3h:3i:3k";
        // Labels follow the order of the text, not of the numbers: 31 stands between 28 and 29, so
        // a row must not be sorted.
        QTest::newRow("Jb 36") << 21 << 35 << "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:31:29:30:32:33";
        QTest::newRow("Si prologue") << 27 << 0 << "1:5:10:15:20:25:30:35";
        // A verse number can't be worked out from a position: after 18 the next label is 28, at
        // index 18.
        QTest::newRow("Si 26") << 27 << 26 << "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:28:29";
        QTest::newRow("Si 43") << 27 << 43 << "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:17a:16:17q:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33";
        QTest::newRow("Lk 4") << 48 << 3 << "1-2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:32:33:34:35:36:37:38:39:40:41:42:43:44";
        QTest::newRow("Ac 1") << 50 << 0 << "1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21-22:23:24-25:26";
        QTest::newRow("2 Jn") << 69 << 0 << "1-2:3:4:5:6:7:8:9:10:11:12:13";
    }

    void irregularChapters()
    {
        QFETCH(int, book);
        QFETCH(int, chapter);
        QTEST(chaptersOf(book).at(chapter), "labels");
    }

    void longIrregularChapters()
    {
        // Esther 4 runs to 17u and goes on at 17w: there is no 17v.
        const QStringList esther4 = chaptersOf(18).at(3).split(QLatin1Char(':'));
        QCOMPARE(esther4.size(), 42);
        QVERIFY(esther4.contains(QStringLiteral("17u")));
        QVERIFY(!esther4.contains(QStringLiteral("17v")));
        QCOMPARE(esther4.constLast(), QStringLiteral("17z"));
        const QStringList esther1 = chaptersOf(18).at(0).split(QLatin1Char(':'));
        QCOMPARE(esther1.size(), 39);
        // The lettered labels come before the plain verse 1, which is therefore the 18th label of
        // the chapter.
        QCOMPARE(esther1.at(16), QStringLiteral("1r"));
        QCOMPARE(esther1.at(17), QStringLiteral("1"));
        const QStringList daniel3 = chaptersOf(33).at(2).split(QLatin1Char(':'));
        QCOMPARE(daniel3.size(), 100);
        // The number after the slash is the one-based position in the chapter: index 90 carries
        // 91, and the last of the 100 labels carries 100.
        QCOMPARE(daniel3.at(90), QStringLiteral("24/91"));
        QCOMPARE(daniel3.constLast(), QStringLiteral("33/100"));
        QCOMPARE(chaptersOf(27).at(51).split(QLatin1Char(':')).constLast(), QStringLiteral("12a"));
    }

    void banglaCopies_data()
    {
        QTest::addColumn<QString>("latin");
        // Qt Test reads narrow literals in a QString column as UTF-8, so this file has to stay
        // saved in UTF-8.
        QTest::addColumn<QString>("bangla");
        QTest::newRow("17z") << "17z" << "১৭ম";
        QTest::newRow("24/91") << "24/91" << "২৪/৯১";
        QTest::newRow("8-9") << "8-9" << "৮-৯";
        QTest::newRow("0") << "0" << "০";
    }

    void banglaCopies()
    {
        QFETCH(QString, latin);
        QTEST(Titbits::ReturnIndicForce(latin), "bangla");
    }

    void maps_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("map");
        QTest::newRow("Genesis") << 0 << "Middle_East_OT";
        QTest::newRow("Joshua") << 5 << "Tribes";
        QTest::newRow("Ruth") << 7 << "Israel_OT";
        QTest::newRow("Esther") << 18 << "Middle_East_OT";
        QTest::newRow("Malachi") << 45 << "Israel_OT";
        QTest::newRow("Mark") << 47 << "Israel_NT";
        QTest::newRow("Acts") << 50 << "New_Testament_World";
        QTest::newRow("Revelation") << 72 << "New_Testament_World";
    }

    void maps()
    {
        QFETCH(int, book);
        QTEST(BookTables::mapFor(book), "map");
    }

    void lineEndsOfAnyForm()
    {
        const QStringList expected{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QCOMPARE(BookTables::lines(QStringLiteral("a\rb\rc")), expected);
        QCOMPARE(BookTables::lines(QStringLiteral("a\nb\nc")), expected);
        // "\r\n" must count as one break. Taken as two it would give a, an empty line, b and c,
        // and in a book table each later row would move by one book.
        QCOMPARE(BookTables::lines(QStringLiteral("a\r\nb\nc")), expected);
    }

    void theologicalWordList()
    {
        const QStringList words = BookTables::lines(Outlines::theoWordTable());
        QCOMPARE(words.size(), 121);
        QCOMPARE(words.at(0), QStringLiteral("অধিকার, ক্ষমতা, শাসনক্ষমতা"));
        // Blank lines are kept as entries: 12 of the 121 are empty, which leaves 109 with text.
        // Dropping them would shift the words that follow.
        QVERIFY(words.at(3).isEmpty());
        // The hyphen is the non-breaking U+2011; an ordinary '-' would not compare equal.
        QCOMPARE(words.at(38), QStringLiteral("দাউদ\u2011সন্তান"));
        QCOMPARE(words.at(120), QStringLiteral("হৃদয়"));
        QCOMPARE(words.count(QString()), 12);
    }

    void outlinesShape()
    {
        const QStringList outlines = Outlines::outlineTable().split(QLatin1Char('*'));
        QCOMPARE(outlines.size(), 73);
        QVERIFY(outlines.at(0).startsWith(QStringLiteral("//সৃষ্টিকর্তা ঈশ্বর (১:১–২:৩)\n/মানবজাতির আদিলগ্ন (২:৪–৩:২৪)\n")));
        // The '*' stands after a book's last line break, so each book but the final one ends with
        // a newline.
        for (int b = 0; b < 72; ++b)
            QVERIFY2(outlines.at(b).endsWith(QLatin1Char('\n')), qPrintable(QString::number(b)));
        QVERIFY(!outlines.at(72).endsWith(QLatin1Char('\n')));
        const QStringList obadiah = outlines.at(37).split(QLatin1Char('\n'));
        // Four outline lines, plus the empty piece that split() leaves after the closing newline.
        QCOMPARE(obadiah.size(), 5);
        QCOMPARE(obadiah.at(0), QStringLiteral("//প্রভুর বাণী (০:১-৯)"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(obadiah.at(i).startsWith(QStringLiteral("//")) && !obadiah.at(i).startsWith(QStringLiteral("///")));
        QVERIFY(obadiah.at(4).isEmpty());
        QVERIFY(outlines.at(27).startsWith(QStringLiteral("//মুখবন্ধ (০:১-৩৫)\n")));
        // A line may also carry no slash at all, and one pair of brackets may hold several
        // passages, parted by "; ".
        QCOMPARE(outlines.at(22).section(QLatin1Char('\n'), 1, 1),
                 QStringLiteral("দাউদের রচনা (৩:১–৯:২১; ১১:১–৩২:১১; ৩৪:১–৪১:১৪)"));
    }

    // Every place an outline names must be a verse of the verse table: either a
    // label or one half of a combined label such as 8-9.
    void outlinePlacesExist()
    {
        // Group 1 is the optional level mark, group 2 the title and group 3 the passage list. The
        // title may not contain '/', so a line starting with "///" doesn't match.
        const QRegularExpression line(QStringLiteral("^(//|/)?([^()/*]+) \\(([^()]+)\\)$"));
        const QStringList outlines = Outlines::outlineTable().split(QLatin1Char('*'));
        const QStringList chapterRows = bookLines(txt::mainWin::kChaptersEn());
        for (int b = 0; b < 73; ++b) {
            const QStringList chapters = chapterRows.at(b).split(QLatin1Char(':'));
            const QStringList verses = chaptersOf(b);
            // Looks the chapter up by its label, because position and number differ from book to
            // book. For Genesis "২:৪" becomes "2:4", label 2 is found at index 1, and 4 is sought
            // among the labels there. A place without a colon or with an unknown chapter is false.
            auto exists = [&](const QString &place) {
                const QString latin = Titbits::ReturnLatinFromIndic(place);
                const qsizetype colon = latin.indexOf(QLatin1Char(':'));
                const qsizetype c = chapters.indexOf(latin.left(colon));
                if (colon < 0 || c < 0)
                    return false;
                const QString verse = latin.mid(colon + 1);
                for (const QString &label : verses.at(c).split(QLatin1Char(':'))) {
                    // Splitting at '-' lets 8 or 9 match the label 8-9. A slash label such as
                    // 24/91 is not split and must be named whole.
                    if (label == verse || label.split(QLatin1Char('-')).contains(verse))
                        return true;
                }
                return false;
            };
            int lineNumber = 0;
            // Skipping empty parts drops the piece after the closing newline, which could not
            // match the pattern.
            for (const QString &text : outlines.at(b).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                ++lineNumber;
                const QString where = QStringLiteral("book %1 line %2: %3").arg(b).arg(lineNumber).arg(text);
                const QRegularExpressionMatch match = line.match(text);
                QVERIFY2(match.hasMatch(), qPrintable(where));
                // Latin digits would pass exists() unnoticed, since the conversion leaves them
                // alone, so they are refused here. U+09BC is refused too: a letter such as U+09DF
                // must stay one code point, and normalising the table to NFC would split it.
                QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[0-9\u09BC]"))), qPrintable(where));
                for (const QString &passage : match.captured(3).split(QStringLiteral("; "))) {
                    // An en dash joins two full places: "১:১–২:৩" is checked as 1:1 and 2:3.
                    const qsizetype dash = passage.indexOf(QChar(0x2013));
                    if (dash >= 0) {
                        QVERIFY2(exists(passage.left(dash)) && exists(passage.mid(dash + 1)), qPrintable(where));
                        continue;
                    }
                    const QString chapter = passage.section(QLatin1Char(':'), 0, 0);
                    // A hyphen stays inside one chapter, so the chapter is put back before each
                    // verse: "০:১-৯" is checked as 0:1 and 0:9. Verses between the two ends are
                    // not looked up.
                    for (const QString &verse : passage.section(QLatin1Char(':'), 1).split(QLatin1Char('-')))
                        QVERIFY2(exists(chapter + QLatin1Char(':') + verse), qPrintable(where));
                }
            }
        }
    }
};

// Starts a QCoreApplication only, so tests here can't use GUI classes.
QTEST_GUILESS_MAIN(TestBookTables)
#include "tst_booktables.moc"
