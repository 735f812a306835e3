/*
 * Checks how IntroEntries::build turns a chosen list row into the text to show, its form and
 * whether the buttons are enabled. initTestCase fills a store by hand and writes a small user
 * database in a temporary directory; the expected values in entries_data depend on exactly those
 * records. The entries test runs one build per data row. A last test covers the user's kinds when
 * the database is null or was not opened.
 */
#include "introductions/introentry.h"

#include "localization/catalogue.h"
#include "scripture/store/scripturestore.h"
#include "userdata/userdatabase.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(IntroKind)
Q_DECLARE_METATYPE(IntroEntry::Form)

class TestIntroEntry : public QObject
{
    Q_OBJECT

    ScriptureStore store; // a few records of each kind
    // Declared before the database so that it is destroyed after it: the database object is gone
    // before the directory and its file are removed.
    QTemporaryDir dir;
    UserDatabase database;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the data functions run, because some expected texts are themselves taken from
        // the catalogue.
        Localization::setSystemLanguage(QStringLiteral("en"));
        // One slot for each introduction, 0 to 74, all empty except the two filled below. Slot 2
        // staying empty is what the "empty introduction" row relies on.
        store.tempIntrod = QStringList(75);
        store.tempIntrod[1] = QStringLiteral("আদিপুস্তকের ভূমিকা (আদি ১:১)");
        // Begins with a line end, so the expected text has the title alone on its first line.
        store.tempIntrod[48] = QStringLiteral("\nমথির ভূমিকা");
        // The two records of the same book stand apart with another book between them, so a build
        // that stopped at the first other book would miss the third. That third record has no
        // place in parentheses.
        store.tempNotes = {
            {QStringLiteral("আদি"), QStringLiteral("(১:১) আদিতে। (১:৩) আলো।")},
            {QStringLiteral("যাত্রা"), QStringLiteral("(২:১) অন্য পুস্তক।")},
            {QStringLiteral("আদি"), QStringLiteral("স্থান ছাড়া টীকা")},
        };
        // "]]" parts the name from the explanation. The second record has a second "]]", whose
        // remainder must not be shown, and the third has none, so it has no explanation.
        store.tempDict = {QStringLiteral("অধিকার]]\nক্ষমতার ব্যাখ্যা (মথি ২৮:১৮)"), QStringLiteral("অনন্ত জীবন]]ব্যাখ্যা]]বাকি"),
                          QStringLiteral("শর্তহীন লেখা")};
        QVERIFY(dir.isValid());
        QVERIFY(database.open(dir.filePath(QStringLiteral("user.db"))));
        QVERIFY(database.writeDBintros(2, QStringLiteral("আমার যাত্রাপুস্তকের ভূমিকা")));
        QVERIFY(database.writeDBnotes(QStringLiteral("যুদা,০,৫"), QStringLiteral("শূন্য অধ্যায়")));
        // Chapter 12 is written before chapter 1 on purpose; the expected text has 1:2 first, so
        // the order of writing must not show through.
        QVERIFY(database.writeDBnotes(QStringLiteral("আদি,১২,৩"), QStringLiteral("দ্বিতীয়")));
        QVERIFY(database.writeDBnotes(QStringLiteral("আদি,১,২"), QStringLiteral("প্রথম")));
        QVERIFY(database.writeDBtheo(QStringLiteral("অনুগ্রহ"), QStringLiteral("আমার লেখা")));
    }

    // Every kind, one row each: the text the area gets and its form.
    void entries_data()
    {
        QTest::addColumn<IntroKind>("kind");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QVariant>("tag0");
        QTest::addColumn<QVariant>("tag1");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<IntroEntry::Form>("form");
        QTest::addColumn<QString>("text");
        using E = IntroEntry;
        using K = IntroKind;
        const QVariant none;
        // For the two general introductions the entry carries the row's own text, and the form
        // tells which testament is meant.
        QTest::newRow("OT introduction by its row") << K::Introductions << "OT Introduction" << QVariant("পুরাতন নিয়ম")
                                                    << QVariant(0) << 0 << false << E::OldTestament << "OT Introduction";
        QTest::newRow("NT introduction by its row") << K::Introductions << "নূতন নিয়মের ভূমিকা" << QVariant("নূতন নিয়ম")
                                                    << QVariant(47) << 47 << true << E::NewTestament << "নূতন নিয়মের ভূমিকা";
        QTest::newRow("book introduction") << K::Introductions << "Genesis" << QVariant("আদি") << QVariant(1) << 1
                                           << false << E::Text << "[Genesis]আদিপুস্তকের ভূমিকা (আদি ১:১)";
        QTest::newRow("introduction after a line end") << K::Introductions << "Matthew" << QVariant("মথি") << QVariant(48)
                                                       << 48 << false << E::Text << "[Matthew]\nমথির ভূমিকা";
        QTest::newRow("empty introduction") << K::Introductions << "Exodus" << QVariant("যাত্রা") << QVariant(2) << 2
                                            << false << E::Empty << "";
        // 99 lies past the 75 slots and must give an empty entry instead of an access out of
        // range.
        QTest::newRow("introduction number outside") << K::Introductions << "?" << none << QVariant(99) << 5 << false
                                                     << E::Empty << "";
        QTest::newRow("user introduction") << K::UserIntroductions << "Exodus" << QVariant("যাত্রা") << QVariant(2) << 2
                                           << false << E::Text << "আমার যাত্রাপুস্তকের ভূমিকা";
        // Number 0 among the user's introductions has no special form: it is looked up like a
        // book, and as nothing is stored for it, the prompt appears.
        QTest::newRow("user's OT introduction is looked up") << K::UserIntroductions << "OT Introduction" << none
                                                             << QVariant(0) << 0 << false << E::Prompt
                                                             << txt::mainWin::kClickIntro() + "OT Introduction.";
        // The name goes before the prompt in Bangla; in English, as in the row above, it goes
        // after it and is closed with a full stop.
        QTest::newRow("missing user introduction, Bangla")
            << K::UserIntroductions << "আদিপুস্তক" << none << QVariant(1) << 1 << true << E::Prompt
            << "আদিপুস্তক" + txt::mainWin::kClickIntro(QStringLiteral("bn"));
        // The place that opens a record moves into the brackets behind the book's tag, while a
        // later one, here (১:৩), stays in the text. Each record ends with a line end.
        QTest::newRow("notes of a book") << K::Notes << "Genesis" << QVariant("আদি") << QVariant(0) << 0 << false << E::Text
                                         << "[আদি ১:১] আদিতে। (১:৩) আলো।\n[আদিস্থান ছাড়া টীকা] স্থান ছাড়া টীকা\n";
        QTest::newRow("book without notes") << K::Notes << "Leviticus" << QVariant("লেবীয়") << QVariant(2) << 2 << false
                                            << E::Empty << "";
        QTest::newRow("user notes in key order") << K::UserNotes << "Genesis" << QVariant("আদি") << QVariant(0) << 0
                                                 << false << E::Text << "[আদি ১:২] প্রথম\n[আদি ১২:৩] দ্বিতীয়\n";
        // Chapter zero is a valid place and must not be taken for a missing one.
        QTest::newRow("user note in chapter zero") << K::UserNotes << "Jude" << QVariant("যুদা") << QVariant(71) << 71
                                                   << false << E::Text << "[যুদা ০:৫] শূন্য অধ্যায়\n";
        QTest::newRow("Bangla term") << K::Terms << "অধিকার" << QVariant("0") << none << 0 << true << E::Text
                                     << "[অধিকার]\nক্ষমতার ব্যাখ্যা (মথি ২৮:১৮)";
        // With localized names the first tag is the number in the dictionary and the second the
        // row in the list, here 0 and 3. The trailing blank of the name is dropped before the two
        // names are joined.
        QTest::newRow("localized term name") << K::Terms << "Authority " << QVariant(0) << QVariant(3) << 3 << false
                                             << E::Text << "[Authority - অধিকার]\nক্ষমতার ব্যাখ্যা (মথি ২৮:১৮)";
        QTest::newRow("term beyond its second part") << K::Terms << "অনন্ত জীবন" << QVariant("1") << none << 1 << true
                                                     << E::Text << "[অনন্ত জীবন]ব্যাখ্যা";
        QTest::newRow("term without explanation") << K::Terms << "শর্তহীন লেখা" << QVariant("2") << none << 2 << true
                                                  << E::Empty << "";
        // The dictionary has records 0 to 2, so 3 is the first number outside it.
        QTest::newRow("term index outside") << K::Terms << "Grace " << QVariant(3) << QVariant(0) << 0 << false << E::Empty
                                            << "";
        // The user's own explanation comes with a blank before it and without the term in
        // brackets.
        QTest::newRow("user term") << K::UserTerms << "অনুগ্রহ" << none << none << 0 << true << E::Text << " আমার লেখা";
        QTest::newRow("user term not stored") << K::UserTerms << "নেই" << none << none << 0 << true << E::Empty << "";
    }

    void entries()
    {
        QFETCH(IntroKind, kind);
        QFETCH(QString, rowText);
        QFETCH(QVariant, tag0);
        QFETCH(QVariant, tag1);
        QFETCH(int, position);
        QFETCH(bool, bangla);
        QFETCH(IntroEntry::Form, form);
        QFETCH(QString, text);
        // The last field of the row is left empty throughout, so the outcome rests on the kind,
        // the text, the two tags and the position.
        const IntroEntry entry = IntroEntries::build(kind, {rowText, tag0, tag1, {}}, position, store, &database, bangla);
        QCOMPARE(entry.form, form);
        QCOMPARE(entry.text, text);
        // Empty and Prompt are the forms that leave the buttons disabled.
        QCOMPARE(entry.buttonsEnabled(), form == IntroEntry::Text || form == IntroEntry::OldTestament
                                             || form == IntroEntry::NewTestament);
    }

    // The user's kinds without a usable database say why, and read nothing.
    void databaseNotOpen()
    {
        UserDatabase closed;
        for (IntroKind kind : {IntroKind::UserIntroductions, IntroKind::UserNotes, IntroKind::UserTerms}) {
            // A braced list needs one element type, hence the cast of nullptr and the const view
            // of the closed database: both are then pointers to const UserDatabase.
            for (const UserDatabase *db : {static_cast<const UserDatabase *>(nullptr), &std::as_const(closed)}) {
                const IntroEntry entry = IntroEntries::build(kind, {QStringLiteral("x"), 0, 0, {}}, 0, store, db, false);
                QCOMPARE(entry.form, IntroEntry::Prompt);
                // The message is the same for the three kinds and does not mention the row's text
                // "x".
                QCOMPARE(entry.text, txt::mainWin::kNoUserEntries());
                QVERIFY(!entry.buttonsEnabled());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestIntroEntry)
#include "tst_introentry.moc"
