#include "scripture/store/searchform.h"
#include "search/wordentry.h"

#include "localization/language.h"
#include "localization/catalogue.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"

#include <QTest>

using namespace WordSearch;

class TestWordEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Titbits::fillDigitTable(); }
    void cleanup() { Titbits::banglaInterface = false; }

    void searchForm_data();
    void searchForm();

    void entryChars_data();
    void entryChars();
    void pastedText();
    void listEntries();

    void countText_data();
    void countText();
    void sampleLines();
    void khandaTaVariant();
    void greekOnlyKeys();
    void danielAdditions_data();
    void danielAdditions();
};

void TestWordEntry::searchForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QStringLiteral("  ");
    QTest::newRow("danda at the end") << QStringLiteral("আলো।") << QStringLiteral(" আলো  ");
    QTest::newRow("comma and blank: nothing collapsed") << QStringLiteral("ক, খ") << QStringLiteral(" ক  খ ");
    QTest::newRow("quotes, brackets, dashes")
        << QStringLiteral("‘ক’ “খ” 'গ' \"ঘ\" (ঙ) [চ] ছ-জ ঝ–ঞ ট—ঠ ড‑ঢ ণ:ত;থ?দ!")
        << QStringLiteral("  ক   খ   গ   ঘ   ঙ   চ  ছ জ ঝ ঞ ট ঠ ড ঢ ণ ত থ দ  ");
    QTest::newRow("khanda ta after a hyphen") << QStringLiteral("মহৎ-কাজ") << QStringLiteral(" মহত কাজ ");
    QTest::newRow("full stop, ellipsis, slash, digits stay")
        << QStringLiteral("১২. ৩/৪ … 5") << QStringLiteral(" ১২. ৩/৪ … 5 ");
}

void TestWordEntry::searchForm()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SetSearchSubArray(text), expected);
}

void TestWordEntry::entryChars_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("consonant") << QChar(0x0995) << true;
    QTest::newRow("khanda ta") << QChar(0x09CE) << true;
    QTest::newRow("precomposed rra") << QChar(0x09DC) << true;
    QTest::newRow("vowel sign o") << QChar(0x09CB) << true;
    QTest::newRow("virama") << QChar(0x09CD) << true;
    QTest::newRow("Bangla digit") << QChar(0x09EF) << true;
    QTest::newRow("danda") << QChar(0x0964) << true;
    QTest::newRow("blank") << QChar(u' ') << true;
    QTest::newRow("apostrophe") << QChar(u'\'') << true;
    QTest::newRow("em dash") << QChar(0x2014) << true;
    QTest::newRow("ellipsis") << QChar(0x2026) << true;
    QTest::newRow("Latin letter") << QChar(u'a') << false;
    QTest::newRow("Latin digit") << QChar(u'1') << false;
    QTest::newRow("full stop") << QChar(u'.') << false;
    QTest::newRow("straight double quote") << QChar(u'"') << false;
    QTest::newRow("en dash") << QChar(0x2013) << false;
    QTest::newRow("non-breaking hyphen") << QChar(0x2011) << false;
    QTest::newRow("nukta") << QChar(0x09BC) << false;
    QTest::newRow("joiner") << QChar(0x200D) << false;
    QTest::newRow("letter outside the set") << QChar(0x09A9) << false;
    QTest::newRow("line end") << QChar(u'\n') << false;
}

void TestWordEntry::entryChars()
{
    QFETCH(QChar, c);
    QFETCH(bool, accepted);
    QCOMPARE(acceptsEntryChar(c), accepted);
}

void TestWordEntry::pastedText()
{
    // A paste goes through the same filter as the keys, one character at a time.
    const EntryText pasted = filterEntry(QStringLiteral("ঈশ্বর God।\n"));
    QCOMPARE(pasted.text, QStringLiteral("ঈশ্বর ।"));
    QVERIFY(pasted.refused);
    const EntryText clean = filterEntry(QStringLiteral("আর জগৎ’"));
    QCOMPARE(clean.text, QStringLiteral("আর জগৎ’"));
    QVERIFY(!clean.refused);
}

