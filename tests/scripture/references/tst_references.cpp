/*
 * Tests reading, completing, looking up and marking of Bible references on a small fixture store,
 * without any window. References are brought into a Bangla form, short forms such as a whole
 * chapter are completed, and the result is looked up as lines of verses; markText finds the
 * references of a text and their places, and followEdit keeps those places right when the text
 * changes. Many tests are tables, where the function ending in _data feeds the one of the same
 * name. As a fixture verse's text holds its own key, first lines and line counts show which verses
 * were fetched.
 */
#include "fixturebible.h"

#include "localization/language.h"
#include "scripture/references/grouplabel.h"
#include "scripture/references/references.h"

#include <QTest>

using References::Shown;
// Qt Test needs the enums as metatypes to carry them in data columns, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Shown::Outcome)
Q_DECLARE_METATYPE(Titbits::RefRefusal)

namespace {
// Splitting an empty string gives a list with one empty entry, so a result without verses would
// count as one line.
QStringList lines(const Shown &shown)
{
    return shown.text.isEmpty() ? QStringList() : shown.text.split(QLatin1Char('\n'));
}
} // namespace

// Constructing the store runs fixtureVerses(), which also fills the digit and book tables. As a
// member it is ready before the first data function runs.
class TestReferences : public QObject
{
    Q_OBJECT

    const ScriptureStore bible{fixtureVerses()};

private Q_SLOTS:
    // References without a book borrow one from these shared lists. Entries left by an earlier
    // test could give a bare "5:12" a book where a refusal is expected.
    void init()
    {
        Titbits::refArray.clear();
        Titbits::SubRefArray.clear();
    }

