/*
 * Checks the texts, keys and addresses behind the menu entries: the shortened label of a verse
 * group, whether a selection is a Greek or Latin word, the address of its morphology page, and the
 * pages offered for a verse. Each function under test is called with plain strings and its result
 * compared, so no window or store is built. The only shared state is the language switches and the
 * digit table, which initTestCase() sets before the other tests run.
 */
#include "mainwindow/pages/apparatus/menuentries.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "scripture/store/digits.h"

#include <QTest>

class tst_MenuEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, ahead of every other slot. The values are static and stay for the
    // whole run, so a test that changed them would have to put them back.
    void initTestCase()
    {
        Titbits::banglaInterface = false;
        Titbits::systemIsBangla = false;
        Titbits::fillDigitTable(); // the store does this at start-up
    }

    // In each group the comma after the book becomes a blank and the blank after a later comma
    // goes: "যোহন,৩,১৬, ১৮" gives "যোহন ৩,১৬,১৮". A label of up to 27 characters stays whole.
    void groupLabel_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label");
        QTest::newRow("book and verses") << "যোহন,৩,১৬, ১৮" << "যোহন ৩,১৬,১৮";
        QTest::newRow("27 characters, whole") << "abcdefghij,1,2; klmn,3,4, 5" << "abcdefghij 1,2;  klmn 3,4,5";
        QTest::newRow("28 characters, cut") << "abcdefghij,1,2; klmno,3,4, 5"
                                            << QStringLiteral("abcdefghij 1,2;  klmno\u2026");
        // The full label would have 28 characters: 21 letters, a blank and "12,3,4". The row above
        // keeps 22 characters before the ellipsis; here the 22nd is the blank, which is dropped.
        QTest::newRow("cut at a blank") << "abcdefghijklmnopqrstu,12,3, 4" << QStringLiteral("abcdefghijklmnopqrstu\u2026");
    }
    void groupLabel()
    {
        QFETCH(QString, group);
        QFETCH(QString, label);
        QCOMPARE(MenuEntries::groupLabel(group), label);
    }

    // A word needs at least one letter of the script and none of another; digits and punctuation
    // neither help nor, beside letters, harm. Both scripts are asked in every row, since a text
    // that is not Greek need not be Latin.
    void scriptWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("greek");
        QTest::addColumn<bool>("latin");
        QTest::newRow("Greek word") << "λόγος" << true << false;
        // The comma is passed over, and the letters with breathings and accents still count as
        // Greek.
        QTest::newRow("Greek with punctuation") << "ἀρχῇ," << true << false;
        QTest::newRow("Latin word") << "verbum" << false << true;
        QTest::newRow("digits only") << "১২৩ 45" << false << false;
        QTest::newRow("punctuation only") << ".,;" << false << false;
        QTest::newRow("mixed scripts") << "λόγος verbum" << false << false;
        QTest::newRow("Bangla") << "বাক্য" << false << false;
    }
    void scriptWord()
    {
        QFETCH(QString, text);
        QFETCH(bool, greek);
        QFETCH(bool, latin);
        QCOMPARE(MenuEntries::isScriptWord(text, MenuEntries::Script::Greek), greek);
        QCOMPARE(MenuEntries::isScriptWord(text, MenuEntries::Script::Latin), latin);
    }

    // From the base only the scheme, host and port are kept; path and query are always the
    // function's own. The word goes in as percent-encoded UTF-8, so λ becomes %CE%BB.
    void morphologyUrl_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("latin");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("Greek, encoded") << "https://dict.example" << "λόγος" << false
                                        << QByteArray("https://dict.example/hopper/morph?l=%CE%BB%CF%8C%CE%B3%CE%BF%CF%82&la=greek");
        // A word cannot add a query item of its own.
        QTest::newRow("Latin with & and =") << "https://dict.example/" << "a&la=x#y" << true
                                            << QByteArray("https://dict.example/hopper/morph?l=a%26la%3Dx%23y&la=latin");
        // The port 8080 survives, while /old/path and q=1 are replaced.
        QTest::newRow("base path dropped") << "http://dict.example:8080/old/path?q=1" << "rex" << true
                                           << QByteArray("http://dict.example:8080/hopper/morph?l=rex&la=latin");
        // A base that is not a web address, or has no host as in the next row, gives an empty
        // QUrl, which encodes to an empty array.
        QTest::newRow("not a web address") << "file:///etc" << "rex" << true << QByteArray();
        QTest::newRow("no host") << "https://" << "rex" << true << QByteArray();
    }
    void morphologyUrl()
    {
        QFETCH(QString, base);
        QFETCH(QString, word);
        QFETCH(bool, latin);
        QFETCH(QByteArray, address);
        const QUrl url = MenuEntries::morphologyUrl(base, word, latin ? MenuEntries::Script::Latin
                                                                      : MenuEntries::Script::Greek);
        // Compares the encoded bytes, so that the escapes themselves are checked.
        QCOMPARE(url.toEncoded(), address);
    }

    // The word ends at the first blank; a text without one comes back whole.
    void firstWord()
    {
        QCOMPARE(MenuEntries::firstWord(QStringLiteral("λόγος θεοῦ")), QStringLiteral("λόγος"));
        QCOMPARE(MenuEntries::firstWord(QStringLiteral("rex")), QStringLiteral("rex"));
    }

    // The row gives the caption and the key gives the verse to open, and both are split side by
    // side. Entries that cannot be opened are still listed, only disabled.
    void versePages_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("greekOnly");
        QTest::addColumn<QStringList>("shown"); // captions without the site's text
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("one verse") << "John 3:16" << "যোহন,৩,১৬" << false << QStringList{"John 3:16"}
                                   << QStringList{"যোহন,৩,১৬"} << true;
        // One page for each verse: 8-9 becomes 8 and 9 in the caption, ৮ and ৯ in the key, with
        // book and chapter repeated.
        QTest::newRow("combined verse") << "Genesis 3:8-9" << "আদি,৩,৮-৯" << false
                                        << QStringList{"Genesis 3:8", "Genesis 3:9"}
                                        << QStringList{"আদি,৩,৮", "আদি,৩,৯"} << true;
        // The caption has no chapter, so its verses follow a blank instead of a colon; the key
        // keeps its chapter ০.
        QTest::newRow("combined, no chapters") << "Jude 8-9" << "যিহূদা,০,৮-৯" << false
                                               << QStringList{"Jude 8", "Jude 9"}
                                               << QStringList{"যিহূদা,০,৮", "যিহূদা,০,৯"} << true;
        QTest::newRow("deuterocanonical") << "Tobit 1:1" << "তোবিত,১,১" << false << QStringList{"Tobit 1:1"}
                                          << QStringList{"তোবিত,১,১"} << false;
        // The blank after the leading number belongs to the book's name and must not be taken for
        // its end.
        QTest::newRow("two-word deuterocanonical") << "1 Maccabees 2:1" << "১ মাকা,২,১" << false
                                                   << QStringList{"1 Maccabees 2:1"} << QStringList{"১ মাকা,২,১"}
                                                   << false;
        // The flag alone disables this entry. The letter after the verse number stays in caption
        // and key.
        QTest::newRow("Greek only") << "Esther 1:1a" << "এস্থার,১,১ক" << true << QStringList{"Esther 1:1a"}
                                    << QStringList{"এস্থার,১,১ক"} << false;
    }
    void versePages()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QFETCH(bool, greekOnly);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, keys);
        QFETCH(bool, enabled);
        const QString site = txt::mainWin::kLookupBibleHube(QString());
        const QList<MenuEntries::VersePage> pages = MenuEntries::versePages(row, key, greekOnly, QString());
        // A failed QCOMPARE leaves the function, so the loop never reads past the end of either
        // list.
        QCOMPARE(pages.size(), shown.size());
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages.at(i).caption, shown.at(i) + site);
            QCOMPARE(pages.at(i).verseKey, keys.at(i));
            QCOMPARE(pages.at(i).enabled, enabled);
        }
    }

    void versePageBangla()
    {
        const auto pages = MenuEntries::versePages(QStringLiteral("যোহন ৩:১৬"), QStringLiteral("যোহন,৩,১৬"), false,
                                                   QStringLiteral("bn"));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().caption, QStringLiteral("যোহন ৩:১৬") + txt::mainWin::kLookupBibleHube(QStringLiteral("bn")));
        // Makes sure the Bangla text differs from the default one; otherwise the comparison above
        // would also pass if the language were ignored.
        QVERIFY(pages.first().caption != QStringLiteral("যোহন ৩:১৬") + txt::mainWin::kLookupBibleHube(QString()));
    }
};

QTEST_GUILESS_MAIN(tst_MenuEntries)
#include "tst_menuentries.moc"
