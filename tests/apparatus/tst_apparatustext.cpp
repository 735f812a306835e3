/*
 * Checks what the apparatus shows for a verse: related texts, biblical notes, the user's own notes
 * and terms, theological words and the table of measures. Most tests build a Fixture, whose
 * build() turns a verse key into an index and passes the store, the two user dictionaries and the
 * ticked sections to Apparatus::build. The result is then compared as plain text or run by run.
 * The tests of unit matching and marker spans need no verse and call Apparatus with short strings.
 */
#include "mainwindow/pages/apparatus/apparatustext.h"
#include "scripture/store/scripturestore.h"

#include <QTest>

namespace {

using Flags = ApparatusFlags;

// A few verses with every kind of entry the apparatus shows. The term list
// and the dictionary are deliberately out of step: the dictionary lacks the
// record of the first term and has one the list does not know.
struct Fixture
{
    // The expected texts depend on the words here: যোহন,৩,১৬ holds three listed terms, আদি,১,৮-৯
    // two units and two of the user's terms, আদি,১,১০ none of them.
    ScriptureStore store{QList<Pair>{
        {QStringLiteral("যোহন,৩,১৬"), QStringLiteral("কারণ ঈশ্বর জগৎকে এমন প্রেম করলেন, অনন্ত জীবন পায়।")},
        {QStringLiteral("যোহন,৩,১৭"), QStringLiteral("ঈশ্বর তাঁর প্রিয়সন্তানকে পাঠালেন।")},
        {QStringLiteral("যোহন,৩,১৮"), QStringLiteral("যে তাঁকে বিশ্বাস করে, তার বিচার হয় না।")},
        {QStringLiteral("আদি,১,৮-৯"), QStringLiteral("এক এফা ময়দা আর দশ শেকেল রুপো।")},
        {QStringLiteral("যিহূদা,০,৫"), QStringLiteral("হোমরের মাপে নয়, বাৎ।")},
        {QStringLiteral("আদি,১,১০"), QStringLiteral("আর কিছুই নয়")},
    }};
    QMap<QString, QString> notesDict{
        {QStringLiteral("যোহন,৩,১৭"), QStringLiteral("আমার  টীকা")},
        {QStringLiteral("যিহূদা,০,৫"), QStringLiteral("ছোট বই")},
        {QStringLiteral("আদি,১,১০"), QString()},
    };
    // A key may hold several forms of one term, parted by commas. QMap iterates by key, so the
    // order written here is lost.
    QMap<QString, QString> theolDict{
        {QStringLiteral("পুত্র,সন্তান"), QStringLiteral("আমার  ব্যাখ্যা")},
        {QStringLiteral("রুপো"), QStringLiteral("ধাতু")},
        {QStringLiteral("প্রেম"), QString()},
        {QStringLiteral("ময়দা"), QStringLiteral("শস্য")},
    };

    Fixture()
    {
        // Order matters: were (৩:১৬) placed before the range, it would end the scan for verse 16
        // and the range would be missing. The double blank in the first entry comes out single.
        store.tempRefs = {
            {QStringLiteral("যোহন"), QStringLiteral("(৩:১৬–৪:২) রোমীয়  ৫:৮")},
            {QStringLiteral("যোহন"), QStringLiteral("(৩:১৬-১৮) ১ যোহন ৪:৯")},
            {QStringLiteral("যোহন"), QStringLiteral("(৩:১৬) এফিষীয় ২:৪")},
            {QStringLiteral("রোমীয়"), QStringLiteral("(৩:১৭) যোহন ১:১")},
        };
        store.tempNotes = {
            {QStringLiteral("আদি"), QStringLiteral("(১:৮) একক পদের টীকা")},
            {QStringLiteral("আদি"), QStringLiteral("(১:৮‑৯...) যুক্ত পদের টীকা")},
            {QStringLiteral("আদি"), QStringLiteral("(১:৮-৯) দ্বিতীয় টীকা")},
            {QStringLiteral("যিহূদা"), QStringLiteral("(০:৫>৬) এক অধ্যায়ের বই")},
        };
        // The blank entry must be skipped, since an empty string is found in every verse. জগৎ
        // stands last although the verse has it first, which tells list order from verse order.
        store.mExtraTheoW = {QStringLiteral("অধিকার, ক্ষমতা"), QString(), QStringLiteral("অনন্ত জীবন"),
                             QStringLiteral("প্রেম, ভালবাসা"), QStringLiteral("জগৎ")};
        // A record is headed by the first form alone: [[প্রেম]] serves the list's "প্রেম,
        // ভালবাসা". Keep অনন্ত জীবন last, because termWithoutRecordIsLeftOut drops it with
        // removeLast().
        store.tempDict = {QStringLiteral("[[জগৎ]]\nসৃষ্টি।"), QStringLiteral("[[অজানা]]\nকিছু না।"),
                          QStringLiteral("[[প্রেম]]\nঈশ্বরের স্বভাব।"),
                          QStringLiteral("[[অনন্ত জীবন]]\nঈশ্বরের সঙ্গে জীবন।")};
    }

