/*
 * Checks how verse texts are read from files and looked up. VersionText turns the bytes of one
 * file into lines found by keys such as "Gen|1|1|"; VersionTexts picks the file for a book in its
 * folder, reads it and keeps the result. The parsing tests work on bytes in memory, the others on
 * a temporary folder, where readCount() tells a fresh read from a kept one. A file that can't be
 * used has to give an empty text and a warning rather than half a book.
 */
#include "versions/versiontexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Opening with WriteOnly empties an existing file, so a second call replaces the content. The
// bytes are flushed when f goes out of scope, and the caller can read them at once.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class tst_VersionTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("verse");
        // The lines stand out of order on purpose: a search for "Gen|1|1" without its closing bar
        // would stop at verse 10, the first line.
        const QByteArray genesis = "Gen|1|10| ten\nGen|11|1| eleven one\nGen|1|1| one one\nGen|1|2| two\n";
        QTest::newRow("exact among prefixes") << genesis << "Gen|1|1|" << true << "one one";
        QTest::newRow("longer key") << genesis << "Gen|1|10|" << true << "ten";
        QTest::newRow("absent") << genesis << "Gen|1|3|" << false << "";
        QTest::newRow("CR LF") << QByteArray("Gen|1|1| a\r\nGen|1|2| b\r\n") << "Gen|1|1|" << true << "a";
        QTest::newRow("CR alone") << QByteArray("Gen|1|1| a\rGen|1|2| b") << "Gen|1|2|" << true << "b";
        QTest::newRow("blanks trimmed") << QByteArray("Gen|1|1|  word  \n") << "Gen|1|1|" << true << "word";
        // A file line with chapter 0 answers to the short key without a chapter as well as to the
        // full one in the next row.
        QTest::newRow("chapter 0") << QByteArray("Oba|0|5| five\n") << "Oba|5|" << true << "five";
        QTest::newRow("chapter 0 full key") << QByteArray("Oba|0|5| five\n") << "Oba|0|5|" << true << "five";
        QTest::newRow("Dat and Dan differ") << QByteArray("Dat|3|24| greek\nDan|3|24| aramaic\n") << "Dan|3|24|"
                                            << true << "aramaic";
        // A key counts at the start of a line; the same characters inside a verse, as in a
        // cross-reference, are no entry.
        QTest::newRow("key inside a verse") << QByteArray("Gen|1|2| see Gen|1|1| there\n") << "Gen|1|1|" << false
                                            << "";
        QTest::newRow("other letter case") << QByteArray("DaT|3|24| x\n") << "Dat|3|24|" << false << "";
        QTest::newRow("lettered") << QByteArray("Est|1|1a| alpha\nEst|1|1| one\n") << "Est|1|1a|" << true
                                  << "alpha";
        // The verse is empty although the key is present. An absent key gives an empty verse too,
        // so contains() is what tells the two apart.
        QTest::newRow("nothing after key") << QByteArray("Gen|1|1|\n") << "Gen|1|1|" << true << "";
        // A key needs three fields, each closed by a bar, and a book: the first two lines have
        // just two bars, the third has nothing before its first.
        QTest::newRow("line without key form") << QByteArray("Gen|1 1| x\nGen 1|1| y\n|1|1| z\n") << "Gen|1|1|"
                                               << false << "";
        // The key asked for stands letter for letter in the first line and is still not found,
        // because a field holding "]" makes the line no entry.
        QTest::newRow("key field holding ]") << QByteArray("Gen|1|1]| x\nGen|1]|1| y\nGen]|1|1| z\n") << "Gen|1|1]|"
                                             << false << "";
        QTest::newRow("empty text") << QByteArray() << "Gen|1|1|" << false << "";
    }
    void lookup()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, verse);
        const VersionText text = VersionText::fromUtf8(file);
        QCOMPARE(text.contains(key), present);
        QCOMPARE(text.verse(key), verse);
    }

    // The whole text, as the versions window shows a book, and the keys in
    // file order, whatever line ends the file was written with.
    void wholeTextAndKeys_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        // Line ends come out as CR LF whatever went in. A closing line end is kept, but none is
        // added where the file has none, as the next row shows.
        QTest::newRow("LF") << QByteArray("Gen|1|1| a\nGen|1|2| b\n") << "Gen|1|1| a\r\nGen|1|2| b\r\n"
                            << QStringList{"Gen|1|1|", "Gen|1|2|"};
        QTest::newRow("CR LF") << QByteArray("Gen|1|1| a\r\nGen|1|2| b") << "Gen|1|1| a\r\nGen|1|2| b"
                               << QStringList{"Gen|1|1|", "Gen|1|2|"};
        QTest::newRow("CR alone, blank line") << QByteArray("Gen|1|1| a\r\rGen|1|2| b") << "Gen|1|1| a\r\n\r\nGen|1|2| b"
                                              << QStringList{"Gen|1|1|", "Gen|1|2|"};
        // The key keeps its first place in the list, which follows the file and is not sorted:
        // verse 2 stays before verse 1. The text itself loses nothing, neither the repeated line
        // nor the note.
        QTest::newRow("repeated key kept once") << QByteArray("Gen|1|2| b\nnote\nGen|1|2| c\nGen|1|1| a")
                                                << "Gen|1|2| b\r\nnote\r\nGen|1|2| c\r\nGen|1|1| a"
                                                << QStringList{"Gen|1|2|", "Gen|1|1|"};
        QTest::newRow("empty") << QByteArray() << "" << QStringList();
    }
    void wholeTextAndKeys()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        const VersionText read = VersionText::fromUtf8(file);
        QCOMPARE(read.text(), text);
        QCOMPARE(read.keys(), keys);
    }

    // The mark counts on the first line; a "#" line further down does not make a sample, and the
    // marked line does not hinder the lookup of verses below it.
    void sampleFilesAreMarked()
    {
        QVERIFY(VersionText::fromUtf8("# Sample\nGen|1|1| x\n").isSample());
        QVERIFY(!VersionText::fromUtf8("Gen|1|1| x\n# not a sample mark here\n").isSample());
        QCOMPARE(VersionText::fromUtf8("# Sample\nGen|1|1| x\n").verse(QStringLiteral("Gen|1|1|")), QStringLiteral("x"));
    }

    void eachFileIsReadOnce()
    {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("ProverbsM")), "Pro|1|1| first\n");
        VersionTexts texts(dir.path());
        QCOMPARE(texts.returnBook(QStringLiteral("Pro"), false).verse(QStringLiteral("Pro|1|1|")), QStringLiteral("first"));
        // The file changes on disk between two requests. Getting "first" again shows that the kept
        // text was used, and that the code "Pro" and the name "Proverbs" lead to the same entry.
        write(dir.filePath(QStringLiteral("ProverbsM")), "Pro|1|1| changed\n");
        QCOMPARE(texts.returnBook(QStringLiteral("Proverbs"), false).verse(QStringLiteral("Pro|1|1|")),
                 QStringLiteral("first"));
        QCOMPARE(texts.readCount(), 1);
        // The Septuagint of Daniel is one file whether asked by code or by name.
        write(dir.filePath(QStringLiteral("DanielLXX")), "Dan|1|1| a\n");
        QCOMPARE(texts.returnBook(QStringLiteral("DanLXX"), false).verse(QStringLiteral("Dan|1|1|")), QStringLiteral("a"));
        QCOMPARE(texts.file(QStringLiteral("DanielLXX")).verse(QStringLiteral("Dan|1|1|")), QStringLiteral("a"));
        // One more read than before, though the file was asked for twice, once by book and once by
        // file name.
        QCOMPARE(texts.readCount(), 2);
    }

    void hebrewFormFollowsTheSetting()
    {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("GenesisM")), "Gen|1|1| בְּרֵאשִׁית\n");
        write(dir.filePath(QStringLiteral("Genesis")), "Gen|1|1| בראשית\n");
        VersionTexts texts(dir.path());
        QCOMPARE(texts.returnBook(QStringLiteral("Gen"), false).verse(QStringLiteral("Gen|1|1|")), QStringLiteral("בְּרֵאשִׁית"));
        // Asked of the same object, so the pointed text already kept from GenesisM must not be
        // handed out for the other form, which comes from the file Genesis.
        QCOMPARE(texts.returnBook(QStringLiteral("Gen"), true).verse(QStringLiteral("Gen|1|1|")), QStringLiteral("בראשית"));
    }

    void badFilesGiveNoTextAndOneMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << false << "Version file missing:";
        QTest::newRow("not UTF-8") << QByteArray("Gen|1|1| \xff\xfe\xfa\n") << true << "Version file damaged";
        // The first three bytes are one whole character; the last two begin another whose third
        // byte is absent.
        QTest::newRow("cut inside a character") << QByteArray("Gen|1|1| \xe0\xa6\x95\xe0\xa6") << true
                                                << "Version file damaged";
        // The length 13 is given because a QByteArray made from a plain literal would stop at the
        // zero byte and lose the very thing tested.
        QTest::newRow("binary") << QByteArray("Gen|1|1| a\0b\n", 13) << true << "Version file damaged";
    }
    void badFilesGiveNoTextAndOneMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, create);
        QFETCH(QString, message);
        QTemporaryDir dir;
        if (create)
            write(dir.filePath(QStringLiteral("JobM")), bytes);
        VersionTexts texts(dir.path());
        // Has to be set before the call that warns. It also fails the test if no such message
        // comes; the text may stand anywhere in the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(message)));
        QVERIFY(texts.returnBook(QStringLiteral("Job"), false).isEmpty());
        // Asked again: the kept empty text, no second message.
        QVERIFY(texts.returnBook(QStringLiteral("Job"), false).isEmpty());
        // A failed read counts as a read, even when the file is missing, and its empty result is
        // kept, so the second request adds nothing.
        QCOMPARE(texts.readCount(), 1);
    }

    void folderIsNotAFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("JobM")));
        VersionTexts texts(dir.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Version file not read: .*a folder")));
        QVERIFY(texts.returnBook(QStringLiteral("Job"), false).isEmpty());
    }

    void noFileForTheBookIsSilent()
    {
        QTemporaryDir dir;
        VersionTexts texts(dir.path());
        // Set before the request, so that a warning with any text at all fails the test. Unlike
        // the "missing" row, where a file is expected but not there, Tobit leads to no read, and
        // the count stays 0.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(texts.returnBook(QStringLiteral("Tobit"), false).isEmpty());
        QCOMPARE(texts.readCount(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_VersionTexts)
#include "tst_versiontexts.moc"
