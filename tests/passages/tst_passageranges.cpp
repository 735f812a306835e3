#include "tablebible.h"

#include "passages/topicpassages.h"
#include "passages/outline.h"
#include "passages/passageselector.h"
#include "passages/versepops.h"
#include "passages/versewalk.h"

#include "localization/language.h"
#include "scripture/store/outlines.h"
#include "scripture/store/scripturestore.h"

#include <QTest>

using namespace Passages;

// A run given by the keys of its first and last verse; "-" for an empty one.
struct Expected
{
    QString first;
    QString last;
    bool endFound = true;
};
Q_DECLARE_METATYPE(QList<Expected>)

class TestPassageRanges : public QObject
{
    Q_OBJECT

    QList<Pair> bible;

    QString keyAt(qsizetype index) const { return index < 0 ? QStringLiteral("-") : bible.at(index).Left; }

private Q_SLOTS:
    void initTestCase() { bible = tableBible(); }

    void keyMatches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("three");
        QTest::addColumn<bool>("two");

        QTest::newRow("equal") << QStringLiteral("মথি,৪,১২") << QStringLiteral("মথি,৪,১২") << true << true;
        QTest::newRow("first half of a combined verse") << QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯") << QStringLiteral("দ্বিঃবিঃ,১৯,৮") << true << true;
        QTest::newRow("second half of a combined verse") << QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯") << QStringLiteral("দ্বিঃবিঃ,১৯,৯") << true << false;
        QTest::newRow("another verse") << QStringLiteral("মথি,৪,১২") << QStringLiteral("মথি,৪,১") << false << false;
        QTest::newRow("empty wanted key") << QStringLiteral("মথি,৪,১২") << QString() << false << false;
    }

    void keyMatches()
    {
        QFETCH(QString, key);
        QFETCH(QString, wanted);
        QTEST(Passages::keyMatches(key, wanted, KeyTests::Three), "three");
        QTEST(Passages::keyMatches(key, wanted, KeyTests::Two), "two");
        QCOMPARE(Passages::keyMatches(key, wanted, KeyTests::Equal), key == wanted);
    }

    void topicVerses_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<Expected>>("runs");

        const QString gn = QStringLiteral("আদি");
        QTest::newRow("one chapter") << gn << QStringLiteral("এদেন বাগান (২:৪-২৪)")
                                     << QList<Expected>{{QStringLiteral("আদি,২,৪"), QStringLiteral("আদি,২,২৪")}};
        QTest::newRow("over two chapters") << gn << QStringLiteral("/মানবজাতির আদিলগ্ন (২:৪–৩:২৪)")
                                           << QList<Expected>{{QStringLiteral("আদি,২,৪"), QStringLiteral("আদি,৩,২৪")}};
        QTest::newRow("one verse") << gn << QStringLiteral("ডাক (১২:১)")
                                   << QList<Expected>{{QStringLiteral("আদি,১২,১"), QStringLiteral("আদি,১২,১")}};
        QTest::newRow("Psalms in the order written")
            << QStringLiteral("সাম") << QStringLiteral("দাউদের রচনা (১০৩:১-২২; ১০১:১-৮)")
            << QList<Expected>{{QStringLiteral("সাম,১০৩,১"), QStringLiteral("সাম,১০৩,২২")},
                               {QStringLiteral("সাম,১০১,১"), QStringLiteral("সাম,১০১,৮")}};
        QTest::newRow("one-chapter book") << QStringLiteral("ওবাদিয়া") << QStringLiteral("//প্রভুর বাণী (০:১-৯)")
                                          << QList<Expected>{{QStringLiteral("ওবাদিয়া,০,১"), QStringLiteral("ওবাদিয়া,০,৯")}};
        QTest::newRow("lettered verses") << QStringLiteral("এস্থার") << QStringLiteral("স্বপ্ন (১:১ক-১ট)")
                                         << QList<Expected>{{QStringLiteral("এস্থার,১,১ক"), QStringLiteral("এস্থার,১,১ট")}};
        QTest::newRow("both numberings") << QStringLiteral("দা") << QStringLiteral("যুবক (৩:২৪/৯১-৩৩/১০০)")
                                         << QList<Expected>{{QStringLiteral("দা,৩,২৪/৯১"), QStringLiteral("দা,৩,৩৩/১০০")}};
        QTest::newRow("starting inside a combined verse")
            << QStringLiteral("দ্বিঃবিঃ") << QStringLiteral("নগর (১৯:৯-১০)")
            << QList<Expected>{{QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯"), QStringLiteral("দ্বিঃবিঃ,১৯,১০")}};
        QTest::newRow("ending on a combined verse")
            << QStringLiteral("দ্বিঃবিঃ") << QStringLiteral("নগর (১৯:১-৮)")
            << QList<Expected>{{QStringLiteral("দ্বিঃবিঃ,১৯,১"), QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯")}};
        // An end that the text never meets stops with the book, not the Bible.
        QTest::newRow("end verse missing") << gn << QStringLiteral("শেষ (৫০:২০-৯৯)")
                                           << QList<Expected>{{QStringLiteral("আদি,৫০,২০"), QStringLiteral("আদি,৫০,২৬"), false}};
        QTest::newRow("end before the start") << gn << QStringLiteral("উল্টো (৩:১–২:৪)")
                                              << QList<Expected>{{QStringLiteral("আদি,৩,১"), QStringLiteral("আদি,৫০,২৬"), false}};
        QTest::newRow("start missing, the other range kept")
            << gn << QStringLiteral("কিছু (০; ১:১-২)")
            << QList<Expected>{{QStringLiteral("-"), QStringLiteral("-")}, {QStringLiteral("আদি,১,১"), QStringLiteral("আদি,১,২")}};
    }

    void topicVerses()
    {
        QFETCH(QString, book);
        QFETCH(QString, line);
        QFETCH(QList<Expected>, runs);
        const QList<RunVerses> found = Passages::topicVerses(bible, book, line);
        QCOMPARE(found.size(), runs.size());
        for (qsizetype r = 0; r < runs.size(); ++r) {
            QCOMPARE(keyAt(found.at(r).first), runs.at(r).first);
            QCOMPARE(keyAt(found.at(r).last), runs.at(r).last);
            if (!found.at(r).isEmpty())
                QCOMPARE(found.at(r).endFound, runs.at(r).endFound);
        }
    }

    // Every topic of the outlines the program carries names verses of its own
    // book, from its start to an end that the walk meets.
    void everyTopicOfTheProgramResolves()
    {
        const QStringList entries = Outlines::outlineTable().split(QLatin1Char('*'));
        QStringList problems;
        for (qsizetype b = 0; b < entries.size(); ++b) {
            const QString book = Titbits::banglaBooksTags.at(b);
            for (const QString &line : Outline::lines(entries.at(b))) {
                for (const RunVerses &run : Passages::topicVerses(bible, book, line)) {
                    if (run.isEmpty() || !run.endFound || bookOf(keyAt(run.first)) != book)
                        problems.append(book + QStringLiteral(": ") + line);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void topicText_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("text");

        QTest::newRow("Bangla") << QStringLiteral("আদি") << QStringLiteral("x (২:৪-৫)") << true
                                << QStringLiteral("[[আদি ২:৪]] <আদি,২,৪>\n[[আদি ২:৫]] <আদি,২,৫>");
        QTest::newRow("English") << QStringLiteral("আদি") << QStringLiteral("x (২:৪-৫)") << false
                                 << QStringLiteral("[[Gn 2:4]] <আদি,২,৪>\n[[Gn 2:5]] <আদি,২,৫>");
        QTest::newRow("chapter zero, Bangla") << QStringLiteral("ওবাদিয়া") << QStringLiteral("//x (০:৫)") << true
                                              << QStringLiteral("[[ওবাদিয়া ৫]] <ওবাদিয়া,০,৫>");
        QTest::newRow("chapter zero, English") << QStringLiteral("ওবাদিয়া") << QStringLiteral("//x (০:৫)") << false
                                               << QStringLiteral("[[Ob 5]] <ওবাদিয়া,০,৫>");
        QTest::newRow("lettered verse, English") << QStringLiteral("এস্থার") << QStringLiteral("x (১:১ক)") << false
                                                 << QStringLiteral("[[Est 1:1a]] <এস্থার,১,১ক>");
        QTest::newRow("nothing found") << QStringLiteral("আদি") << QStringLiteral("x (০)") << true << QString();
    }

    void topicText()
    {
        QFETCH(QString, book);
        QFETCH(QString, line);
        QFETCH(bool, bangla);
        QTEST(Passages::topicText(bible, book, line, bangla), "text");
    }

    void ReturnLatinBookTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("latin");
        QTest::newRow("first book") << QStringLiteral("আদি") << QStringLiteral("Gn");
        QTest::newRow("two words") << QStringLiteral("১ করি") << QStringLiteral("1 Co");
        QTest::newRow("last book") << QStringLiteral("প্রকাশ") << QStringLiteral("Rv");
        QTest::newRow("an abbreviation") << QStringLiteral("Gn") << QStringLiteral("Gn");
        QTest::newRow("empty") << QString() << QString();
    }

    void ReturnLatinBookTag()
    {
        QFETCH(QString, tag);
        QTEST(Passages::ReturnLatinBookTag(tag), "latin");
    }

    void selectorRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        QTest::newRow("one verse") << QStringLiteral("আদি,১,১") << QStringLiteral("আদি,১,১") << QStringLiteral("আদি,১,১")
                                   << QStringLiteral("আদি,১,১");
        QTest::newRow("over chapters") << QStringLiteral("মথি,৫,১") << QStringLiteral("মথি,৭,২৯") << QStringLiteral("মথি,৫,১")
                                       << QStringLiteral("মথি,৭,২৯");
        QTest::newRow("one-chapter book") << QStringLiteral("যুদা,০,১") << QStringLiteral("যুদা,০,২৫")
                                          << QStringLiteral("যুদা,০,১") << QStringLiteral("যুদা,০,২৫");
        QTest::newRow("combined and lettered labels") << QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯") << QStringLiteral("দ্বিঃবিঃ,১৯,১০")
                                                      << QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯") << QStringLiteral("দ্বিঃবিঃ,১৯,১০");
        // Unresolved: the pane is emptied rather than keeping an older passage.
        QTest::newRow("to before from") << QStringLiteral("মথি,৭,১") << QStringLiteral("মথি,৫,১") << QStringLiteral("-")
                                        << QStringLiteral("-");
        QTest::newRow("unknown from") << QStringLiteral("মথি,৯৯,১") << QStringLiteral("মথি,৫,১") << QStringLiteral("-")
                                      << QStringLiteral("-");
        QTest::newRow("unknown to") << QStringLiteral("মথি,৫,১") << QStringLiteral("মথি,৫,৯৯") << QStringLiteral("-")
                                    << QStringLiteral("-");
        QTest::newRow("half of a combined verse") << QStringLiteral("দ্বিঃবিঃ,১৯,৮") << QStringLiteral("দ্বিঃবিঃ,১৯,১০")
                                                  << QStringLiteral("-") << QStringLiteral("-");
    }

    void selectorRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const RunVerses range = Passages::selectorRange(bible, from, to);
        QTEST(keyAt(range.first), "first");
        QTEST(keyAt(range.last), "last");
    }

    void paneText_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("text");

        QTest::newRow("one verse, no line end") << QStringLiteral("আদি,১,১") << QStringLiteral("আদি,১,১") << true
                                                << QStringLiteral("[[আদি ১:১]] <আদি,১,১>");
        QTest::newRow("Bangla keeps chapter zero") << QStringLiteral("যুদা,০,২") << QStringLiteral("যুদা,০,৩") << true
                                                   << QStringLiteral("[[যুদা ০:২]] <যুদা,০,২>\n[[যুদা ০:৩]] <যুদা,০,৩>");
        QTest::newRow("English shows the verse alone") << QStringLiteral("যুদা,০,২") << QStringLiteral("যুদা,০,২") << false
                                                       << QStringLiteral("[[Jude 2]] <যুদা,০,২>");
        QTest::newRow("English book name") << QStringLiteral("এস্থার,১,১ক") << QStringLiteral("এস্থার,১,১ক") << false
                                           << QStringLiteral("[[Esther 1:1a]] <এস্থার,১,১ক>");
        QTest::newRow("unresolved is empty") << QStringLiteral("আদি,২,১") << QStringLiteral("আদি,১,১") << false << QString();
    }

    void paneText()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, bangla);
        Titbits::banglaInterface = bangla;
        const QString text = Passages::paneText(bible, Passages::selectorRange(bible, from, to), bangla);
        Titbits::banglaInterface = false;
        QTEST(text, "text");
    }

    // The final states the comparison page shows after each choice.
    void selectorKeepsFromBeforeTo()
    {
        ScriptureStore store;
        fillStoreTables(&store, bible);
        PassageSelector selector(store);
        selector.chooseBook(QStringLiteral("মথি"), 46, false);
        QCOMPARE(selector.chapterRows().size(), 28);
        QCOMPARE(selector.verseRows(PassageSelector::to).size(), 25);
        QCOMPARE(selector.key(PassageSelector::from), QStringLiteral("মথি,১,১"));
        QCOMPARE(selector.key(PassageSelector::to), QStringLiteral("মথি,১,১"));
        QCOMPARE(keyAt(selector.range().first), QStringLiteral("মথি,১,১"));
        QCOMPARE(keyAt(selector.range().last), QStringLiteral("মথি,১,১"));

        // "From" chapter 5 after "to" chapter 2: "to" follows to 5, verse 1.
        selector.chooseChapter(PassageSelector::to, 1);
        selector.chooseVerse(PassageSelector::to, 7);
        selector.chooseChapter(PassageSelector::from, 4);
        QCOMPARE(selector.chapterRow(PassageSelector::to), 4);
        QCOMPARE(selector.verseRows(PassageSelector::to).size(), 48);
        QCOMPARE(selector.key(PassageSelector::to), QStringLiteral("মথি,৫,১"));
        // "To" chapter 2 while "from" stands on 5 snaps back to 5.
        selector.chooseChapter(PassageSelector::to, 1);
        QCOMPARE(selector.chapterRow(PassageSelector::to), 4);
        // Within one chapter the "to" verse follows the "from" verse...
        selector.chooseVerse(PassageSelector::from, 9);
        QCOMPARE(selector.key(PassageSelector::to), QStringLiteral("মথি,৫,১০"));
        // ...and cannot be set before it.
        selector.chooseVerse(PassageSelector::to, 2);
        QCOMPARE(selector.verseRow(PassageSelector::to), 9);
        // A later "to" chapter leaves the "from" row alone.
        selector.chooseChapter(PassageSelector::to, 6);
        selector.chooseVerse(PassageSelector::to, 28);
        QCOMPARE(keyAt(selector.range().first), QStringLiteral("মথি,৫,১০"));
        QCOMPARE(keyAt(selector.range().last), QStringLiteral("মথি,৭,২৯"));
        QVERIFY(selector.chaptersEnabled());

        // A one-chapter book: chapter "০", nothing to choose, keys that resolve.
        selector.chooseBook(QStringLiteral("যুদা"), 71, true);
        QVERIFY(!selector.chaptersEnabled());
        QCOMPARE(selector.chapterRows(), (QList<PopRow>{{QStringLiteral("০"), QStringLiteral("০")}}));
        selector.chooseVerse(PassageSelector::to, 24);
        QCOMPARE(selector.range().count(), 25);

        // Lettered labels are keyed by their tags.
        selector.chooseBook(QStringLiteral("এস্থার"), 18, false);
        QCOMPARE(selector.verseRows(PassageSelector::from).at(0).text, QStringLiteral("1a"));
        QCOMPARE(selector.key(PassageSelector::from), QStringLiteral("এস্থার,১,১ক"));
        QVERIFY(!selector.range().isEmpty());

        // Out-of-range choices change nothing.
        selector.chooseChapter(PassageSelector::from, 99);
        selector.chooseVerse(PassageSelector::to, -1);
        QCOMPARE(selector.key(PassageSelector::from), QStringLiteral("এস্থার,১,১ক"));
        QCOMPARE(selector.verseRow(PassageSelector::to), 0);

        // An unknown book leaves no rows and an empty range.
        selector.chooseBook(QStringLiteral("Gn"), 0, false);
        QVERIFY(selector.chapterRows().isEmpty());
        QVERIFY(selector.key(PassageSelector::from).isEmpty());
        QVERIFY(selector.range().isEmpty());
    }

    void popRows()
    {
        ScriptureStore store;
        store.pDictChapter.insert(QStringLiteral("এস্থার"), QStringLiteral("1:2"));
        store.pDictChapterBangla.insert(QStringLiteral("এস্থার"), QStringLiteral("১:২"));
        store.pDictChapter.insert(QStringLiteral("ওবাদিয়া"), QStringLiteral("0"));
        store.pDictChapterBangla.insert(QStringLiteral("ওবাদিয়া"), QStringLiteral("০"));
        store.pVerseDictionary.insert(18, QStringLiteral("1a:1b:1:2*1:2:3"));
        store.pverseDictionaryBangla.insert(18, QStringLiteral("১ক:১খ:১:২*১:২:৩"));

        const QList<PopRow> chapters{{QStringLiteral("1"), QStringLiteral("১")}, {QStringLiteral("2"), QStringLiteral("২")}};
        QCOMPARE(chapterPopRows(store, QStringLiteral("এস্থার"), false), chapters);
        QCOMPARE(chapterPopRows(store, QStringLiteral("এস্থার"), true).at(1), (PopRow{QStringLiteral("২"), QStringLiteral("২")}));
        QCOMPARE(chapterPopRows(store, QStringLiteral("ওবাদিয়া"), false),
                 (QList<PopRow>{{QStringLiteral("0"), QStringLiteral("০")}}));
        QVERIFY(chapterPopRows(store, QStringLiteral("Gn"), false).isEmpty());

        const QList<PopRow> verses = versePopRows(store, 18, 0, false);
        QCOMPARE(verses.size(), 4);
        QCOMPARE(verses.at(0), (PopRow{QStringLiteral("1a"), QStringLiteral("১ক")}));
        QCOMPARE(versePopRows(store, 18, 1, true).at(2), (PopRow{QStringLiteral("৩"), QStringLiteral("৩")}));
        QVERIFY(versePopRows(store, 18, 2, false).isEmpty());
        QVERIFY(versePopRows(store, 18, -1, false).isEmpty());
        QVERIFY(versePopRows(store, 0, 0, false).isEmpty());

    }
};

QTEST_GUILESS_MAIN(TestPassageRanges)
#include "tst_passageranges.moc"
