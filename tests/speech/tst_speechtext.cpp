/*
 * Pins down how selected text is made ready for a speech engine: which script its first letter
 * gives it, which labels, headings and marks are taken out, how Hebrew and Greek are rewritten,
 * and how a voice and a text are joined into one tag and split again. Most slots run a table of
 * inputs against expected strings. The Greek simplification is also held to a slow model built
 * here, which applies one replacement row after another, and to its own result on text composed
 * beforehand, so that working in pieces cannot show in the outcome. Random inputs come from fixed
 * seeds, so a failure comes back on the next run.
 */
#include "speech/speechtext.h"
#include "versions/versionbooks.h"
#include "versions/versionsearch.h"

#include <QRandomGenerator>
#include <QTest>

#include <initializer_list>

using Speech::PreparedSpeech;
using Speech::Script;
using Speech::Variant;

// Stands at global scope because the macro specializes a Qt template, and is needed for the test
// tables to carry the two enums as column types.
Q_DECLARE_METATYPE(Speech::Script)
Q_DECLARE_METATYPE(Speech::Variant)

namespace {
// The one form that the different spellings of the divine name are expected to turn into, both in
// rewriteHebrew and in a prepared Hebrew selection.
const QString adonai = QStringLiteral("\u05D0\u05B2\u05D3\u05B9\u05E0\u05B8\u05D9");
const QString bereshit = QStringLiteral("\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05EA"); // pointed

// The Greek simplification as it was first written, one replacement over the
// whole text after another, kept to hold the quicker one to it.
struct GreekRow
{
    // Spellings tried in the order they are listed. The list only points at its backing array,
    // which lives as long as the constant table below; a copy of a row does not copy the
    // spellings.
    std::initializer_list<const char16_t *> replaced;
    const char16_t *by;
};

// The order of the rows is part of the result, since later rows work on what earlier ones wrote.
// υἱὸς first becomes υιός through the rows for ἱ and ὸ, and only then does the row for υιό make it
// γιός. The first row must come before the iota row, or the ἶ of εἶ would turn into an accented ί.
// The rows for lone words count on the breathings being gone already.
const GreekRow greekRows[] = {
    {{u"\u03B5\u1F36"}, u"\u03B5\u03B9"},
    {{u"\u1F01", u"\u1F00"}, u"\u03B1"},
    {{u"\u1F70", u"\u1FB0", u"\u1FB6", u"\u1F02", u"\u1F03", u"\u1F04", u"\u1F05", u"\u1F06", u"\u1F07", u"\u1FB2",
      u"\u1FB4", u"\u1FB7", u"\u1F82", u"\u1F83", u"\u1F84", u"\u1F85", u"\u1F86", u"\u1F87"},
     u"\u03AC"},
    {{u"\u1F10", u"\u1F11"}, u"\u03B5"},
    {{u"\u1F72", u"\u1F12", u"\u1F13", u"\u1F14", u"\u1F15"}, u"\u03AD"},
    {{u"\u1F21", u"\u1F20"}, u"\u03B7"},
    {{u"\u1F74", u"\u1FC6", u"\u1F22", u"\u1F23", u"\u1F24", u"\u1F25", u"\u1F26", u"\u1F27", u"\u1F90", u"\u1FC2",
      u"\u1FC4", u"\u1FC7", u"\u1F92", u"\u1F93", u"\u1F94", u"\u1F95", u"\u1F96", u"\u1F97"},
     u"\u03AE"},
    {{u"\u1F31", u"\u1F30"}, u"\u03B9"},
    {{u"\u1F76", u"\u1FD6", u"\u0390", u"\u1F32", u"\u1F33", u"\u1F34", u"\u1F35", u"\u1F36", u"\u1F37"}, u"\u03AF"},
    {{u"\u1F40"}, u"\u03BF"},
    {{u"\u1F78", u"\u1F42", u"\u1F43", u"\u1F44", u"\u1F45"}, u"\u03CC"},
    {{u"\u1F51", u"\u1F50"}, u"\u03C5"},
    {{u"\u1F7A", u"\u1FE6", u"\u1F52", u"\u1F53", u"\u1F54", u"\u1F55", u"\u1F56", u"\u1F57"}, u"\u03CD"},
    {{u"\u1F61", u"\u1F60"}, u"\u03C9"},
    {{u"\u1F7C", u"\u1FF6", u"\u1F62", u"\u1F63", u"\u1F64", u"\u1F65", u"\u1F66", u"\u1F67", u"\u1FA0", u"\u1FF2",
      u"\u1FF4", u"\u1FF7", u"\u1FA2", u"\u1FA3", u"\u1FA4", u"\u1FA5", u"\u1FA6", u"\u1FA7"},
     u"\u03CE"},
    {{u"\u1FF3"}, u"\u03C9"},
    {{u"\u03C5\u03B9\u03BF"}, u"\u03B3\u03B9\u03BF"},
    {{u"\u03C5\u03B9\u03CC"}, u"\u03B3\u03B9\u03CC"},
    {{u"\u03C5\u03B9\u03CE"}, u"\u03B3\u03B9\u03CE"},
    {{u"\u03C5\u03B9\u03C9"}, u"\u03B3\u03B9\u03C9"},
    {{u"\u03C5\u03B9\u03B9"}, u"\u03B3\u03B9\u03B9"},
    {{u" \u03B5 "}, u"  \u03BF\u03B9 "},
    {{u" \u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03B5\u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03B1\u03B9 "}, u" \u03BF\u03B9 "},
    {{u" \u03BF\u03C5 "}, u" \u03BF\u03C5\u03BA "},
    {{u"\u1FBD "}, u""},
    {{u" \u03BF\u03CD"}, u" \u03BF\u03C5\u03BA"},
    {{u"\u1F41"}, u"\u03BF"},
};

// Must be spelled exactly as in its row of the table, since the loop in beautifyGreekRowByRow
// knows that row by comparing with this string. The leading space belongs to the match, so the
// word is left alone at the very start of a text.
const QString negation = QStringLiteral(" \u03BF\u03CD");

// The two changes made to the rows since. " ού" is made " ουκ" only where no
// letter or mark follows it; and the ύ of the relative οὗ, the upsilon with
// the rough breathing and an accent, is never the negation's: the row that
// makes ύ makes those three only after the negation's row.
const QStringList roughUpsilons = {QStringLiteral("\u1F53"), QStringLiteral("\u1F55"), QStringLiteral("\u1F57")};

// Copies the text stretch by stretch: what lies before a match, then the match either kept or made
// " ουκ", then on from behind it. In " ούν" the next character is ν, a letter, so the match is
// kept; in " ού," it is a comma, so the result is " ουκ,".
QString negationAlone(const QString &text)
{
    QString out;
    // The end of what has been copied to the output so far, and the place where the next search
    // begins.
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(negation, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(negation, from, Qt::CaseInsensitive)) {
        const qsizetype after = at + negation.size();
        // Two UTF-16 units are looked at because a letter beyond the Basic Multilingual Plane
        // takes both, and toUcs4 joins them into one code point. At the end of the text the view
        // is empty and a space stands in, so a closing " ού" counts as the negation.
        const QStringView rest = QStringView(text).mid(after, 2);
        const char32_t next = rest.isEmpty() ? U' ' : rest.toUcs4().constFirst();
        out += QStringView(text).mid(from, at - from);
        // A kept match is copied from the text and not from the constant, because the search
        // ignores case and the two may differ.
        out += QChar::isLetter(next) || QChar::isMark(next) ? text.mid(at, negation.size())
                                                             : QStringLiteral(" \u03BF\u03C5\u03BA");
        from = after;
    }
    return out + text.mid(from);
}

// The slow model of Titbits::beautifyGreek. It walks the table in order over the whole text and
// departs from it in two places: the three rough upsilons are held back until the negation has
// been handled, and the negation's own row goes through negationAlone. So " οὖ" becomes " ού" and
// then " ουκ", while " οὗ" is still unchanged when the negation is looked for and ends as " ού".
QString beautifyGreekRowByRow(const QString &text)
{
    // The table names composed letters, so a letter written with separate marks would match no row
    // without this step. Composing also turns the oxia letters into their tonos twins, which is
    // why the table has no rows for them.
    QString greek = text.normalized(QString::NormalizationForm_C).toLower();
    QString roughBy;
    for (const GreekRow &row : greekRows) {
        const QString by = QString::fromUtf16(row.by);
        for (const char16_t *replaced : row.replaced) {
            const QString what = QString::fromUtf16(replaced);
            if (roughUpsilons.contains(what)) {
                // Remembered here and used at the negation's row, so the row for ύ has to stay
                // above that one. Were it below, roughBy would still be empty and the rough
                // upsilons would be deleted instead of replaced.
                roughBy = by;
            } else if (what == negation) {
                greek = negationAlone(greek);
                for (const QString &rough : roughUpsilons)
                    greek.replace(rough, roughBy, Qt::CaseInsensitive);
            } else {
                // Ignoring case reaches further than capitals: the lunate ϵ folds to ε and the
                // combining iota U+0345 to ι, so both are caught by the rows for the plain
                // letters. Matches do not overlap, so a space used up by one match cannot open the
                // next.
                greek.replace(what, by, Qt::CaseInsensitive);
            }
        }
    }
    return greek;
}

// The verses of the Greek New Testament that hold καὶ, as the versions
// window lists them: the longest Greek text a user is likely to hear.
QString greekResultList()
{
    const VersionSearch::Corpus corpus = VersionSearch::corpusOf(
        1, VersionSearch::booksOf(1), QStringLiteral(VERSILO_RESOURCES), true);
    // Slashes are taken out before the split at the asterisks, so "a*b/c" would give the two codes
    // "a" and "bc".
    const QStringList codes = QString::fromLatin1(Titbits::versionBookCodesList).remove(QLatin1Char('/')).split(QLatin1Char('*'));
    QStringList lines;
    for (const VersionSearch::Hit &hit : VersionSearch::search(corpus, QStringLiteral("\u03BA\u03B1\u1F76"), codes, codes, false))
        lines << hit.line();
    return lines.join(QLatin1Char('\n'));
}

// Where two texts first part, with a little on either side.
QString firstDifference(const QString &a, const QString &b)
{
    // Counts UTF-16 units. Where one text is the beginning of the other, it stops at the length of
    // the shorter one.
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    // Shows up to 20 units before the difference and 40 in all; near the start the window begins
    // at 0 instead of going negative.
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    // The two excerpts go in through one arg call, which fills both places in a single pass. With
    // a call for each, a percent sign and digit inside the first excerpt could be taken for the
    // place of the second.
    return QStringLiteral("at %1: \"%2\" against \"%3\"").arg(at).arg(a.mid(from, 40), b.mid(from, 40));
}
} // namespace

