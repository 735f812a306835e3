/*
 * Checks the concordance from the row a user types to the finished text: the row is prepared as a
 * search word, its verses are found, and these are written as grouped references or as lines of
 * text, one block per word. Places in the tables are given as book index, chapter and verse label,
 * and helpers turn them into verse indexes of one shared fixture. Most checks are pairs of slots,
 * where the _data slot fills a table and its partner runs once for each row. initTestCase() must
 * come first, since the reference checks depend on the book tags and spans it sets.
 */
#include "../search/searchfixture.h"

#include "concordance/concordancerun.h"
#include "concordance/concordancesearch.h"
#include "concordance/concordancetext.h"
#include "concordance/excerpt.h"
#include "search/bookranges.h"

#include <QTest>

using namespace Concordance;
using WordSearch::VerseRange;

// The slots share one fixture and leave it as it is. A check that needs other verses or other book
// places builds its own store or spans, so the order of the slots does not matter once
// initTestCase() has run.
class TestConcordance : public QObject
{
    Q_OBJECT

    SearchFixture fixture;
    // Empty until initTestCase() makes it from the number of fixture verses.
    std::unique_ptr<WordSearch::BookSpans> spans;

    // The verseIndex of a key written with Latin digits: "33,3,24/91" is
    // Daniel 3:24/91 (the book by its index).
    int verse(int book, const QString &chapter, const QString &label) const
    {
        // The key is the book's Bangla tag, the chapter and the label, joined by commas, with the
        // digits turned into Bangla ones. Chapter 1, label 5 thus ends the key in ",১,৫".
        const QString key = Titbits::banglaBooksTags.at(book) + QLatin1Char(',') + Titbits::ReturnIndicForce(chapter)
            + QLatin1Char(',') + Titbits::ReturnIndicForce(label);
        const qsizetype at = fixture.store->findKey(key);
        // A place that is not in the fixture stops the whole program, so a slip in a table cannot
        // pass for a wrong result of the code under test.
        if (at < 0)
            qFatal("No verse %s in the fixture", qPrintable(key));
        return int(at);
    }
    // Each place is cut at its blanks, so "33 3 24/91" is book 33, chapter 3, label 24/91. Order
    // and repeats are kept, and chapter 0 is used for one-chapter books and for Sirach's prologue.
    QList<int> verses(const QStringList &places) const
    {
        QList<int> out;
        for (const QString &place : places) {
            const QStringList f = place.split(QLatin1Char(' '));
            out.append(verse(f.at(0).toInt(), f.at(1), f.at(2)));
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The expected Latin references, such as "Gn 1:1", use the English tags, so these have to
        // be in place before a reference is written.
        Titbits::latinBooksTags = Titbits::englishBookTags;
        spans = std::make_unique<WordSearch::BookSpans>(int(fixture.pairs.size()));
    }

    // The filter is 0 for part of a word, 1 for the start and 2 for a whole word. It shows in the
    // prepared text as blanks: none, one in front, or one on each side. The header is the same
    // text without them.
    void prepareWord_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("variant");
        QTest::newRow("part of a word") << "আলো" << 0 << "আলো" << "আলো" << false << "";
        QTest::newRow("word start") << "আলো" << 1 << " আলো" << "আলো" << false << "";
        QTest::newRow("whole word") << "আলো" << 2 << " আলো " << "আলো" << false << "";
        // Khanda ta becomes plain ta in the text and in the header alike, so জগৎ is looked for and
        // shown as জগত.
        QTest::newRow("khanda ta folded") << "জগৎ" << 0 << "জগত" << "জগত" << false << "";
        QTest::newRow("hyphen splits") << "আলো-হোক" << 2 << " আলো হোক " << "আলো হোক" << false << "";
        // The non-breaking hyphen, U+2011, marks the word as stored: it keeps its khanda ta and
        // gets a second form in which the final ৎ is replaced by তে.
        QTest::newRow("non-breaking hyphen kept") << "ক\u2011খৎ" << 0 << "ক\u2011খৎ" << "ক\u2011খৎ" << true
                                                  << "ক\u2011খতে";
        QTest::newRow("stored, whole word: no variant") << "ক\u2011খৎ" << 2 << " ক\u2011খৎ " << "ক\u2011খৎ" << true << "";
        // With the punctuation gone nothing is left to look for. findOccurrences() is checked
        // below to find no verse for such a word, rather than all of them.
        QTest::newRow("punctuation alone") << "।।।" << 0 << "" << "" << false << "";
        // A letter followed by the separate nukta U+09BC is joined into the single character, here
        // U+09DF, so both spellings compare as equal.
        QTest::newRow("nukta apart joins its letter") << "হৃদয\u09BC" << 1 << " হৃদ\u09DF" << "হৃদ\u09DF" << false << "";
        QTest::newRow("stored, nukta apart") << "ড\u09BC\u2011খৎ" << 0 << "\u09DC\u2011খৎ" << "\u09DC\u2011খৎ" << true
                                             << "\u09DC\u2011খতে";
    }
    void prepareWord()
    {
        QFETCH(QString, row);
        QFETCH(int, filter);
        const SearchWord word = Concordance::prepareWord(row, filter);
        QTEST(word.text, "text");
        QTEST(word.header, "header");
        QTEST(word.stored, "stored");
        QTEST(word.variant, "variant");
    }

