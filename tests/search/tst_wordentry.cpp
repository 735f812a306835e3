/*
 * Checks how a search entry is filtered, judged and turned into its search form, and a few helpers
 * around it: list entries, the verse count, sample lines, the khanda ta variant and the tests on
 * verse keys. Most cases are tables, where a _data() method fills the rows and the method of the
 * same name runs once for each. The entry functions are checked against each other as well, so
 * that typing, pasting and searching agree on the same characters. The interface language and the
 * book tags are static state of Titbits, which some cases set before they call the code under
 * test.
 */
#include "scripture/store/searchform.h"
#include "search/wordentry.h"
#include "search/wordsearch.h"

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
    // Runs after every row, not just after every method. The last rows of countText() switch the
    // interface to Bangla, and without this reset the cases after them would start with it.
    void cleanup() { Titbits::banglaInterface = false; }

    void searchForm_data();
    void searchForm();

    void entryChars_data();
    void entryChars();
    void pastedText();
    void nuktaLetters_data();
    void nuktaLetters();
    void entryKeys_data();
    void entryKeys();
    void boundaryMarks_data();
    void boundaryMarks();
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

    // One blank is put before the text and one after it, so an empty text gives two.
    QTest::newRow("empty") << QString() << QStringLiteral("  ");
    // The danda turns into a blank of its own and the closing blank follows it, hence two blanks
    // after the word and one before.
    QTest::newRow("danda at the end") << QStringLiteral("আলো।") << QStringLiteral(" আলো  ");
    QTest::newRow("comma and blank: nothing collapsed") << QStringLiteral("ক, খ") << QStringLiteral(" ক  খ ");
    QTest::newRow("quotes, brackets, dashes")
        << QStringLiteral("‘ক’ “খ” 'গ' \"ঘ\" (ঙ) [চ] ছ-জ ঝ–ঞ ট—ঠ ড‑ঢ ণ:ত;থ?দ!")
        << QStringLiteral("  ক   খ   গ   ঘ   ঙ   চ  ছ জ ঝ ঞ ট ঠ ড ঢ ণ ত থ দ  ");
    // Two rules at once: the hyphen becomes a blank and khanda ta becomes ta, so মহৎ stands in the
    // search form as মহত.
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
    // The last of the ten Bangla digits, the upper end of their range.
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
    // The one-word field does take this mark, as entryKeys_data() shows; the answer here agrees
    // with the phrase field.
    QTest::newRow("non-breaking hyphen") << QChar(0x2011) << false;
    // Some keyboards type the nukta apart from its letter: the field joins them.
    QTest::newRow("nukta") << QChar(0x09BC) << true;
    QTest::newRow("joiner") << QChar(0x200D) << false;
    // This code point lies between ক and হ but has no letter assigned to it, so a plain range test
    // over the consonants would accept it.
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
    // The blank before the Latin word stays, and so does the danda after it; the three letters and
    // the line end go. Dropping anything at all sets refused.
    QCOMPARE(pasted.text, QStringLiteral("ঈশ্বর ।"));
    QVERIFY(pasted.refused);
    const EntryText clean = filterEntry(QStringLiteral("আর জগৎ’"));
    QCOMPARE(clean.text, QStringLiteral("আর জগৎ’"));
    QVERIFY(!clean.refused);
    // The one-word field keeps letters, hyphens and the ellipsis of a paste.
    const EntryText oneWord = filterEntry(QStringLiteral("জগৎ, ‘ক-খ\u2011গ’ God…"), EntryRule::OneWord);
    // Refused characters leave no gap: with the comma, the blank and the quote gone, জগৎ and ক
    // close up into one word. Both kinds of hyphen stay.
    QCOMPARE(oneWord.text, QStringLiteral("জগৎক-খ\u2011গ…"));
    QVERIFY(oneWord.refused);
}

