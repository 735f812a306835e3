/*
 * Checks the two general introductions, Old and New Testament, which lines() builds as lists of
 * lines made of runs with a role. The data-driven tests pin the line layout, the wording of chosen
 * runs, the title and the colours, then pass the plain text to the reference marker and resolve
 * what it finds in a real Scripture store. That store is loaded once in initTestCase, and just the
 * references test reads it. The last tests feed small sources to parse() to fix its error messages
 * and its handling of blanks, comments and line ends.
 */
#include "introductions/generalintro.h"

#include "scripture/references/references.h"
#include "scripture/store/scripturestore.h"

#include <QRegularExpression>
#include <QTest>

using namespace GeneralIntro;

// Lets the enum travel in a QVariant, which is how addColumn and QFETCH carry the rows of test
// data.
Q_DECLARE_METATYPE(GeneralIntro::Testament)

namespace {

// One letter for a role, the same letters the run sources use before their colon. The switch has
// no default label, so a compiler can warn when Role gains a value; such a value falls through to
// '?', which matches no expected letter and makes the test fail.
QChar mark(Role role)
{
    switch (role) {
    case Role::Title:
        return QLatin1Char('T');
    case Role::Heading:
        return QLatin1Char('H');
    case Role::Body:
        return QLatin1Char('B');
    case Role::Keyword:
        return QLatin1Char('K');
    case Role::Note:
        return QLatin1Char('N');
    }
    return QLatin1Char('?');
}

// The shape of a line without its words: body, keyword, body gives "BKB", and a blank line gives
// an empty string.
QString marks(const Line &line)
{
    QString result;
    for (const Run &run : line)
        result += mark(run.role);
    return result;
}

QString textOf(const Line &line)
{
    QString result;
    for (const Run &run : line)
        result += run.text;
    return result;
}

const QString bullet = QStringLiteral("  •\u00A0");
const QString title = QStringLiteral("Title");

} // namespace

class TestGeneralIntro : public QObject
{
    Q_OBJECT

