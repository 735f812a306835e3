/*
 * Checks how verse text becomes what a voice reads: chapter and verse numbers turned into Latin
 * ordinals, labels kept or dropped, the pointed divine name and Greek rewritten. Tables of small
 * inputs with their expected results pin the rules one by one. Another check runs prepare()
 * against preparedStepByStep(), a plain model made of whole-text replacements, on long result
 * lists and on random texts, so a rule changed in one has to be changed in the other. Qt Test
 * calls initTestCase() first, which sets the language and the digit table the tests share.
 */
#include "versions/versionspeech.h"

#include "resultlist.h"

#include "localization/localizedtext.h"
#include "scripture/store/digits.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace VersionSpeech;
using Speech::Script;

namespace {

// The zero-width space U+200B counts here beside the marks U+200E and U+200F and the embedding and
// override codes U+202A to U+202E: a label may stand behind such invisible characters.
bool isDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200B || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E);
}

// Drops a label that opens the line, together with the marks before it: U+202B and "[1:2]" leave
// an empty line, "[1:1] In" leaves " In" with its blank. A bracket after other text is no label,
// and a line without a closing bracket comes back whole, marks included.
QString withoutLeadingLabel(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && isDirectionMark(line.at(i)))
        ++i;
    // The length is tested first: in an empty line, or one of marks alone, i has reached the end
    // and at(i) would read past it.
    if (i >= line.size() || line.at(i) != QLatin1Char('['))
        return line;
    const qsizetype close = line.indexOf(QLatin1Char(']'), i);
    return close < 0 ? line : line.mid(close + 1);
}

// The preparation as first written, one replacement over the whole text after
// another, kept to hold the single walk to the very same result. The Latin
// titles are left out: they come after both alike.
QString preparedStepByStep(const Request &request)
{
    QString text = request.text;
    // The mark has to go before the parentheses do: once they are taken out, "(sample) " no longer
    // matches and its word would be read aloud.
    if (!request.sampleMark.isEmpty())
        text.remove(request.sampleMark);
    // The pair goes first. Were a lone \r replaced before it, "\r\n" would become two line ends
    // and a blank line would appear.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (request.noNumbers) {
        QStringList lines = text.split(QLatin1Char('\n'));
        // Just a shortcut: without a closing bracket withoutLeadingLabel() changes no line.
        if (text.contains(QLatin1Char(']'))) {
            for (QString &line : lines)
                line = withoutLeadingLabel(line);
        }
        text = lines.join(QLatin1Char('\n'));
        // Digits go in Latin and Bangla form, but letters beside them stay, so "1a" leaves "a".
        // This comes before the blanks are merged, since "a 1 b" leaves two blanks in a row.
        text.remove(QRegularExpression(QStringLiteral("[0-9\u09E6-\u09EF\"\\[\\](){}]")));
        text.replace(QLatin1Char(':'), QLatin1Char(' '));
        // One pass is not enough: three blanks become two, and a second pass makes them one. Tabs
        // and line ends are left as they are.
        while (text.contains(QStringLiteral("  ")))
            text.replace(QStringLiteral("  "), QStringLiteral(" "));
        text = text.trimmed();
    } else {
        // With numbers kept, the label is opened up for reading: "[1:1] In" becomes ": 1:1: In",
        // the form the "column label" row of latinNumbers_data() starts from.
        text = Titbits::ReturnLatinFromIndic(text);
        text.replace(QLatin1Char('['), QStringLiteral(": "));
        text.replace(QLatin1Char(']'), QLatin1Char(':'));
    }
    // Matters for the branch that keeps numbers; the other has already removed these characters
    // and trimmed the text.
    text.remove(QRegularExpression(QStringLiteral("[\"(){}]")));
    text = text.trimmed();
    switch (request.script) {
    case Script::Hebrew: return readDivineName(text);
    case Script::Greek: return Titbits::beautifyGreek(text);
    default: return text;
    }
}