// A slot whose name ends in _data fills the table, and Qt Test then runs the slot of the same name
// once for each row; slots without such a partner run once.
class TestSpeechText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // None is expected both where there is no letter at all and where the letter belongs to a
    // script outside the readable ones, so the result does not tell the two apart. Latin is among
    // the latter here; prepareSelection finds it by a label or a colour instead.
    void scriptOfFirstLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Script>("script");
        QTest::newRow("Hebrew") << bereshit << Script::Hebrew;
        QTest::newRow("Hebrew after digits and a right-to-left mark")
            << QStringLiteral("12 \u200F") + bereshit << Script::Hebrew;
        QTest::newRow("Bangla after a quotation mark") << QStringLiteral("“আদিতে ঈশ্বর") << Script::Bangla;
        QTest::newRow("Bangla after Bangla digits") << QStringLiteral("১:১ আদিতে") << Script::Bangla;
        QTest::newRow("Greek after a bracket") << QStringLiteral("(Ἐν ἀρχῇ)") << Script::Greek;
        QTest::newRow("Syriac") << QStringLiteral("ܒܪܫܝܬ") << Script::Syriac;
        QTest::newRow("Latin letters decide nothing") << QStringLiteral("In principio") << Script::None;
        QTest::newRow("the first letter decides for the rest")
            << QStringLiteral("1 ") + bereshit + QStringLiteral("\nἘν ἀρχῇ") << Script::Hebrew;
        // Gothic is written beyond the Basic Multilingual Plane: a letter of
        // two UTF-16 units, read as one.
        QTest::newRow("a Gothic letter decides, not the Greek after it")
            << QStringLiteral("\U00010339\U0001033D \u1F18\u03BD") << Script::None;
        QTest::newRow("no letter at all") << QStringLiteral("12:3 — ()") << Script::None;
        QTest::newRow("empty") << QString() << Script::None;
    }

    void scriptOfFirstLetter()
    {
        QFETCH(QString, text);
        QFETCH(Script, script);
        QCOMPARE(Speech::scriptOfFirstLetter(text), script);
    }

    // The two flags in each row are apparatus and then versionColour. The variants differ in their
    // handling of brackets and colons: the context menu works line by line and turns the colon of
    // Bangla into a danda, while the Edit menu treats the selection as one piece and leaves the
    // colon.
    void prepareSelection_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<bool>("apparatus");
        QTest::addColumn<bool>("versionColour");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("prepared");

        const QString verse = QStringLiteral("[আদি ১:১] আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("Bangla verse, context menu: label dropped, colon to danda")
            << verse << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন। আলো হোক");
        QTest::newRow("Bangla verse, Edit menu: the colon stays")
            << verse << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        // Script None does not mean an empty text: the label is still dropped, and the colon stays
        // although this is the context menu.
        QTest::newRow("Bangla in the apparatus pane is not read from its context menu")
            << verse << Variant::ContextMenu << true << false << Script::None
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        QTest::newRow("Bangla in the apparatus pane is read from the Edit menu")
            << verse << Variant::EditMenu << true << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর বললেন: আলো হোক");
        // The last line also ends at its second closing bracket, so the word after it is gone, and
        // the empty line left by the heading does not show at the start of the expected text.
        QTest::newRow("every line loses its label; a heading becomes an empty line")
            << QStringLiteral("[[শিরোনাম]]\n[আদি ১:১] আদিতে ঈশ্বর\n[আদি ১:২] পৃথিবী ছিল ] বাকি")
            << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে ঈশ্বর\nপৃথিবী ছিল");
        QTest::newRow("a line without a label keeps its own spaces")
            << QStringLiteral("[১:১] আদিতে\n  তারপর  \n[১:২] শেষে")
            << Variant::ContextMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে\n  তারপর  \nশেষে");
        // What is kept lies between the first closing bracket and the second. The opening of the
        // second label therefore stays in the text, and the word behind that label is lost.
        QTest::newRow("the Edit menu drops one label of the whole selection")
            << QStringLiteral("[১:১] আদিতে\n[১:২] শেষে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে\n[১:২");
        // Once double-bracketed headings have been taken out, a single closing bracket no longer
        // cuts the text: the word after it stays, unlike in the row above.
        QTest::newRow("the Edit menu reads synopsis verses without their headings")
            << QStringLiteral("[[১ রাজা ৮:১৪]] আদিতে ঈশ্বর\n[[১ রাজা ৮:১৫]] পৃথিবী ছিল ] বাকি") << Variant::EditMenu
            << false << false << Script::Bangla << QStringLiteral("আদিতে ঈশ্বর\nপৃথিবী ছিল ] বাকি");
        QTest::newRow("a heading with a Latin reference and no space")
            << QStringLiteral("[[1 K 8:14]]আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        // A closing pair of brackets with no opening pair before it still ends a heading, so
        // everything up to it is dropped.
        QTest::newRow("a selection begun inside the first heading")
            << QStringLiteral("৮:১৪]] আদিতে\n[[১ রাজা ৮:১৫]] শেষে") << Variant::EditMenu << false << false
            << Script::Bangla << QStringLiteral("আদিতে\nশেষে");
        QTest::newRow("a heading's own letters are not read")
            << QStringLiteral("[[Jn 1:1 Ἐν]] আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        // Without its closing pair the heading is not removed: the brackets stay in the result and
        // its letters decide the script.
        QTest::newRow("an unclosed heading is text")
            << QStringLiteral("[[Ἐν ἀρχῇ") << Variant::EditMenu << false << false << Script::Greek
            << QStringLiteral("[[εν αρχή");
        QTest::newRow("the letters of the label do not decide")
            << QStringLiteral("Ἐν] আদিতে") << Variant::EditMenu << false << false << Script::Bangla
            << QStringLiteral("আদিতে");
        QTest::newRow("Latin by the translator's label")
            << QStringLiteral("[Jerome] In principio creavit") << Variant::ContextMenu << false << false
            << Script::Latin << QStringLiteral("In principio creavit");
        QTest::newRow("Latin by the Italian label, any case")
            << QStringLiteral("[GIROLAMO] In principio") << Variant::EditMenu << false << false << Script::Latin
            << QStringLiteral("In principio");
        QTest::newRow("Latin by the Bangla label")
            << QStringLiteral("[যেরোম] In principio") << Variant::ContextMenu << false << false << Script::Latin
            << QStringLiteral("In principio");
        QTest::newRow("Latin by the colour of the versions")
            << QStringLiteral("creavit Deus") << Variant::ContextMenu << false << true << Script::Latin
            << QStringLiteral("creavit Deus");
        QTest::newRow("Latin letters in the text colour are not read")
            << QStringLiteral("creavit Deus") << Variant::ContextMenu << false << false << Script::None
            << QStringLiteral("creavit Deus");
        // Here the script is set and the text is empty, so the script alone does not show that
        // there is something to read.
        QTest::newRow("only the translator's label: Latin with nothing to read")
            << QStringLiteral("[Jerome]") << Variant::ContextMenu << false << false << Script::Latin << QString();
        QTest::newRow("Syriac") << QStringLiteral("[Peshitta] ܒܪܫܝܬ") << Variant::ContextMenu << false << false
                                << Script::Syriac << QStringLiteral("ܒܪܫܝܬ");
        // The second word comes through with its points: preparing Hebrew rewrites the name and
        // the markers but does not strip the marks.
        QTest::newRow("Hebrew: markers and the divine name rewritten")
            << QStringLiteral("[Gn 2:4] #3#") + QStringLiteral("\u05D9\u05D5\u05D9") + QStringLiteral(" ") + bereshit
            << Variant::ContextMenu << false << false << Script::Hebrew << adonai + QStringLiteral(" ") + bereshit;
        QTest::newRow("Gothic before Greek is not read")
            << QStringLiteral("[Jn 1:1] \U00010339\U0001033D \u1F18\u03BD") << Variant::EditMenu << false << false
            << Script::None << QStringLiteral("\U00010339\U0001033D \u1F18\u03BD");
        QTest::newRow("Greek is simplified")
            << QStringLiteral("[Jn 1:1] Ἐν ἀρχῇ") << Variant::EditMenu << false << false << Script::Greek
            << QStringLiteral("εν αρχή");
    }

    void prepareSelection()
    {
        QFETCH(QString, selected);
        QFETCH(Variant, variant);
        QFETCH(bool, apparatus);
        QFETCH(bool, versionColour);
        QFETCH(Script, script);
        QFETCH(QString, prepared);
        // The braces fill the selection in the order text, apparatus, version colour. The last two
        // are both bool, so swapping them would still compile.
        const PreparedSpeech result = Speech::prepareSelection({selected, apparatus, versionColour}, variant);
        QCOMPARE(result.script, script);
        QCOMPARE(result.text, prepared);
        // What the menus find at every key, without preparing the text.
        if (variant == Variant::EditMenu)
            QCOMPARE(Speech::editMenuScript({selected, apparatus, versionColour}), script);
    }

    void rewriteHebrew_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rewritten");
        const QString a = QStringLiteral("\u05D0");
        QTest::newRow("closed markers go") << a + QStringLiteral("#5#") + a + QStringLiteral("#1#") << a + a;
        // Only the # is lost when a #4 has no closing sign, whereas the open #3 in the next row
        // takes its digit with it.
        QTest::newRow("an open #4 leaves its digit") << a + QStringLiteral("#4") + a << a + QStringLiteral("4") + a;
        QTest::newRow("an open #3 goes whole") << a + QStringLiteral("#3") + a << a + a;
        QTest::newRow("yod vav yod") << QStringLiteral("\u05D9\u05D5\u05D9") << adonai;
        // The accent sits inside the name, after the sheva here and after the qamats in the two
        // rows that follow, so a search for the name without accents would find none of them.
        QTest::newRow("pointed, with tevir") << QStringLiteral("\u05D9\u05B0\u05AD\u05D4\u05D5\u05B8\u05D4") << adonai;
        QTest::newRow("pointed, with revia") << QStringLiteral("\u05D9\u05B0\u05D4\u05D5\u05B8\u0597\u05D4") << adonai;
        QTest::newRow("pointed, with merkha") << QStringLiteral("\u05D9\u05B0\u05D4\u05D5\u05B8\u05A5\u05D4") << adonai;
        // All four letters go together. Were the three yods replaced on their own, the dalet would
        // be left standing before the name.
        QTest::newRow("dalet and three yods: no dalet left")
            << a + QStringLiteral("\u05D3\u05D9\u05D9\u05D9") << a + adonai;
        QTest::newRow("three yods") << QStringLiteral("\u05D9\u05D9\u05D9 ") + a << adonai + QStringLiteral(" ") + a;
    }

    void rewriteHebrew()
    {
        QFETCH(QString, text);
        QFETCH(QString, rewritten);
        QCOMPARE(Speech::rewriteHebrew(text), rewritten);
    }

    void withoutHebrewMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("points and cantillation")
            << QStringLiteral("\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05B4\u05C1\u05D9\u05AA\u05EA \u05D1\u05B8\u05BC\u05E8\u05B8\u0596\u05D0")
            << QStringLiteral("\u05D1\u05E8\u05D0\u05E9\u05D9\u05EA \u05D1\u05E8\u05D0");
        // The maqaf becomes a space. The paseq becomes one too, between the two spaces it already
        // had, so three are expected in a row: nothing is collapsed.
        QTest::newRow("maqaf and paseq part words, sof pasuq ends")
            << QStringLiteral("\u05E2\u05B7\u05DC\u05BE\u05E4\u05BC\u05B0\u05E0\u05B5\u05D9 \u05C0 \u05D6\u05D4\u05C3")
            << QStringLiteral("\u05E2\u05DC \u05E4\u05E0\u05D9   \u05D6\u05D4.");
        QTest::newRow("the reading form of the divine name") << adonai << QStringLiteral("\u05D0\u05D3\u05E0\u05D9");
        QTest::newRow("other scripts keep their marks")
            << QStringLiteral("আদিতে ἀρχῇ café") << QStringLiteral("আদিতে ἀρχῇ café");
    }

    void withoutHebrewMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(Speech::withoutHebrewMarks(text), plain);
    }

    void beautifyGreek_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("simplified");
        // The sample's third word is written with the oxia accent, a tonos by
        // another code point: it comes out as the tonos.
        QTest::newRow("the voice test's sample")
            << QStringLiteral("Ἐν ἀρχῇ ἐπο\u1F77ησεν ὁ θεὸς τὸν οὐρανὸν καὶ τὴν γῆν.")
            << QStringLiteral("εν αρχή επο\u03AFησεν ο θεός τόν ουρανόν καί τήν γήν.");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("son") << QStringLiteral("υἱὸς") << QStringLiteral("γιός");
        // εἶ is taken as a pair and loses its accent. Taken alone, ἶ would become ί, and the word
        // would come out as είναι.
        QTest::newRow("εἶ before the iota row") << QStringLiteral("εἶναι") << QStringLiteral("\u03B5\u03B9ναι");
        // Each lone word is matched together with the spaces around it, by a row of its own, so
        // neighbours can share a space. The two spaces before the first οι come from the row for
        // ε, which writes one more than it takes.
        QTest::newRow("lone vowels between spaces")
            << QStringLiteral("ἀλλ' ἐ ἱ εἰ αἱ οὐ τέλος") << QStringLiteral("αλλ'  οι οι οι οι ουκ τέλος");
        // The lone word needs a space on both sides, and here there is none before it, so only the
        // breathing is lost.
        QTest::newRow("at the very start nothing is rewritten") << QStringLiteral("οὐ γάρ") << QStringLiteral("ου γάρ");
        QTest::newRow("ou with an accent after a space") << QStringLiteral("καὶ οὔ") << QStringLiteral("καί ουκ");
        QTest::newRow("koronis and its space go") << QStringLiteral("κ\u1FBD ἐγώ") << QStringLiteral("κεγώ");
        QTest::newRow("letters no row names stay") << QStringLiteral("ᾳ ῥ") << QStringLiteral("ᾳ ῥ");
        QTest::newRow("iota subscript on omega") << QStringLiteral("τῷ λόγῳ") << QStringLiteral("τώ λόγω");
        QTest::newRow("lunate epsilon and a combining iota are matched too")
            << QStringLiteral("καὶ \u03F5 υ\u0345ός") << QStringLiteral("καί  οι γιός");
        // The first match uses up the space that the second ι would need before it. The search
        // goes on at the second ι, and the third still finds a space on both sides.
        QTest::newRow("two lone words of one kind sharing a space: the second stays")
            << QStringLiteral("καὶ ἱ ἱ ἱ τέλος") << QStringLiteral("καί οι ι οι τέλος");
        QTest::newRow("ού before a letter is a word of its own")
            << QStringLiteral("καὶ οὖν οὕτως οὗτος οὔσης") << QStringLiteral("καί ούν ούτως ούτος ούσης");
        QTest::newRow("ού before punctuation is the negation")
            << QStringLiteral("καὶ οὔ, οὔ.") << QStringLiteral("καί ουκ, ουκ.");
        QTest::newRow("ού before a mark that does not compose stays")
            << QStringLiteral("καὶ οὔ\u0345") << QStringLiteral("καί ού\u0345");
        // The koronis and its space go first, and what follows them then
        // follows the ού.
        QTest::newRow("ού joined by a koronis to the next word")
            << QStringLiteral("καὶ οὔ\u1FBD ἐγώ") << QStringLiteral("καί ούεγώ");
        // The row for the lone ε runs first and leaves two spaces after the koronis. The koronis
        // takes one of them with it, the other still follows the ού, and so the ού becomes ουκ.
        QTest::newRow("ού before a lone word that keeps its leading space")
            << QStringLiteral("καὶ οὔ\u1FBD ἐ τέλος") << QStringLiteral("καί ουκ οι τέλος");
        // The negation has the smooth breathing or none; the relative, "where"
        // or "whose", the rough one, also when written decomposed or capital.
        QTest::newRow("the relative οὗ is not the negation")
            << QStringLiteral("ἐν τόπῳ οὗ ἦν, ἀφ\u1FBD οὗ. καὶ οὕ οὓ Οὗ ο\u03C5\u0314\u0342")
            << QStringLiteral("εν τόπω ού ήν, αφού. καί ού ού ού ού");
        QTest::newRow("the negation with the smooth breathing or none")
            << QStringLiteral("καὶ οὖ οὒ οὔ οῦ, Οὔ") << QStringLiteral("καί ουκ ουκ ουκ ουκ, ουκ");
    }

    void beautifyGreek()
    {
        QFETCH(QString, text);
        QFETCH(QString, simplified);
        QCOMPARE(Titbits::beautifyGreek(text), simplified);
    }

    // The simplification in few passes reads as the rows one after another
    // did, but for the negation: on the longest Greek list a user hears, and
    // on random strings of the letters the rows name, lone words and spaces
    // crowded together.
    void beautifyGreekAsRowByRow_data()
    {
        // The column holds a list, so thousands of strings make one row of the table and not a
        // test each.
        QTest::addColumn<QStringList>("texts");
        const QString list = greekResultList();
        // A list that came out empty or short would compare equal and prove nothing, so its size
        // is checked first.
        QVERIFY2(list.size() > 600000, qPrintable(QString::number(list.size())));
        QTest::newRow("the verses with kai") << QStringList{list};

        QString letters;
        for (const GreekRow &row : greekRows) {
            for (const char16_t *replaced : row.replaced)
                letters += QString::fromUtf16(replaced);
            // The replacements are in the pool as well, so the strings also hold letters that are
            // already simple, and sequences that otherwise arise only halfway through the rows.
            letters += QString::fromUtf16(row.by);
        }
        // Capitals, a dotted capital I and a capital beyond the Basic
        // Multilingual Plane, which lower to other lengths.
        letters += QStringLiteral("\u03F5\u0345\u1F08\u039F\u03A5\u0301.\n\u0130\U00010400");
        // Drawn by code point, so that a letter of two UTF-16 units is never torn in half.
        const QList<uint> all = letters.toUcs4();
        // Six of these 17 characters are spaces. The rows for lone words need one on either side,
        // which the full pool alone would seldom give.
        const QList<uint> crowded = QStringLiteral("      \u03B5\u03B9\u03B1\u03BF\u03C5\u03CD\u1F57\u1F56\u1FBD\u03F5\u0345")
                                        .toUcs4();
        QRandomGenerator random(61);
        QStringList strings;
        for (int n = 0; n < 20000; ++n) {
            QList<uint> text;
            // The upper bound is not included, so a string has 1 to 23 characters.
            const int length = random.bounded(1, 24);
            for (int i = 0; i < length; ++i) {
                const QList<uint> &from = random.bounded(2) ? crowded : all;
                text << from.at(random.bounded(int(from.size())));
            }
            strings << QString::fromUcs4(reinterpret_cast<const char32_t *>(text.constData()), text.size());
        }
        QTest::newRow("random strings") << strings;
    }

    void beautifyGreekAsRowByRow()
    {
        QFETCH(QStringList, texts);
        for (const QString &text : texts) {
            const QString quick = Titbits::beautifyGreek(text);
            const QString rows = beautifyGreekRowByRow(text);
            // Stops at the first text that differs and shows only the surroundings of the
            // difference, since one of these texts is hundreds of thousands of letters long.
            if (quick != rows)
                QFAIL(qPrintable(QStringLiteral("\"%1\": ").arg(text.left(60)) + firstDifference(quick, rows)));
        }
    }

    // A search's results run to hundreds of thousands of letters, so the text
    // is composed a piece at a time: whatever the pieces, the result is that
    // of the text composed whole. Oxia (U+1F71) and a decomposed acute are the
    // letters that composing changes.
    void longGreekAsComposedWhole_data()
    {
        QTest::addColumn<QString>("text");
        // A line is 29 characters with its newline, so the hundred make 2,900, more than one piece
        // of 2,048.
        const QString words = QStringLiteral("καὶ ὁ λόγος ἦν πρὸς τὸν θεόν\n").repeated(100);
        const QString oxia = QStringLiteral("\u1F71ρχ\u1F75 ");
        const QString decomposed = QStringLiteral("\u03B1\u0301\u03B3\u03B9\u03BF\u03C2 ");
        QTest::newRow("uncomposed first") << oxia + words;
        QTest::newRow("uncomposed last") << words + oxia.trimmed();
        QTest::newRow("uncomposed in the middle") << words + oxia + decomposed + words;
        // The acute falls where a piece would end; the piece ends at the space
        // before its letter.
        QString cut = words.left(2047);
        // The space is at index 2046, the alpha at 2047 and its acute at 2048, the first unit
        // behind a piece of 2,048.
        cut[2046] = QLatin1Char(' ');
        cut += decomposed + words;
        QTest::newRow("acute where a piece ends") << cut;
        // Six thousand units without a space, longer than two whole pieces, so a piece has to end
        // somewhere other than at a space.
        QTest::newRow("no space for a long way")
            << words + QStringLiteral("\u03B1\u0301").repeated(3000) + words;
    }

    void longGreekAsComposedWhole()
    {
        QFETCH(QString, text);
        const QString whole = text.normalized(QString::NormalizationForm_C);
        // A row already composed would compare the function with itself on the same input, so each
        // row must hold something that composing changes.
        QVERIFY(whole != text);
        QCOMPARE(Titbits::beautifyGreek(text), Titbits::beautifyGreek(whole));
    }

    // The same for long texts with few spaces or none, cut into pieces
    // wherever nothing composes across the cut: letters and the marks that
    // compose with them, marks that are reordered, Hangul and Bengali letters
    // that compose with a letter before them, characters that another one
    // always replaces, and letters beyond the Basic Multilingual Plane.
    void longTextsAsComposedWhole()
    {
        const QList<uint> letters = QStringLiteral(
            "\u03B1\u03B5\u03B9\u03BF\u03C5\u03C9\u03BA\u03BB\u1F00\u1F02\u03AC\u1F70\u1F71\u1FC7\u0390\u1FD3"
            "\u0300\u0301\u0313\u0314\u0342\u0345\u0308\u0316\u0327\u0334"
            "\u1100\u1161\u11A8\uAC00\uAC01\u0995\u09C7\u09BE\u09D7\u09BC"
            "\u2126\u212B\u0344\u0F73\U00011099\U000110BA\U0001D157\U0001D165\U00010339")
                                        .toUcs4();
        QRandomGenerator random(4);
        for (int n = 0; n < 24; ++n) {
            // Every second text has a space or a newline at about one place in forty; the others
            // have neither.
            const bool spaced = n % 2;
            QList<uint> text;
            // At least 6,000 code points, so each text runs over more than two pieces.
            const int length = random.bounded(6000, 12000);
            for (int i = 0; i < length; ++i) {
                if (spaced && random.bounded(40) == 0)
                    text << (random.bounded(2) ? U' ' : U'\n');
                else
                    text << letters.at(random.bounded(int(letters.size())));
            }
            const QString string = QString::fromUcs4(reinterpret_cast<const char32_t *>(text.constData()), text.size());
            const QString quick = Titbits::beautifyGreek(string);
            // The model composes the text in one go, so a difference here can come from the
            // cutting as well as from the replacements.
            const QString whole = beautifyGreekRowByRow(string);
            if (quick != whole)
                QFAIL(qPrintable(firstDifference(quick, whole)));
        }
    }

    // Every composition in Qt's tables, its two characters on either side of
    // the place where a piece of 2,048 would end: the pieces are cut only
    // where nothing would have composed across the cut. Of the Hangul
    // syllables, composed by one rule, a sample.
    void compositionsWhereAPieceEnds()
    {
        int tried = 0;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            if (QChar::decompositionTag(c) != QChar::Canonical)
                continue;
            const bool hangul = c >= 0xAC00 && c <= 0xD7A3;
            // Takes every 97th syllable, at most 116 of the 11,172.
            if (hangul && (c - 0xAC00) % 97 != 0)
                continue;
            QList<uint> parts = QChar::decomposition(c).toUcs4();
            // A character that merely stands for one other has no second half to put behind the
            // cut.
            if (parts.size() < 2)
                continue;
            const uint second = parts.takeLast();
            // The part before the cut is itself composed. For U+1F02 it is ἀ, and the grave accent
            // is left as the second part.
            const QString first =
                QString::fromUcs4(reinterpret_cast<const char32_t *>(parts.constData()), parts.size())
                    .normalized(QString::NormalizationForm_C);
            // The filler is shortened by the length of the first part in UTF-16 units, so that
            // part ends at unit 2,048 whether it takes one unit or two. With ἀ there are 2,047
            // kappas before it, and the grave accent is at index 2048.
            const QString text = QStringLiteral("\u03BA").repeated(2048 - first.size()) + first
                                 + QString::fromUcs4(reinterpret_cast<const char32_t *>(&second), 1)
                                 + QStringLiteral("\u03BA\u03BA");
            const QString whole = text.normalized(QString::NormalizationForm_C);
            QVERIFY2(Titbits::beautifyGreek(text) == Titbits::beautifyGreek(whole),
                     qPrintable(QString::number(c, 16)));
            ++tried;
        }
        // Guards against a loop that skipped nearly everything and so passed without having tested
        // much.
        QVERIFY2(tried > 1000, qPrintable(QString::number(tried)));
    }

    // The tag has to give back both halves unchanged. In the text that holds the separator, the b
    // is a literal of its own because \x10b would be read as a single escape.
    void speechTag()
    {
        const QString tag = Speech::makeSpeechTag(QStringLiteral("Bengali - bn_BD"), QStringLiteral("আদিতে"));
        const auto pieces = Speech::splitSpeechTag(tag);
        // Checked before the pair is read: a failed QVERIFY leaves the slot, so an empty result is
        // not dereferenced below.
        QVERIFY(pieces);
        QCOMPARE(pieces->first, QStringLiteral("Bengali - bn_BD"));
        QCOMPARE(pieces->second, QStringLiteral("আদিতে"));
        // A text that holds the separator itself is never spoken.
        QVERIFY(!Speech::splitSpeechTag(Speech::makeSpeechTag(QStringLiteral("v"), QStringLiteral("a\x10") + QStringLiteral("b"))));
        // No separator gives no pair, the same outcome as one separator too many.
        QVERIFY(!Speech::splitSpeechTag(QStringLiteral("no separator")));
    }
};

// Runs without creating an application object, so a test added here cannot count on an event loop
// or on widgets.
QTEST_APPLESS_MAIN(TestSpeechText)

#include "tst_speechtext.moc"