void TestWordEntry::nuktaLetters_data()
{
    QTest::addColumn<QString>("entered"); // with the nukta sign apart
    QTest::addColumn<QString>("field");   // what the field holds after it
    const QChar nukta(0x09BC);
    // Each row pairs a base letter with its single code point, for example U+09A1 and the nukta
    // with U+09DC. Unicode normalization form C does not compose these three letters, so
    // normalizing the text is no substitute for the join.
    const struct
    {
        const char *name;
        QChar letter;
        QChar composed;
    } letters[] = {{"dda", QChar(0x09A1), QChar(0x09DC)},
                   {"ddha", QChar(0x09A2), QChar(0x09DD)},
                   {"ya", QChar(0x09AF), QChar(0x09DF)}};
    for (const auto &l : letters) {
        const QString apart = QString(l.letter) + nukta;
        const QString one(l.composed);
        QTest::addRow("%s at the start", l.name) << apart + QStringLiteral("ান") << one + QStringLiteral("ান");
        QTest::addRow("%s in the middle", l.name) << QStringLiteral("বা") + apart + QStringLiteral("ুক")
                                                  << QStringLiteral("বা") + one + QStringLiteral("ুক");
        QTest::addRow("%s at the end", l.name) << QStringLiteral("হৃদ") + apart << QStringLiteral("হৃদ") + one;
    }
    // Five characters become three: each nukta joins its own letter, and the vowel sign between
    // them stays.
    QTest::newRow("two in one word") << QStringLiteral("ড\u09BCায\u09BC") << QStringLiteral("\u09DCা\u09DF");
    // A nukta with no letter of the texts to join is kept as typed.
    QTest::newRow("after ba") << QStringLiteral("ব\u09BCা") << QStringLiteral("ব\u09BCা");
    QTest::newRow("first of the field") << QStringLiteral("\u09BCক") << QStringLiteral("\u09BCক");
    // Only the letter directly before the nukta counts; ya would join, but the blank stands
    // between.
    QTest::newRow("after a blank") << QStringLiteral("য \u09BC") << QStringLiteral("য \u09BC");
}

void TestWordEntry::nuktaLetters()
{
    QFETCH(QString, entered);
    QFETCH(QString, field);
    for (const EntryRule rule : {EntryRule::Phrases, EntryRule::OneWord}) {
        // The one-word field refuses blanks, so a row with a blank could not come through
        // unchanged there.
        if (rule == EntryRule::OneWord && entered.contains(QLatin1Char(' ')))
            continue;
        // Pasted at once.
        const EntryText pasted = filterEntry(entered, rule);
        QCOMPARE(pasted.text, field);
        // Joining makes the text shorter, yet nothing was refused, so the user must not be told
        // that something was.
        QVERIFY(!pasted.refused);
        // Typed key by key: each key is taken, and the field filters what it holds.
        QString typed;
        for (QChar c : entered) {
            QCOMPARE(entryKey(rule, 0, QString(c), false), KeyVerdict::Type);
            // The nukta arrives as a key of its own, when its letter is already in the field.
            // Filtering the single key could not join them, so the whole content is filtered again
            // after each one.
            typed = filterEntry(typed + c, rule).text;
        }
        QCOMPARE(typed, field);
    }
    // The search form of the query holds the letters of the texts.
    QCOMPARE(prepareItems({entered}, PartOfWord).constFirst().text, field.trimmed());
}