    void normalisation_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<Titbits::RefRefusal>("refusal");
        using R = Titbits::RefRefusal;
        // The normal form is the Bangla book tag, a star, and chapter and verse in Bangla digits,
        // whatever language the reference was written in.
        QTest::newRow("English") << "Gn 5:12" << "আদি*৫:১২" << R::None;
        QTest::newRow("letter case") << "gn 5:12" << "আদি*৫:১২" << R::None;
        QTest::newRow("Bangla") << "যোহন ৩:১৬" << "যোহন*৩:১৬" << R::None;
        QTest::newRow("Italian") << "Gv 3:16" << "যোহন*৩:১৬" << R::None;
        QTest::newRow("two-word book") << "1 K 5:7" << "১ রাজা*৫:৭" << R::None;
        QTest::newRow("Bangla two-word book") << "১ করি ৩:৫" << "১ করি*৩:৫" << R::None;
        QTest::newRow("verse list") << "Gn 5:12, 17" << "আদি*৫:১২,১৭" << R::None;
        // The letter of a verse is translated along with the digits: "1a" becomes "১ক".
        QTest::newRow("lettered verse") << "Est 1:1a" << "এস্থার*১:১ক" << R::None;
        QTest::newRow("double blanks") << "Gn  5:12" << "আদি*৫:১২" << R::None;
        // A refusal also shows in the returned text. The two sentinels differ only in the case of
        // their first letter, so comparing with one of them does not catch the other; isSentinel()
        // accepts both.
        QTest::newRow("four words") << "1 K 5:7 more" << "kukkus" << R::TooManyWords;
        QTest::newRow("unknown book") << "Xy 1:1" << "Kukkus" << R::NoBook;
        QTest::newRow("no book, no earlier reference") << "5:12" << "Kukkus" << R::NoBook;
    }

    void normalisation()
    {
        QFETCH(QString, reference);
        QFETCH(QString, normalised);
        QFETCH(Titbits::RefRefusal, refusal);
        Titbits::RefRefusal why;
        // The two empty lists mean that there are no earlier references to take a book from.
        QCOMPARE(Titbits::normaliseReference(reference, &why, {}, {}), normalised);
        QCOMPARE(why, refusal);
        QCOMPARE(Titbits::isSentinel(Titbits::beautifyRefNoMsg(reference)), refusal != Titbits::RefRefusal::None);
    }

    void continuationTakesTheEarlierBook()
    {
        // The two lists run in parallel: an entry as written, and at the same index the entry with
        // its book. "5:12, 17" is found at index 1 and so read as "Gn 5:12, 17", while "7:3" is
        // not listed and is refused.
        Titbits::refArray = {QStringLiteral("Gn 5:12"), QStringLiteral("5:12, 17")};
        Titbits::SubRefArray = {QStringLiteral("Gn 5:12"), QStringLiteral("Gn 5:12, 17")};
        QCOMPARE(Titbits::beautifyRefNoMsg(QStringLiteral("5:12, 17")), QStringLiteral("আদি*৫:১২, ১৭"));
        QVERIFY(Titbits::isSentinel(Titbits::beautifyRefNoMsg(QStringLiteral("7:3"))));
    }

    void combinedVerses_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("covers");
        // A combined label covers just the two numbers written in it. "৮-৯" covers 8 and 9, but
        // "৮-১০" does not cover 9, and a label without a hyphen covers nothing, not even an equal
        // key.
        QTest::newRow("second half") << "মথি,৫,৮-৯" << "মথি,৫,৯" << true;
        QTest::newRow("first half") << "মথি,৫,৮-৯" << "মথি,৫,৮" << true;
        QTest::newRow("inside a longer label") << "মথি,৫,৮-১০" << "মথি,৫,৯" << false;
        QTest::newRow("no hyphen, equal key") << "মথি,৫,৮" << "মথি,৫,৮" << false;
        QTest::newRow("too few fields") << "মথি,৫" << "মথি,৫" << false;
    }

    void combinedVerses()
    {
        QFETCH(QString, found);
        QFETCH(QString, wanted);
        QTEST(Titbits::returnMiddleHyphen(found, wanted), "covers");
    }

    void zeroChapter()
    {
        // Chapter 0 belongs to places without a chapter number, such as one-chapter books, and
        // vanishes from labels. Only a lone zero is dropped; the one in "১০" stays.
        QCOMPARE(Titbits::ReturnZeroChpt(QStringLiteral("০")), QString());
        QCOMPARE(Titbits::ReturnZeroChpt(QStringLiteral("0")), QString());
        QCOMPARE(Titbits::ReturnZeroChpt(QStringLiteral("১০")), QStringLiteral("১০"));
    }

    void chapterCompletion_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("completed");
        // A key of book and chapter gets the first and last verse of that chapter, here 1 to 48.
        // An input that does not have that form, or that is not found, comes back unchanged.
        QTest::newRow("whole chapter") << "মথি,৫" << "মথি,৫:১-৪৮";
        QTest::newRow("two commas") << "মথি,৫,৩" << "মথি,৫,৩";
        QTest::newRow("no comma") << "মথি" << "মথি";
        QTest::newRow("no such chapter") << "মথি,৯৯" << "মথি,৯৯";
        QTest::newRow("lettered last label") << "এস্থার,১০" << "এস্থার,১০:১-৩ঞ";
        // The next book in the fixture, Jude, has chapter 0 as well. The search must therefore
        // stop where the book changes and not only where the chapter does.
        QTest::newRow("one-chapter book stops at its end") << "৩ যোহন,০" << "৩ যোহন,০:১-১৫";
        // The first label is "১-২", of which only the first number may open the range.
        QTest::newRow("first verse combined") << "২ যোহন,০" << "২ যোহন,০:১-১৩";
        // No verse follows this chapter, so its end is the end of the store.
        QTest::newRow("last chapter of the Bible") << "প্রকাশ,২২" << "প্রকাশ,২২:১-২১";
        // The keys hold Bangla digits, and this function does not convert its input.
        QTest::newRow("Latin digits are not found") << "মথি,5" << "মথি,5";
    }

    void chapterCompletion()
    {
        QFETCH(QString, input);
        QTEST(Titbits::createFullChapter(bible, input), "completed");
    }

    void ellipsis_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("completed");
        // The ellipsis becomes a hyphen and the last verse of the chapter, 42 for Matthew 10.
        QTest::newRow("to the end") << "মথি ১০:১৫…" << "মথি ১০:১৫-৪২";
        QTest::newRow("two-word book") << "১ করি ৩:৫…" << "১ করি ৩:৫-২৩";
        // At this level only Bangla tags are recognised. resolveReference completes the same
        // English text, as its own table shows.
        QTest::newRow("English book") << "Mt 10:15…" << "Mt 10:15…";
        // The verse before the ellipsis must be a label of the text, and "১২-১৫" is none.
        QTest::newRow("range is no label") << "মথি ১০:১২-১৫…" << "মথি ১০:১২-১৫…";
        QTest::newRow("four words") << "১ করি ৩:৫… x" << "১ করি ৩:৫… x";
    }

    void ellipsis()
    {
        QFETCH(QString, input);
        QTEST(Titbits::createElypsis(bible, input), "completed");
    }

    void showingOneReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<Shown::Outcome>("outcome");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstLine");
        // Counts are lines of the result, which is one for each entry of the store. Sums such as
        // 21 + 54 are the verses taken from the first and from the second chapter.
        QTest::newRow("verse range") << "মথি ৫:৩-১০" << Shown::Verses << "মথি ৫:৩-১০" << 8 << "[[মথি ৫:৩]] text of মথি,৫,৩";
        QTest::newRow("whole chapter") << "যোহন ৩" << Shown::Verses << "যোহন ৩:১-৩৬" << 36 << "[[যোহন ৩:১]] text of যোহন,৩,১";
        QTest::newRow("chapter range") << "যোহন ৩–৪" << Shown::Verses << "যোহন ৩:১–৪:৫৪" << 36 + 54 << "[[যোহন ৩:১]] text of যোহন,৩,১";
        QTest::newRow("two-word book chapter range") << "১ করি ৩–৪" << Shown::Verses << "১ করি ৩:১–৪:২১" << 23 + 21 << "[[১ করি ৩:১]] text of ১ করি,৩,১";
        // John 3:16 to 3:36 makes 21 verses, and all 54 of chapter 4 follow, as an end without a
        // verse means the whole chapter.
        QTest::newRow("to a whole chapter") << "যোহন ৩:১৬–৪" << Shown::Verses << "যোহন ৩:১৬–৪:৫৪" << 21 + 54 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        QTest::newRow("from a whole chapter") << "যোহন ৩–৪:৫" << Shown::Verses << "যোহন ৩:১–৪:৫" << 36 + 5 << "[[যোহন ৩:১]] text of যোহন,৩,১";
        QTest::newRow("chapter range as written") << "যোহন ৩:১৬–৪:২" << Shown::Verses << "যোহন ৩:১৬–৪:২" << 21 + 2 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        QTest::newRow("to the end of the chapter") << "মথি ১০:১৫…" << Shown::Verses << "মথি ১০:১৫-৪২" << 28 << "[[মথি ১০:১৫]] text of মথি,১০,১৫";
        // Verses 16, 17, 18 and 20. The blank after the comma is gone from the title.
        QTest::newRow("list") << "যোহন ৩:১৬-১৮, ২০" << Shown::Verses << "যোহন ৩:১৬-১৮,২০" << 4 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        QTest::newRow("list without blank") << "যোহন ৩:১৬,১৮" << Shown::Verses << "যোহন ৩:১৬,১৮" << 2 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        // The non-breaking hyphen makes a range like the plain one and is kept in the title.
        QTest::newRow("non-breaking hyphen") << "যোহন ৩:১৬\u2011১৮" << Shown::Verses << "যোহন ৩:১৬\u2011১৮" << 3 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        // The title repeats what was asked for, while the line carries the label of the combined
        // entry that was found.
        QTest::newRow("half of a combined verse") << "দ্বিঃবিঃ ১৯:৯" << Shown::Verses << "দ্বিঃবিঃ ১৯:৯" << 1 << "[[দ্বিঃবিঃ ১৯:৮-৯]] text of দ্বিঃবিঃ,১৯,৮-৯";
        // Chapter 0 stays in the title but is left out of the verse label.
        QTest::newRow("one-chapter book") << "যুদা ০:৫" << Shown::Verses << "যুদা ০:৫" << 1 << "[[যুদা ৫]] text of যুদা,০,৫";
        QTest::newRow("English and Latin digits") << "Jn 3:16" << Shown::Verses << "যোহন ৩:১৬" << 1 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        // The short forms are completed whatever the book and digits are written in.
        QTest::newRow("English whole chapter") << "Jn 3" << Shown::Verses << "যোহন ৩:১-৩৬" << 36 << "[[যোহন ৩:১]] text of যোহন,৩,১";
        QTest::newRow("Latin digits whole chapter") << "যোহন 3" << Shown::Verses << "যোহন ৩:১-৩৬" << 36 << "[[যোহন ৩:১]] text of যোহন,৩,১";
        QTest::newRow("English to the end of the chapter") << "Mt 10:15…" << Shown::Verses << "মথি ১০:১৫-৪২" << 28 << "[[মথি ১০:১৫]] text of মথি,১০,১৫";
        QTest::newRow("Italian to the end, two-word book") << "1 Cor 3:5…" << Shown::Verses << "১ করি ৩:৫-২৩" << 19 << "[[১ করি ৩:৫]] text of ১ করি,৩,৫";
        QTest::newRow("English chapter range") << "1 Co 3–4" << Shown::Verses << "১ করি ৩:১–৪:২১" << 23 + 21 << "[[১ করি ৩:১]] text of ১ করি,৩,১";
        QTest::newRow("English to a whole chapter") << "Jn 3:16–4" << Shown::Verses << "যোহন ৩:১৬–৪:৫৪" << 21 + 54 << "[[যোহন ৩:১৬]] text of যোহন,৩,১৬";
        // Thirteen verses but twelve lines, since verses 1 and 2 form one entry.
        QTest::newRow("chapter whose first verse is combined") << "2 Jn 0" << Shown::Verses << "২ যোহন ০:১-১৩" << 12 << "[[২ যোহন ১-২]] text of ২ যোহন,০,১-২";
        QTest::newRow("lettered verses") << "Est 1:1a-1c" << Shown::Verses << "এস্থার ১:১ক-১গ" << 3 << "[[এস্থার ১:১ক]] text of এস্থার,১,১ক";
        QTest::newRow("Daniel 3") << "দা ৩:২৪/৯১" << Shown::Verses << "দা ৩:২৪/৯১" << 1 << "[[দা ৩:২৪/৯১]] text of দা,৩,২৪/৯১";
        QTest::newRow("Sirach prologue") << "সিরা ০:৫" << Shown::Verses << "সিরা ০:৫" << 1 << "[[সিরা ৫]] text of সিরা,০,৫";
        // A start that exists with an end that is not met after it is a wrong reference. A start
        // that does not exist is merely not found, as two rows further down.
        QTest::newRow("end past the book") << "যোহন ২১:২০-৯৯" << Shown::WrongReference << "যোহন ২১:২০-৯৯" << 0 << "";
        QTest::newRow("end before start") << "যোহন ৩:১৮-১৬" << Shown::WrongReference << "যোহন ৩:১৮-১৬" << 0 << "";
        QTest::newRow("no such verse") << "যোহন ৩:৯৯" << Shown::NotFound << "যোহন ৩:৯৯" << 0 << "";
        // From here on there is no usable reference to name, so the title stays empty too.
        QTest::newRow("empty") << "" << Shown::WrongReference << "" << 0 << "";
        QTest::newRow("one word") << "৩" << Shown::WrongReference << "" << 0 << "";
        QTest::newRow("ellipsis that cannot be completed") << "মথি ১০:৯৯…" << Shown::WrongReference << "" << 0 << "";
        QTest::newRow("too many words") << "যোহন ৩:১ আর আরও" << Shown::Refused << "" << 0 << "";
        QTest::newRow("unknown book") << "Xy 3:1" << Shown::Refused << "" << 0 << "";
        QTest::newRow("unknown book, whole chapter") << "Xy 3" << Shown::Refused << "" << 0 << "";
    }

    void showingOneReference()
    {
        QFETCH(QString, reference);
        const Shown shown = References::resolveReference(bible, reference);
        QTEST(shown.outcome, "outcome");
        QTEST(shown.title, "title");
        QTEST(int(lines(shown).size()), "count");
        QFETCH(QString, firstLine);
        // An empty expectation marks a row without verses, for which constFirst() would have
        // nothing to return.
        if (!firstLine.isEmpty())
            QCOMPARE(lines(shown).constFirst(), firstLine);
    }

    // A reference without a book takes it from the lists of the text it was
    // clicked in, and is completed like any other.
    void continuationIsCompleted()
    {
        // The clicked text stands at index 1, and the entry at that index in the second list
        // supplies "Jn". The ellipsis is then completed to verse 54. Without the lists the same
        // text is refused.
        const QStringList refs{QStringLiteral("Jn 3:16"), QStringLiteral("4:1…")};
        const QStringList completed{QStringLiteral("Jn 3:16"), QStringLiteral("Jn 4:1…")};
        const Shown shown = References::resolveReference(bible, QStringLiteral("4:1…"), refs, completed);
        QCOMPARE(shown.outcome, Shown::Verses);
        QCOMPARE(shown.title, QStringLiteral("যোহন ৪:১-৫৪"));
        QCOMPARE(lines(shown).size(), 54);
        QCOMPARE(References::resolveReference(bible, QStringLiteral("4:1…")).outcome, Shown::Refused);
    }

    void rangesKeepTheirOrder()
    {
        // Verses are neither sorted nor merged here: 20, 16, 20 gives three lines, the last equal
        // to the first. Groups differ, as groupsStayBounded shows.
        const Shown shown = References::resolveReference(bible, QStringLiteral("যোহন ৩:২০, ১৬, ২০"));
        QCOMPARE(lines(shown).size(), 3);
        QVERIFY(lines(shown).at(0).startsWith(QStringLiteral("[[যোহন ৩:২০]]")));
        QVERIFY(lines(shown).at(1).startsWith(QStringLiteral("[[যোহন ৩:১৬]]")));
        QCOMPARE(lines(shown).at(2), lines(shown).at(0));
    }

    void groups_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("groups");
        // A group part is the tag, a comma, then chapter and verses. "5" follows a comma and is a
        // verse; "2" follows a semicolon, so it is a chapter and is completed to 1-25.
        QTest::newRow("example") << "Gn 1:3, 5; 2; Ex 3:4-6" << QStringList{"আদি,১:৩, ৫; আদি,২:১-২৫; যাত্রা,৩:৪-৬"};
        QTest::newRow("two-word book") << "1 K 5:7" << QStringList{"১ রাজা,৫:৭"};
        // "17" takes over the book but not the chapter, so it means chapter 17 and not verse 17.
        QTest::newRow("continuation takes the book only") << "Gn 5:12; 17" << QStringList{"আদি,৫:১২; আদি,১৭:১-২৭"};
        QTest::newRow("chapter range") << "Gn 1:26–2:3" << QStringList{"আদি,১:২৬–২:৩"};
        QTest::newRow("to a whole chapter") << "Gn 1:26–2" << QStringList{"আদি,১:২৬–২:২৫"};
        QTest::newRow("from a whole chapter") << "Gn 1–2:3" << QStringList{"আদি,১:১–২:৩"};
        QTest::newRow("whole chapters") << "Gn 1–2" << QStringList{"আদি,১:১–২:২৫"};
        // Between chapters only the dash makes a range. The part is dropped, and a list left
        // without parts yields no group instead of an empty one.
        QTest::newRow("hyphen between chapters") << "Gn 1-2" << QStringList{};
        // The blank that followed the semicolon stays when the part before it is dropped.
        // resolveGroup accepts such a group.
        QTest::newRow("first part dropped") << "Gn 1-2; Ex 3:4" << QStringList{" যাত্রা,৩:৪"};
        // A part without a book can only look back. At the head there is nothing to look back to,
        // so it is dropped.
        QTest::newRow("continuation at the head") << "2:4; Gn 1:1" << QStringList{"আদি,১:১"};
        // An unknown book lends nothing to the part after it, so both go.
        QTest::newRow("unknown book") << "Xy 1:1; 2:3" << QStringList{};
        QTest::newRow("Bangla and English") << "আদি ১:১; Ex 3:4" << QStringList{"আদি,১:১; যাত্রা,৩:৪"};
        // After a Bangla tag the digits are taken as written. A chapter and verse in Latin digits
        // pass through, but a whole chapter, as in the next row, has to be looked up and is not
        // found.
        QTest::newRow("Bangla tag keeps its digits") << "আদি 1:1" << QStringList{"আদি,1:1"};
        QTest::newRow("Bangla tag, Latin whole chapter") << "আদি 2" << QStringList{};
        QTest::newRow("bracketed part") << "Gn 1:1; [*note]" << QStringList{"আদি,১:১"};
    }

    void groups()
    {
        QFETCH(QString, list);
        QTEST(Titbits::createGroupRef(bible, {list}), "groups");
    }

    void groupsKeepTheirIndex()
    {
        // A list that gives no group leaves no gap, so the group of the second list stands at
        // index 0. Equal groups are not merged.
        const QStringList groups = Titbits::createGroupRef(
            bible, {QStringLiteral("Xy 1:1"), QStringLiteral("Gn 1:1"), QStringLiteral("Gn 1:1")});
        QCOMPARE(groups, (QStringList{QStringLiteral("আদি,১:১"), QStringLiteral("আদি,১:১")}));
    }

    void showingAGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Shown::Outcome>("outcome");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        // The title turns the commas into blanks. The lines are 1:3, 1:5, the 25 verses of chapter
        // 2 and three of Exodus, 30 in all.
        QTest::newRow("example") << "আদি,১:৩, ৫; আদি,২:১-২৫; যাত্রা,৩:৪-৬" << Shown::Verses
                                 << "আদি ১:৩ ৫; আদি ২:১-২৫; যাত্রা ৩:৪-৬" << 1 + 1 + 25 + 3;
        // The title shows a longer form than the tag in the group.
        QTest::newRow("Hosea's short tag") << "হো,৪:১" << Shown::Verses << "হোশেয়া ৪:১" << 1;
        QTest::newRow("leading blank") << " যাত্রা,৩:৪" << Shown::Verses << " যাত্রা ৩:৪" << 1;
        QTest::newRow("list and ranges") << "মথি,৫:৩-৫, ৭-৮" << Shown::Verses << "মথি ৫:৩-৫ ৭-৮" << 5;
        // Verses 35 and 36 of chapter 3, then 1 and 2 of chapter 4.
        QTest::newRow("chapter range") << "যোহন,৩:৩৫–৪:২" << Shown::Verses << "যোহন ৩:৩৫–৪:২" << 2 + 2;
        QTest::newRow("combined verse") << "দ্বিঃবিঃ,১৯:৮" << Shown::Verses << "দ্বিঃবিঃ ১৯:৮" << 1;
        QTest::newRow("nothing found") << "মথি,৯৯:১" << Shown::NotFound << "মথি ৯৯:১" << 0;
        QTest::newRow("end past the book") << "যোহন,২১:২০-৯৯" << Shown::WrongReference << "যোহন ২১:২০-৯৯" << 0;
    }

    void showingAGroup()
    {
        QFETCH(QString, group);
        const Shown shown = References::resolveGroup(bible, group);
        QTEST(shown.outcome, "outcome");
        QTEST(shown.title, "title");
        QTEST(int(lines(shown).size()), "count");
    }

    void groupsStayBounded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verses");
        QTest::addColumn<bool>("cut");
        // Builds a list such as "Gn 1;2;3", where the book is written once and the later numbers
        // are whole chapters of it.
        const auto chapters = [](const char *book, int last) {
            QString list = QLatin1String(book) + QStringLiteral(" 1");
            for (int chapter = 2; chapter <= last; ++chapter)
                list += QLatin1Char(';') + QString::number(chapter);
            return list;
        };
        // Naming a chapter again adds no lines: the result stays at the 31 verses of Genesis 1.
        QTest::newRow("one chapter named 4,001 times") << QStringLiteral("(Gn 1") + QStringLiteral(";1").repeated(4000) + u')'
                                                        << 31 << false;
        // 3, 3 and 2-4 leave the three different verses 2, 3 and 4.
        QTest::newRow("verses written twice") << "(Gn 1:3, 3; 1:2-4)" << 3 << false;
        QTest::newRow("plain group") << "(Gn 1:3, 5; 7:2)" << 3 << false;
        // Together these chapters exceed the limit, so the result stops at 5000 verses and a
        // closing line says that it was cut.
        QTest::newRow("more verses than shown")
            << u'(' + chapters("Gn", 50) + QStringLiteral("; ") + chapters("Ex", 40) + QStringLiteral("; ")
                + chapters("Dt", 34) + QStringLiteral("; ") + chapters("Mt", 28) + QStringLiteral("; ")
                + chapters("1 K", 22) + u')'
            << 5000 << true;
    }

    void groupsStayBounded()
    {
        QFETCH(QString, text);
        QFETCH(int, verses);
        QFETCH(bool, cut);
        const References::Marking marking = References::markText(bible, text);
        QCOMPARE(marking.groups.size(), 1);
        const Shown shown = References::resolveGroup(bible, marking.groups.constFirst());
        QCOMPARE(shown.outcome, Shown::Verses);
        QStringList shownLines = lines(shown);
        const QString cutLine = txt::Titbits::kListCut(Titbits::interfaceLanguage());
        // The notice, in the interface language, must be the last line exactly when the row
        // expects a cut. It is removed below so that only verses are counted.
        QCOMPARE(!shownLines.isEmpty() && shownLines.constLast() == cutLine, cut);
        if (cut)
            shownLines.removeLast();
        QCOMPARE(shownLines.size(), verses);
        // A set drops equal lines, so equal sizes mean that no verse is shown twice.
        QCOMPARE(QSet<QString>(shownLines.cbegin(), shownLines.cend()).size(), shownLines.size());
    }

    // A group's menu caption: each part's first comma a space, the parts
    // joined by "; ", cut after 27 characters.
    void groupLabels_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label");
        QTest::newRow("one reference") << "যোহন,৩:১৬" << "যোহন ৩:১৬";
        // The blank after a later comma is dropped, while the comma itself stays.
        QTest::newRow("spaced commas") << "যোহন,৩:১৬, ১৮" << "যোহন ৩:১৬,১৮";
        // The second part brings its own leading blank along, which is why two blanks follow the
        // semicolon.
        QTest::newRow("two parts") << "যোহন,৩:১৬; মথি,৫:৩" << "যোহন ৩:১৬;  মথি ৫:৩";
        QTest::newRow("27 characters") << "abcdefghij,klmnopqrstuvwxyz" << "abcdefghij klmnopqrstuvwxyz";
        // Up to 27 characters a label stays whole. A longer one keeps its first 22 and gets an
        // ellipsis, so the shortened label is 23 characters long.
        QTest::newRow("28 characters") << "abcdefghij,klmnopqrstuvwxyz0" << "abcdefghij klmnopqrstu\u2026";
        // The 22nd character is the blank made from the comma. It is trimmed, and the ellipsis
        // follows the "u" directly.
        QTest::newRow("cut at a blank") << "abcdefghijklmnopqrstu,vwxyz012" << "abcdefghijklmnopqrstu\u2026";
    }

    void groupLabels()
    {
        QFETCH(QString, group);
        QTEST(References::groupLabel(group), "label");
    }

    void marking()
    {
        const QString text = QStringLiteral("See (Gn 1:3, 5; 7:2) and (5:1; [*x]) then Gn 1:3 again; Gn 1:3 here.");
        const References::Marking marking = References::markText(bible, text);
        QCOMPARE(marking.refArray, (QStringList{QStringLiteral("Gn 1:3, 5"), QStringLiteral("7:2"), QStringLiteral("5:1")}));
        // Parallel to refArray, with the book filled in. "5:1" takes "Gn" from the parentheses
        // before its own.
        QCOMPARE(marking.subRefArray, (QStringList{QStringLiteral("Gn 1:3, 5"), QStringLiteral("Gn 7:2"), QStringLiteral("Gn 5:1")}));
        // The second pair of parentheses gives no group, because a group is built from its own
        // list alone and "5:1" names no book there.
        QCOMPARE(marking.groups, QStringList{QStringLiteral("আদি,১:৩, ৫; আদি,৭:২")});
        // The later "Gn 1:3" is no link, even after "; ", since no entry of refArray reads like
        // that; the entry is "Gn 1:3, 5".
        QList<std::pair<qsizetype, qsizetype>> expected{{5, 9}, {16, 3}, {26, 3}};
        QCOMPARE(marking.links, expected);
    }

    void wordInParenthesesIsNoReference()
    {
        // A word in parentheses after a reference has no chapter nor verse: it
        // must not borrow the earlier book and become a link.
        const QString text = QStringLiteral("See (Gn 1:3) and (প্রার্থনা) then (উৎসব; Gn 1:3).");
        const References::Marking marking = References::markText(bible, text);
        QList<std::pair<qsizetype, qsizetype>> expected{{5, 6}, {text.lastIndexOf(QStringLiteral("Gn")), 6}};
        QCOMPARE(marking.links, expected);
    }

    void markingQualifiesOnlyAfterSeparators()
    {
        const QString text = QStringLiteral("(Jn 3:16) Jn 3:16; jn 3:16, Jn 3:16 [Jn 3:16");
        const References::Marking marking = References::markText(bible, text);
        // The bracket at the end adds no entry; entries come from parentheses, but their text is
        // then sought in the whole passage.
        QCOMPARE(marking.refArray, (QStringList{QStringLiteral("Jn 3:16")}));
        // After "(", after "; " and after ", " (letter case aside); not after a
        // blank alone nor after "[".
        QList<std::pair<qsizetype, qsizetype>> expected{
            {1, 7}, {text.indexOf(QStringLiteral("jn")), 7}, {text.indexOf(QStringLiteral(", Jn")) + 2, 7}};
        QCOMPARE(marking.links, expected);
    }

    // The links are found in one pass over the text; they must be those that a
    // search for each reference from the start finds, each search going on
    // after the occurrence it found, as plain as it can be written.
    void linksAreWhatASearchFinds_data()
    {
        QTest::addColumn<QString>("text");
        // "Gn 1:1" is also found at the start of "Gn 1:10", so two links can share a start and
        // differ in length.
        QTest::newRow("prefix of another") << "(Gn 1:1; Gn 1:10) and (Gn 1:10; Gn 1:1)";
        QTest::newRow("letter case") << "(Jn 3:16) jn 3:16; JN 3:16, jN 3:16";
        QTest::newRow("long entry") << "(Gn 1;1;1;1) Gn 1;1;1, Gn 1;1;1;1";
        QTest::newRow("overlapping occurrences") << "(Gn 1; 1, 1, 1) x; 1, 1, 1, 1, 1; 1, 1, 1";
        QTest::newRow("continuations") << "(Gn 9; 9; 9; 19; 9) and (9; 29)";
        QTest::newRow("Bangla") << "(যোহন ৩:১৬; ১৭; মথি ৫:৩) যোহন ৩:১৬, ১৭";
        QTest::newRow("nested") << "(Gn 1:1 (Ex 2:3) Gn 1:1; Ex 2:3)";
        // Such a character takes two units in a QString, and link positions count units, not
        // characters.
        QTest::newRow("characters of other planes") << "(Gn 1:1) \U0001F54A; Gn 1:1 \U0001F54A, Gn 1:1";
    }

    void linksAreWhatASearchFinds()
    {
        QFETCH(QString, text);
        const References::Marking marking = References::markText(bible, text);
        // Without entries both lists would be empty, and the comparison would prove nothing.
        QVERIFY(!marking.refArray.isEmpty());
        QList<References::Link> expected;
        for (const QString &entry : marking.refArray) {
            // Going on after the whole entry keeps occurrences of the same entry from overlapping.
            // Those of different entries still may.
            for (qsizetype p = text.indexOf(entry, 0, Qt::CaseInsensitive); p >= 0;
                 p = text.indexOf(entry, p + entry.size(), Qt::CaseInsensitive)) {
                // An occurrence counts directly after "(", or two places after ";" or ",". What
                // stands between is not examined.
                if ((p >= 1 && text.at(p - 1) == QLatin1Char('('))
                    || (p >= 2 && (text.at(p - 2) == QLatin1Char(';') || text.at(p - 2) == QLatin1Char(','))))
                    expected.append({p, entry.size()});
            }
        }
        // The search runs entry by entry, but markText reports links by position, and std::unique
        // removes only neighbours that are equal.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        QCOMPARE(marking.links, expected);
    }

    void markingWithoutReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no parenthesis") << "plain words";
        QTest::newRow("empty parenthesis") << "()";
        QTest::newRow("not a reference") << "(see above)";
        // It looks like a reference but has no earlier one to take its book from.
        QTest::newRow("continuation only") << "(5:1)";
    }

    void markingWithoutReferences()
    {
        QFETCH(QString, text);
        const References::Marking marking = References::markText(bible, text);
        QVERIFY(marking.refArray.isEmpty());
        QVERIFY(marking.subRefArray.isEmpty());
        QVERIFY(marking.links.isEmpty());
    }

    void linksFollowEdits_data()
    {
        using Links = QList<References::Link>;
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("added");
        QTest::addColumn<Links>("links");
        // The links lie at 5 to 13 and at 20 to 22.
        QTest::newRow("typed before both") << 0 << 0 << 2 << Links{{7, 9}, {22, 3}};
        // Text typed exactly at the start goes before the link and pushes it on. Typed inside, as
        // in the next row, it lengthens the link; typed at the end it stays outside.
        QTest::newRow("typed at a link's start") << 5 << 0 << 1 << Links{{6, 9}, {21, 3}};
        QTest::newRow("typed inside") << 7 << 0 << 2 << Links{{5, 11}, {22, 3}};
        QTest::newRow("deleted inside") << 7 << 2 << 0 << Links{{5, 7}, {18, 3}};
        QTest::newRow("last character deleted") << 13 << 1 << 0 << Links{{5, 8}, {19, 3}};
        QTest::newRow("typed at a link's end") << 14 << 0 << 1 << Links{{5, 9}, {21, 3}};
        // Characters 3 to 6 go, which cuts into the first link, so that one is dropped. The second
        // moves from 20 to 16.
        QTest::newRow("across a start") << 3 << 4 << 0 << Links{{16, 3}};
        // Losing its last two characters in a replacement drops the first link, even though as
        // many characters come in. The second stays, as the length of the text does not change.
        QTest::newRow("across an end") << 12 << 4 << 4 << Links{{20, 3}};
        QTest::newRow("a whole link deleted") << 5 << 9 << 0 << Links{{11, 3}};
        QTest::newRow("after both") << 30 << 1 << 0 << Links{{5, 9}, {20, 3}};
        QTest::newRow("the text replaced") << 0 << 40 << 10 << Links{};
    }

    void linksFollowEdits()
    {
        QList<References::Link> links{{5, 9}, {20, 3}};
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(int, added);
        // Changes the list in place. The numbers come in the order in which
        // QTextDocument::contentsChange reports them: position, removed, added.
        References::followEdit(&links, position, removed, added);
        QTEST(links, "links");
    }

    void positionsOnLinks()
    {
        // A link reaches from its start up to, but not including, start plus length: 5 + 9 makes
        // 14 the first position outside.
        const QList<References::Link> links{{5, 9}, {20, 3}};
        QVERIFY(!References::isOnLink(links, 4));
        QVERIFY(References::isOnLink(links, 5));
        QVERIFY(References::isOnLink(links, 13));
        QVERIFY(!References::isOnLink(links, 14));
        QVERIFY(References::isOnLink(links, 22));
        QVERIFY(!References::isOnLink(links, 23));
        QVERIFY(!References::isOnLink({}, 0));
    }

    void referenceAroundACaret()
    {
        const QString text = QStringLiteral("(যোহন ৩:১৬; মথি ৫:৩-১০)");
        // Position 15 is the blank between book and chapter. It does not end the reference, while
        // the semicolon and the parentheses do, and they are left out of the result.
        auto [start, length] = References::referenceAround(text, 15);
        QCOMPARE(text.mid(start, length), QStringLiteral("মথি ৫:৩-১০"));
        std::tie(start, length) = References::referenceAround(text, 3);
        QCOMPARE(text.mid(start, length), QStringLiteral("যোহন ৩:১৬"));
    }

    void resultListLabels()
    {
        // The titles must be in the order of the book tables, as beautify() takes the title that
        // belongs to the tag in the key.
        const QStringList names = txt::mainWin::booksTitle(QStringLiteral("en")).split(QLatin1Char('*'));
        Titbits::banglaInterface = false;
        QCOMPARE(References::beautify(QStringLiteral("যোহন,৩,১৬"), names), QStringLiteral("John 3:16"));
        QCOMPARE(References::beautify(QStringLiteral("যুদা,০,৫"), names), QStringLiteral("Jude 5"));
        QCOMPARE(References::beautify(QStringLiteral("এস্থার,১,১ক"), names), QStringLiteral("Esther 1:1a"));
        QCOMPARE(References::beautify(QStringLiteral("দ্বিঃবিঃ,১৯,৮-৯"), names), QStringLiteral("Deuteronomy 19:8-9"));
        // The flag changes together with the list of titles: with it on, digits stay Bangla, and
        // with it off they are written in Latin, as is the verse letter.
        Titbits::banglaInterface = true;
        const QStringList bangla = txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*'));
        QCOMPARE(References::beautify(QStringLiteral("যোহন,৩,১৬"), bangla), QStringLiteral("যোহন ৩:১৬"));
        Titbits::banglaInterface = false;
    }
};

// No widgets are used, so the tests run without a display.
QTEST_GUILESS_MAIN(TestReferences)
#include "tst_references.moc"
