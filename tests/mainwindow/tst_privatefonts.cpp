#include "mainwindow/fonts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

// The program's font files activated from a folder: a missing file skipped, a
// damaged one reported and its family taken from the next file that has it,
// and the families recorded as Qt reports them.
class TestPrivateFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activatesFromAFolder()
    {
        const QDir resources(QStringLiteral(VERSILO_RESOURCES));
        const QString bengali = resources.filePath(QStringLiteral("NotoSansBengali-Regular.ttf"));
        const QString hebrew = resources.filePath(QStringLiteral("NotoSansHebrew-Regular.ttf"));
        if (!QFile::exists(bengali) || !QFile::exists(hebrew))
            QSKIP("The build found no Noto Bengali or Hebrew face to copy.");

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        QVERIFY(QFile::copy(bengali, dir.filePath(QStringLiteral("NotoSansBengali-Regular.ttf"))));
        QVERIFY(QFile::copy(hebrew, dir.filePath(QStringLiteral("NotoSansHebrew-Regular.ttf"))));
        // The program's own Bangla font, damaged: not a font at all.
        QFile damaged(dir.filePath(QStringLiteral("OrvelWin.ttf")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(2048, 'x'));
        damaged.close();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("OrvelWin.ttf could not be loaded")));
        const Titbits::PrivateFontReport report = Titbits::createWinFontsFrom(folder.path());
        QCOMPARE(report.damaged, QStringList{QStringLiteral("OrvelWin.ttf")});
        QCOMPARE(report.added, (QStringList{QStringLiteral("NotoSansBengali-Regular.ttf"),
                                            QStringLiteral("NotoSansHebrew-Regular.ttf")}));

        // The names are those inside the files, not made from file names.
        QCOMPARE(Titbits::banglaFontName, QRawFont(bengali, 12).familyName());
        QCOMPARE(Titbits::hebrewFontName, QRawFont(hebrew, 12).familyName());
        QVERIFY(!Titbits::banglaFontName.isEmpty());
        // No Syriac file: both Syriac names stay empty.
        QVERIFY(Titbits::syriacFontName.isEmpty());
        QVERIFY(Titbits::syriacWesternFontName.isEmpty());

        // Taking the fonts away keeps the recorded names.
        const QString family = Titbits::banglaFontName;
        Titbits::UninstallTemporaryFont(dir.filePath(QStringLiteral("NotoSansBengali-Regular.ttf")));
        QCOMPARE(Titbits::banglaFontName, family);
    }

    // Western Syriac falls back to the Estrangela face.
    void westernTakesEstrangela()
    {
        const QString syriac = QDir(QStringLiteral(VERSILO_RESOURCES)).filePath(QStringLiteral("NotoSansSyriac-Regular.ttf"));
        if (!QFile::exists(syriac))
            QSKIP("The build found no Syriac face to copy.");
        QTemporaryDir folder;
        QVERIFY(QFile::copy(syriac, QDir(folder.path()).filePath(QStringLiteral("NotoSansSyriac-Regular.ttf"))));
        Titbits::createWinFontsFrom(folder.path());
        QCOMPARE(Titbits::syriacFontName, QRawFont(syriac, 12).familyName());
        QCOMPARE(Titbits::syriacWesternFontName, Titbits::syriacFontName);
    }
};

QTEST_MAIN(TestPrivateFonts)

#include "tst_privatefonts.moc"