void TestWordEntry::entryKeys_data()
{
    QTest::addColumn<bool>("oneWord");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<KeyVerdict>("verdict");

    const QString none;
    for (const bool oneWord : {false, true}) {
        const char *field = oneWord ? "one word: " : "phrases: ";
        // Both passes of the loop add the same rows, and the prefix keeps their names distinct.
        // The joined name is a temporary, which is enough because newRow() copies it.
        auto row = [field](const char *name) -> QTestData & { return QTest::newRow((QByteArray(field) + name).constData()); };
        // Key 0 with a text stands for input where only the characters matter: the verdict has to
        // come from the text.
        row("letter") << oneWord << 0 << QStringLiteral("ক") << false << KeyVerdict::Type;
        row("Bangla digit") << oneWord << 0 << QStringLiteral("৭") << false << KeyVerdict::Type;
        row("ellipsis") << oneWord << 0 << QStringLiteral("…") << false << KeyVerdict::Type;
        row("hyphen-minus") << oneWord << 0 << QStringLiteral("-") << false << KeyVerdict::Type;
        // With no text there is nothing to refuse, so the key counts as typing.
        row("key without text") << oneWord << int(Qt::Key_Shift) << none << false << KeyVerdict::Type;
        row("Latin letter") << oneWord << int(Qt::Key_X) << QStringLiteral("x") << false << KeyVerdict::RefuseScript;
        // Character 0 is a key without text, not the digit.
        row("Latin zero") << oneWord << int(Qt::Key_0) << QStringLiteral("0") << false << KeyVerdict::RefuseScript;
        row("nukta") << oneWord << 0 << QStringLiteral("\u09BC") << false << KeyVerdict::Type;
        // Refused in both fields, unlike U+2011, which looks much the same but is taken in the
        // one-word field.
        row("hyphen U+2010") << oneWord << 0 << QStringLiteral("\u2010") << false << KeyVerdict::RefuseScript;
        // Return carries the text "\r", which is no character of an entry. The key therefore has
        // to be looked at before the text, or confirming would be answered with a refusal. The
        // same holds for Tab and Backspace below.
        row("Return") << oneWord << int(Qt::Key_Return) << QStringLiteral("\r") << false << KeyVerdict::Confirm;
        row("Enter") << oneWord << int(Qt::Key_Enter) << QStringLiteral("\r") << false << KeyVerdict::Confirm;
        row("Page Up") << oneWord << int(Qt::Key_PageUp) << none << false << KeyVerdict::Confirm;
        row("Tab") << oneWord << int(Qt::Key_Tab) << QStringLiteral("\t") << false << KeyVerdict::Pass;
        // editing is true in this row and the arrow row only; such keys are left to the field.
        row("Backspace") << oneWord << int(Qt::Key_Backspace) << QStringLiteral("\b") << true << KeyVerdict::Pass;
        row("arrow") << oneWord << int(Qt::Key_Left) << none << true << KeyVerdict::Pass;
    }
    QTest::newRow("phrases: blank") << false << int(Qt::Key_Space) << QStringLiteral(" ") << false << KeyVerdict::Type;
    QTest::newRow("phrases: danda") << false << 0 << QStringLiteral("।") << false << KeyVerdict::Type;
    QTest::newRow("phrases: apostrophe") << false << 0 << QStringLiteral("'") << false << KeyVerdict::Type;
    QTest::newRow("phrases: non-breaking hyphen") << false << 0 << QStringLiteral("\u2011") << false
                                                  << KeyVerdict::RefuseScript;
    QTest::newRow("phrases: straight quote") << false << 0 << QStringLiteral("\"") << false << KeyVerdict::RefuseScript;
    QTest::newRow("one word: blank") << true << int(Qt::Key_Space) << QStringLiteral(" ") << false
                                     << KeyVerdict::RefusePunctuation;
    QTest::newRow("one word: danda") << true << 0 << QStringLiteral("।") << false << KeyVerdict::RefusePunctuation;
    QTest::newRow("one word: apostrophe") << true << 0 << QStringLiteral("'") << false << KeyVerdict::RefusePunctuation;
    // The same quote is refused as foreign script in the phrase field and as punctuation here, so
    // the verdict depends on the rule as well as on the character.
    QTest::newRow("one word: straight quote") << true << 0 << QStringLiteral("\"") << false
                                              << KeyVerdict::RefusePunctuation;
    QTest::newRow("one word: non-breaking hyphen") << true << 0 << QStringLiteral("\u2011") << false << KeyVerdict::Type;
    // One key event can bring several characters. A single mark among them decides for the whole
    // text, even between accepted letters.
    QTest::newRow("one word: a mark among letters") << true << 0 << QStringLiteral("ক,খ") << false
                                                    << KeyVerdict::RefusePunctuation;
}

