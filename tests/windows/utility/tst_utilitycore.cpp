/*
 * Checks the computations behind the utility windows without opening one: how a picture is fitted
 * to a screen, how the books table is paired and sorted, and where key words and source links
 * stand in a text. A slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name once for each row, which fetches its columns by name. The tests share no state. Several
 * expected counts, such as the 73 books, depend on the text catalogue and the shipped Hebrew
 * files, so a change of that content can fail a test here.
 */
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "versions/versionbooks.h"
#include "windows/books/bookrows.h"
#include "windows/keywords/keywords.h"
#include "windows/maps/picturefit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(QSize)

// What the utility windows compute without widgets: picture fitting and
// labels, the books table, the key words and their sources.
class TestUtilityCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A screen of 1211 x 833 leaves 1000 x 800 beside the list.
    void pictureFit_data()
    {
        // The values streamed into a row must follow these columns in order and type; Qt Test
        // checks the types only at run time.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("top");
        QTest::newRow("fits") << QSize(600, 400) << QSize(600, 400) << false << 400 << 0;
        // The window is never expected lower than 150, so a picture 100 high gets (150 - 100) / 2
        // = 25 above it.
        QTest::newRow("low: centred in 150") << QSize(300, 100) << QSize(300, 100) << false << 150 << 25;
        QTest::newRow("exactly as wide as the room fits") << QSize(1000, 500) << QSize(1000, 500) << false << 500 << 0;
        // The two limits differ: a width equal to the room counts as fitting, while a height equal
        // to the room counts as scaled although the size stays the same.
        QTest::newRow("exactly as high as the room is redrawn") << QSize(700, 800) << QSize(700, 800) << true << 800 << 0;
        QTest::newRow("too high: height first") << QSize(500, 1600) << QSize(250, 800) << true << 800 << 0;
        // 333 * 800 / 1000 is 266.4, and the fraction is dropped.
        QTest::newRow("too high, truncated") << QSize(333, 1000) << QSize(266, 800) << true << 800 << 0;
        QTest::newRow("too wide: width first") << QSize(2000, 500) << QSize(1000, 250) << true << 250 << 0;
        // The width step gives 1000 x 900, which is still too high; the height step then gives
        // 1000 * 800 / 900 = 888, truncated.
        QTest::newRow("too wide, then too high") << QSize(2000, 1800) << QSize(888, 800) << true << 800 << 0;
        QTest::newRow("computed height of exactly the room kept") << QSize(2000, 1600) << QSize(1000, 800) << true << 800 << 0;
    }

    void pictureFit()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QFETCH(bool, scaled);
        QFETCH(int, windowHeight);
        QFETCH(int, top);
        const PictureFit::Fit fit = PictureFit::fit(picture, QSize(1211, 833));
        QCOMPARE(fit.picture, shown);
        QCOMPARE(fit.scaled, scaled);
        // The list takes 211 of the width, so a picture 250 wide needs a window of 461. Unlike the
        // height, no row expects a smallest width.
        QCOMPARE(fit.windowWidth, shown.width() + 211);
        QCOMPARE(fit.windowHeight, windowHeight);
        QCOMPARE(fit.pictureTop, top);
    }

    // The label ends before the last dot, whatever follows it, and a name without a dot comes back
    // unchanged.
    void userLabel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("extension") << "Nazareth.png" << "Nazareth";
        QTest::newRow("last dot only") << "map.of.Galilee.jpg" << "map.of.Galilee";
        QTest::newRow("no dot") << "scroll" << "scroll";
        QTest::newRow("blank in the extension") << "a.b c" << "a";
        QTest::newRow("Bangla name") << QStringLiteral("নাসরৎ.png") << QStringLiteral("নাসরৎ");
    }

    void userLabel()
    {
        QFETCH(QString, name);
        QTEST(PictureFit::userLabel(name), "label");
    }

    void mapRows()
    {
        QCOMPARE(PictureFit::mapRow(QStringLiteral("Middle_East_OT")), 0);
        QCOMPARE(PictureFit::mapRow(QStringLiteral("Tribes")), 1);
        QCOMPARE(PictureFit::mapRow(QStringLiteral("Israel_NT")), 4);
        // -1 stands for no row, so a caller has to test the result before using it as an index.
        // Here templesJer gets the same answer as an unknown name.
        QCOMPARE(PictureFit::mapRow(QStringLiteral("templesJer")), -1);
        QCOMPARE(PictureFit::mapRow(QStringLiteral("nothing")), -1);
    }

    // Book first: the lists' order, or the Hebrew order with every title
    // beside its own abbreviation. Abbreviation first: sorted, numbered books
    // first, Bangla digits counted as Latin ones.
    void bookRows_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("atEight");
        // Row 8 tells the two orders apart: in the Hebrew order the books of Samuel stand one
        // place earlier, so 2 Samuel is found where 1 Samuel was.
        QTest::newRow("book first") << QString() << false << 0 << QStringList{"Genesis", "Gn"} << QStringList{"1 Samuel", "1 S"};
        QTest::newRow("book first, Hebrew order") << QString() << true << 0 << QStringList{"Genesis", "Gn"}
                                                  << QStringList{"2 Samuel", "2 S"};
        QTest::newRow("abbreviation first") << QString() << false << 1 << QStringList{"1 Ch", "1 Chronicles"}
                                            << QStringList{"1 Tm", "1 Timothy"};
        // Sorting by abbreviation undoes the order the pairs came in, so this row expects the same
        // cells as the one before.
        QTest::newRow("abbreviation first, Hebrew order") << QString() << true << 1 << QStringList{"1 Ch", "1 Chronicles"}
                                                          << QStringList{"1 Tm", "1 Timothy"};
    }

    void bookRows()
    {
        QFETCH(QString, lang);
        QFETCH(bool, hebrew);
        QFETCH(int, mode);
        // Titles and abbreviations each come as one string divided by asterisks; entry i of one
        // belongs to entry i of the other.
        const QStringList titles = txt::mainWin::booksTitle(lang).split(QLatin1Char('*'));
        const QStringList tags = txt::Titbits::booksTag(lang).split(QLatin1Char('*'));
        // pairs() settles the book order, and layout() then decides which text goes into column 0
        // and whether the rows are sorted.
        const QList<BookRows::Row> rows = BookRows::layout(BookRows::pairs(titles, tags, hebrew), mode);
        QCOMPARE(rows.size(), 73);
        QTEST((QStringList{rows.at(0).column0, rows.at(0).column1}), "first");
        QTEST((QStringList{rows.at(8).column0, rows.at(8).column1}), "atEight");
        // Whatever the order, each title keeps its own abbreviation.
        QSet<QString> pairs;
        // Built from the lists as they came, before the reordering, so a title shifted against its
        // abbreviation gives a pair this set lacks.
        for (int i = 0; i < 73; ++i)
            pairs.insert(titles.at(i) + QLatin1Char('|') + tags.at(i));
        for (const BookRows::Row &row : rows) {
            // Mode 1 has the abbreviation in column 0, so the cells are turned round to title and
            // abbreviation before the lookup.
            const QString pair = mode == 0 ? row.column0 + QLatin1Char('|') + row.column1
                                           : row.column1 + QLatin1Char('|') + row.column0;
            QVERIFY2(pairs.contains(pair), qPrintable(pair));
        }
        if (mode == 1) {
            // The order is that of the sort keys, not of the visible text; equal keys may stand
            // side by side.
            for (int i = 1; i < rows.size(); ++i)
                QVERIFY(BookRows::sortKey(rows.at(i - 1).column0) <= BookRows::sortKey(rows.at(i).column0));
        }
    }

    void banglaAbbreviationsSortNumbersFirst()
    {
        const QStringList titles = txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*'));
        const QStringList tags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
        const QList<BookRows::Row> rows = BookRows::layout(BookRows::pairs(titles, tags, false), 1);
        QCOMPARE(rows.size(), 73);
        // The Bangla digits stay visible; only the key reads them as Latin.
        QVERIFY(rows.at(0).column0.startsWith(QChar(0x09E7)));
        // Counts the rows starting with the Bangla digit one, two or three, wherever they stand in
        // the table.
        const int lastNumbered = int(std::count_if(rows.cbegin(), rows.cend(), [](const BookRows::Row &row) {
            const QChar first = row.column0.at(0);
            return first == QChar(0x09E7) || first == QChar(0x09E8) || first == QChar(0x09E9);
        }));
        QVERIFY(lastNumbered > 10);
        // As many leading rows as were counted must have a key starting with a digit. A numbered
        // book left further down would put an unnumbered one among them and fail here.
        for (int i = 0; i < lastNumbered; ++i)
            QVERIFY(BookRows::sortKey(rows.at(i).column0).at(0).isDigit());
        QCOMPARE(BookRows::sortKey(QStringLiteral("২ রাজা")), QStringLiteral("2 রাজা"));
    }

    void shortListsGivePairsBothHave()
    {
        // The shorter list sets the number of rows: "C" has no abbreviation and is dropped.
        const QList<BookRows::Row> rows = BookRows::pairs({"A", "B", "C"}, {"a", "b"}, false);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).column1, QStringLiteral("b"));
    }

    // The key words: three fields a row, Hebrew first and Greek after, every
    // Hebrew form a word of the Hebrew text the program ships.
    void keyWordRows()
    {
        const QList<KeyWords::Row> rows = KeyWords::rows();
        // Each line of the Hebrew text makes one row, so this count is also the index of the first
        // Greek row.
        const int hebrewLines = int(QString::fromUtf8(KeyWords::keyWordsHebrew).split(QLatin1Char('\n')).size());
        QCOMPARE(rows.size(), hebrewLines + 14);
        // One form, or two divided by a slash, in bare letters from alef to tav; a vowel point
        // would not match.
        const QRegularExpression hebrew(QStringLiteral("^[\\x{05D0}-\\x{05EA}]+(/[\\x{05D0}-\\x{05EA}]+)?$"));
        const QRegularExpression bangla(QStringLiteral("^[\\p{Bengali} ()/]+$"));
        for (int i = 0; i < rows.size(); ++i) {
            const KeyWords::Row &row = rows.at(i);
            if (i < hebrewLines) {
                QVERIFY2(hebrew.match(row.word).hasMatch(), qPrintable(row.word));
                QVERIFY2(row.transliteration.startsWith(QLatin1Char('(')) && row.transliteration.endsWith(QLatin1Char(')')),
                         qPrintable(row.transliteration));
            } else {
                QVERIFY2(QRegularExpression(QStringLiteral("^\\p{Greek}+$")).match(row.word).hasMatch(), qPrintable(row.word));
            }
            QVERIFY2(bangla.match(row.transliteration).hasMatch(), qPrintable(row.transliteration));
            QVERIFY2(bangla.match(row.rendering).hasMatch(), qPrintable(row.rendering));
        }
        QCOMPARE(rows.at(hebrewLines).word, QStringLiteral("αγιος"));
        QCOMPARE(rows.last().rendering, QStringLiteral("পরিত্রাণ"));
        // Found by its beginning and then compared whole, so a wrong second form shows up in the
        // failure message.
        const auto god = std::find_if(rows.cbegin(), rows.cend(), [](const KeyWords::Row &row) {
            return row.word.startsWith(QStringLiteral("אלהים"));
        });
        QVERIFY(god != rows.cend());
        QCOMPARE(god->word, QStringLiteral("אלהים/אלוה"));
    }

    void hebrewFormsOccurInTheShippedText()
    {
        QSet<QString> words;
        // A word is an unbroken run of letters; a vowel point or a maqaf ends it, as both lie
        // outside this range.
        const QRegularExpression word(QStringLiteral("[\\x{05D0}-\\x{05EA}]+"));
        for (const QString &name : Titbits::hebrewBookFiles(true)) {
            QFile file(QStringLiteral(VERSILO_RESOURCES "/") + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = word.globalMatch(text); it.hasNext();)
                words.insert(it.next().captured());
        }
        // Stops early when the files gave few words, which would otherwise look like a long list
        // of missing forms.
        QVERIFY(words.size() > 10000);
        QStringList missing;
        const QList<KeyWords::Row> rows = KeyWords::rows();
        for (const KeyWords::Row &row : rows) {
            if (!row.word.contains(QRegularExpression(QStringLiteral("\\p{Hebrew}"))))
                continue;
            // Both forms of a row such as אלהים/אלוה have to occur, each as a word of its own.
            for (const QString &form : row.word.split(QLatin1Char('/'))) {
                if (!words.contains(form))
                    missing << form;
            }
        }
        // The missing forms are collected first, so one run names them all.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    // Every caption stands in the sources text of each language; a caption a
    // text lacks gives no link, never one at the start.
    void sourceLinks_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << QString();
        QTest::newRow("Bangla") << "bn";
        QTest::newRow("Italian") << "it";
    }

    void sourceLinks()
    {
        QFETCH(QString, lang);
        const QString text = txt::hebrewWin::kProlegomena(lang);
        const QList<KeyWords::PlacedLink> links = KeyWords::placeLinks(text);
        // Equal counts mean that no caption was left without a place in this text.
        QCOMPARE(links.size(), KeyWords::sourceLinks().size());
        for (const KeyWords::PlacedLink &link : links) {
            QVERIFY(link.address.startsWith(QLatin1String("https://")));
            QCOMPARE(KeyWords::addressAt(links, link.start), link.address);
            QCOMPARE(KeyWords::addressAt(links, link.start + link.length - 1), link.address);
            // A link covers start up to, but not including, start + length. The position after it
            // may belong to another link, so only a different address is asked for, not an empty
            // one.
            QVERIFY(KeyWords::addressAt(links, link.start + link.length) != link.address);
        }
    }

    void missingCaptionIsNoLink()
    {
        const QList<KeyWords::PlacedLink> links = KeyWords::placeLinks(QStringLiteral("only the SBL Greek New Testament here"));
        QCOMPARE(links.size(), 1);
        // "only the " is nine characters long, so the caption starts at 9, and position 0 must
        // stay without a link.
        QCOMPARE(links.first().start, 9);
        QVERIFY(KeyWords::addressAt(links, 0).isEmpty());
    }
};

// Runs with a QCoreApplication only, so code tested here must not create a widget or a pixmap.
QTEST_GUILESS_MAIN(TestUtilityCore)
#include "tst_utilitycore.moc"
