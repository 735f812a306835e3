/*
 * Checks how a text is cut into pieces for speech, with a table of texts and the piece lengths
 * expected for them. Qt Test runs the check once per row, first on the list that Speech::pieces
 * returns, then on Speech::TextPieces, which is emptied piece by piece and must give the same
 * list. Lengths are in UTF-16 code units, as QString counts them.
 */
#include "speech/speechpieces.h"

#include <QTest>

namespace {

// `count` lines, each `length` characters long with its line end.
QString lines(int count, int length, QChar end = u'\n')
{
    // The line end is part of `length`, so lines(30, 150) is 4,500 characters and its line ends
    // fall at multiples of 150.
    return (QString(length - 1, u'x') + end).repeated(count);
}

QString runOf(qsizetype length, QChar c = u'x')
{
    return QString(length, c);
}

} // namespace

class TestSpeechPieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("lengths");
        QTest::newRow("a short text is one piece") << QStringLiteral("ἐν ἀρχῇ ἦν ὁ λόγος") << QList<qsizetype>{18};
        // Fourteen lines make 2,100, the first multiple of 150 that reaches 2,000; two such pieces
        // leave 300.
        QTest::newRow("the first line end from 2,000 characters on")
            << lines(30, 150) << QList<qsizetype>{2100, 2100, 300};
        QTest::newRow("paragraph separators end lines too")
            << lines(30, 150, QChar::ParagraphSeparator) << QList<qsizetype>{2100, 2100, 300};
        QTest::newRow("CR LF stays together") << runOf(2099) + QStringLiteral("\r\n") + runOf(500)
                                              << QList<qsizetype>{2101, 500};
        QTest::newRow("a line end before 2,000 when the next is past 4,000")
            << lines(1, 1500) + QStringLiteral("abcd ").repeated(1000) << QList<qsizetype>{1500, 4000, 1000};
        QTest::newRow("a line longer than 4,000: after its last space")
            << runOf(3000) + u' ' + runOf(1499) << QList<qsizetype>{3001, 1499};
        QTest::newRow("no space: at 4,000") << runOf(4500) << QList<qsizetype>{4000, 500};
        // The pair fills positions 3999 and 4000, so a cut at 4,000 would split it. The cut moves
        // back one, and the next piece is 2 + 600.
        QTest::newRow("not inside a surrogate pair")
            << runOf(3999) + QStringLiteral("\U0001D538") + runOf(600) << QList<qsizetype>{3999, 602};
        // The mark belongs to the x before it, so that x moves along: 1 + 1 + 500 is 502.
        QTest::newRow("not before a combining mark")
            << runOf(4000) + QChar(0x05B8) + runOf(500) << QList<qsizetype>{3999, 502};
        QTest::newRow("not before a combining mark beyond the Basic Multilingual Plane")
            << runOf(4000) + QStringLiteral("\U0001D165") + runOf(500) << QList<qsizetype>{3999, 503};
        QTest::newRow("the text's end within 4,000 ends the piece") << runOf(3500) << QList<qsizetype>{3500};
        QTest::newRow("blank lines after a cut stay with the piece before")
            << lines(1, 2000) + QStringLiteral("\n\n   \n") + runOf(100) << QList<qsizetype>{2006, 100};
        QTest::newRow("a text that ends in blank lines has no blank piece")
            << lines(1, 2100) + runOf(3000, u'\n') << QList<qsizetype>{5100};
        // The piece exceeds 4,000 in all, but only 2,500 remain once trimmed.
        QTest::newRow("leading blank lines do not count")
            << runOf(3000, u'\n') + runOf(2500) << QList<qsizetype>{5500};
        QTest::newRow("white space only") << QStringLiteral(" \n\n ") << QList<qsizetype>{4};
    }

    // Joined, the pieces are the text; each holds a word, and no more than
    // the limit but for white space around it.
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, lengths);
        const QStringList cut = Speech::pieces(text);
        QList<qsizetype> got;
        for (const QString &piece : cut)
            got << piece.size();
        QCOMPARE(got, lengths);
        QCOMPARE(cut.join(QString()), text);
        for (const QString &piece : cut) {
            // A blank piece is allowed only when it is the whole result, as for the row with white
            // space only.
            QVERIFY(!piece.trimmed().isEmpty() || cut.size() == 1);
            QVERIFY(piece.trimmed().size() <= Speech::pieceLimit);
        }
        // The speaker's copy hands out the same pieces.
        Speech::TextPieces rest(text);
        QStringList taken;
        // Ends only if each take() shortens what is left.
        while (!rest.isEmpty())
            taken << rest.take();
        QCOMPARE(taken, cut);
    }
};

QTEST_GUILESS_MAIN(TestSpeechPieces)

#include "tst_speechpieces.moc"