void TestWordEntry::entryKeys()
{
    QFETCH(bool, oneWord);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, editing);
    // QTEST fetches the expected value from the named column itself, which is why verdict has no
    // QFETCH above.
    QTEST(entryKey(oneWord ? EntryRule::OneWord : EntryRule::Phrases, key, text, editing), "verdict");
}

// Every mark that ends a word does so everywhere: the search form makes it a
// blank, an entry that holds it is a phrase, and the one-word field refuses
// it as punctuation, but for the hyphens that split a word. Marks that end no
// word do none of this.
void TestWordEntry::boundaryMarks_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("endsWord");
    // The rows come from the table the code itself declares, so a mark added there is checked in
    // every place below without a change here.
    for (const char16_t mark : wordBoundaryMarks)
        QTest::addRow("U+%04X", unsigned(mark)) << QChar(mark) << true;
    QTest::newRow("blank") << QChar(u' ') << true;
    QTest::newRow("full stop") << QChar(u'.') << false;
    QTest::newRow("ellipsis") << QChar(0x2026) << false;
    QTest::newRow("slash") << QChar(u'/') << false;
    QTest::newRow("hyphen U+2010") << QChar(0x2010) << false;
    QTest::newRow("letter") << QChar(0x0995) << false;
}

void TestWordEntry::boundaryMarks()
{
    QFETCH(QChar, c);
    QFETCH(bool, endsWord);
    QCOMPARE(WordSearch::endsWord(c), endsWord);
    const QString word = QStringLiteral("ক") + c + QStringLiteral("খ");
    // The mark is replaced one for one: "ক,খ" gives " ক খ ", while "ক/খ" keeps its slash and gives
    // " ক/খ ".
    QCOMPARE(SetSearchSubArray(word) == QStringLiteral(" ক খ "), endsWord);
    QCOMPARE(prepareItems({word}, WholeWord).constFirst().phrase, endsWord);
    const bool hyphen = c == QLatin1Char('-') || c == QChar(0x2011);
    // For a comma both sides are true. For "-" and U+2011 both are false, since the one-word field
    // takes them although they end a word. For a full stop both are false because it ends no word.
    QCOMPARE(entryKey(EntryRule::OneWord, 0, QString(c), false) == KeyVerdict::RefusePunctuation, endsWord && !hyphen);
}

void TestWordEntry::listEntries()
{
    // Each straight apostrophe becomes U+2019, not just the first.
    QCOMPARE(listEntry(QStringLiteral("ক'খ'")), QStringLiteral("ক’খ’"));
    // Blanks around a letter do no harm, but an entry needs something besides blanks.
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
    // Only 1 takes the singular, so zero reads "verses".
    QTest::newRow("no verses") << false << 0 << QStringLiteral("0 verses");
    // The Bangla word is the same for every number, and the digits are converted too: 12 gives ১২.
    QTest::newRow("Bangla, one") << true << 1 << QStringLiteral("১ পদ");
    QTest::newRow("Bangla, twelve") << true << 12 << QStringLiteral("১২ পদ");
    QTest::newRow("Bangla, none") << true << 0 << QStringLiteral("০ পদ");
}

void TestWordEntry::countText()
{
    QFETCH(bool, bangla);
    QFETCH(int, rows);
    QFETCH(QString, expected);
    // Set before the call, because countText() is given the number alone and takes the language
    // from this flag; cleanup() puts it back.
    Titbits::banglaInterface = bangla;
    QCOMPARE(WordSearch::countText(rows), expected);
}

