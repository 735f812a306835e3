/*
 * Feeds small literal texts to the three parsers of RecordFile, which cut a text at its [[ and ]]
 * marks, and compares the results exactly. Introductions come back as bare texts, keyed records as
 * Left and Right pairs, and dictionary entries as single strings. Each data function fills the
 * rows that the test of the same name fetches one at a time.
 */
#include "scripture/store/recordfile.h"

#include <QTest>

class TestRecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void introductions_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");
        // What stands before the first [[ is dropped and \r\n becomes one \n. The line end
        // straight after ]] belongs to the text, hence the leading \n of the first result.
        QTest::newRow("head ignored") << "Title line\r\n[[a]]\r\nOne\r\n[[b]]Two"
                                      << QStringList{QStringLiteral("\nOne\n"), QStringLiteral("Two")};
        QTest::newRow("byte-order mark in head") << "\xEF\xBB\xBF[[a]]x" << QStringList{QStringLiteral("x")};
        QTest::newRow("no record") << "just a head" << QStringList{};
        // The opening marks cut this into a]]one, broken and c]]three. The middle piece has no ]]
        // and gives an empty text, not nothing, so the third introduction stays at index 2.
        QTest::newRow("record without close mark keeps its place")
            << "[[a]]one[[broken[[c]]three"
            << QStringList{QStringLiteral("one"), QString(), QStringLiteral("three")};
        QTest::newRow("second close mark ends the text") << "[[a]]kept]]lost" << QStringList{QStringLiteral("kept")};
        QTest::newRow("lone CR and LF") << "[[a]]1\r2\n3\r\n4" << QStringList{QStringLiteral("1\n2\n3\n4")};
    }

    void introductions()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QCOMPARE(RecordFile::parseIntroductions(file), expected);
    }

    void keyedRecords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("one line per record") << "[[মথি]](১:১) note\n[[মার্ক]](২:৩) other"
                                             << QStringList{QStringLiteral("মথি"), QStringLiteral("মার্ক")}
                                             << QStringList{QStringLiteral("(১:১) note "), QStringLiteral("(২:৩) other")};
        QTest::newRow("key on its own line") << "[[মথি]]\n(১:১) note" << QStringList{QStringLiteral("মথি")}
                                             << QStringList{QStringLiteral(" (১:১) note")};
        // Line ends count as blanks here, and each pair of blanks shrinks to one in a single pass:
        // two give one, three give two, four give two.
        QTest::newRow("two line ends give one blank") << "[[a]]x\n\n[[b]]y" << QStringList{"a", "b"}
                                                      << QStringList{"x ", "y"};
        QTest::newRow("three line ends give two blanks") << "[[a]]x\r\n\r\n\r\n[[b]]y" << QStringList{"a", "b"}
                                                         << QStringList{"x  ", "y"};
        QTest::newRow("four blanks give two") << "[[a]]x    y" << QStringList{"a"} << QStringList{"x  y"};
        QTest::newRow("key kept untrimmed") << "[[ মথি ]]t" << QStringList{QStringLiteral(" মথি ")}
                                            << QStringList{"t"};
        QTest::newRow("second close mark") << "[[a]]kept]]lost" << QStringList{"a"} << QStringList{"kept"};
        // Without a ]] the whole piece becomes the key and the text is empty.
        QTest::newRow("record without close mark") << "[[a]]x[[lonely" << QStringList{"a", "lonely"}
                                                   << QStringList{"x", ""};
    }

    void keyedRecords()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, texts);
        const QList<Pair> records = RecordFile::parseKeyed(file);
        // The sizes must agree before the loop, which indexes keys and texts by the position in
        // records.
        QCOMPARE(records.size(), keys.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            QCOMPARE(records.at(i).Left, keys.at(i));
            QCOMPARE(records.at(i).Right, texts.at(i));
        }
    }

    void dictionaryKeepsWholeRecords()
    {
        const QStringList records = RecordFile::parseDictionary(
            QStringLiteral("Dictionary\r\n[[আলো]]\r\nentry one\r\n\r\n[[জীবন]]entry]]two\n"));
        // Only the head and the opening [[ are cut away. The ]] stays in the record, a second one
        // too, and the blank line survives as \n\n.
        QCOMPARE(records, (QStringList{QStringLiteral("আলো]]\nentry one\n\n"), QStringLiteral("জীবন]]entry]]two\n")}));
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
