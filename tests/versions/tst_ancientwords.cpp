/*
 * Checks how ancient texts become a word list grouped by letter: finding a word's letter,
 * splitting verses, building the list, cutting one letter's words out of it and storing it. The
 * list is flat: a bare letter is an entry of its own and the words after it belong to it until the
 * next letter's entry, a rule that building, cutting and the walk over the shipped lists share. A
 * slot ending in _data fills a table, and Qt Test calls the slot of the same stem once per row.
 * The last checks read the stored lists, so they also depend on the data.
 */
#include "versions/ancientwords.h"

#include <QSet>
#include <QTest>

using namespace AncientWords;

class TestAncientWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grouping_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("word");
        // The expected letter is written as text, not as a position; a row without one stands for
        // a word that belongs under no letter of that text's alphabet.
        QTest::addColumn<QString>("letter");
        QTest::newRow("Greek breathing and accent") << int(GreekNT) << QStringLiteral("ἀαρών") << QStringLiteral("α");
        QTest::newRow("Greek capital") << int(Septuagint) << QStringLiteral("Ωσηε") << QStringLiteral("ω");
        QTest::newRow("Greek rough breathing") << int(GreekNT) << QStringLiteral("ὑμεῖς") << QStringLiteral("υ");
        QTest::newRow("Latin capital") << int(Vulgate) << QStringLiteral("Dominus") << QStringLiteral("d");
        QTest::newRow("Latin ligature") << int(Vulgate) << QStringLiteral("Ægyptus") << QStringLiteral("a");
        QTest::newRow("Latin without y") << int(Vulgate) << QStringLiteral("ymnus") << QString();
        QTest::newRow("pointed Hebrew") << int(HebrewOT) << QStringLiteral("בְּרֵאשִׁית") << QStringLiteral("ב");
        QTest::newRow("Aramaic") << int(Onkelos) << QStringLiteral("ארעא") << QStringLiteral("א");
        QTest::newRow("Syriac") << int(Peshitta) << QStringLiteral("ܡܠܟܐ") << QStringLiteral("ܡ");
        QTest::newRow("Latin in a Hebrew text") << int(HebrewOT) << QStringLiteral("abc") << QString();
    }

    void grouping()
    {
        QFETCH(int, textId);
        QFETCH(QString, word);
        QFETCH(QString, letter);
        // indexOf turns the letter into its position in the same alphabet and gives -1 when it is
        // not there, so ymnus in the Vulgate must make letterOf return -1 as well.
        QCOMPARE(letterOf(word, textId), int(letters(textId).indexOf(letter)));
    }

    void alphabets()
    {
        QCOMPARE(letters(HebrewOT).size(), 22);
        QCOMPARE(letters(GreekNT).size(), 24);
        const QStringList latin = letters(Vulgate);
        QCOMPARE(latin.size(), 24);
        // Leaving out w and y is what brings the 26 letters down to 24.
        QVERIFY(!latin.contains(QStringLiteral("w")) && !latin.contains(QStringLiteral("y")));
        QCOMPARE(letters(Peshitta).size(), 22);
        // An id with no alphabet of its own falls back to the Hebrew letters, so a caller does not
        // get an empty list.
        QCOMPARE(letters(99), letters(HebrewOT));
    }

    // Words come back in verse order with their case and accents kept. Digits make no word, so the
    // 12 that closes the Hebrew sample leaves nothing behind.
    void wordsOfAVerse()
    {
        // Maqqef, sof pasuq and paseq end words; points stay with their letters.
        QCOMPARE(wordsOf(u"עַל־פְּנֵי הַמָּיִם׃ ׀ 12"),
                 (QStringList{QStringLiteral("עַל"), QStringLiteral("פְּנֵי"), QStringLiteral("הַמָּיִם")}));
        QCOMPARE(wordsOf(u"Deus, justitiæ meæ: «in»"),
                 (QStringList{QStringLiteral("Deus"), QStringLiteral("justitiæ"), QStringLiteral("meæ"),
                              QStringLiteral("in")}));
        // The elision mark is dropped and leaves a bare delta, the very string that heads a letter
        // in the built list; builtList checks that the two do not both appear.
        QCOMPARE(wordsOf(u"δ’ ἐν"), (QStringList{QStringLiteral("δ"), QStringLiteral("ἐν")}));
    }

    // Every letter's entry, each word once under its letter, ordered by its
    // form without accents and case; a bare letter in the text is no second entry.
    void builtList()
    {
        // The verses repeat three words, so they also test that duplicates are dropped, and the δ’
        // of the second verse gives a word equal to a letter's entry.
        const QStringList verses{QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν."),
                                 QStringLiteral("δ’ Ααρων ἀαρών αβρααμ Θεὸς ὅς")};
        const QStringList list = buildList(verses, GreekNT);
        QStringList expected;
        // Words are compared as exact strings for duplicates but sorted by their plain form: Ααρων
        // and ἀαρών both stay, side by side, because both sort as ααρων. ὁ stays under ο too,
        // since its breathing makes it a different string from the bare letter.
        const QHash<QString, QStringList> words{
            {QStringLiteral("α"), {QStringLiteral("Ααρων"), QStringLiteral("ἀαρών"), QStringLiteral("αβρααμ"),
                                   QStringLiteral("ἀρχῇ")}},
            {QStringLiteral("ε"), {QStringLiteral("Ἐν")}},
            {QStringLiteral("η"), {QStringLiteral("ἦν")}},
            {QStringLiteral("θ"), {QStringLiteral("θεόν"), QStringLiteral("Θεὸς")}},
            {QStringLiteral("κ"), {QStringLiteral("καὶ")}},
            {QStringLiteral("λ"), {QStringLiteral("λόγος")}},
            {QStringLiteral("ο"), {QStringLiteral("ὁ"), QStringLiteral("ὅς")}},
            {QStringLiteral("π"), {QStringLiteral("πρὸς")}},
            {QStringLiteral("τ"), {QStringLiteral("τὸν")}},
        };
        // A QHash has no order, so the alphabet supplies it. value() gives an empty list for a
        // letter without words, such as β, which leaves that letter's entry standing alone.
        for (const QString &letter : letters(GreekNT))
            expected << letter << words.value(letter);
        QCOMPARE(list, expected);
    }

    void spans()
    {
        const QStringList abc{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("ac"), QStringLiteral("b"),
                              QStringLiteral("c"), QStringLiteral("ca")};
        const QStringList three{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Turns a span into the words it covers. mid() reads a count of -1 as the whole rest of
        // the list, so an empty span has to carry a count of 0.
        const auto rows = [&](const QStringList &entries, int letter) {
            const LetterSpan span = spanOf(entries, three, letter);
            return entries.mid(span.first, span.count);
        };
        // The span starts after the letter's own entry and stops before the next one: a is at 0
        // and b at 3, which gives first 1 and count 2.
        QCOMPARE(rows(abc, 0), (QStringList{QStringLiteral("ab"), QStringLiteral("ac")}));
        QCOMPARE(rows(abc, 1), QStringList{});
        // The last letter has no following entry to stop at, so its span runs to the end of the
        // list.
        QCOMPARE(rows(abc, 2), QStringList{QStringLiteral("ca")});
        // A letter without its entry shows nothing, never another letter's words.
        const QStringList noB{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("c"), QStringLiteral("ca")};
        QCOMPARE(rows(noB, 1), QStringList{});
        // With b missing, the span of a ends at the next letter that is present, c at position 2.
        QCOMPARE(rows(noB, 0), QStringList{QStringLiteral("ab")});
        // Position 3 is past the three letters and must give an empty span.
        QCOMPARE(spanOf(abc, three, 3).count, 0);
    }

    void storedForm()
    {
        const WordList list{{QStringLiteral("a"), QStringLiteral("ab")}, true};
        const QByteArray bytes = serialise(list);
        QVERIFY(bytes.startsWith('#'));
        QVERIFY(!bytes.endsWith('\n'));
        const WordList back = parse(bytes);
        QCOMPARE(back.entries, list.entries);
        QVERIFY(back.sample);
        // The flag is tried in both states, because a parser that set it on every list would pass
        // the check above.
        QVERIFY(!parse(serialise({{QStringLiteral("a")}, false})).sample);
    }

    void numbers()
    {
        QCOMPARE(groupedNumber(55868, false), QStringLiteral("55,868"));
        QCOMPARE(groupedNumber(7, false), QStringLiteral("7"));
        // Groups of three are counted from the right, so seven digits take two commas and a single
        // digit takes none.
        QCOMPARE(groupedNumber(1234567, false), QStringLiteral("1,234,567"));
    }

    // The lists the build wrote from the shipped version files: every
    // letter's entry in the alphabet's order, each entry once, each word
    // under its own letter; the Hebrew and Greek lists are real, the others
    // made from samples and marked so.
    void shippedLists_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<bool>("unpointed");
        QTest::addColumn<bool>("sample");
        QTest::newRow("Hebrew pointed") << int(HebrewOT) << false << false;
        QTest::newRow("Hebrew unpointed") << int(HebrewOT) << true << false;
        QTest::newRow("Greek NT") << int(GreekNT) << false << false;
        QTest::newRow("Septuagint") << int(Septuagint) << false << true;
        QTest::newRow("Onkelos") << int(Onkelos) << false << true;
        QTest::newRow("Neophiti") << int(Neophiti) << false << true;
        QTest::newRow("Jonathan") << int(Jonathan) << false << true;
        QTest::newRow("Ketuvim") << int(Ketuvim) << false << true;
        QTest::newRow("Vulgate") << int(Vulgate) << false << true;
        QTest::newRow("Peshitta") << int(Peshitta) << false << true;
    }

    void shippedLists()
    {
        QFETCH(int, textId);
        QFETCH(bool, unpointed);
        QFETCH(bool, sample);
        const WordList &list = storedList(textId, unpointed);
        QCOMPARE(list.sample, sample);
        const QStringList alphabet = letters(textId);
        QVERIFY(list.entries.size() > alphabet.size());
        QSet<QString> seen;
        // Position of the letter whose words are being read; -1 means that no letter's entry has
        // been met yet.
        int letter = -1;
        for (const QString &entry : list.entries) {
            // This also catches a one-letter word stored beside the letter's own entry, since both
            // are the same string.
            QVERIFY2(!seen.contains(entry), qPrintable(entry));
            seen.insert(entry);
            // Only the next letter in order can move the walk on. If a letter's entry were
            // missing, the position would stay behind and the words of the later letters would
            // fail the check below.
            if (letter + 1 < alphabet.size() && entry == alphabet.at(letter + 1)) {
                ++letter;
                continue;
            }
            // A word ahead of the first letter's entry fails on letter >= 0, before its own letter
            // is looked at.
            QVERIFY2(letter >= 0 && letterOf(entry, textId) == letter, qPrintable(entry));
        }
        // Catches letters missing at the end of the list, where no later word would reveal the
        // gap.
        QCOMPARE(letter, alphabet.size() - 1);
    }

    // A real list has its words under every letter.
    void realListsSizes()
    {
        // These are lower bounds that count the letters' entries too. The unpointed bound is lower
        // because forms that differ only in their points become one word.
        QVERIFY(storedList(HebrewOT, false).entries.size() > 40000);
        QVERIFY(storedList(HebrewOT, true).entries.size() > 30000);
        QVERIFY(storedList(GreekNT, false).entries.size() > 15000);
    }
};

QTEST_GUILESS_MAIN(TestAncientWords)
#include "tst_ancientwords.moc"
