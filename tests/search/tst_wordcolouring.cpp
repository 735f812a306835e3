#include "search/wordcolouring.h"
#include "search/wordsearch.h"

#include <QTest>

using namespace WordSearch;

Q_DECLARE_METATYPE(ColourSpan)

namespace QTest {
template<>
char *toString(const ColourSpan &span)
{
    return qstrdup(QByteArray::number(span.start) + '+' + QByteArray::number(span.length) + " colour "
                   + QByteArray::number(span.colour));
}
} // namespace QTest

namespace {

// The span of the nth occurrence of part in line, found by plain text search.
ColourSpan spanOf(const QString &line, const QString &part, int colour, int nth = 0)
{
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i)
        at = line.indexOf(part, at + 1);
    Q_ASSERT(at >= 0);
    return {at, part.size(), colour};
}

} // namespace

class TestWordColouring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spans_data();
    void spans();
};

void TestWordColouring::spans_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<ColourSpan>>("expected");

    const QString god = QStringLiteral("ঈশ্বর");
    const QString godOf = QStringLiteral("ঈশ্বরের");
    const QString line = QStringLiteral("[আদি ১:১] ঈশ্বর বললেন, “ঈশ্বরের আলো হোক।” ঈশ্বর!");

    QTest::newRow("every occurrence, part of a word")
        << line << QStringList{god} << int(PartOfWord)
        << QList<ColourSpan>{spanOf(line, god, 0, 0), spanOf(line, god, 0, 1), spanOf(line, god, 0, 2)};
    // The colouring follows the filter, as the search did.
    QTest::newRow("whole word: not inside a longer one")
        << line << QStringList{god} << int(WholeWord)
        << QList<ColourSpan>{spanOf(line, god, 0, 0), spanOf(line, god, 0, 2)};
    QTest::newRow("two words, two colours")
        << line << QStringList{QStringLiteral("আলো"), QStringLiteral("বললেন")} << int(WholeWord)
        << QList<ColourSpan>{spanOf(line, QStringLiteral("আলো"), 0), spanOf(line, QStringLiteral("বললেন"), 1)};
    // The later row paints over the earlier one where they overlap.
    QTest::newRow("a word inside another")
        << line << QStringList{god, godOf} << int(WordStart)
        << QList<ColourSpan>{spanOf(line, god, 0, 0), spanOf(line, god, 0, 1), spanOf(line, god, 0, 2),
                             spanOf(line, godOf, 1)};
    // Exactly the word's characters, with or without the vowel sign o.
    QTest::newRow("vowel sign o") << line << QStringList{QStringLiteral("হোক")} << int(PartOfWord)
                                  << QList<ColourSpan>{spanOf(line, QStringLiteral("হোক"), 0)};
    QTest::newRow("word in the reference") << line << QStringList{QStringLiteral("আদি")} << int(WholeWord)
                                           << QList<ColourSpan>{spanOf(line, QStringLiteral("আদি"), 0)};

    const QString world = QStringLiteral("[যোহন ১:১০] তিনি জগতে ছিলেন, আর জগৎ তাঁকে চিনল না; আর জগতে আলো এল।");
    // A plain word is found as the search finds it: "জগৎ" as "জগত", so also in
    // its form "জগতে", which is coloured whole.
    QTest::newRow("khanda ta, plain word")
        << world << QStringList{QStringLiteral("জগৎ")} << int(PartOfWord)
        << QList<ColourSpan>{spanOf(world, QStringLiteral("জগতে"), 0, 0), spanOf(world, QStringLiteral("জগৎ"), 0),
                             spanOf(world, QStringLiteral("জগতে"), 0, 1)};
    QTest::newRow("khanda ta, plain word, word start")
        << world << QStringList{QStringLiteral("জগৎ")} << int(WordStart)
        << QList<ColourSpan>{spanOf(world, QStringLiteral("জগতে"), 0, 0), spanOf(world, QStringLiteral("জগৎ"), 0),
                             spanOf(world, QStringLiteral("জগতে"), 0, 1)};
    QTest::newRow("khanda ta, inside a longer word")
        << QStringLiteral("ভবিষ্যতের কথা") << QStringList{QStringLiteral("ভবিষ্যৎ")} << int(PartOfWord)
        << QList<ColourSpan>{{0, QStringLiteral("ভবিষ্যতে").size(), 0}};
    // Written with ta, the word is its three letters, and its "তে" form is not its own.
    QTest::newRow("ta, plain word")
        << world << QStringList{QStringLiteral("জগত")} << int(WordStart)
        << QList<ColourSpan>{spanOf(world, QStringLiteral("জগত"), 0, 0), spanOf(world, QStringLiteral("জগৎ"), 0),
                             spanOf(world, QStringLiteral("জগত"), 0, 1)};
    QTest::newRow("khanda ta, whole word")
        << world << QStringList{QStringLiteral("জগৎ")} << int(WholeWord)
        << QList<ColourSpan>{spanOf(world, QStringLiteral("জগৎ"), 0)};
    // A phrase's variant is coloured whole, its last vowel sign too, and every
    // entry ending in khanda ta gets its variant, not only the first.
    QTest::newRow("khanda ta, phrases")
        << world << QStringList{QStringLiteral("আর জগৎ"), QStringLiteral("তিনি জগৎ")} << int(PartOfWord)
        << QList<ColourSpan>{spanOf(world, QStringLiteral("আর জগৎ"), 0), spanOf(world, QStringLiteral("আর জগতে"), 0),
                             spanOf(world, QStringLiteral("তিনি জগতে"), 1)};

    QTest::newRow("no entry") << line << QStringList{} << int(PartOfWord) << QList<ColourSpan>{};
    QTest::newRow("blank entry") << line << QStringList{QStringLiteral("  ")} << int(PartOfWord) << QList<ColourSpan>{};
    QTest::newRow("word not in the line") << line << QStringList{QStringLiteral("প্রেম"), god} << int(WholeWord)
                                          << QList<ColourSpan>{spanOf(line, god, 1, 0), spanOf(line, god, 1, 2)};
}

void TestWordColouring::spans()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QFETCH(int, filter);
    QFETCH(QList<ColourSpan>, expected);

    QCOMPARE(colourSpans(line, words, filter), expected);
}

QTEST_GUILESS_MAIN(TestWordColouring)
#include "tst_wordcolouring.moc"
