/*
 * Checks the string rules that turn a verse reference of one numbering into the key, label and
 * file name of another, and that build web addresses and window text from such parts. A slot
 * ending in _data fills a table, and Qt Test then runs the slot of the same name once for each
 * row; QFETCH reads the inputs and FETCHED the expected values. The digit table is shared by the
 * whole run and is filled before the first row. The tests open no book files: only the returned
 * strings, flags and file names are compared.
 */
#include "versions/versionbooks.h"
#include "versions/versionkeys.h"
#include "versions/versionlines.h"

#include "localization/catalogue.h"
#include "scripture/store/digits.h"

#include <QTest>

// The expected value of a row, read where it is compared.
#define FETCHED(type, name) (*static_cast<type *>(QTest::qData(#name, ::qMetaTypeId<type>())))

class tst_VersionKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once before the others, so the table is ready when the first row with
    // Bangla digits has to be read as numbers.
    void initTestCase() { Titbits::fillDigitTable(); }

    // A label is what the reader sees, with its closing bracket and blank, and a key is what a
    // line of a file starts with, so both must be renumbered together. Every row gives both, so
    // that a change to only one of them fails.
    void psalms_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("latin");
        QTest::addColumn<QString>("newLabel");
        QTest::addColumn<QString>("newKey");
        // The two ends of the renumbered stretch: Psalm 9 and Psalm 148 keep their numbers, and
        // the shifts tested below lie between them.
        QTest::newRow("9 unchanged") << "9:3] " << "Psa|9|3|" << false << "9:3] " << "Psa|9|3|";
        QTest::newRow("148 unchanged") << "148:1] " << "Psa|148|1|" << true << "148:1] " << "Psa|148|1|";
        // Psalm 10 is the tail of Psalm 9 in the other numbering, so 21 is added to the verse: 1
        // becomes 22 and 18 becomes 39.
        QTest::newRow("10:1 -> 9:22") << "10:1] " << "Psa|10|1|" << false << "9:22] " << "Psa|9|22|";
        QTest::newRow("10:18 -> 9:39") << "10:18] " << "Psa|10|18|" << true << "9:39] " << "Psa|9|39|";
        // Psalm 147 is cut after verse 11. Up to there it is Psalm 146 with the same verse; from
        // 12 on it stays 147 and the Greek count loses 11, so 12 becomes 1 and 20 becomes 9.
        QTest::newRow("147:11 greek") << "147:11] " << "Psa|147|11|" << false << "146:11] " << "Psa|146|11|";
        QTest::newRow("147:12 greek") << "147:12] " << "Psa|147|12|" << false << "147:1] " << "Psa|147|1|";
        QTest::newRow("147:20 greek") << "147:20] " << "Psa|147|20|" << false << "147:9] " << "Psa|147|9|";
        // The same verse as two rows above, but with the Latin flag: the verse number runs on and
        // nothing is changed.
        QTest::newRow("147:12 latin") << "147:12] " << "Psa|147|12|" << true << "147:12] " << "Psa|147|12|";
        // Psalm 116 is cut after verse 9. Verse 9 stays 9 in Psalm 114, while verse 10 becomes 1
        // of Psalm 115, that is 10 less 9.
        QTest::newRow("116:9") << "116:9] " << "Psa|116|9|" << false << "114:9] " << "Psa|114|9|";
        QTest::newRow("116:10") << "116:10] " << "Psa|116|10|" << false << "115:1] " << "Psa|115|1|";
        // Psalm 115 is joined to the end of Psalm 113, whose first part has 8 verses: 18 and 8
        // make 26.
        QTest::newRow("115:18") << "115:18] " << "Psa|115|18|" << false << "113:26] " << "Psa|113|26|";
        // Outside the split and joined psalms only the chapter falls by one, and the verse part is
        // carried over as it stands, be it a number, a letter or a range.
        QTest::newRow("113 one less") << "113:4] " << "Psa|113|4|" << false << "112:4] " << "Psa|112|4|";
        QTest::newRow("117 one less") << "117:2] " << "Psa|117|2|" << true << "116:2] " << "Psa|116|2|";
        QTest::newRow("letter kept") << "23:5a] " << "Psa|23|5a|" << false << "22:5a] " << "Psa|22|5a|";
        QTest::newRow("range kept") << "31:8-9] " << "Psa|31|8-9|" << false << "30:8-9] " << "Psa|30|8-9|";
        // Where the verse is shifted, the number has to be parted from its letter and joined
        // again: 5a gives 5 and 21, then the a, so 26a.
        QTest::newRow("10: letter kept") << "10:5a] " << "Psa|10|5a|" << false << "9:26a] " << "Psa|9|26a|";
        // Both ends of a range take the shift, 8 to 29 and 9 to 30. Moving only the first would
        // give a range that runs backwards.
        QTest::newRow("10: range, both ends") << "10:8-9] " << "Psa|10|8-9|" << true << "9:29-30] " << "Psa|9|29-30|";
        QTest::newRow("115: range, both ends") << "115:1-2] " << "Psa|115|1-2|" << false << "113:9-10] "
                                               << "Psa|113|9-10|";
        QTest::newRow("116: letter kept") << "116:10b] " << "Psa|116|10b|" << false << "115:1b] " << "Psa|115|1b|";
        // Verse 9 belongs to Psalm 114 and verse 10 to Psalm 115. One key can't name two psalms,
        // so only the first verse is kept.
        QTest::newRow("116: range across psalms") << "116:9-10] " << "Psa|116|9-10|" << false << "114:9] "
                                                  << "Psa|114|9|";
        // Here the shift of 11 applies to both ends and the letter stays on the last one: 12-13a
        // gives 1-2a.
        QTest::newRow("147: range, letter kept") << "147:12-13a] " << "Psa|147|12-13a|" << false << "147:1-2a] "
                                                 << "Psa|147|1-2a|";
        // A chapter that can't be read as a number is handed back untouched, with its label.
        QTest::newRow("not a number") << "x:1] " << "Psa|x|1|" << false << "x:1] " << "Psa|x|1|";
    }
    void psalms()
    {
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(bool, latin);
        const Pair p = Titbits::resolveLXXpsalms(label, key, latin, false);
        QCOMPARE(p.Left, FETCHED(QString, newLabel));
        QCOMPARE(p.Right, FETCHED(QString, newKey));
    }

    // The last argument is set here because the label comes in Bangla digits; the key is in Latin
    // digits either way.
    void psalmsBangla()
    {
        // Results are in Latin digits even where nothing changes.
        const Pair same = Titbits::resolveLXXpsalms(QStringLiteral("১:২] "), QStringLiteral("Psa|1|2|"), false, true);
        QCOMPARE(same.Left, QStringLiteral("1:2] "));
        // The digits must be read as a number before one is taken away: ২৩ is 23 and gives 22.
        const Pair moved = Titbits::resolveLXXpsalms(QStringLiteral("২৩:১] "), QStringLiteral("Psa|23|1|"), false, true);
        QCOMPARE(moved.Left, QStringLiteral("22:1] "));
        QCOMPARE(moved.Right, QStringLiteral("Psa|22|1|"));
    }

    // Each row holds one Hebrew key with its Greek and its Latin counterpart, since the two
    // numberings part in some places. The Latin side also names a file, because some psalm verses
    // are read from a second one.
    void greekAndLatinKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("lxxKey");
        QTest::addColumn<QString>("lxxPrefix");
        QTest::addColumn<QString>("vKey");
        QTest::addColumn<QString>("vPrefix");
        QTest::addColumn<QString>("vFile");
        // The name that is passed in for every row, whatever the book. A row that expects it shows
        // that the file was left alone, so this text and the one given to vulgate() below must
        // stay equal.
        const QString own = QStringLiteral("PsalmsV.txt");
        // A double number carries the Hebrew verse before the stroke and the Greek one after it.
        // Both mappings take the second, 91; a plain 24, as in the next row, is not touched.
        QTest::newRow("Daniel 24/91") << "Dan|3|24/91|" << "3:24/91] " << "Dan|3|91|" << "3:91] " << "Dan|3|91|"
                                      << "3:91] " << own;
        QTest::newRow("Daniel 3:24 Greek") << "Dan|3|24|" << "3:24] " << "Dan|3|24|" << "3:24] " << "Dan|3|24|"
                                           << "3:24] " << own;
        // In the first chapter of the Song the Latin count is one behind, so 1:2 is 1:1 and 1:1
        // falls to verse 0. The Greek keeps its number, and chapter 2 is the same in all three.
        QTest::newRow("Song 1:2") << "Sol|1|2|" << "1:2] " << "Sol|1|2|" << "1:2] " << "Sol|1|1|" << "1:1] " << own;
        QTest::newRow("Song 1:1") << "Sol|1|1|" << "1:1] " << "Sol|1|1|" << "1:1] " << "Sol|1|0|" << "1:0] " << own;
        QTest::newRow("Song 2:3") << "Sol|2|3|" << "2:3] " << "Sol|2|3|" << "2:3] " << "Sol|2|3|" << "2:3] " << own;
        // Psalm 116:5 gets a new chapter and also the second file. The two changes are
        // independent: Psalm 4:2 below keeps its number and still changes its file.
        QTest::newRow("Psalm 116:5") << "Psa|116|5|" << "116:5] " << "Psa|114|5|" << "114:5] " << "Psa|114|5|"
                                     << "114:5] " << "deuteroVulgata.txt";
        // The Greek starts again at 1 in Psalm 115, so 12 becomes 3. The Latin moves to the same
        // psalm but keeps counting, so its verse stays 12.
        QTest::newRow("Psalm 116:12") << "Psa|116|12|" << "116:12] " << "Psa|115|3|" << "115:3] " << "Psa|115|12|"
                                      << "115:12] " << "deuteroVulgata.txt";
        QTest::newRow("Psalm 147:3") << "Psa|147|3|" << "147:3] " << "Psa|146|3|" << "146:3] " << "Psa|146|3|"
                                     << "146:3] " << "deuteroVulgata.txt";
        // The same difference in Psalm 147: the Greek takes 11 from 15 and gives 4, the Latin
        // keeps 15 and the file that was passed in.
        QTest::newRow("Psalm 147:15") << "Psa|147|15|" << "147:15] " << "Psa|147|4|" << "147:4] " << "Psa|147|15|"
                                      << "147:15] " << own;
        QTest::newRow("Psalm 4:2") << "Psa|4|2|" << "4:2] " << "Psa|4|2|" << "4:2] " << "Psa|4|2|" << "4:2] "
                                   << "deuteroVulgata.txt";
        QTest::newRow("Psalm 10:8-9") << "Psa|10|8-9|" << "10:8-9] " << "Psa|9|29-30|" << "9:29-30] "
                                      << "Psa|9|29-30|" << "9:29-30] " << own;
        QTest::newRow("Psalm 10:5a") << "Psa|10|5a|" << "10:5a] " << "Psa|9|26a|" << "9:26a] " << "Psa|9|26a|"
                                     << "9:26a] " << own;
        QTest::newRow("Psalm 23:1") << "Psa|23|1|" << "23:1] " << "Psa|22|1|" << "22:1] " << "Psa|22|1|" << "22:1] "
                                    << own;
        QTest::newRow("Psalm 119:109") << "Psa|119|109|" << "119:109] " << "Psa|118|109|" << "118:109] "
                                       << "Psa|118|109|" << "118:109] " << own;
        // A book without special rules passes through both mappings with key, prefix and file
        // unchanged.
        QTest::newRow("Genesis") << "Gen|1|1|" << "1:1] " << "Gen|1|1|" << "1:1] " << "Gen|1|1|" << "1:1] " << own;
    }
    void greekAndLatinKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, prefix);
        const VersionKeys::Mapped lxx = VersionKeys::septuagint(key, prefix, false);
        QCOMPARE(lxx.key, FETCHED(QString, lxxKey));
        QCOMPARE(lxx.prefix, FETCHED(QString, lxxPrefix));
        const VersionKeys::Mapped v = VersionKeys::vulgate(key, prefix, QStringLiteral("PsalmsV.txt"), false);
        QCOMPARE(v.key, FETCHED(QString, vKey));
        QCOMPARE(v.prefix, FETCHED(QString, vPrefix));
        QCOMPARE(v.fileName, FETCHED(QString, vFile));
    }

    // Excluded verses get no Septuagint line. These are the lettered verses of Esther, chapters 13
    // and 14 of Daniel and the Greek-only books, whose original text is already Greek, so that a
    // second Greek line would repeat it.
    void septuagintExclusion_data()
    {
        QTest::addColumn<QString>("key");
        // Chapter and verse cut out of the key, without the book and the last bar: "Est|1|1a|"
        // gives "1|1a".
        QTest::addColumn<QString>("cv");
        QTest::addColumn<bool>("greekOnly");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("Esther 1:1a") << "Est|1|1a|" << "1|1a" << false << true;
        QTest::newRow("Esther 4:17z") << "Est|4|17z|" << "4|17z" << false << true;
        QTest::newRow("Esther 10:3l") << "Est|10|3l|" << "10|3l" << false << true;
        QTest::newRow("Esther 1:1") << "Est|1|1|" << "1|1" << false << false;
        QTest::newRow("Daniel 13:1") << "Dan|13|1|" << "13|1" << false << true;
        QTest::newRow("Daniel 14:1") << "Dan|14|1|" << "14|1" << false << true;
        QTest::newRow("Daniel 3:1") << "Dan|3|1|" << "3|1" << false << false;
        // The flag is enough by itself. The same chapter and verse are not excluded for Esther,
        // where it is off.
        QTest::newRow("Tobit") << "Tos|1|1|" << "1|1" << true << true;
    }
    void septuagintExclusion()
    {
        QFETCH(QString, key);
        QFETCH(QString, cv);
        QFETCH(bool, greekOnly);
        QCOMPARE(VersionKeys::septuagintExcluded(key, cv, greekOnly), FETCHED(bool, excluded));
    }

    // The argument is a book code or an English title without blanks, in any case, and may end in
    // LXX or V. Without an ending it asks for the Hebrew file, and an argument that fits no file
    // gives an empty name.
    void oldTestamentFiles_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("unpointed");
        QTest::addColumn<QString>("file");
        // The pointed file has an M at its end and the unpointed one has not. The flag counts only
        // for Hebrew: "2samuelV" below has it set and still gets the Latin file.
        QTest::newRow("Sa2 pointed") << "Sa2" << false << "SamuelIIM";
        QTest::newRow("2samuel unpointed") << "2samuel" << true << "SamuelII";
        QTest::newRow("title without blank") << "2Samuel" << false << "SamuelIIM";
        QTest::newRow("capitals") << "SA2LXX" << false << "SamuelIILXX.txt";
        QTest::newRow("2samuelV") << "2samuelV" << true << "SamuelIIV.txt";
        QTest::newRow("Gen") << "Gen" << false << "GenesisM";
        QTest::newRow("Gen unpointed") << "Gen" << true << "Genesis";
        QTest::newRow("Job") << "job" << false << "JobM";
        QTest::newRow("JobLXX") << "JobLXX" << false << "JobLXX.txt";
        QTest::newRow("Ecc") << "Ecc" << true << "Qoheleth";
        QTest::newRow("Songofsongs") << "Songofsongs" << false << "Song of songsM";
        QTest::newRow("SolLXX") << "SolLXX" << false << "Song of songsLXX.txt";
        // Blanks are refused in the argument although the file name itself holds them.
        QTest::newRow("Song with blanks") << "Song of songs" << false << "";
        // Some Greek files end in .txt and others do not, so the ending can't simply be added to
        // the book's name.
        QTest::newRow("SirLXX") << "SirLXX" << false << "Ben SiraLXX";
        QTest::newRow("BenSiraLXX") << "BenSiraLXX" << false << "Ben SiraLXX";
        QTest::newRow("SirV") << "SirV" << false << "Ben SiraV.txt";
        // This book has no Hebrew file, so without LXX or V there is nothing to name.
        QTest::newRow("Sir alone") << "Sir" << false << "";
        QTest::newRow("Tobit alone") << "Tobit" << false << "";
        QTest::newRow("TosLXX") << "TosLXX" << false << "TobitLXX.txt";
        QTest::newRow("JdtLXX") << "JdtLXX" << false << "JudithLXX";
        QTest::newRow("Ma1LXX") << "Ma1LXX" << false << "MaccabeesILXX";
        QTest::newRow("DanLXX") << "DanLXX" << false << "DanielLXX";
        // The stroke that marks a Greek-only book in the code list is not part of the code. A
        // caller has to cut it off first, as catalogueForms() does.
        QTest::newRow("code with mark") << "Tos/LXX" << false << "";
        QTest::newRow("Mat") << "Mat" << false << "";
        QTest::newRow("MatV") << "MatV" << false << "";
        QTest::newRow("trailing blank") << "Gen " << false << "";
        QTest::newRow("suffix alone") << "LXX" << false << "";
        QTest::newRow("file name") << "GenesisM" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void oldTestamentFiles()
    {
        QFETCH(QString, arg);
        QFETCH(bool, unpointed);
        QCOMPARE(Titbits::returnBookFile(arg, unpointed), FETCHED(QString, file));
    }

    // The forms are those of the Old Testament lookup, but LXX is no ending here and there is no
    // choice between pointed and unpointed. A number before the title goes behind it as a Roman
    // numeral: "1John" gives "JohnI".
    void newTestamentFiles_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("file");
        QTest::newRow("Tit") << "Tit" << "Titus";
        QTest::newRow("TIT") << "TIT" << "Titus";
        QTest::newRow("TitV") << "TitV" << "TitusV.txt";
        QTest::newRow("Jo1") << "Jo1" << "JohnI";
        QTest::newRow("1John") << "1John" << "JohnI";
        QTest::newRow("Jo1V") << "Jo1V" << "JohnIV.txt";
        QTest::newRow("JohV") << "JohV" << "JohnV.txt";
        QTest::newRow("JohnV") << "JohnV" << "JohnV.txt";
        QTest::newRow("blank") << "1 Corinthians" << "";
        QTest::newRow("Gen") << "Gen" << "";
        QTest::newRow("MatLXX") << "MatLXX" << "";
        QTest::newRow("MatthewV") << "MatthewV" << "MatthewV.txt";
    }
    void newTestamentFiles()
    {
        QFETCH(QString, arg);
        QCOMPARE(Titbits::returnBookNTFile(arg), FETCHED(QString, file));
    }

    void catalogueForms()
    {
        // Every code of the list finds its own files, and the seven Greek-only
        // books have no Hebrew file.
        const QStringList codes = Titbits::versionBookCodes();
        // A wrong size ends the test here, before the loops reach for positions up to 72.
        QCOMPARE(codes.size(), 73);
        // The first 46 codes are the Old Testament and the other 27 the New, 73 in all.
        for (int i = 0; i < 46; ++i) {
            QString code = codes.at(i);
            const bool greekOnly = code.endsWith(QLatin1Char('/'));
            // The mark has to go before an ending is added, or "Tos/LXX" would be looked up and
            // found empty. For the other codes chop(0) changes nothing.
            code.chop(greekOnly ? 1 : 0);
            // Comparing the two truth values tests both directions: a Greek-only book must have no
            // Hebrew file, and any other Old Testament book must have one.
            QCOMPARE(Titbits::returnBookFile(code, false).isEmpty(), greekOnly);
            // The check is for LXX somewhere in the name, not at its end, because .txt may follow.
            QVERIFY2(Titbits::returnBookFile(code + QStringLiteral("LXX"), false).contains(QStringLiteral("LXX")), qPrintable(code));
            QVERIFY2(Titbits::returnBookFile(code + QStringLiteral("V"), false).endsWith(QStringLiteral("V.txt")), qPrintable(code));
        }
        for (int i = 46; i < 73; ++i)
            QVERIFY(!Titbits::returnBookNTFile(codes.at(i)).isEmpty());
    }

    // The chapter and verse come in Bangla digits and the address needs Latin ones. A Bangla
    // letter after the verse is turned as well, so ৫ক gives 5a.
    void interlinearAddress_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::addColumn<QString>("path");
        QTest::newRow("Psalms") << "Psalms" << "২৩" << "১" << "text/psalms/23-1.htm";
        // Books of one chapter are kept under chapter 0, but the address counts that chapter as 1.
        QTest::newRow("Jude chapter 0") << "Jude" << "০" << "৩" << "text/jude/1-3.htm";
        QTest::newRow("letter") << "Esther" << "১" << "৫ক" << "text/esther/1-5a.htm";
        QTest::newRow("range") << "Deuteronomy" << "১৯" << "৮-৯" << "text/deuteronomy/19-8-9.htm";
        // Most names are the English title in small letters with underscores for blanks. This book
        // and the Song of songs have names of their own in the address.
        QTest::newRow("Qoheleth") << "Qoheleth" << "১" << "১" << "text/ecclesiastes/1-1.htm";
        QTest::newRow("Song of songs") << "Song of songs" << "২" << "১" << "text/songs/2-1.htm";
        QTest::newRow("1 Chronicles") << "1 Chronicles" << "১" << "১" << "text/1_chronicles/1-1.htm";
        QTest::newRow("Ben Sira") << "Ben Sira" << "১" << "১" << "text/ben_sira/1-1.htm";
    }
    void interlinearAddress()
    {
        QFETCH(QString, english);
        QFETCH(QString, chapter);
        QFETCH(QString, verse);
        const QStringList names = QString::fromLatin1(txt::mainWin::booksTitle.english).split(QLatin1Char('*'));
        const QStringList tags = bookTags();
        // The English titles and the tags are parallel lists, so the place in one gives the entry
        // of the other. A title misspelt in a row would give -1, which at() doesn't allow.
        const QString tag = tags.at(names.indexOf(english));
        const QString base = QStringLiteral("https://interlinear.example/");
        const QString key = tag + QLatin1Char(',') + chapter + QLatin1Char(',') + verse;
        QCOMPARE(Titbits::returnUrlBH(key, base, tags), base + FETCHED(QString, path));
    }

    // A key must have exactly three parts between its commas. Two or four give an empty address
    // instead of one built from the parts at hand.
    void interlinearRefusals()
    {
        const QStringList tags = bookTags();
        const QString base = QStringLiteral("https://interlinear.example/");
        QCOMPARE(Titbits::returnUrlBH(tags.first() + QStringLiteral(",১"), base, tags), QString());
        QCOMPARE(Titbits::returnUrlBH(tags.first() + QStringLiteral(",১,১,১"), base, tags), QString());
        // An unknown tag must not carry whatever it holds into the address.
        QCOMPARE(Titbits::returnUrlBH(QStringLiteral("../x?y,১,১"), base, tags), QString());
    }

    // An element is chapter, verse and text between bars, with or without an opening bracket. The
    // first bar becomes a colon, the second closes the bracket, and the separator stands between
    // elements but not after the last.
    void verseLinesForTheWindow_data()
    {
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bracketed") << QStringList{"[1|5|text"} << "\r\n" << false << false << "[1:5] text";
        QTest::newRow("plain") << QStringList{"1|5|text"} << "\r\n" << false << false << "[1:5] text";
        QTest::newRow("chapter 0") << QStringList{"0|5|text"} << "" << false << false << "[5] text";
        // Only the head, up to the second bar, is turned into Bangla digits; the 12 in the text
        // stays Latin.
        QTest::newRow("bangla head only") << QStringList{"12|4|v 12"} << "" << false << true << "[১২:৪] v 12";
        QTest::newRow("bangla chapter 0") << QStringList{"0|7|x"} << "" << false << true << "[৭] x";
        // Each element is wrapped by itself in U+202B and U+200F, even an empty one, so the marks
        // never span the separator.
        QTest::newRow("rtl marks") << QStringList{"1|1|א", ""} << "|" << true << false
                                   << "\u202B[1:1] א\u200F|\u202B[\u200F";
        QTest::newRow("one bar") << QStringList{"1|x"} << "" << false << false << "[1:x";
        // With no bar the whole element counts as head. So its letters are turned as well, ab into
        // কখ, and no bracket is closed.
        QTest::newRow("no bar, bangla") << QStringList{"12 ab"} << "" << false << true << "[১২ কখ";
        QTest::newRow("joined") << QStringList{"1|1|a", "1|2|b"} << "" << false << false << "[1:1] a[1:2] b";
        // Dropping chapter 0 must touch only the start of the element: the same signs further on
        // belong to the verse.
        QTest::newRow("inner [[ kept") << QStringList{"[0|1|x [[y [0:z"} << "" << false << false
                                       << "[1] x [[y [0:z";
        QTest::newRow("empty") << QStringList{} << "\r\n" << false << false << "";
    }
    void verseLinesForTheWindow()
    {
        QFETCH(QStringList, elements);
        QFETCH(QString, separator);
        QFETCH(bool, rtl);
        QFETCH(bool, bangla);
        QCOMPARE(Titbits::returnTxt(elements, separator, rtl, bangla), FETCHED(QString, expected));
    }

private:
    // The tags in Bangla, in the order of the English titles. returnUrlBH() gets the whole list so
    // that it can tell a known tag from an unknown one.
    static QStringList bookTags() { return txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*')); }
};

// The tests compare strings and need no window or fonts, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_VersionKeys)
#include "tst_versionkeys.moc"
