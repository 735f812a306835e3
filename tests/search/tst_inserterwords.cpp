#include "search/inserterwords.h"

#include <QSet>
#include <QTest>

using namespace InserterWords;

namespace {

QString nuktaApart(QString text)
{
    return text.replace(QChar(0x09DF), QStringLiteral("\u09AF\u09BC"));
}

// A few verses with the cases the splitting must get right: punctuation of
// every kind, khanda ta, a compound, nukta letters in both spellings, digits,
// Latin, and words that open no group.
QList<Pair> fixtureVerses()
{
    return {
        {QStringLiteral("আদি,১,১"), QStringLiteral("আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন।")},
        {QStringLiteral("আদি,১,২"), QStringLiteral("পৃথিবী ছিল “শূন্য”; আর জগৎ (নীরব), ঈশ্বর দয়া করলেন।")},
        {QStringLiteral("আদি,১,৩"), nuktaApart(QStringLiteral("তিনি দয়া—মহৎ-কাজ করলেন ১২ Amen ঙ"))},
        {QStringLiteral("আদি,১,৪"), QStringLiteral("‘কাছে’ -ক্ষমা- ঊষা! ড়")},
    };
}

} // namespace

class TestInserterWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alphabet()
    {
        const QStringList &letters = banglaAlphabet();
        QCOMPARE(letters.size(), letterCount);
        QCOMPARE(letters.first(), QStringLiteral("অ"));
        QCOMPARE(letters.at(11), QStringLiteral("ক"));
        QCOMPARE(letters.last(), QStringLiteral("হ"));
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("danda and blanks") << QStringLiteral("  আলো  হল।")
                                          << QStringList{QStringLiteral("আলো"), QStringLiteral("হল")};
        QTest::newRow("quotes, brackets, separators")
            << QStringLiteral("“শূন্য”; ‘আর’ (নীরব), কেন?")
            << QStringList{QStringLiteral("শূন্য"), QStringLiteral("আর"), QStringLiteral("নীরব"), QStringLiteral("কেন")};
        QTest::newRow("khanda ta stays") << QStringLiteral("জগৎ") << QStringList{QStringLiteral("জগৎ")};
        QTest::newRow("compound kept, dash splits")
            << QStringLiteral("মহৎ-কাজ—সৎ") << QStringList{QStringLiteral("মহৎ-কাজ"), QStringLiteral("সৎ")};
        QTest::newRow("hyphens at the ends dropped")
            << QStringLiteral("-ক্ষমা- --") << QStringList{QStringLiteral("ক্ষমা")};
        QTest::newRow("nukta letter joined") << nuktaApart(QStringLiteral("দয়া")) << QStringList{QStringLiteral("দয়া")};
        QTest::newRow("digits and Latin end words")
            << QStringLiteral("১২ক Amen খ") << QStringList{QStringLiteral("ক"), QStringLiteral("খ")};
        QTest::newRow("letters that open no group")
            << QStringLiteral("ঙ ড়া ৎ ং") << QStringList{};
        QTest::newRow("joiner inside a word")
            << QStringLiteral("র\u200Cয") << QStringList{QStringLiteral("র\u200Cয")};
    }

    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(wordForms(text), words);
    }

    // The word column holds exactly the distinct forms of the text, each under
    // its first code point's letter, in Bangla collation.
    void columnsOfAFixtureText()
    {
        const Columns columns = buildColumns(fixtureVerses());
        const Groups &words = columns[Words];
        const auto at = [&words](const char *letter) {
            return words[banglaAlphabet().indexOf(QString::fromUtf8(letter))];
        };
        QCOMPARE(at("আ"), (QStringList{QStringLiteral("আকাশ"), QStringLiteral("আদিতে"), QStringLiteral("আর")}));
        QCOMPARE(at("ঈ"), QStringList{QStringLiteral("ঈশ্বর")});
        QCOMPARE(at("ক"), (QStringList{QStringLiteral("করলেন"), QStringLiteral("কাছে"), QStringLiteral("ক্ষমা")}));
        QCOMPARE(at("জ"), QStringList{QStringLiteral("জগৎ")});
        QCOMPARE(at("দ"), QStringList{QStringLiteral("দয়া")});
        QCOMPARE(at("ম"), QStringList{QStringLiteral("মহৎ-কাজ")});
        QCOMPARE(at("প"), QStringList{QStringLiteral("পৃথিবী")});
        qsizetype total = 0;
        for (const QStringList &group : words)
            total += group.size();
        // ও ঊষা ছিল শূন্য নীরব সৃষ্টি তিনি, with the 11 above.
        QCOMPARE(total, 18);
    }

    // A Bible's worth of verses is read in parts side by side: the forms are
    // still each word once, in the order the verses first give them, nukta
    // letters joined in whichever part they come.
    void formsOfManyVerses()
    {
        const QString letters = QStringLiteral("কখগঘচছজঝটঠডঢতথদধনপফবভমযরলশষসহ");
        const auto word = [&letters](int n) {
            return QString(letters.at(n % letters.size())) + letters.at(n / letters.size() % letters.size())
                + letters.at(n / (letters.size() * letters.size()) % letters.size());
        };
        const QString mercy = QString(QChar(0x09A6)) + QChar(0x09DF) + QChar(0x09BE);
        QList<Pair> verses;
        for (int v = 0; v < 30000; ++v) {
            // Common words throughout, words met first late in the Bible, and
            // now and then a nukta letter written in two.
            QString text = word(v * 7 % 300) + QStringLiteral(" ") + word(300 + v / 40) + QStringLiteral(", ")
                + word(v * 13 % 500) + QString(QChar(0x0964));
            if (v % 997 == 0)
                text += QLatin1Char(' ') + nuktaApart(mercy);
            verses.append({QStringLiteral("key %1").arg(v), text});
        }
        QStringList expected;
        QSet<QString> seen;
        for (const Pair &verse : std::as_const(verses)) {
            for (const QString &form : wordForms(verse.Right)) {
                if (!seen.contains(form)) {
                    seen.insert(form);
                    expected.append(form);
                }
            }
        }
        QVERIFY(expected.contains(mercy));
        QCOMPARE(wordForms(verses), expected);
    }

    // Collation, not code points: য় sorts as য with its dot, before শ, and a
    // vowel sign after the bare consonant.
    void banglaCollationInsideALetter()
    {
        const Groups groups = groupByLetter({QStringLiteral("দেশ"), QStringLiteral("দেয়"), QStringLiteral("দে"),
                                            QStringLiteral("দেয়"), QStringLiteral("দ")});
        QCOMPARE(groups[banglaAlphabet().indexOf(QStringLiteral("দ"))],
                 (QStringList{QStringLiteral("দ"), QStringLiteral("দে"), QStringLiteral("দেয়"), QStringLiteral("দেশ")}));
    }

    // A letter's rows run to the longest of its four columns, names included.
    void rowsOfALetter()
    {
        Columns columns;
        const int a = 1;
        columns[Words][a] = QStringList{QStringLiteral("আলো")};
        columns[Persons][a] = QStringList{QStringLiteral("আদম"), QStringLiteral("আব্রাম"), QStringLiteral("আহাব")};
        columns[Places][a] = QStringList{QStringLiteral("আরাম")};
        const LetterRows rows = rowsOf(columns, a);
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.cell(0, Words), QStringLiteral("আলো"));
        QCOMPARE(rows.cell(1, Words), QString());
        QCOMPARE(rows.cell(2, Persons), QStringLiteral("আহাব"));
        QCOMPARE(rows.cell(0, Peoples), QString());
        QCOMPARE(rowsOf(columns, letterCount).rowCount(), 0);
    }

    // Every entry of our name lists opens a group, stands once, and is
    // written with the single nukta letters the text uses.
    void nameListsAreWellFormed_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("persons") << personNames().toString();
        QTest::newRow("places") << placeNames().toString();
        QTest::newRow("peoples") << peopleNames().toString();
    }

    void nameListsAreWellFormed()
    {
        QFETCH(QString, list);
        const QStringList names = list.split(QLatin1Char('\n'));
        QSet<QString> seen;
        for (const QString &name : names) {
            QVERIFY2(letterOf(name) >= 0, qPrintable(name));
            QVERIFY2(name == name.trimmed() && !name.isEmpty(), qPrintable(name));
            QVERIFY2(!name.contains(QChar(0x09BC)), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
};

QTEST_APPLESS_MAIN(TestInserterWords)
#include "tst_inserterwords.moc"