void TestWordEntry::listEntries()
{
    QCOMPARE(listEntry(QStringLiteral("ক'খ'")), QStringLiteral("ক’খ’"));
    QVERIFY(isWordEntry(QStringLiteral(" ক ")));
    QVERIFY(!isWordEntry(QStringLiteral("   ")));
    QVERIFY(!isWordEntry(QString()));
}

void TestWordEntry::countText_data()
{
    QTest::addColumn<bool>("bangla");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one verse") << false << 1 << QStringLiteral("1 verse");
    QTest::newRow("three verses") << false << 3 << QStringLiteral("3 verses");
    QTest::newRow("no verses") << false << 0 << QStringLiteral("0 verses");
    QTest::newRow("Bangla, one") << true << 1 << QStringLiteral("১ পদ");
    QTest::newRow("Bangla, twelve") << true << 12 << QStringLiteral("১২ পদ");
    QTest::newRow("Bangla, none") << true << 0 << QStringLiteral("০ পদ");
}

void TestWordEntry::countText()
{
    QFETCH(bool, bangla);
    QFETCH(int, rows);
    QFETCH(QString, expected);
    Titbits::banglaInterface = bangla;
    QCOMPARE(WordSearch::countText(rows), expected);
}

void TestWordEntry::sampleLines()
{
    QCOMPARE(Titbits::setSearchOpt(0), QStringLiteral("মথি > তিমথি মথির …"));
    QCOMPARE(Titbits::setSearchOpt(1), QStringLiteral("মথি > মথির মথিকে …"));
    QCOMPARE(Titbits::setSearchOpt(2), QStringLiteral("মথি > মথি …"));
    QCOMPARE(Titbits::setSearchOpt(3), QString());
    QCOMPARE(Titbits::setSearchOpt(-1), QString());
}

void TestWordEntry::khandaTaVariant()
{
    QCOMPARE(ReturnKhondoTo(QStringLiteral("জগৎ")), QStringLiteral("জগতে"));
    QCOMPARE(ReturnKhondoTo(QStringLiteral("আর জগৎ")), QStringLiteral("আর জগতে"));
}

void TestWordEntry::greekOnlyKeys()
{
    QVERIFY(isGreekOnlyKey(QStringLiteral("এস্থার,১,১ক")));
    QVERIFY(isGreekOnlyKey(QStringLiteral("এস্থার,১,১\u09DF")));
    QVERIFY(!isGreekOnlyKey(QStringLiteral("আদি,১,১")));
    QVERIFY(!isGreekOnlyKey(QStringLiteral("দ্বিতীয়,১৯,৮-৯")));
    QVERIFY(!isGreekOnlyKey(QString()));
}

void TestWordEntry::danielAdditions_data()
{
    QTest::addColumn<QString>("place"); // chapter,verse after Daniel's tag
    QTest::addColumn<bool>("addition");
    QTest::newRow("3:23") << QStringLiteral("৩,২৩") << false;
    QTest::newRow("3:24") << QStringLiteral("৩,২৪") << true;
    QTest::newRow("3:90") << QStringLiteral("৩,৯০") << true;
    QTest::newRow("3:91") << QStringLiteral("৩,৯১") << false;
    QTest::newRow("3:24 combined") << QStringLiteral("৩,২৪-২৫") << true;
    QTest::newRow("12:13") << QStringLiteral("১২,১৩") << false;
    QTest::newRow("13:1") << QStringLiteral("১৩,১") << true;
    QTest::newRow("14:42") << QStringLiteral("১৪,৪২") << true;
}

void TestWordEntry::danielAdditions()
{
    QFETCH(QString, place);
    Titbits::banglaBooksTags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    QTEST(isDanielAddition(Titbits::banglaBooksTags.at(33) + QLatin1Char(',') + place), "addition");
    // Another book with the same places is no addition.
    QVERIFY(!isDanielAddition(Titbits::banglaBooksTags.at(32) + QLatin1Char(',') + place));
}

QTEST_GUILESS_MAIN(TestWordEntry)
#include "tst_wordentry.moc"