    // The key must be spelled exactly as in the store, as its index is used unchecked in arrayPair
    // when assertions are off.
    ApparatusText build(const QString &key, Flags flags, bool paneHasText = false) const
    {
        const qsizetype index = store.findKey(key);
        Q_ASSERT(index >= 0);
        return Apparatus::build({store, notesDict, theolDict}, index,
                                QLatin1Char(' ') + store.arrayPair.at(index).Right, flags, paneHasText, QString());
    }
};

} // namespace

class tst_ApparatusText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sections_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<bool>("terms");
        QTest::addColumn<bool>("refs");
        QTest::addColumn<QString>("expected");

        // The cross-chapter entry does not end the scan, the first one that
        // names the verse does: the range (৩:১৬-১৮) ends it, (৩:১৬) is not written.
        QTest::newRow("references of a range's first verse")
            << "যোহন,৩,১৬" << false << false << true
            << "Related texts\n[৩:১৬–৪:২] (রোমীয় ৫:৮)\n\n[৩:১৬-১৮] (১ যোহন ৪:৯)\n\n";
        // An entry counts for the first and last verse of its range: 18 gets (৩:১৬-১৮), while 17,
        // in the next row, gets no references though they are ticked.
        QTest::newRow("a range's last verse")
            << "যোহন,৩,১৮" << false << false << true << "Related texts\n[৩:১৬-১৮] (১ যোহন ৪:৯)\n\n";
        // Another book's entry for ৩:১৭ is not this verse's.
        QTest::newRow("the verse between, with a user note")
            << "যোহন,৩,১৭" << true << false << true << "[* ৩:১৭] আমার টীকা\n\n";
        // The single verse's note (১:৮) is passed over. The next one matches despite its different
        // hyphen and trailing dots, and ends the search before the third.
        QTest::newRow("a combined verse's note, the first of two")
            << "আদি,১,৮-৯" << true << false << false << "Biblical notes\n[১:৮‑৯...] যুক্ত পদের টীকা\n\n";
        // Chapter ০ in the key and the note is dropped from both markers, so (০:৫>৬) becomes
        // [৫>৬].
        QTest::newRow("a book without chapters")
            << "যিহূদা,০,৫" << true << false << false
            << "Biblical notes\n[৫>৬] এক অধ্যায়ের বই\n\n[* ৫] ছোট বই\n\n";
        // With all three sections ticked and nothing to show, no heading may be left standing.
        QTest::newRow("an empty user note and nothing else")
            << "আদি,১,১০" << true << true << true << "";
        QTest::newRow("no box ticked") << "যোহন,৩,১৬" << false << false << false << "";
        // Terms follow the list's order; each is explained by its own record
        // although the dictionary is not in the list's order. The user's
        // entry with an empty text is never shown.
        QTest::newRow("terms")
            << "যোহন,৩,১৬" << false << true << false
            << "Theological words\n[[অনন্ত জীবন]]\nঈশ্বরের সঙ্গে জীবন।\n\n[[প্রেম, ভালবাসা]]\nঈশ্বরের স্বভাব।\n\n"
               "[[জগৎ]]\nসৃষ্টি।\n\n\n";
        // সন্তান, the second form, is found inside প্রিয়সন্তানকে, and the marker still shows the
        // whole key. The user's terms come without the "Theological words" heading.
        QTest::newRow("later form of a user's term inside a word")
            << "যোহন,৩,১৭" << false << true << false << "[[*পুত্র,সন্তান]] আমার ব্যাখ্যা\n\n\n";
        QTest::newRow("measures before the user's terms")
            << "আদি,১,৮-৯" << false << true << false
            << Apparatus::measuresTable() + QStringLiteral("[[*ময়দা]] শস্য\n\n\n[[*রুপো]] ধাতু\n\n\n");
    }
    void sections()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QFETCH(bool, notes);
        QFETCH(bool, terms);
        QFETCH(bool, refs);
        const Fixture fixture;
        // The flags are three bools filled by position: notes, terms, references. Swapping two
        // compiles without a word.
        QCOMPARE(fixture.build(key, {notes, terms, refs}).plainText(), expected);
    }

    void headingsAreTheirOwnRuns()
    {
        const Fixture fixture;
        const ApparatusText text = fixture.build(QStringLiteral("যোহন,৩,১৬"), {true, true, true});
        QVERIFY(!text.runs.isEmpty());
        // The parentheses keep the macro from splitting the braces at their comma. The line break
        // belongs to the heading's run.
        QCOMPARE(text.runs.first(), (ApparatusRun{ApparatusRun::Heading, QStringLiteral("Related texts\n")}));
        int headings = 0;
        for (const ApparatusRun &run : text.runs)
            headings += run.style == ApparatusRun::Heading;
        QCOMPARE(headings, 2); // references and terms; this verse has no note
        // Markers carry the whole list entry with its brackets, the form in which markerSpans() is
        // given them.
        QCOMPARE(text.termMarkers,
                 QStringList({QStringLiteral("[[অনন্ত জীবন]]"), QStringLiteral("[[প্রেম, ভালবাসা]]"),
                              QStringLiteral("[[জগৎ]]")}));
    }

    void termWithoutRecordIsLeftOut()
    {
        Fixture fixture;
        fixture.store.tempDict.removeLast(); // "অনন্ত জীবন" loses its record
        // A listed term found in the verse but lacking a record leaves no marker either, and the
        // terms after it still appear.
        const QString text = fixture.build(QStringLiteral("যোহন,৩,১৬"), {false, true, false}).plainText();
        QVERIFY(!text.contains(QStringLiteral("অনন্ত")));
        QVERIFY(text.contains(QStringLiteral("[[জগৎ]]\nসৃষ্টি।")));
    }

    void measures_data()
    {
        QTest::addColumn<QString>("verse");
        QTest::addColumn<bool>("shown");
        QTest::newRow("two units, one table") << "এক হোমর আর দশ শেকেল" << true;
        QTest::newRow("danda after the unit") << "দশ শেকেল।" << true;
        QTest::newRow("comma after the unit") << "এক এফা, দুই" << true;
        QTest::newRow("khanda ta") << "এক বাৎ" << true;
        // হোমর followed by more letters does not count, whereas a danda, a comma or the end of the
        // text may follow a unit.
        QTest::newRow("case ending") << "হোমরের মাপে" << false;
        QTest::newRow("none") << "কোনো মাপ নেই" << false;
    }
    void measures()
    {
        QFETCH(QString, verse);
        QFETCH(bool, shown);
        QCOMPARE(Apparatus::measuresNote(verse), shown ? Apparatus::measuresTable() : QString());
    }

    void measuresTable()
    {
        const QStringList lines = Apparatus::measuresTable().split(QLatin1Char('\n'));
        // split() keeps empty parts, so 14 lines mean 13 line breaks, and the blank lines at 8 and
        // 12 count.
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.first(), QStringLiteral("পরিমাপ ও অর্থ"));
        QVERIFY(lines.at(8).isEmpty());
        QVERIFY(lines.at(12).isEmpty());
        QCOMPARE(lines.at(5), QStringLiteral("হিন = ৭.৫ লিটার"));
    }

    void measuresKeepALineFromText()
    {
        const Fixture fixture;
        const QString key = QStringLiteral("আদি,১,৮-৯");
        const ApparatusText alone = fixture.build(key, {false, true, false}, false);
        const ApparatusText below = fixture.build(key, {false, true, false}, true);
        QCOMPARE(alone.runs.first().style, ApparatusRun::Measures);
        QVERIFY(alone.runs.first().text.startsWith(QStringLiteral("পরিমাপ")));
        // With text already in the pane, a line break goes in front of the table, inside the same
        // run.
        QCOMPARE(below.runs.first().text, QLatin1Char('\n') + alone.runs.first().text);
    }

    void markerSpans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QList<int>>("spans"); // start, length, ...

        // Positions count UTF-16 units, one for each Bangla letter, sign or digit here: the
        // bracket opens at 2 and closes at 9, giving length 8.
        QTest::newRow("user note") << "ab[* ৩:১৬] x" << QStringList() << QList<int>{2, 8};
        // Only the inner pair is marked: from the second bracket at 1 to the first closing one at
        // 6.
        QTest::newRow("user term inner part") << "[[*পাপ]] y" << QStringList() << QList<int>{1, 6};
        QTest::newRow("no closing bracket") << "x [* y" << QStringList() << QList<int>{};
        // Each opening runs to the next closing bracket, so both end at 7 and the spans overlap: 0
        // with length 8, 4 with length 4.
        QTest::newRow("two openings, one close") << "[*a [*b] c" << QStringList() << QList<int>{0, 8, 4, 4};
        QTest::newRow("term marker twice") << "[[জগৎ]] a [[জগৎ]]" << QStringList{QStringLiteral("[[জগৎ]]")}
                                          << QList<int>{0, 7, 10, 7};
    }
    void markerSpans()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, markers);
        QFETCH(QList<int>, spans);
        QList<ApparatusSpan> expected;
        // Takes the numbers two by two; an empty list gives no spans.
        for (int i = 0; i + 1 < spans.size(); i += 2)
            expected.append({spans.at(i), spans.at(i + 1)});
        QCOMPARE(Apparatus::markerSpans(text, markers), expected);
    }
};

// Runs on a QCoreApplication, without a display. The moc include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ApparatusText)
#include "tst_apparatustext.moc"
