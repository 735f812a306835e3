#include "fileio/utf8text.h"

#include <QtTest>

class tst_Utf8Text : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeWholeUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("Bangla and Hebrew") << QByteArray("\xe0\xa6\x95 \xd7\x90") << true << QStringLiteral("ক א");
        QTest::newRow("byte-order mark kept") << QByteArray("\xef\xbb\xbfx") << true << QStringLiteral("\ufeffx");
        QTest::newRow("beyond the BMP") << QByteArray("\xf0\x9f\x98\x80") << true << QStringLiteral("\U0001F600");
        QTest::newRow("cut after one byte of three") << QByteArray("ab\xe0") << false << QString();
        QTest::newRow("cut after two bytes of three") << QByteArray("ab\xe0\xa6") << false << QString();
        QTest::newRow("cut after three bytes of four") << QByteArray("\xf0\x9f\x98") << false << QString();
        QTest::newRow("no such byte") << QByteArray("a\xff" "b") << false << QString();
        QTest::newRow("lone continuation byte") << QByteArray("a\x80") << false << QString();
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false << QString();
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << QString();
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << QString();
    }
    void decodeWholeUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(QString, text);
        const QString untouched = QStringLiteral("untouched");
        QString decoded = untouched;
        QCOMPARE(FileIO::decodeWholeUtf8(bytes, &decoded), whole);
        QCOMPARE(decoded, whole ? text : untouched);
    }
};

QTEST_GUILESS_MAIN(tst_Utf8Text)
#include "tst_utf8text.moc"