    // The rows go through prepareWord() first, so they test the two steps together. The result
    // lists verse indexes, and a verse stands in it once however often it holds the word.
    void findOccurrences_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<int>>("found");
        const SearchFixture &f = fixture;
        // আলো stands twice in one verse, and after blanks at the start of another.
        QTest::newRow("once per verse") << "আলো" << 2 << QList<int>{f.at(0, 2), f.at(0, 7)};
        // The first and last words of a verse have no neighbour on one side, yet the whole-word
        // filter, which looks for a blank on both sides, must still find them.
        QTest::newRow("first word of a verse") << "আদিতে" << 2 << QList<int>{f.at(0, 0)};
        QTest::newRow("last word of a verse") << "আমেন" << 2 << QList<int>{f.lastVerse()};
        QTest::newRow("khanda ta, part of a word") << "জগৎ" << 0 << QList<int>{f.at(0, 1), f.at(0, 3)};
        // The same word as in the row above, but verse 3 drops out: there the folded form is part
        // of a longer word.
        QTest::newRow("khanda ta, whole word") << "জগৎ" << 2 << QList<int>{f.at(0, 1)};
        QTest::newRow("word start inside no word") << "থি" << 1 << QList<int>{};
        QTest::newRow("nukta apart") << "বাড\u09BCুক" << 2 << QList<int>{f.at(71, 0)};
        QTest::newRow("punctuation finds nothing") << "।।।" << 0 << QList<int>{};
    }
    void findOccurrences()
    {
        QFETCH(QString, row);
        QFETCH(int, filter);
        const QList<VerseRange> all{{0, fixture.lastVerse()}};
        QTEST(Concordance::findOccurrences(*fixture.store, Concordance::prepareWord(row, filter), all), "found");
    }

    // The ranges are searched in their order, not in Bible order.
    void findOccurrencesFollowsRanges()
    {
        const SearchFixture &f = fixture;
        // The later books come first, so their hit leads the result. The range from -5 to -1 holds
        // no verse and must add nothing.
        const QList<VerseRange> ranges{{f.at(46, 0), f.lastVerse()}, {0, f.at(0, 7)}, {-5, -1}};
        const QList<int> found = Concordance::findOccurrences(*f.store, Concordance::prepareWord(u"ঈশ্বর", 0), ranges);
        QCOMPARE(found, (QList<int>{f.at(46, 0), f.at(0, 0), f.at(0, 2), f.at(0, 4)}));
        // No ranges means no verses, not the whole Bible.
        QVERIFY(Concordance::findOccurrences(*f.store, Concordance::prepareWord(u"ঈশ্বর", 0), {}).isEmpty());
    }

    // A word with the non-breaking hyphen is looked for in the verse as written,
    // where only blanks and the ends of the verse bound a word.
    void storedTextWord()
    {
        // A copy of the fixture's verses is changed and put into a store of its own, so the other
        // checks do not see these texts.
        QList<Pair> pairs = fixtureVerses();
        pairs[0].Right = QStringLiteral("ক\u2011খ এল");
        pairs[1].Right = QStringLiteral("তারা ক\u2011খ, এল");
        pairs[2].Right = QStringLiteral("সেই ক\u2011খতে এল");
        ScriptureStore store(pairs);
        // The search texts are added in the order of the verses, because one index has to mean the
        // same verse in both lists.
        for (const Pair &pair : std::as_const(pairs))
            store.searchPair.append({pair.Left, WordSearch::SetSearchSubArray(pair.Right)});
        const QList<VerseRange> all{{0, 5}};
        // Verse 0 alone matches: in verse 1 a comma follows the word, and in verse 2 it runs on
        // into তে.
        QCOMPARE(Concordance::findOccurrences(store, Concordance::prepareWord(u"ক\u2011খ", 2), all), QList<int>{0});
        // The start of a word needs a bound in front only, so the comma and the longer ending no
        // longer matter and the three verses are found.
        QCOMPARE(Concordance::findOccurrences(store, Concordance::prepareWord(u"ক\u2011খ", 1), all),
                 (QList<int>{0, 1, 2}));
        // The "তে" form of a word ending in khanda ta is found too.
        QCOMPARE(Concordance::findOccurrences(store, Concordance::prepareWord(u"ক\u2011খৎ", 0), all), QList<int>{2});
    }

    // Rows are sorted, and blank ones and repeats are left out. Where two rows differ only in
    // letter case one stays, here the "abc" that was given first.
    void tidyWordList_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("tidy");
        QTest::newRow("sorted, repeat removed") << QStringList{"প্রভু", "আলো", "প্রভু"} << QStringList{"আলো", "প্রভু"};
        QTest::newRow("empty and blank rows") << QStringList{"", "আলো", "   "} << QStringList{"আলো"};
        QTest::newRow("letter case ignored") << QStringList{"abc", "ABC", "Abd"} << QStringList{"abc", "Abd"};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void tidyWordList() { QFETCH(QStringList, rows);
        QTEST(Concordance::tidyWordList(rows), "tidy"); }

    // before and after count the words kept on each side of the one found. An excerpt starts with
    // a blank, and an ellipsis marks a side where words were cut off. A verse that is not
    // shortened comes back exactly as it was.
    void excerpt_data()
    {
        QTest::addColumn<QString>("verseText");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("excerpt");
        const QString seven = QStringLiteral("a b c d e f g");
        // The word d keeps b and c before it and e and f after it. Both a and g are cut, so there
        // is an ellipsis at each end.
        QTest::newRow("middle") << seven << "d" << "" << 2 << 2 << " …b c d e f…";
        QTest::newRow("near the start") << seven << "b" << "" << 2 << 2 << " a b c d…";
        QTest::newRow("near the end") << seven << "f" << "" << 2 << 2 << " …d e f g";
        QTest::newRow("first word") << seven << "a" << "" << 1 << 1 << " a b…";
        QTest::newRow("last word") << seven << "g" << "" << 1 << 1 << " …f g";
        QTest::newRow("one word verse") << "a" << "a" << "" << 2 << 2 << " a";
        // Two words are wanted before c and just two exist, so nothing is cut and no ellipsis may
        // appear. The next row has one word more and gets it. The two rows after that test the
        // same edge on the other side.
        QTest::newRow("exactly the before count") << "a b c d" << "c" << "" << 2 << 1 << " a b c d";
        QTest::newRow("one word more before") << "a b c d e" << "d" << "" << 2 << 1 << " …b c d e";
        QTest::newRow("exactly the after count") << "a b c d" << "b" << "" << 1 << 2 << " a b c d";
        QTest::newRow("one word more after") << "a b c d e" << "b" << "" << 1 << 2 << " a b c d…";
        // The first match counts even inside a longer word, and that word is kept whole: xaby is
        // the word found and ab the one after it.
        QTest::newRow("inside a longer word") << "xaby ab" << "ab" << "" << 1 << 1 << " xaby ab";
        // Punctuation belongs to the word it touches, so the comma stays and does not count as a
        // word.
        QTest::newRow("punctuation stays") << "তিনি বললেন, আলো হোক।" << "বললেন" << "" << 1 << 1 << " তিনি বললেন, আলো…";
        QTest::newRow("variant when the word is absent") << "সে জগতে এল আজ" << "জগৎ" << "জগতে" << 1 << 1 << " সে জগতে এল…";
        // With neither form in the verse, its own blanks at the ends are kept and none is added.
        QTest::newRow("neither: verse unchanged") << " a b c " << "z" << "y" << 1 << 1 << " a b c ";
        QTest::newRow("empty variant is no variant") << "a b c" << "z" << "" << 1 << 1 << "a b c";
        QTest::newRow("blank word is no word") << "a b c" << "  " << "" << 1 << 1 << "a b c";
        // Two blanks in a row enclose an empty word, which counts. The two words before c are
        // therefore the empty one and b, which leaves a blank after the ellipsis.
        QTest::newRow("double blanks count") << "a  b c" << "c" << "" << 2 << 1 << " … b c";
        // Blanks at the ends are not words, so they bring no ellipsis.
        QTest::newRow("blanks at the ends") << "  a b  " << "a" << "" << 1 << 1 << " a b";
    }
    void excerpt()
    {
        QFETCH(QString, verseText);
        QFETCH(QString, word);
        QFETCH(QString, variant);
        QFETCH(int, before);
        QFETCH(int, after);
        QTEST(ReturnShortened(verseText, word, variant, before, after), "excerpt");
    }

    // Verses of one chapter are joined by commas, while a new chapter or book follows a semicolon.
    // The book's tag is written again only when the book changes.
    void groupedReferences_data()
    {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("grouped");
        // The first place gives "Gn 1:1", the second adds ", 5", the third "; 2:3" with no tag,
        // and the fourth "; Ex 3:4".
        QTest::newRow("chapters and books") << QStringList{"0 1 1", "0 1 5", "0 2 3", "1 3 4"} << false
                                            << "Gn 1:1, 5; 2:3; Ex 3:4";
        QTest::newRow("new chapter group") << QStringList{"0 3 4", "0 4 7"} << false << "Gn 3:4; 4:7";
        QTest::newRow("back to a chapter group") << QStringList{"0 2 3", "0 2 7", "0 4 1"} << false << "Gn 2:3, 7; 4:1";
        QTest::newRow("one-chapter book") << QStringList{"69 0 3", "69 0 5", "69 0 8", "69 0 9"} << false
                                          << "2 Jn 3, 5, 8, 9";
        // Chapter and verse are the same from one book to the next here, so the change of book
        // alone must start a new group.
        QTest::newRow("one-chapter books in a row") << QStringList{"69 0 3", "70 0 3", "71 0 3", "71 0 4"} << false
                                                    << "2 Jn 3; 3 Jn 3; Jude 3, 4";
        // In a book that has other chapters too, the verses of chapter 0 stand in brackets without
        // a chapter number. The bracket must close before chapter 1 begins.
        QTest::newRow("Sirach's prologue") << QStringList{"27 0 5", "27 0 10", "27 1 1"} << false << "Si (5, 10); 1:1";
        // The two numbers change places: the label 24/91 is written as 91/24.
        QTest::newRow("double verse number") << QStringList{"33 3 24/91"} << false << "Dn 3:91/24";
        // The tag "Jn" is also the end of "2 Jn", so the books must be told apart by more than a
        // part of the tag.
        QTest::newRow("John is not 2 John") << QStringList{"49 1 1", "69 0 3"} << false << "Jn 1:1; 2 Jn 3";
        // A label with a hyphen is one verse of the store and is written as it stands.
        QTest::newRow("combined verses") << QStringList{"4 19 8-9", "4 19 10", "69 0 1-2", "69 0 3"} << false
                                         << "Dt 19:8-9, 10; 2 Jn 1-2, 3";
        QTest::newRow("Bangla") << QStringList{"0 1 1", "34 2 3", "69 0 5"} << true << "আদি ১:১; হো ২:৩; ২ যোহন ৫";
        QTest::newRow("Bangla double verse") << QStringList{"33 3 24/91", "33 3 25/92"} << true << "দা ৩:৯১/২৪, ৯২/২৫";
        QTest::newRow("nothing") << QStringList{} << false << "";
    }
    void groupedReferences()
    {
        QFETCH(QStringList, places);
        QFETCH(bool, bangla);
        const ReferenceWriter writer(*fixture.store, *spans);
        const Compiled out = writer.groupedReferences(verses(places), bangla ? ReferenceStyle::bangla() : ReferenceStyle::latin());
        QTEST(out.text, "grouped");
        QVERIFY(out.unbuilt.isEmpty());
    }

    // Without a place for Genesis in the tables its verses cannot be named by
    // book: they stand as their keys and are reported, never dropped.
    void unplacedVerseIsReported()
    {
        // The table is copied before Genesis is taken out, so the program's own table stays
        // complete for the other checks.
        QHash<QString, QString> offsets = Titbits::bookOffsets;
        offsets.remove(Titbits::banglaBooksTags.at(0));
        const WordSearch::BookSpans partial(offsets, Titbits::banglaBooksTags, int(fixture.pairs.size()));
        const ReferenceWriter writer(*fixture.store, partial);
        const QList<int> list = verses({"0 1 1", "1 3 4"});
        const Compiled out = writer.groupedReferences(list, ReferenceStyle::latin());
        // The key shows in its Bangla form even though the Latin style was asked for, while the
        // Exodus verse beside it is written as usual.
        QCOMPARE(out.text, QStringLiteral("আদি ১:১; Ex 3:4"));
        QCOMPARE(out.unbuilt, QList<int>{list.first()});
        const Compiled lines = writer.textLines(list, {}, QStringLiteral("     "));
        QVERIFY(lines.text.startsWith(QStringLiteral("আদি ১:১ ") + fixture.pairs.at(list.first()).Right + QLatin1Char('\n')));
        QCOMPARE(lines.unbuilt, QList<int>{list.first()});
    }

    void textLines()
    {
        const ReferenceWriter writer(*fixture.store, *spans);
        // The four places cover a double verse number, a plain verse, the prologue and a
        // one-chapter book.
        const QList<int> list = verses({"33 3 24/91", "34 2 3", "27 0 5", "69 0 5"});
        auto textOf = [&](int i) { return fixture.store->arrayPair.at(list.at(i)).Right; };
        // The indent goes before each line but the first, which in a block follows the word's
        // header on the same line.
        const Compiled out = writer.textLines(list, {}, QStringLiteral("     "));
        const QStringList expected{
            QStringLiteral("দা ৩:৯১/২৪ ") + textOf(0),
            QStringLiteral("     হো ২:৩ ") + textOf(1),
            QStringLiteral("     সিরা (৫) ") + textOf(2),
            QStringLiteral("     ২ যোহন ৫ ") + textOf(3),
        };
        QCOMPARE(out.text, expected.join(QLatin1Char('\n')));
        // With excerpts, and Latin tags chosen: the lines still name books in Bangla.
        LineText shortened;
        shortened.shorten = true;
        shortened.word = QStringLiteral("পাঠ");
        shortened.before = 1;
        shortened.after = 1;
        const Compiled excerpts = writer.textLines({list.at(1)}, shortened, QString());
        // Two blanks follow the reference: one parts it from the text, the other is the blank an
        // excerpt starts with.
        QCOMPARE(excerpts.text, QStringLiteral("হো ২:৩  নমুনা পাঠ"));
    }

    // A block opens with its header and ends with a line break. From the second word on a blank
    // line comes before it, unless excerpts are chosen, and this holds even when only references
    // are written.
    void compileBlock_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("referencesOnly");
        QTest::addColumn<bool>("shorten");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("block");
        QTest::newRow("first word") << 0 << true << false << QStringList{"0 1 1", "0 1 5"} << "w: Gn 1:1, 5\n";
        QTest::newRow("later word: blank line") << 1 << true << false << QStringList{"1 3 4"} << "\nw: Ex 3:4\n";
        QTest::newRow("later word, excerpts: none") << 1 << true << true << QStringList{"1 3 4"} << "w: Ex 3:4\n";
        // A word without verses still gets its header, so the reader sees that it was looked for.
        QTest::newRow("no occurrences") << 1 << true << false << QStringList{} << "\nw: \n";
    }
    void compileBlock()
    {
        QFETCH(int, row);
        QFETCH(QStringList, places);
        Options options;
        QFETCH(bool, referencesOnly);
        QFETCH(bool, shorten);
        options.referencesOnly = referencesOnly;
        options.shorten = shorten;
        options.style = ReferenceStyle::latin();
        const ReferenceWriter writer(*fixture.store, *spans);
        QTEST(Concordance::compileBlock(writer, QStringLiteral("w: "), row, QStringLiteral("w"), verses(places), options),
              "block");
    }

    // A run in small slices gives what one pass gives, and its progress only grows.
    void multiWordRun()
    {
        const SearchFixture &f = fixture;
        Options options;
        options.referencesOnly = false;
        options.filter = 2;
        const QStringList words = Concordance::tidyWordList({"প্রেম", "আলো", "নেই-কোথাও"});
        QCOMPARE(words, (QStringList{"আলো", "নেই-কোথাও", "প্রেম"}));
        const QList<VerseRange> ranges{{0, f.lastVerse()}};
        const QString whole = ConcordanceRun::compileAll(*f.store, *spans, words, ranges, options);
        // The expected lines take their references from the writer itself. This check is therefore
        // about the order and layout of the blocks, while the spelling of references is checked in
        // the slots above.
        auto line = [&](int v, const QString &indent) {
            return indent + *ReferenceWriter(*f.store, *spans).reference(v, ReferenceStyle::bangla()) + QLatin1Char(' ')
                + f.pairs.at(v).Right;
        };
        // The word that is found nowhere keeps its place between the others, its hyphen turned
        // into a blank as in the prepared header. The line break after the last block is gone from
        // the finished text.
        const QString expected = QStringLiteral("আলো: ") + line(f.at(0, 2), QString()) + QLatin1Char('\n')
            + line(f.at(0, 7), QStringLiteral("     ")) + QStringLiteral("\n\nনেই কোথাও: \n\nপ্রেম: ")
            + line(f.at(46, 0), QString()) + QLatin1Char('\n') + line(f.at(71, 0), QStringLiteral("     "));
        QCOMPARE(whole, expected);

        ConcordanceRun run(*f.store, *spans, words, ranges, options);
        int progress = run.progress();
        int steps = 0;
        // step() returns true once the run is finished. Progress may stay the same from one step
        // to the next but must not go back.
        while (!run.step(7)) {
            QVERIFY(run.progress() >= progress);
            progress = run.progress();
            ++steps;
        }
        // Makes sure that the run was really cut into several slices; one that finished in its
        // first step would prove nothing about carrying on.
        QVERIFY(steps > 3);
        // Progress is counted in thousandths, so a finished run stands at 1000.
        QCOMPARE(run.progress(), 1000);
        QCOMPARE(run.text(), whole);
    }

    void emptyRun()
    {
        // Without words the run is finished from the start, before a single step.
        ConcordanceRun run(*fixture.store, *spans, {}, {{0, 10}}, {});
        QVERIFY(run.finished());
        QVERIFY(run.text().isEmpty());
        // Without books every word still gets its header.
        QCOMPARE(ConcordanceRun::compileAll(*fixture.store, *spans, {"আলো", "জগৎ"}, {}, {}),
                 QStringLiteral("আলো: \n\nজগত:"));
    }

    // Removing takes away one blank after a comma, and inserting adds one where none follows.
    // Blanks after other signs, such as the semicolon, are left alone.
    void commas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("references") << "Gn 1:1, 5; 2:3, 7" << "Gn 1:1,5; 2:3,7" << "Gn 1:1, 5; 2:3, 7";
        QTest::newRow("typed without blank") << "a,b, c" << "a,b,c" << "a, b, c";
        // A comma that ends the text gets its blank as well, so the result ends in one.
        QTest::newRow("comma at the end") << "a," << "a," << "a, ";
        // Of two blanks just one is removed, and inserting leaves both, since a blank already
        // follows the comma.
        QTest::newRow("two blanks stay two") << "a,  b" << "a, b" << "a,  b";
        QTest::newRow("empty") << "" << "" << "";
    }
    void commas()
    {
        QFETCH(QString, text);
        QTEST(removeSpaceAfterCommas(text), "removed");
        QTEST(insertSpaceAfterCommas(text), "inserted");
    }
};

// Runs the slots without creating a Qt application object, so a check added here cannot count on
// one or on its event loop.
QTEST_APPLESS_MAIN(TestConcordance)
#include "tst_concordance.moc"
