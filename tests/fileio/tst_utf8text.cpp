/*
 * Feeds a decoder with byte sequences and checks both its verdict and the string it was given to
 * fill. Valid rows are mostly made by encoding a text and expecting the same text back, while
 * broken rows spell out their bytes. The string starts with a marker, so a refusal that touched it
 * would show.
 */
#include "fileio/utf8text.h"

#include <QTest>

// Whole UTF-8 is taken as it stands, whichever decoder takes it; anything else
// is refused and leaves the text alone.
class TestUtf8Text : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesOnlyWholeUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("decoded");
        auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text.toUtf8() << true << text; };
        row("bangla", QStringLiteral("আদিতে ঈশ্বর আকাশ ও পৃথিবী সৃষ্টি করলেন। জগৎ"));
        row("two-byte", QStringLiteral("Genesi è ἐν ἀρχῇ"));
        // U+1F54A takes four bytes in UTF-8 and two code units, a surrogate pair, in a QString.
        row("four-byte", QStringLiteral("আ \U0001F54A b"));
        // The first three bytes encode U+FEFF, which a decoder may drop as a byte order mark; here
        // it must stay.
        QTest::newRow("leading U+FEFF kept") << QByteArray("\xEF\xBB\xBF\xE0\xA6\x86") << true << QStringLiteral("\uFEFFআ");
        // One complete letter, then two bytes of a three-byte sequence: the good start must not be
        // delivered.
        QTest::newRow("cut sequence") << QByteArray("\xE0\xA6\x86\xE0\xA6") << false << QString();
        // The literal is split because "b" is a hex digit and would be drawn into the escape.
        QTest::newRow("stray continuation") << QByteArray("a\x80" "b") << false << QString();
        // Would decode to 0x2F, a slash, which has to be written as one byte.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false << QString();
        QTest::newRow("overlong of three bytes") << QByteArray("\xE0\x80\xAF") << false << QString();
        // These three bytes would give U+D800, half of a surrogate pair.
        QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80") << false << QString();
        QTest::newRow("a letter inside a sequence") << QByteArray("\xE0" "A" "\x86") << false << QString();
        // Nothing is whole too, so the marker must be replaced by an empty string.
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("cut after one byte of three") << QByteArray("ab\xe0") << false << QString();
        QTest::newRow("cut after three bytes of four") << QByteArray("\xf0\x9f\x98") << false << QString();
        QTest::newRow("no such byte") << QByteArray("a\xff" "b") << false << QString();
        // Would decode to U+110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << QString();
    }

    void decodesOnlyWholeUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(QString, decoded);
        QString text = QStringLiteral("before");
        QCOMPARE(FileIO::decodeWholeUtf8(bytes, &text), whole);
        QCOMPARE(text, whole ? decoded : QStringLiteral("before"));
    }
};

QTEST_GUILESS_MAIN(TestUtf8Text)
#include "tst_utf8text.moc"