// Pieces drawn at random: every character the walk treats apart, line ends
// of each kind next to each other, and the sample mark.
QString randomText(quint32 seed, int pieces)
{
    // U+09E7 and U+09EF are Bangla digits, while U+0980 and U+09FF are the two ends of the Bengali
    // block and no digits, so a digit range drawn too wide shows up as a difference.
    static const char16_t *const alphabet[] = {
        u"\r\n", u"\r",     u"\n",     u"\u2029", u"[",      u"]",      u"(",      u")",  u"{",  u"}",
        u"\"",    u":",      u" ",      u"  ",     u"\t",     u"1",      u"0",      u"9",  u"\u09E7", u"\u09EF",
        u"\u0995", u"\u0980", u"\u09FF", u"\u200E", u"\u200F", u"\u202B", u"\u200B", u"a",  u"\u03B1", u"\u05D9",
        u"(sample) "};
    // The same seed gives the same text, so a failing row such as "random 7" can be run again
    // unchanged.
    QRandomGenerator random(seed);
    QString text;
    // bounded() leaves out its upper limit, which keeps the index inside the table. Some pieces
    // hold several characters, so 300 pieces give a longer text than 300.
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf16(alphabet[random.bounded(int(std::size(alphabet)))]);
    return text;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and "_data"; a slot without
// such a partner runs once.
class tst_VersionSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        Titbits::fillDigitTable();
    }

    // The ordinal agrees with its noun, neuter after "caput" and masculine after "versus", and the
    // verse form ends in a blank. 18, 19 and 99 count down from the next ten or hundred, and 119
    // is 100 followed by the word for 19, but 109 is plainly 100 and 9.
    void ordinals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("verse");
        QTest::newRow("1") << 1 << "caput primum" << "versus primus ";
        QTest::newRow("12") << 12 << "caput duodecimum" << "versus duodecimus ";
        QTest::newRow("13") << 13 << "caput decimum tertium" << "versus decimus tertius ";
        QTest::newRow("18") << 18 << "caput duodevicesimum" << "versus duodevicesimus ";
        QTest::newRow("19") << 19 << "caput undevicesimum" << "versus undevicesimus ";
        QTest::newRow("21") << 21 << "caput vicesimum primum" << "versus vicesimus primus ";
        QTest::newRow("99") << 99 << "caput undecentesimum" << "versus undecentesimus ";
        QTest::newRow("100") << 100 << "caput centesimum" << "versus centesimus ";
        QTest::newRow("108") << 108 << "caput centesimum octavum" << "versus centesimus octavus ";
        QTest::newRow("109 like the others") << 109 << "caput centesimum nonum" << "versus centesimus nonus ";
        QTest::newRow("119") << 119 << "caput centesimum undevicesimum" << "versus centesimus undevicesimus ";
        QTest::newRow("150") << 150 << "caput centesimum quinquagesimum" << "versus centesimus quinquagesimus ";
        QTest::newRow("176") << 176 << "caput centesimum septuagesimum sextum"
                             << "versus centesimus septuagesimus sextus ";
        // Zero has no ordinal: the bare digit comes back, with neither noun nor closing blank.
        QTest::newRow("0 stays a digit") << 0 << "0" << "0";
    }
    void ordinals()
    {
        QFETCH(int, n);
        QTEST(returnChapt(n, true), "chapter");
        QTEST(returnChapt(n, false), "verse");
    }

    void latinNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // A number between a blank and a colon is a chapter, one after a colon a verse. The two
        // blanks before "In" are the one that ends the verse form and the one already in the text.
        QTest::newRow("reference") << "Gn 12:5 In principio" << "Gn caput duodecimum:versus quintus  In principio";
        QTest::newRow("column label") << ": 1:1: In principio" << ": caput primum:versus primus : In principio";
        QTest::newRow(":119 is one number") << "Ps 119:119" << "Ps caput centesimum undevicesimum:versus centesimus undevicesimus ";
        QTest::newRow("chapter without a blank before it") << "12:5" << "12:versus quintus ";
        // The 5 after the hyphen follows no colon and stays a digit; the letter in "1a" ends up
        // behind the blank of the verse form.
        QTest::newRow("range and letter") << ":1-5 :1a" << ":versus primus -5 :versus primus a";
        QTest::newRow("zero") << ":0 and 0:" << ":0 and 0:";
        QTest::newRow("numbers past an integer keep their digits")
            << "Gn 99999999999999999999:99999999999999999999" << "Gn 99999999999999999999:99999999999999999999";
        // 4294967297 is 2 to the 32nd plus 1: cut down to 32 bits it would be 1 and be read as
        // "versus primus".
        QTest::newRow("a long verse after a chapter with words")
            << "Gn 1:4294967297" << "Gn caput primum:4294967297";
    }
    void latinNumbers()
    {
        QFETCH(QString, text);
        QTEST(setLatinNmb(text), "read");
    }

    // The text each voice is given, from column lines and search results.
    void preparation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("script");
        QTest::addColumn<bool>("noNumbers");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<QString>("read");
        const int latin = int(Script::Latin), hebrew = int(Script::Hebrew), greek = int(Script::Greek);
        QTest::newRow("Vulgate without numbers") << "[1:1] In principio creavit Deus caelum et terram" << latin << true
                                                 << false << "In principio creavit Deus caelum et terram";
        QTest::newRow("Vulgate with numbers") << "[1:1] In principio creavit" << latin << false << false
                                              << ": caput primum:versus primus : In principio creavit";
        QTest::newRow("Bangla label, same reading") << "[১:১] In principio creavit" << latin << false << true
                                                    << ": caput primum:versus primus : In principio creavit";
        QTest::newRow("Vulgate search result") << "[Gn 1:1] In principio" << latin << false << false
                                               << ": Genesis caput primum:versus primus : In principio";
        QTest::newRow("Bangla search result") << "[আদি ১:১] In principio" << latin << false << true
                                              << ": Genesis caput primum:versus primus : In principio";
        // The 1 belongs to the book's name and must not be taken for a chapter, although an
        // invisible U+200E stands between it and the blank.
        QTest::newRow("numbered book with its mark") << QStringLiteral("[1\u200E S 3:4] Et vocavit") << latin << false
                                                     << false
                                                     << ": liber Primus Samuelis caput tertium:versus quartus : Et vocavit";
        QTest::newRow("psalm 118 keeps the chapter as one") << "[118:1] Beati immaculati" << latin << false << false
                                                            << ": caput centesimum duodevicesimum:versus primus : "
                                                               "Beati immaculati";
        QTest::newRow("sample mark never read") << "[1:1] (sample) In principio" << latin << true << false
                                                << "In principio";
        // A right-to-left column puts each label on a line of its own: the
        // verse under it keeps its first word.
        QTest::newRow("right-to-left verse keeps its first word")
            << QStringLiteral("\u202B[1:1]\r\nבראשית ברא אלהים\u200F\r\n\u200F\u202B[1:2]\r\nוהארץ היתה\u200F")
            << hebrew << true << false << QStringLiteral("בראשית ברא אלהים\u200F\n\nוהארץ היתה\u200F");
        // The colon becomes a blank beside the one already there, and the two are merged into one.
        QTest::newRow("selection inside one verse") << "creavit Deus: caelum" << latin << true << false
                                                    << "creavit Deus caelum";
        QTest::newRow("pointed divine name") << QStringLiteral("[2:4] עֲשׂוֹת יְהוָה אֱלֹהִים") << hebrew << true << false
                                             << QStringLiteral("עֲשׂוֹת אֲדֹנָי אֱלֹהִים");
        QTest::newRow("divine name with holam") << QStringLiteral("[23:1] לְדָוִד יְהֹוָה רֹעִי") << hebrew << true
                                                << false << QStringLiteral("לְדָוִד אֲדֹנָי רֹעִי");
        // In the second word the vav is kept, while the dalet goes together with the three yods
        // into the spoken name.
        QTest::newRow("targum's name") << QStringLiteral("[1:1] ברא ייי ודייי") << hebrew << true << false
                                       << QStringLiteral("ברא אֲדֹנָי ואֲדֹנָי");
        QTest::newRow("bare four letters stay") << QStringLiteral("[2:4] עשות יהוה אלהים") << hebrew << true << false
                                                << QStringLiteral("עשות יהוה אלהים");
        // The expected text comes from beautifyGreek() itself, so this row shows that prepare()
        // applies it, not what it makes of the letters.
        QTest::newRow("Greek simplified") << "[1:1] Ἐν ἀρχῇ" << greek << true << false
                                          << Titbits::beautifyGreek(QStringLiteral("Ἐν ἀρχῇ"));
    }
    void preparation()
    {
        Request request;
        request.text = FETCHED_TEXT();
        request.script = Script(FETCHED_SCRIPT());
        QFETCH(bool, noNumbers);
        QFETCH(bool, bangla);
        request.noNumbers = noNumbers;
        request.bangla = bangla;
        // The mark includes its closing blank, so taking it out leaves no double blank between the
        // label and the verse.
        request.sampleMark = QStringLiteral("(sample) ");
        QTEST(prepare(request, createDictNmb(QString())), "read");
    }

    // The walk against the replacements it took the place of, on the longest
    // lists a search gives and on random texts, references kept and dropped.
    void sameAsStepByStep_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("script");
        const QString greek = versionsResultList(1, QStringLiteral("\u03BA\u03B1\u1F76"));
        const QString hebrew = versionsResultList(0, QStringLiteral("\u05D9\u05D4\u05D5\u05D4"));
        // Keeps the long rows long: with shorter lists this fails and leaves before a row is
        // added.
        QVERIFY(greek.size() > 500000 && hebrew.size() > 400000);
        QTest::newRow("Greek list of kai") << greek << int(Script::Greek);
        QTest::newRow("Hebrew list of the divine name") << hebrew << int(Script::Hebrew);
        // As the document gives it, a paragraph separator a line end.
        QTest::newRow("Greek list, paragraph separators")
            << QString(greek).replace(QLatin1Char('\n'), QChar(0x2029)) << int(Script::Greek);
        // Script::None takes neither the Greek nor the Hebrew step of the model, so a difference
        // in these rows comes from the replacements common to all scripts.
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("random %u", seed) << randomText(seed, 300) << int(Script::None);
    }
    void sameAsStepByStep()
    {
        Request request;
        request.text = FETCHED_TEXT();
        request.script = Script(FETCHED_SCRIPT());
        request.sampleMark = QStringLiteral("(sample) ");
        const BookNames names = createDictNmb(QString());
        for (const bool noNumbers : {false, true}) {
            request.noNumbers = noNumbers;
            const QString walked = prepare(request, names);
            const QString stepped = preparedStepByStep(request);
            if (walked != stepped) {
                qsizetype at = 0;
                // If one text is the beginning of the other, the loop ends at the shorter length,
                // and that is the place reported.
                while (at < walked.size() && at < stepped.size() && walked.at(at) == stepped.at(at))
                    ++at;
                // Shows up to 20 characters before the difference and 20 from it on; at place 5
                // the piece starts at 0, not at -15. Both pieces go into one arg() call, so a
                // percent sign in the first is not taken for a placeholder.
                QFAIL(qPrintable(QStringLiteral("noNumbers %1, first difference at %2: \"%3\" against \"%4\"")
                                     .arg(noNumbers)
                                     .arg(at)
                                     .arg(walked.mid(std::max<qsizetype>(0, at - 20), 40),
                                          stepped.mid(std::max<qsizetype>(0, at - 20), 40))));
            }
        }
    }

    // A script is found by column kind or by text number; what has no voice of its own here, -1
    // included, gives Script::None.
    void voices()
    {
        using VersionColumns::Kind;
        QCOMPARE(scriptOf(Kind::Targum), Script::Hebrew);
        QCOMPARE(scriptOf(Kind::Septuagint), Script::Greek);
        QCOMPARE(scriptOf(Kind::Vulgate), Script::Latin);
        QCOMPARE(scriptOf(Kind::Peshitta), Script::None);
        QCOMPARE(scriptOfText(5), Script::Hebrew);
        QCOMPARE(scriptOfText(2), Script::Greek);
        QCOMPARE(scriptOfText(8), Script::None);
        QCOMPARE(scriptOfText(-1), Script::None);
    }

    // The keys are in lower case, with a blank after a book's number, as in "2 ch", so a label's
    // "Gn" has to be lowered before it is looked up.
    void bookNames()
    {
        const BookNames names = createDictNmb(QString());
        QCOMPARE(names.latin.value(QStringLiteral("gn")), QStringLiteral("Genesis"));
        QCOMPARE(names.latin.value(QStringLiteral("rv")), QStringLiteral("Apocalypsis"));
        QCOMPARE(names.greek.value(QStringLiteral("mt")), QStringLiteral("ΚΑΤΑ ΜΑΤΘΑΙΟΝ"));
        QCOMPARE(names.hebrew.value(QStringLiteral("gn")), QStringLiteral("בראשית"));
        QVERIFY(names.hebrew.contains(QStringLiteral("2 ch")));
    }

private:
    // qData() hands out an untyped pointer to the current row's value, so the cast, the type id
    // and the column's type in the _data slots must change together. The text is returned as a
    // copy.
    static QString FETCHED_TEXT() { return *static_cast<QString *>(QTest::qData("text", QMetaType::QString)); }
    static int FETCHED_SCRIPT() { return *static_cast<int *>(QTest::qData("script", QMetaType::Int)); }
};

QTEST_GUILESS_MAIN(tst_VersionSpeech)
#include "tst_versionspeech.moc"
