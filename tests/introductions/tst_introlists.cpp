/*
 * Checks the lists of introductions, notes and terms that IntroLists::build makes from the
 * Scripture store and the user database. The tests look at row counts, fonts, row texts and tags,
 * and at the order of books in both the canonical and the Hebrew arrangement. Three databases
 * serve as fixtures: one with entries, one open but empty, one not opened, since the last two must
 * lead to different results. initTestCase loads the store and fills the databases before the other
 * tests read them. The sorting rules are also tested directly, on rows made by hand.
 */
#include "introductions/introlists.h"

#include "localization/catalogue.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "userdata/userdatabase.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(IntroKind)

namespace {
// QStringLiteral accepts only a literal, so the build has to define VERSILO_RESOURCES as a quoted
// string.
const QString resources = QStringLiteral(VERSILO_RESOURCES);

// Reduces the rows to their visible texts, so that a whole stretch of a list can be compared in
// one step.
QStringList texts(const QList<IntroRow> &rows)
{
    QStringList result;
    for (const IntroRow &row : rows)
        result.append(row.text);
    return result;
}

// Finds a row by its Bangla book tag, which does not depend on the interface language as the text
// does. A missing tag gives -1, which equals no expected row and fails the comparison.
qsizetype rowOfTag(const QList<IntroRow> &rows, const QString &tag)
{
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (rows.at(r).cellTag0.toString() == tag)
            return r;
    }
    return -1;
}
} // namespace

class TestIntroLists : public QObject
{
    Q_OBJECT

    ScriptureStore store;
    // Members are destroyed in reverse order, so the databases below are gone before the directory
    // with their files is removed.
    QTemporaryDir dir;
    UserDatabase database; // holds the fixture entries
    UserDatabase emptyDatabase;
    // Not opened in any test; it stands for a user database that could not be used.
    UserDatabase closedDatabase;