void TestWordEntry::sampleLines()
{
    // The samples show what each option finds for মথি: 0 also inside a longer word such as তিমথি,
    // 1 at the start of a word, 2 only the word itself. Numbers outside 0 to 2 give an empty line.
    QCOMPARE(Titbits::setSearchOpt(0), QStringLiteral("মথি > তিমথি মথির …"));
    QCOMPARE(Titbits::setSearchOpt(1), QStringLiteral("মথি > মথির মথিকে …"));
    QCOMPARE(Titbits::setSearchOpt(2), QStringLiteral("মথি > মথি …"));
    QCOMPARE(Titbits::setSearchOpt(3), QString());
    QCOMPARE(Titbits::setSearchOpt(-1), QString());
}

void TestWordEntry::khandaTaVariant()
{
    // The final khanda ta is replaced by ta with the vowel sign e, so the variant is one character
    // longer. In a phrase the words before it stay as they are.
    QCOMPARE(ReturnKhondoTo(QStringLiteral("জগৎ")), QStringLiteral("জগতে"));
    QCOMPARE(ReturnKhondoTo(QStringLiteral("আর জগৎ")), QStringLiteral("আর জগতে"));
}

void TestWordEntry::greekOnlyKeys()
{
    // A key is book tag, chapter and verse, parted by commas. A Bangla letter after the verse
    // digits makes the answer true; a verse range such as ৮-৯ does not.
    QVERIFY(isGreekOnlyKey(QStringLiteral("এস্থার,১,১ক")));
    // U+09DF lies beyond হ in code point order, so a suffix test that ran only from ক to হ would
    // miss it.
    QVERIFY(isGreekOnlyKey(QStringLiteral("এস্থার,১,১\u09DF")));
    QVERIFY(!isGreekOnlyKey(QStringLiteral("আদি,১,১")));
    QVERIFY(!isGreekOnlyKey(QStringLiteral("দ্বিতীয়,১৯,৮-৯")));
    QVERIFY(!isGreekOnlyKey(QString()));
}

void TestWordEntry::danielAdditions_data()
{
    QTest::addColumn<QString>("place"); // chapter,verse after Daniel's tag
    QTest::addColumn<bool>("addition");
    // The rows stand on both sides of each limit: in chapter 3 the additions are verses 24 to 90,
    // and chapters 13 and 14 count from their first verse.
    QTest::newRow("3:23") << QStringLiteral("৩,২৩") << false;
    QTest::newRow("3:24") << QStringLiteral("৩,২৪") << true;
    QTest::newRow("3:90") << QStringLiteral("৩,৯০") << true;
    QTest::newRow("3:91") << QStringLiteral("৩,৯১") << false;
    // A combined verse has a range after the comma instead of one number, and has to be recognized
    // all the same.
    QTest::newRow("3:24 combined") << QStringLiteral("৩,২৪-২৫") << true;
    QTest::newRow("12:13") << QStringLiteral("১২,১৩") << false;
    QTest::newRow("13:1") << QStringLiteral("১৩,১") << true;
    QTest::newRow("14:42") << QStringLiteral("১৪,৪২") << true;
}

void TestWordEntry::danielAdditions()
{
    QFETCH(QString, place);
    // The tags must be loaded before at(33) and at(32) read them. cleanup() does not undo this, so
    // the table stays filled for whatever runs later.
    Titbits::banglaBooksTags = txt::Titbits::booksTag(QStringLiteral("bn")).split(QLatin1Char('*'));
    QTEST(isDanielAddition(Titbits::banglaBooksTags.at(33) + QLatin1Char(',') + place), "addition");
    // Another book with the same places is no addition.
    QVERIFY(!isDanielAddition(Titbits::banglaBooksTags.at(32) + QLatin1Char(',') + place));
}

// Keys are passed as plain numbers and texts, never as events to a widget, so an application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestWordEntry)
#include "tst_wordentry.moc"
