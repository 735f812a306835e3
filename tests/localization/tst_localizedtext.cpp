/*
 * Tests the table of localized constants: which language a constant answers in, whether its lists
 * keep their shape across English, Bangla and Italian, and how captions lose their accelerator
 * marks. A constant is called with a language code, and an empty code leaves the choice to the
 * system language, which the tests set through Localization. Lists are single strings cut at a
 * separator, so the helpers split them and the tests compare positions and counts. Later tests
 * sweep txt::all(), the translation files and the source folders, gathering offenders first in
 * most cases, so that one failure names them together.
 */
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Lets a pointer to a constant travel as a test column, which listSizes needs for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(const LocalizedConstant *)

namespace {
// The split keeps empty pieces, so n separators give n + 1 entries, and an empty text still gives
// one empty entry. That makes constFirst() valid on any result, while at() needs an index within
// the count.
QStringList entries(const LocalizedConstant &constant, const QString &lang, QChar separator = QLatin1Char('*'))
{
    return constant(lang).split(separator);
}

// True when a single "&" (not "&&") stands before a letter of the Bengali script.
bool acceleratorOnBanglaLetter(const QString &caption)
{
    // Stops one short of the end, because a mark in last place has no letter after it. An empty
    // caption never enters the loop.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1).script() == QChar::Script_Bengali)
            return true;
        // In "&&ক" the first mark meets "&", and the skip moves on to "ক", so the second mark is
        // never paired with the letter.
        ++i; // "&&" is an ampersand shown, and "&x" is done with
    }
    return false;
}

// Sections of a synopsis table: for each, the number of fields of every row.
QList<QList<int>> synopsisShape(const QString &table)
{
    QList<QList<int>> shape;
    QStringList sections = table.split(QStringLiteral("[["));
    // Drops what stands before the first "[[". The split returns at least one piece even for an
    // empty table, so there is always something to remove.
    sections.removeFirst();
    for (const QString &section : sections) {
        // A section starts just after "[[", so its first line is the rest of the heading.
        // "H]]\na/b\n" gives "H]]", "a/b" and "", which leaves one row of two fields. Each section
        // needs two lines or more, since one is taken from either end.
        QStringList lines = section.split(QLatin1Char('\n'));
        lines.removeFirst(); // heading
        lines.removeLast();  // the empty line before the next heading, or "////"
        QList<int> rows;
        for (const QString &line : lines) {
            // A slash anywhere in the row wins over the stars: "a*b*c*d*e" counts five fields,
            // "a*b*c*d*e/f" counts two. With fewer than four stars and no slash, the row counts as
            // one field.
            const QChar separator = line.count(QLatin1Char('*')) >= 4 && !line.contains(QLatin1Char('/'))
                ? QLatin1Char('*') : QLatin1Char('/');
            rows.append(int(line.split(separator).size()));
        }
        shape.append(rows);
    }
    return shape;
}
} // namespace

class TestLocalizedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a system language set by
    // one row does not reach the next. The Titbits flags are not reset here.
    void init() { Localization::setSystemLanguage(QStringLiteral("en")); }

    void fallbacks_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("english") << "en" << "en" << "Genesis";
        QTest::newRow("unknown language") << "en" << "de" << "Genesis";
        // German has no localization in the store, so the empty language ends at English by way of
        // the system language. The Bangla and Italian rows below show the same road ending at a
        // translation.
        QTest::newRow("empty on a German system") << "de" << "" << "Genesis";
        QTest::newRow("bangla") << "en" << "bn" << "আদিপুস্তক";
        QTest::newRow("empty on a Bangla system") << "bn" << "" << "আদিপুস্তক";
        QTest::newRow("italian") << "en" << "it" << "Genesi";
        QTest::newRow("empty on an Italian system") << "it" << "" << "Genesi";
    }

    void fallbacks()
    {
        QFETCH(QString, system);
        QFETCH(QString, lang);
        Localization::setSystemLanguage(system);
        // QTEST compares with the named column of the current row, so "firstTitle" must match the
        // name given to addColumn.
        QTEST(entries(txt::mainWin::booksTitle, lang).constFirst(), "firstTitle");
    }

    void currentLocalization_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("kLang");
        QTest::newRow("english") << "en" << "en";
        QTest::newRow("german") << "de" << "en";
        QTest::newRow("bangla") << "bn" << "bn";
        QTest::newRow("italian") << "it" << "it";
        // The system's code is recognised whatever its case, and kLang still answers in small
        // letters.
        QTest::newRow("italian in capitals") << "IT" << "it";
    }

    void currentLocalization()
    {
        QFETCH(QString, system);
        Localization::setSystemLanguage(system);
        QTEST(txt::Titbits::kLang(), "kLang");
    }

    // A system the store has no localization for gets the English tags.
    void tagListsOfEveryLanguage()
    {
        Localization::setSystemLanguage(QStringLiteral("de"));
        QCOMPARE(entries(txt::Titbits::booksTag, QString()).at(71), QStringLiteral("Jude"));
        QCOMPARE(entries(txt::Titbits::booksTag, QStringLiteral("en")).at(71), QStringLiteral("Jude"));
        QCOMPARE(entries(txt::Titbits::booksTag, QStringLiteral("it")).at(0), QStringLiteral("Gn"));
        QCOMPARE(entries(txt::Titbits::booksTag, QStringLiteral("bn")).at(34), QStringLiteral("হোশেয়া"));
        // Proves that the "Jude" read above on the German system came by fallback and not from a
        // German entry.
        QVERIFY(!Localization::storeHas("Titbits.booksTag", QStringLiteral("de")));
    }

    void languageChoiceOfCallers()
    {
        Titbits::banglaInterface = false;
        Titbits::systemIsBangla = false;
        // With neither flag set the answer is the empty code, which hands the choice on to the
        // system language.
        QCOMPARE(Titbits::interfaceLanguage(), QString());
        Titbits::banglaInterface = true;
        QCOMPARE(Titbits::interfaceLanguage(), QStringLiteral("bn"));
        Titbits::banglaInterface = false;
        // On a Bangla system the empty language already selects Bangla.
        Titbits::systemIsBangla = true;
        // The flag in Titbits and the system language in Localization are separate state, so a
        // Bangla system is only complete once both are set.
        Localization::setSystemLanguage(QStringLiteral("bn"));
        QCOMPARE(Titbits::interfaceLanguage(), QStringLiteral("bn"));
        // Position 46 is the first New Testament book, as the 46 Old Testament ones fill 0 to 45.
        QCOMPARE(entries(txt::mainWin::booksTitle, QString()).at(46), QStringLiteral("মথি"));
        // Put back by hand, since init() resets only the system language.
        Titbits::systemIsBangla = false;
    }

    // Readers index these lists by position: every language keeps the count.
    void listSizes_data()
    {
        QTest::addColumn<const LocalizedConstant *>("constant");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("count");
        // The 73 titles are the 46 of OTonly and the 27 of NTonly taken together.
        QTest::newRow("booksTitle") << &txt::mainWin::booksTitle << "*" << 73;
        QTest::newRow("OTonly") << &txt::mainWin::OTonly << "*" << 46;
        QTest::newRow("NTonly") << &txt::mainWin::NTonly << "*" << 27;
        // Two more than the 73 books. The introductions shift the positions: Matthew stands at 46
        // in booksTitle but at 48 in the lists with introductions.
        QTest::newRow("booksTitleIntrod") << &txt::mainWin::booksTitleIntrod << "*" << 75;
        QTest::newRow("booksTagIntro") << &txt::Titbits::booksTagIntro << "*" << 75;
        // Must equal the count of booksTitleHebrew, because fixedEntries() finds a tag's position
        // here and reads the name at the same position there.
        QTest::newRow("booksTagForHebrew") << &txt::Titbits::booksTagForHebrew << "*" << 117;
        QTest::newRow("booksTitleHebrew") << &txt::Titbits::booksTitleHebrew << "," << 117;
        QTest::newRow("booksTitleGreek") << &txt::Titbits::booksTitleGreek << "*" << 219;
        QTest::newRow("booksTitleLatin") << &txt::Titbits::booksTitleLatin << "*" << 219;
        QTest::newRow("kEvangelists") << &txt::Titbits::kEvangelists << "*" << 4;
        QTest::newRow("kChaptersEn") << &txt::mainWin::kChaptersEn << "\r" << 73;
        QTest::newRow("kTheolEngl") << &txt::mainWin::kTheolEngl << "\n" << 121;
    }

    void listSizes()
    {
        QFETCH(const LocalizedConstant *, constant);
        QFETCH(QString, separator);
        QFETCH(int, count);
        for (const QString &lang : {QStringLiteral("en"), QStringLiteral("bn"), QStringLiteral("it")}) {
            QString text = (*constant)(lang);
            // The pair "\r\n" has to be folded first. Were the single "\r" replaced before it,
            // "a\r\nb" would become "a\n\nb" and count three entries in place of two.
            if (separator == QLatin1String("\r") || separator == QLatin1String("\n"))
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // No "\r" is left after the folding, so a list declared with it is cut at "\n".
            const QChar sep = separator == QLatin1String("\r") ? QLatin1Char('\n') : separator.front();
            QCOMPARE(text.split(sep).size(), count);
        }
    }

    void fixedEntries()
    {
        const QStringList titles = entries(txt::mainWin::booksTitle, QStringLiteral("en"));
        QCOMPARE(titles.at(24), QStringLiteral("Qoheleth"));
        QCOMPARE(titles.at(27), QStringLiteral("Ben Sira"));
        QCOMPARE(entries(txt::mainWin::booksTitleIntrod, QStringLiteral("en")).at(47), QStringLiteral("NT Introduction"));
        QCOMPARE(entries(txt::Titbits::booksTagIntro, QStringLiteral("en")).at(48), QStringLiteral("Mt"));
        QCOMPARE(entries(txt::mainWin::NTonly, QStringLiteral("bn")).constLast(), QStringLiteral("ঐশপ্রকাশ"));
        QCOMPARE(txt::Titbits::kEvangelists(QStringLiteral("bn")), QStringLiteral("মথি*মার্ক*লুক*যোহন"));
        // The comma and the space at the end belong to the entry, as the list is cut at "*" alone.
        QCOMPARE(entries(txt::Titbits::booksTitleGreek, QString()).at(52), QStringLiteral("ΠΡΟΣ ΚΟΡΙΝΘΙΟΥΣ, πρωθη, "));
        const QStringList hebrew = entries(txt::Titbits::booksTitleHebrew, QString(), QLatin1Char(','));
        const QStringList hebrewTags = entries(txt::Titbits::booksTagForHebrew, QString());
        // The tag must be in the list: indexOf() gives -1 for a missing one, which is out of range
        // for at(). The two lookups show that the one list holds both Bangla and Latin tags.
        QCOMPARE(hebrew.at(hebrewTags.indexOf(QStringLiteral("২ বংশ"))), QStringLiteral("דברי הימים ב"));
        QCOMPARE(hebrew.at(hebrewTags.indexOf(QStringLiteral("Abd"))), QStringLiteral("עובדיה"));
        const QStringList bnIntroTags = entries(txt::Titbits::booksTagIntro, QStringLiteral("bn"));
        // A set drops duplicates, so keeping all 75 means that no two entries share a tag.
        QCOMPARE(QSet<QString>(bnIntroTags.cbegin(), bnIntroTags.cend()).size(), 75);
    }

    void synopsisTablesAgree()
    {
        const auto english = synopsisShape(txt::mainWin::kSynopsisTags(QStringLiteral("en")));
        QCOMPARE(english.size(), 12);
        QCOMPARE(english.at(0).size(), 16);
        QCOMPARE(english.at(1).size(), 6);
        // A section may have a heading and no rows, and it still keeps its place in the count.
        QCOMPARE(english.at(5).size(), 0);
        QCOMPARE(english.at(11).size(), 3);
        // synopsisShape() discards the last line of the last section unread, so without this
        // closing line it would discard a real row.
        QVERIFY(txt::mainWin::kSynopsisTags(QStringLiteral("en")).endsWith(QStringLiteral("\n////")));
        // Compares the number of sections, rows and fields, not their words.
        QCOMPARE(synopsisShape(txt::mainWin::kSynopsisTags(QStringLiteral("bn"))), english);
        QCOMPARE(synopsisShape(txt::mainWin::kSynopsisTags(QStringLiteral("it"))), english);
        // The class matches ASCII digits only, so numbers written in Bangla digits pass.
        QVERIFY(!txt::mainWin::kSynopsisTags(QStringLiteral("bn")).contains(QRegularExpression(QStringLiteral("[0-9]"))));
    }

    void termNumbersStayInTranslation()
    {
        // Takes what follows the last slash: "a/b/12" gives "12", and a line without a slash gives
        // itself whole. Comparing the lists therefore also checks the number and order of the
        // lines.
        auto numbers = [](const QString &list) {
            QStringList out;
            for (const QString &line : list.split(QLatin1Char('\n')))
                out << line.section(QLatin1Char('/'), -1);
            return out;
        };
        QCOMPARE(numbers(txt::mainWin::kTheolEngl(QStringLiteral("it"))),
                 numbers(txt::mainWin::kTheolEngl(QStringLiteral("en"))));
    }

    void captionsWithoutAccelerators_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("doubled ampersand") << "References && Text" << "References & Text";
        QTest::newRow("accelerator") << "&Copy" << "Copy";
        QTest::newRow("inner accelerator") << "Check for &Updates…" << "Check for Updates…";
        QTest::newRow("both") << "Maps && &Pictures" << "Maps & Pictures";
        QTest::newRow("trailing ampersand kept") << "A &" << "A &";
        QTest::newRow("none") << "View " << "View ";
        // The space before the brackets goes with them, so the caption does not end in a blank.
        QTest::newRow("bracketed after the word") << "ফাইল (&F)" << "ফাইল";
        QTest::newRow("bracketed before an ellipsis") << "হালনাগাদ খুঁজুন (&U)…" << "হালনাগাদ খুঁজুন…";
        // Only brackets around a marked key are taken away; "(s)" has no mark and stays.
        QTest::newRow("brackets of the text kept") << "Word(s) (&W)" << "Word(s)";
    }

    void captionsWithoutAccelerators()
    {
        QFETCH(QString, caption);
        QTEST(Localization::plainCaption(caption), "shown");
    }

    void captionsOfTheCatalogue()
    {
        QCOMPARE(Localization::plainCaption(txt::Titbits::kPict(QStringLiteral("en"))), QStringLiteral("Maps & Pictures"));
        // The blanks at the ends of these two texts are part of their values, so trimming them
        // would fail here.
        QCOMPARE(txt::Titbits::kView(QStringLiteral("en")), QStringLiteral("View "));
        QCOMPARE(txt::mainWin::kOccur(QStringLiteral("en")), QStringLiteral(" verses"));
    }

    // Every constant has its Bangla and its Italian value in the store; the
    // English default serves no text of the interface in either language.
    void everyConstantIsTranslated()
    {
        QStringList missing;
        for (const LocalizedConstant *constant : txt::all()) {
            for (const QString &lang : {QStringLiteral("bn"), QStringLiteral("it")}) {
                // Asks the store itself, because a constant without a translation can answer in
                // English without any sign of it.
                if (!Localization::storeHas(constant->key, lang))
                    missing << lang + QLatin1Char(' ') + QString::fromLatin1(constant->key);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // A system in a language without a localization reads the English
    // defaults, so an empty one shows as an empty box or list.
    void everyConstantHasAnEnglishDefault()
    {
        QStringList empty;
        for (const LocalizedConstant *constant : txt::all()) {
            // Reads the default directly, past any language choice. A text of blanks alone counts
            // as empty.
            if (QString::fromUtf8(constant->english).trimmed().isEmpty())
                empty << QString::fromLatin1(constant->key);
        }
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QStringLiteral(", "))));
    }

    // An accelerator mark before a Bangla letter splits the word's shaping and
    // asks for a key no Latin keyboard has: Bangla captions put a Latin one
    // after the word, as "ফাইল (&F)".
    void noAcceleratorOnBanglaLetters()
    {
        QStringList offenders;
        for (const LocalizedConstant *constant : txt::all()) {
            if (acceleratorOnBanglaLetter((*constant)(QStringLiteral("bn"))))
                offenders << QString::fromLatin1(constant->key);
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
    }

    // A name the Bangla texts share is spelled one way in all of them.
    void namesSpelledAlike_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QString>("stray");
        QTest::newRow("targum") << QStringLiteral("তার্গুম") << QStringLiteral("টার্গুম");
    }
    void namesSpelledAlike()
    {
        QFETCH(QString, spelling);
        QFETCH(QString, stray);
        QStringList offenders;
        int spelled = 0;
        for (const LocalizedConstant *constant : txt::all()) {
            const QString bangla = (*constant)(QStringLiteral("bn"));
            // Adds one for each constant that contains the spelling, however often it occurs
            // there.
            spelled += bangla.contains(spelling);
            if (bangla.contains(stray))
                offenders << QString::fromLatin1(constant->key);
        }
        // Without this the test would also pass once the name had left the texts altogether,
        // having compared nothing.
        QVERIFY(spelled > 0);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
    }

    // Bangla letters with a dot below are single code points in every table,
    // text and source: the letter followed by the nukta never matches them.
    void noDecomposedLetters()
    {
        QStringList offenders;
        for (const QString &folder : {QStringLiteral("src"), QStringLiteral("i18n"), QStringLiteral("tools"), QStringLiteral("tests")}) {
            QDirIterator it(QStringLiteral(VERSILO_SOURCE_DIR "/") + folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                // The nukta is given by its number because this source lies under "tests" and is
                // searched too. Unicode's NFC normalization splits these letters into letter and
                // nukta, so a tool that normalizes a file to NFC makes it an offender.
                if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(QChar(0x09BC)))
                    offenders << file.fileName();
            }
        }
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
    }

    // Every message of the translation store names a declared constant.
    void storeKeysAreDeclared()
    {
        QSet<QString> declared;
        for (const LocalizedConstant *constant : txt::all())
            declared.insert(QString::fromLatin1(constant->key));
        for (const QString &lang : {QStringLiteral("bn"), QStringLiteral("it")}) {
            QFile file(QStringLiteral(VERSILO_SOURCE_DIR "/i18n/versilo_%1.ts").arg(lang));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString ts = QString::fromUtf8(file.readAll());
            // Expects id as the first attribute, straight after "<message ", and captures it up to
            // the closing quote.
            const QRegularExpression id(QStringLiteral("<message id=\"([^\"]+)\""));
            int count = 0;
            // The body's next() moves the iterator on, while the loop header only counts the
            // matches.
            for (auto it = id.globalMatch(ts); it.hasNext(); ++count) {
                const QString key = it.next().captured(1);
                QVERIFY2(declared.contains(key), qPrintable(lang + QLatin1Char(' ') + key));
            }
            // Guards against a pattern that no longer fits the file, when no key would be checked
            // at all.
            QVERIFY(count > 0);
        }
    }
};

// Runs with a QCoreApplication and needs no display, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(TestLocalizedText)
#include "tst_localizedtext.moc"