    // A null db here means the database with the fixture entries. A test that needs a real null
    // pointer therefore has to call IntroLists::build itself, as databaseNotOpen does.
    IntroList build(IntroKind kind, bool bangla, bool hebrewOrder = false, const UserDatabase *db = nullptr)
    {
        return IntroLists::build(kind, store, db ? db : &database, {bangla, hebrewOrder});
    }

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(store.initWin(resources, &error), qPrintable(error));
        QVERIFY(dir.isValid());
        QVERIFY(database.open(dir.filePath(QStringLiteral("user.db"))));
        QVERIFY(database.writeDBintros(5, QStringLiteral("ভূমিকা")));
        QVERIFY(database.writeDBnotes(QStringLiteral("আদি,১,১"), QStringLiteral("টীকা")));
        // The dictionary enumerates its keys by code point, capitals first; the
        // list orders them ignoring case.
        for (const char *term : {"Zeta", "alpha", "Beta", "গ্রহণ"})
            QVERIFY(database.writeDBtheo(QString::fromUtf8(term), QStringLiteral("ব্যাখ্যা")));
        // Open but without entries, which the list must tell apart from a database that is not
        // open.
        QVERIFY(emptyDatabase.open(dir.filePath(QStringLiteral("empty.db"))));
    }

    // Every kind in both interfaces: how many rows, and in which font.
    void counts_data()
    {
        QTest::addColumn<IntroKind>("kind");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("banglaFont");
        for (bool bangla : {false, true}) {
            const char *lang = bangla ? "bn" : "en";
            // The row names are put together at run time, which addRow does with a printf-like
            // format; each name appears once per language.
            const auto row = [&](const char *name, IntroKind kind, int rows, bool font) {
                QTest::addRow("%s %s", name, lang) << kind << bangla << rows << font;
            };
            // 75 rows are the 73 books and the two general introductions; the lists of notes have
            // the books alone.
            row("introductions", IntroKind::Introductions, 75, bangla);
            row("user's introductions", IntroKind::UserIntroductions, 75, bangla);
            row("notes", IntroKind::Notes, 73, bangla);
            row("user's notes", IntroKind::UserNotes, 73, bangla);
            row("terms", IntroKind::Terms, 121, bangla);
            // As many rows as terms written in initTestCase. The font is the Bangla one even in
            // the English interface, because the user's terms are not translated.
            row("user's terms", IntroKind::UserTerms, 4, true);
        }
    }

    void counts()
    {
        QFETCH(IntroKind, kind);
        QFETCH(bool, bangla);
        QFETCH(int, rows);
        QFETCH(bool, banglaFont);
        const IntroList list = build(kind, bangla);
        QCOMPARE(list.rows.size(), rows);
        QCOMPARE(list.banglaFont, banglaFont);
        // Neither the notice nor the flag may be set when there are rows to show.
        QVERIFY(list.notice.isEmpty());
        QVERIFY(!list.noUserTerms);
    }

    // Whether the user wrote an entry changes nothing in these lists.
    void userListsMirrorBuiltIn_data()
    {
        QTest::addColumn<IntroKind>("builtIn");
        QTest::addColumn<IntroKind>("user");
        QTest::newRow("introductions") << IntroKind::Introductions << IntroKind::UserIntroductions;
        QTest::newRow("notes") << IntroKind::Notes << IntroKind::UserNotes;
    }

    void userListsMirrorBuiltIn()
    {
        QFETCH(IntroKind, builtIn);
        QFETCH(IntroKind, user);
        for (bool hebrew : {false, true}) {
            const IntroList a = build(builtIn, false, hebrew);
            // The user's list is built from the empty database and still has to equal the built-in
            // one, row by row, in both book orders.
            const IntroList b = build(user, false, hebrew, &emptyDatabase);
            QCOMPARE(texts(b.rows), texts(a.rows));
            for (qsizetype r = 0; r < a.rows.size(); ++r) {
                QCOMPARE(b.rows.at(r).cellTag1, a.rows.at(r).cellTag1);
                QCOMPARE(b.rows.at(r).rowTag, a.rows.at(r).rowTag);
            }
        }
    }

    // The general introductions keep rows 0 and 47 in either order; the New
    // Testament introduction's key lies between Malachi's and Matthew's in both.
    void introductionOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::addColumn<QStringList>("rowTexts"); // rows 0, 1, 8, 27, 46, 47, 48, 74
        QTest::addColumn<QStringList>("keys");
        // The keys are sort numbers: -1 puts the Old Testament introduction first, 0 to 45 are the
        // Old Testament books, 46 is the New Testament introduction and 47 to 73 the New Testament
        // books. Row r thus has the key r - 1, for example row 48, Matthew, has 47.
        QTest::newRow("canonical") << false
                                   << QStringList{"OT Introduction", "Genesis", "Ruth", "Wisdom", "Malachi",
                                                  "NT Introduction", "Matthew", "Revelation"}
                                   << QStringList{"-1", "0", "7", "26", "45", "46", "47", "73"};
        // The same keys as above with other books on them: the key belongs to the place in the
        // list, not to the book.
        QTest::newRow("Hebrew Bible") << true
                                      << QStringList{"OT Introduction", "Genesis", "1 Samuel", "Psalms", "Baruch",
                                                     "NT Introduction", "Matthew", "Revelation"}
                                      << QStringList{"-1", "0", "7", "26", "45", "46", "47", "73"};
    }

    void introductionOrder()
    {
        QFETCH(bool, hebrewOrder);
        QFETCH(QStringList, rowTexts);
        QFETCH(QStringList, keys);
        const IntroList list = build(IntroKind::Introductions, false, hebrewOrder);
        // Both general introductions with their neighbours, the last row, and two rows, 8 and 27,
        // where the orders differ.
        const QList<int> probed{0, 1, 8, 27, 46, 47, 48, 74};
        for (qsizetype i = 0; i < probed.size(); ++i) {
            const IntroRow &row = list.rows.at(probed.at(i));
            QCOMPARE(row.text, rowTexts.at(i));
            QCOMPARE(row.rowTag, keys.at(i));
        }
        // The second tag keeps the number of the introduction, whatever row it ends up in.
        QCOMPARE(list.rows.at(0).cellTag1.toInt(), IntroLists::oldTestamentIntro);
        QCOMPARE(list.rows.at(47).cellTag1.toInt(), IntroLists::newTestamentIntro);
        // Each introduction once, the keys never falling, every tag the Bangla one.
        const QStringList tags = txt::Titbits::booksTagIntro(QStringLiteral("bn")).split(QLatin1Char('*'));
        // A set drops repeats, so 75 numbers at the end mean that no introduction occurs twice in
        // the 75 rows.
        QSet<int> numbers;
        for (qsizetype r = 0; r < list.rows.size(); ++r) {
            const IntroRow &row = list.rows.at(r);
            numbers.insert(row.cellTag1.toInt());
            QCOMPARE(row.cellTag0.toString(), tags.at(row.cellTag1.toInt()));
            // The keys are strings but have to be compared as numbers: as text, "10" would come
            // before "9".
            if (r > 0)
                QVERIFY(list.rows.at(r - 1).rowTag.toInt() <= row.rowTag.toInt());
        }
        QCOMPARE(numbers.size(), 75);
    }

    // The book list follows the Hebrew Bible: Ruth after Proverbs among the
    // Writings, the seven books outside the Hebrew canon last, the New
    // Testament unchanged. In the Bangla interface the names are Bangla.
    void bookOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QStringList>("first12");
        QTest::newRow("canonical") << false << false
                                   << QStringList{"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua",
                                                  "Judges", "Ruth", "1 Samuel", "2 Samuel", "1 Kings", "2 Kings"};
        QTest::newRow("Hebrew Bible") << true << false
                                      << QStringList{"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy",
                                                     "Joshua", "Judges", "1 Samuel", "2 Samuel", "1 Kings", "2 Kings",
                                                     "Isaiah"};
        QTest::newRow("Hebrew Bible, Bangla") << true << true
                                              << QStringList{"আদিপুস্তক", "যাত্রাপুস্তক", "লেবীয় পুস্তক",
                                                             "গণনা পুস্তক", "দ্বিতীয় বিবরণ", "যোশুয়া",
                                                             "বিচারকচরিত", "১ শামুয়েল", "২ শামুয়েল",
                                                             "১ রাজাবলি", "২ রাজাবলি", "ইশাইয়া"};
    }

    void bookOrder()
    {
        QFETCH(bool, hebrewOrder);
        QFETCH(bool, bangla);
        QFETCH(QStringList, first12);
        // Notes are used because their list has no general introductions, so here the row of a
        // book is its place in the order.
        const IntroList list = build(IntroKind::Notes, bangla, hebrewOrder);
        QCOMPARE(texts(list.rows).mid(0, 12), first12);
        const auto tag = [](int book) { return Titbits::banglaBooksTags.at(book); };
        // Ruth moves from 7 to 29. The two below also change places with each other: Judith,
        // canonical 17, comes to 39 and Tobit, canonical 16, to 40.
        QCOMPARE(rowOfTag(list.rows, tag(7)), hebrewOrder ? 29 : 7);   // Ruth
        QCOMPARE(rowOfTag(list.rows, tag(17)), hebrewOrder ? 39 : 17); // Judith
        QCOMPARE(rowOfTag(list.rows, tag(16)), hebrewOrder ? 40 : 16); // Tobit
        // In the Hebrew order these books have keys one higher than their index, but with no row
        // for key 46 in this list they close up and stand at their canonical rows.
        for (int book = Titbits::firstNewTestamentBook; book < Titbits::bookCount; ++book)
            QCOMPARE(rowOfTag(list.rows, tag(book)), book);
        // The second tag stays the canonical index of the book even when the rows are rearranged,
        // so it can be used to look the book up.
        for (qsizetype r = 0; r < list.rows.size(); ++r)
            QCOMPARE(list.rows.at(r).cellTag1.toInt(), Titbits::banglaBooksTags.indexOf(list.rows.at(r).cellTag0.toString()));
    }

    // The Hebrew Bible positions: every Old Testament book one of 0 to 45,
    // none 46, the New Testament one above its canonical index.
    void hebrewPositions()
    {
        // 46 different values with the smallest 0 and the largest 45 can only be each number from
        // 0 to 45 once. The size is checked first, which also makes sure that the iterators
        // dereferenced below point at something.
        QSet<int> oldTestament;
        for (int book = 0; book < Titbits::firstNewTestamentBook; ++book)
            oldTestament.insert(BookOrder::hebrewPosition(book));
        QCOMPARE(oldTestament.size(), 46);
        QCOMPARE(*std::min_element(oldTestament.cbegin(), oldTestament.cend()), 0);
        QCOMPARE(*std::max_element(oldTestament.cbegin(), oldTestament.cend()), 45);
        // The shift by one leaves 46 free for the New Testament introduction.
        for (int book = Titbits::firstNewTestamentBook; book < Titbits::bookCount; ++book)
            QCOMPARE(BookOrder::hebrewPosition(book), book + 1);
        // Spot checks by tag, among them one New Testament book: its key 50 means canonical index
        // 49.
        const QList<std::pair<const char *, const char *>> keys{
            {"রুথ", "29"}, {"সাম", "26"}, {"যোহন", "50"}, {"ওবাদিয়া", "17"}, {"এস্থার", "33"}, {"বারুক", "45"}};
        for (const auto &[tag, key] : keys)
            QCOMPARE(BookOrder::keyOf(QString::fromUtf8(tag), true), QString::fromLatin1(key));
        // The tag of a general introduction is no book, and the answer is an empty key instead of
        // some number.
        QVERIFY(BookOrder::keyOf(QStringLiteral("পুরাতন নিয়ম"), true).isEmpty());
    }

    // English term names, sorted with their numbers; several names lead to one entry.
    void localizedTerms()
    {
        const IntroList list = build(IntroKind::Terms, false);
        // The names carry a trailing blank, which is part of the row text and has to be kept in
        // comparisons.
        QCOMPARE(texts(list.rows).mid(0, 4),
                 (QStringList{"Abba ", "Adam - Second Adam ", "Adultery ", "Alleluia "}));
        // Returns the dictionary number of the first row with this name. The value for a missing
        // name is far from any valid number, so it cannot pass for an entry.
        const auto indexOf = [&](const QString &name) {
            for (const IntroRow &row : list.rows) {
                if (row.text == name)
                    return row.cellTag0.toInt();
            }
            return -100;
        };
        QCOMPARE(indexOf(QStringLiteral("Abba ")), 15);
        QCOMPARE(indexOf(QStringLiteral("Authority ")), 0);
        // A combined name and the single name lead to the same entry, 18, so the first tag may
        // repeat within the list.
        QCOMPARE(indexOf(QStringLiteral("Light - Darkness ")), 18);
        QCOMPARE(indexOf(QStringLiteral("Light ")), 18);
        for (qsizetype i = 0; i < list.rows.size(); ++i) {
            // The second tag is the row itself, counted after sorting, in contrast to the
            // dictionary number in the first. The sort key stays empty, as terms are not ordered
            // by book.
            QCOMPARE(list.rows.at(i).cellTag1.toInt(), int(i));
            QVERIFY(list.rows.at(i).rowTag.isEmpty());
        }
    }

    void banglaTerms()
    {
        const IntroList list = build(IntroKind::Terms, true);
        QCOMPARE(list.rows.size(), store.tempDict.size());
        // In Bangla the rows follow the dictionary without sorting, so row j is record j and its
        // number is stored as a string.
        for (qsizetype j = 0; j < list.rows.size(); ++j) {
            QCOMPARE(list.rows.at(j).cellTag0.toString(), QString::number(j));
            // The record has to begin with the row text followed at once by the separator "]]",
            // hence two characters more. For "অধিকার", six characters, the first eight of the
            // record are compared.
            QCOMPARE(list.rows.at(j).text + QStringLiteral("]]"), store.tempDict.at(j).left(list.rows.at(j).text.size() + 2));
        }
        QCOMPARE(list.rows.at(0).text, QStringLiteral("অধিকার"));
    }

    void userTerms()
    {
        const IntroList list = build(IntroKind::UserTerms, false);
        // Plain code point order would give Beta, Zeta, alpha. The Bangla term comes last either
        // way.
        QCOMPARE(texts(list.rows), (QStringList{"alpha", "Beta", "Zeta", "গ্রহণ"}));
    }

    // Without terms of the user's own the page shows the built-in ones instead.
    void noUserTerms()
    {
        // An open database without terms sets the flag and no notice; a database that is not
        // usable does the opposite, as databaseNotOpen checks.
        const IntroList list = build(IntroKind::UserTerms, false, false, &emptyDatabase);
        QVERIFY(list.rows.isEmpty());
        QVERIFY(list.noUserTerms);
        QVERIFY(list.notice.isEmpty());
    }

    // Without the user database the user's lists are empty and say why; the
    // built-in ones are whole.
    void databaseNotOpen_data()
    {
        QTest::addColumn<IntroKind>("kind");
        QTest::addColumn<bool>("nullDatabase");
        for (IntroKind kind : {IntroKind::UserIntroductions, IntroKind::UserNotes, IntroKind::UserTerms}) {
            QTest::addRow("closed, kind %d", int(kind)) << kind << false;
            QTest::addRow("none, kind %d", int(kind)) << kind << true;
        }
    }

    void databaseNotOpen()
    {
        QFETCH(IntroKind, kind);
        QFETCH(bool, nullDatabase);
        const UserDatabase *db = nullDatabase ? nullptr : &closedDatabase;
        for (bool bangla : {false, true}) {
            // Called directly, since the helper of this class would replace a null pointer with
            // the filled database.
            const IntroList list = IntroLists::build(kind, store, db, {bangla, false});
            QVERIFY(list.rows.isEmpty());
            QVERIFY(!list.noUserTerms);
            QCOMPARE(list.notice, txt::mainWin::kNoUserEntries(bangla ? QStringLiteral("bn") : QString()));
        }
        // The same unusable database must not shorten a built-in list.
        QCOMPARE(IntroLists::build(IntroKind::Introductions, store, db, {}).rows.size(), 75);
    }

    // Rows of equal key keep the order they were added in, however many.
    void stableSort()
    {
        QList<IntroRow> rows;
        // 300 rows, because common sort implementations treat short ranges with an insertion sort,
        // which is stable, so a few rows could hide an unstable sort. The second tag records the
        // order of adding. The keys run through -1, 1, 3, 0, 2 for i from 0 to 4 and then repeat,
        // which gives five groups of 60 equal keys.
        for (int i = 0; i < 300; ++i)
            rows.append({QString::number(i), {}, i, QString::number((i * 7) % 5 - 1)});
        IntroLists::sortRows(IntroKind::Notes, rows);
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const IntroRow &a = rows.at(r - 1);
            const IntroRow &b = rows.at(r);
            QVERIFY(a.rowTag.toInt() <= b.rowTag.toInt());
            // Within one key the numbers from adding must still rise; this is what tells a stable
            // sort from one that merely orders the keys.
            if (a.rowTag == b.rowTag)
                QVERIFY2(a.cellTag1.toInt() < b.cellTag1.toInt(), qPrintable(a.rowTag));
        }
        // A value compareRows would not produce as an order, so that the check below can show it
        // was left alone.
        int result = 5;
        // For both kinds of terms compareRows returns false and does not touch the result: it has
        // no order of its own for them.
        QVERIFY(!IntroLists::compareRows(IntroKind::Terms, rows.at(0), rows.at(1), &result));
        QVERIFY(!IntroLists::compareRows(IntroKind::UserTerms, rows.at(0), rows.at(1), &result));
        QCOMPARE(result, 5);
        // After sorting, the last row has key 3 and the first -1. The return value true says the
        // rows were compared here, and 1 that the first argument goes after the second.
        QVERIFY(IntroLists::compareRows(IntroKind::UserIntroductions, rows.at(299), rows.at(0), &result));
        QCOMPARE(result, 1);
    }
};

QTEST_GUILESS_MAIN(TestIntroLists)
#include "tst_introlists.moc"