    ScriptureStore store; // the sample Bible the references must point into

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(store.initWin(QStringLiteral(VERSILO_RESOURCES), &error), qPrintable(error));
    }

    // Line count, where the blank lines and the headings stand, and that no
    // run is empty.
    void structure_data()
    {
        QTest::addColumn<Testament>("testament");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("blankLines");
        QTest::addColumn<QList<int>>("headingLines");
        QTest::newRow("Old Testament") << Testament::Old << 40 << QList<int>{14, 18, 30, 32, 37, 39}
                                       << QList<int>{2, 19, 33};
        QTest::newRow("New Testament") << Testament::New << 22 << QList<int>{6, 16, 20} << QList<int>{2, 7, 17, 21};
    }

    // Line numbers in the data count from 1, so line n is at index n - 1.
    void structure()
    {
        QFETCH(Testament, testament);
        QFETCH(int, lineCount);
        QFETCH(QList<int>, blankLines);
        QFETCH(QList<int>, headingLines);
        const QList<Line> text = lines(testament, title);
        // Must come before the loop: a failing QCOMPARE leaves the function, so at() is not
        // reached with an index past the end.
        QCOMPARE(text.size(), lineCount);
        for (int n = 1; n <= lineCount; ++n) {
            const Line &line = text.at(n - 1);
            QCOMPARE(line.isEmpty(), blankLines.contains(n));
            if (headingLines.contains(n))
                QCOMPARE(marks(line), QStringLiteral("H"));
            else if (!line.isEmpty() && n > 1)
                QVERIFY2(!marks(line).contains(QLatin1Char('H')), qPrintable(QString::number(n)));
            for (const Run &run : line)
                QVERIFY(!run.text.isEmpty());
        }
        // Each later heading follows exactly one blank line; the last line is text.
        for (int n : headingLines) {
            // The first heading follows the title directly, with no blank line between them, so
            // the rule does not apply to it.
            if (n == 2)
                continue;
            QVERIFY(text.at(n - 2).isEmpty());
            QVERIFY(!text.at(n - 3).isEmpty());
        }
        QVERIFY(!text.constLast().isEmpty());
        // The New Testament text has no keyword and no note runs. The star in the pattern lets
        // blank lines pass, as their marks are empty.
        if (testament == Testament::New) {
            for (const Line &line : text)
                QVERIFY(QRegularExpression(QStringLiteral("^[THB]*$")).match(marks(line)).hasMatch());
        }
    }

    // The fixed runs of the lines: "*" is prose of our own, "~" a pattern.
    void fixedRuns_data()
    {
        QTest::addColumn<Testament>("testament");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("runs");
        // These two helpers only fix the testament, so that a row below reads as name, line number
        // and expected runs.
        const auto ot = [](const char *name, int line, const QStringList &runs) {
            QTest::newRow(name) << Testament::Old << line << runs;
        };
        const auto nt = [](const char *name, int line, const QStringList &runs) {
            QTest::newRow(name) << Testament::New << line << runs;
        };
        // The run after a Hebrew keyword: a space, one parenthesis that is not empty and holds no
        // inner one, then the joining word with a space at the end. The transliteration itself is
        // left open.
        const QString transliteration = QStringLiteral("B~^ \\([^()]+\\) অর্থাৎ $");
        ot("OT 2", 2, {"H:পুরাতন নিয়মের হিব্রু ও গ্রীক পাঠ্যদ্বয়"});
        // The second character is '~', so the colon here belongs to the pattern: the run has to
        // end with a colon.
        ot("OT 5", 5, {"B~:$"});
        ot("OT 6", 6, {"B:১। ", "K:תורה", transliteration, "K:শিক্ষা ", "B:বা ", "K:বিধান: ", "B*"});
        ot("OT 7", 7,
           {"N~^ {10}\\[.*בְּרֵאשִׁית \\(.+\\).*שְׁמֹות \\(.+\\).*וַיִּקְרָא \\(.+\\).*בְּמִדְבַּר \\(.+\\).*דְּבָרִים \\(.+\\).*\\]।$"});
        ot("OT 8", 8, {"B:২। ", "K:נְבִיאִים", transliteration, "K:নবীগণ:"});
        ot("OT 9", 9, {"B:   ক। ", "K:পূর্বকালীন নবীগণ: ", "B*"});
        ot("OT 10", 10, {"B:   খ। ", "K:পরবর্তীকালীন নবীগণ: ", "B*"});
        ot("OT 11", 11, {"B:৩। ", "K:כְּתוּבִים", transliteration, "K:লেখাসমূহ: ", "B~\\(লুক ২৪:৪৪\\)"});
        ot("OT 13", 13, {"B*", "K:תנך", "B~^ \\(.+\\) বা $", "K:מקרא ", "B~^\\(.+\\)"});
        ot("OT 16", 16, {"B*", "K:βιβλία", "B~^ \\(.+\\)"});
        ot("OT 19", 19, {"H:খ্রিষ্টীয় বাইবেলের পুস্তকগুলোর কানুন অনুযায়ী তালিকা"});
        ot("OT 23", 23, {"B~:$"});
        ot("OT 24", 24, {"B:১। ", "K:বিধান: ", "B*"});
        ot("OT 25", 25, {"B:২। ", "K:ঐতিহাসিক পুস্তকগুলো: ", "B*"});
        ot("OT 26", 26, {"B:৩। ", "K:কাব্য (প্রজ্ঞাধর্মী পুস্তকগুলো): ", "B*"});
        ot("OT 27", 27, {"B:৪। ", "K:নবীগণ: ", "B*"});
        // The space at the end is part of the expected text, since ':' compares the whole run.
        ot("OT 33", 33, {"H:আজকালের অবস্থা "});
        ot("OT 34", 34, {"B~^  •\u00A0গ্রীক অর্থোডক্স মণ্ডলী \\S"});
        ot("OT 35", 35, {"B~^  •\u00A0কাথলিক মণ্ডলী \\S"});
        ot("OT 36", 36, {"B~^  •\u00A0অন্যান্য মণ্ডলীগুলো \\S"});
        nt("NT 2", 2, {"H:নূতন নিয়মের সংক্ষিপ্ত পরিচিতি"});
        nt("NT 7", 7, {"H:সুসমাচার"});
        nt("NT 11", 11, {"B~\\(যোহন ২০:৩০-৩১\\)।$"});
        nt("NT 17", 17, {"H:প্রেরিতদূত পলের পত্রাবলি"});
        nt("NT 21", 21, {"H:কাথলিক ওরফে বিশ্বজনীন সপ্তপত্র"});
    }

    // An expected run is written as a role letter, a kind of check and the rest: "K:x" wants a
    // keyword run that is exactly x, "B~x" a body run matching the pattern x, and "B*" a body run
    // of some length whose words are not fixed.
    void fixedRuns()
    {
        QFETCH(Testament, testament);
        QFETCH(int, line);
        QFETCH(QStringList, runs);
        const Line found = lines(testament, title).at(line - 1);
        // Guards found.at(i) in the loop, and also fails when a line has runs beyond those listed.
        QCOMPARE(found.size(), runs.size());
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const QString &expected = runs.at(i);
            const Run &run = found.at(i);
            QCOMPARE(mark(run.role), expected.at(0));
            // Drops the role letter and the kind character, so "B:বা " leaves "বা " with its
            // blank. For "B*" nothing is left, and the default case does not use it.
            const QString rest = expected.mid(2);
            switch (expected.at(1).unicode()) {
            case ':':
                QCOMPARE(run.text, rest);
                break;
            case '~':
                QVERIFY2(QRegularExpression(rest).match(run.text).hasMatch(), qPrintable(run.text));
                break;
            // Reached by "*". The wording may change freely; the limit just catches a run that is
            // missing its prose or has shrunk to a stub.
            default:
                QVERIFY(run.text.size() > 20); // prose of our own
            }
        }
    }

    // Only the three bullets have the bullet form, and they have all of it.
    void bullets()
    {
        const QList<Line> text = lines(Testament::Old, title);
        QList<int> bulleted;
        for (qsizetype n = 0; n < text.size(); ++n) {
            if (textOf(text.at(n)).contains(QStringLiteral("•")))
                bulleted.append(int(n + 1));
        }
        // The inner parentheses keep the commas of the list from being taken as separators of
        // macro arguments.
        QCOMPARE(bulleted, (QList<int>{34, 35, 36}));
    }

    // The title as passed, also empty; the same text however often it is made.
    void titleAndRepetition_data()
    {
        QTest::addColumn<Testament>("testament");
        QTest::addColumn<QString>("title");
        QTest::newRow("OT") << Testament::Old << QStringLiteral("পুরাতন নিয়মের ভূমিকা");
        QTest::newRow("NT") << Testament::New << QStringLiteral("NT Introduction");
        QTest::newRow("OT, empty title") << Testament::Old << QString();
    }

    void titleAndRepetition()
    {
        QFETCH(Testament, testament);
        // This local hides the file-wide title for the rest of the function.
        QFETCH(QString, title);
        const QList<Line> text = lines(testament, title);
        QCOMPARE(text.constFirst(), (Line{Run{Role::Title, QLatin1Char('[') + title + QLatin1Char(']')}}));
        const QString plain = plainText(text);
        QVERIFY(plain.startsWith(QLatin1Char('[') + title + QStringLiteral("]\n")));
        QVERIFY(plain.endsWith(QLatin1Char('\n')) && !plain.endsWith(QStringLiteral("\n\n")));
        // Every line, blank or not, adds one line end. Together with the check above, that the
        // text ends in a single one, this means the last line has content.
        QCOMPARE(plain.count(QLatin1Char('\n')), text.size());
        QCOMPARE(lines(testament, title), text);
        QCOMPARE(plainText(lines(testament, title)), plain);
    }

    // Only body text changes with the theme, black to white; heading, keyword and note have one
    // colour for both. For the title in the light theme the result is no colour at all, which
    // differs from black.
    void colours()
    {
        QCOMPARE(color(Role::Title, false), std::nullopt);
        QCOMPARE(color(Role::Body, false), std::optional<quint32>(0x000000));
        QCOMPARE(color(Role::Body, true), std::optional<quint32>(0xFFFFFF));
        for (bool dark : {false, true}) {
            QCOMPARE(color(Role::Heading, dark), std::optional<quint32>(0xFF0C10));
            QCOMPARE(color(Role::Keyword, dark), std::optional<quint32>(0xFF0CDA));
            QCOMPARE(color(Role::Note, dark), std::optional<quint32>(0x106A01));
        }
    }

    // Each parenthesis that reads like a chapter and verse becomes a link, each
    // link shows verses of the Bible, and nothing else becomes one.
    void references_data()
    {
        QTest::addColumn<Testament>("testament");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Old Testament") << Testament::Old
                                       << QStringList{"লুক ২৪:৪৪", "প্রেরিত ৮:৩০-৩৫", "মথি ১:২৩", "ইশা ৭:১৪"};
        QTest::newRow("New Testament") << Testament::New
                                       << QStringList{"১ করি ১৫:৩-৫", "প্রেরিত ১০:৩৬-৪৩", "মার্ক ১:১৪-১৫",
                                                      "যোহন ১:১২", "প্রকাশ ৩:২০", "যোহন ২০:৩০-৩১", "লুক ১:১-৪",
                                                      "প্রেরিত ৯:১-১৯", "রো ১:১৬-১৭", "১ করি ১২:২৭"};
    }

    void references()
    {
        QFETCH(Testament, testament);
        QFETCH(QStringList, expected);
        const QString text = plainText(lines(testament, title));
        // Links are start and length within this very string, so the same text has to be used to
        // cut them out below.
        const References::Marking marking = References::markText(store, text);

        QStringList linked;
        for (const auto &[start, length] : marking.links)
            linked.append(text.mid(start, length));
        // The expected references are all different, so an equal count plus each one being found
        // leaves no room for an extra or repeated link. Their order is not checked.
        QVERIFY2(linked.size() == expected.size(), qPrintable(linked.join(QStringLiteral(" | "))));
        for (const QString &reference : expected)
            QVERIFY2(linked.contains(reference), qPrintable(reference));

        // Bangla digits on both sides of a colon. Parentheses without them, such as
        // transliterations, are skipped below.
        static const QRegularExpression verseLike(QStringLiteral("[০-৯]+:[০-৯]"));
        static const QRegularExpression parenthesis(QStringLiteral("\\(([^()]*)\\)"));
        for (auto it = parenthesis.globalMatch(text); it.hasNext();) {
            const QString inside = it.next().captured(1);
            if (!inside.contains(verseLike))
                continue;
            // One parenthesis may hold several references: "(a; b)" must have given two links, a
            // and b, not one over the whole.
            for (const QString &part : inside.split(QStringLiteral("; ")))
                QVERIFY2(linked.contains(part), qPrintable(part));
        }
        for (const QString &reference : std::as_const(marking.refArray)) {
            // Resolving takes both arrays from the same marking, as a reference is read in the
            // context of the others found with it.
            const References::Shown shown =
                References::resolveReference(store, reference, marking.refArray, marking.subRefArray);
            QVERIFY2(shown.outcome == References::Shown::Verses, qPrintable(reference));
            QVERIFY(!shown.text.isEmpty());
        }
    }

    void parseErrors_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("error");
        // The first run is valid, so the error must come from the second one on the same line.
        QTest::newRow("unknown mark") << QStringLiteral("{B:a}{X:b}") << QStringLiteral("line 1: unknown run mark 'X'");
        QTest::newRow("not closed") << QStringLiteral("{B:a}\n{K:b") << QStringLiteral("line 2: run opened at column 1 is not closed");
        // Columns count from 1 and blanks are passed over: the run takes columns 1 to 5, the blank
        // 6, so the stray b is reported at 7.
        QTest::newRow("text outside") << QStringLiteral("{B:a} b") << QStringLiteral("line 1: text outside a run at column 7");
        // The comment yields no line of text but still counts for the number in the message.
        QTest::newRow("empty run") << QStringLiteral("# note\n{H:}") << QStringLiteral("line 2: empty or nested run at column 1");
        // The column is that of the outer run, not of the brace inside it.
        QTest::newRow("nested run") << QStringLiteral("{B:a{K:b}}") << QStringLiteral("line 1: empty or nested run at column 1");
    }

    void parseErrors()
    {
        QFETCH(QString, source);
        QFETCH(QString, error);
        // Starts with one line in it, so the last check proves that a failed parse empties the
        // list instead of leaving old content.
        QList<Line> parsed{Line{}};
        QString found;
        QVERIFY(!parse(source, &parsed, &found));
        QCOMPARE(found, error);
        QVERIFY(parsed.isEmpty());
    }

    // Blanks inside a run are kept, blanks between runs and a file's last line
    // end are not; a line with nothing on it is a blank line.
    void parseForm()
    {
        QList<Line> parsed;
        QString error;
        // Traced: the comment gives nothing; "{H:a } " keeps the blank inside the braces and drops
        // the one after; the empty line becomes Line{}; the two leading blanks go, while " c"
        // keeps its own. The last line end adds no fourth line, and both "\r\n" and "\n" end a
        // line.
        QVERIFY(parse(QStringLiteral("# c\r\n{H:a } \r\n\n  {B:b}{K: c}\n"), &parsed, &error));
        QCOMPARE(parsed, (QList<Line>{Line{Run{Role::Heading, QStringLiteral("a ")}}, Line{},
                                      Line{Run{Role::Body, QStringLiteral("b")}, Run{Role::Keyword, QStringLiteral(" c")}}}));
    }
};

// Runs the tests without a GUI application, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGeneralIntro)
#include "tst_generalintro.moc"
