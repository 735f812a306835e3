/*
 * Checks, without a display, the geometry rules for placing windows, the choice of product title
 * and the matching of files to dialog filters. The geometry and file cases are tables: a data slot
 * fills rows of input and expected result, and the slot of the same name without the suffix
 * fetches one row and compares. The title and dialog filter tests state their cases inline. The
 * title test works on shared static flags, so it sets them first and clears them at the end.
 */
#include "localization/language.h"
#include "shell/filetypes.h"
#include "shell/placement.h"

#include <QTest>

// Qt Test runs screenIndex once per row of screenIndex_data and pairs the two by name alone, so
// such slots must be renamed together.
class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screenIndex_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<int>("index");
        // The two screens meet at x = 1000: the first covers columns 0 to 999, the second 1000 to
        // 1999.
        const QList<QRect> sideBySide{QRect(0, 0, 1000, 800), QRect(1000, 0, 1000, 800)};
        QTest::newRow("zero width") << QRect(10, 10, 0, 100) << sideBySide << -1;
        QTest::newRow("zero height") << QRect(10, 10, 100, 0) << sideBySide << -1;
        QTest::newRow("wholly on screen 1, touching screen 0") << QRect(1000, 100, 300, 200) << sideBySide << 1;
        // Columns 880 to 1079: 120 of the 200 lie on screen 0, so the larger share decides.
        QTest::newRow("60 % on screen 0") << QRect(880, 0, 200, 100) << sideBySide << 0;
        QTest::newRow("40 % on screen 0") << QRect(920, 0, 200, 100) << sideBySide << 1;
        QTest::newRow("on no screen") << QRect(3000, 3000, 200, 100) << sideBySide << -1;
        QTest::newRow("mirrored screens give the lower index")
            << QRect(10, 10, 200, 100) << QList<QRect>{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 800)} << 0;
        QTest::newRow("screen left of the origin")
            << QRect(-900, 10, 200, 100) << QList<QRect>{QRect(0, 0, 1000, 800), QRect(-1000, 0, 1000, 800)} << 1;
    }

    void screenIndex()
    {
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, screens);
        QTEST(Placement::screenIndexFor(window, screens), "index");
    }

    void bounds_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QRectF>("expected");
        // Available area of the screen: left 0, top 30, 1920 by 1010.
        QTest::newRow("top 10 above the area keeps its height") << QRectF(100, 20, 800, 600) << QRectF(100, 30, 800, 600);
        // The height is cut from 1110 to the area's 1010, which fits only with the top at 30.
        QTest::newRow("taller than the area") << QRectF(100, 100, 800, 1110) << QRectF(100, 30, 800, 1010);
        QTest::newRow("wider than the area") << QRectF(300, 100, 2000, 600) << QRectF(0, 100, 1920, 600);
        QTest::newRow("left of the area keeps its width") << QRectF(-50, 100, 800, 600) << QRectF(0, 100, 800, 600);
        QTest::newRow("inside stays") << QRectF(10, 40, 800, 600) << QRectF(10, 40, 800, 600);
        QTest::newRow("touching the right and bottom edges stays")
            << QRectF(1120, 440, 800, 600) << QRectF(1120, 440, 800, 600);
        // Left partly past the right or bottom edge, by any amount, it stays.
        QTest::newRow("overhanging right and bottom stays") << QRectF(1800, 900, 800, 600) << QRectF(1800, 900, 800, 600);
        // Column 1919 is the last of the area, so a single visible column is enough to leave the
        // window alone.
        QTest::newRow("one pixel inside at the right stays") << QRectF(1919, 100, 800, 600) << QRectF(1919, 100, 800, 600);
        QTest::newRow("one pixel inside at the bottom stays") << QRectF(100, 1039, 800, 600) << QRectF(100, 1039, 800, 600);
        // Each axis is settled by itself: the width is cut to 1920 with left 0, while the bottom
        // at 800 + 600 = 1400, past 1040, stays.
        QTest::newRow("wider and past the bottom keeps its top") << QRectF(300, 800, 2000, 600) << QRectF(0, 800, 1920, 600);
        // With no part inside, the whole window comes back on the screen.
        QTest::newRow("touching the right edge from outside")
            << QRectF(1920, 100, 800, 600) << QRectF(1120, 100, 800, 600);
        QTest::newRow("right of the screen, a monitor that is gone")
            << QRectF(1950, 100, 800, 600) << QRectF(1120, 100, 800, 600);
        // The left becomes the area's right edge less the width, 1920 - 800 = 1120; the top was
        // inside and stays.
        QTest::newRow("left of 30000") << QRectF(30000, 100, 800, 600) << QRectF(1120, 100, 800, 600);
        QTest::newRow("below the screen") << QRectF(100, 5000, 800, 600) << QRectF(100, 440, 800, 600);
        QTest::newRow("height of 32767") << QRectF(100, 500, 800, 32767) << QRectF(100, 30, 800, 1010);
        QTest::newRow("both of 32767") << QRectF(32767, 32767, 32767, 32767) << QRectF(0, 30, 1920, 1010);
    }

    void bounds()
    {
        QFETCH(QRectF, frame);
        QTEST(Placement::boundsWithin(frame, QRect(0, 30, 1920, 1010)), "expected");
    }

    void productTitle()
    {
        Titbits::banglaInterface = Titbits::systemIsBangla = Titbits::systemIsItalian = false;
        QCOMPARE(Titbits::returnWinSheetTitle(), QStringLiteral("Versilo LB"));
        Titbits::systemIsItalian = true;
        QCOMPARE(Titbits::returnWinSheetTitle(), QStringLiteral("Versilina LB"));
        // systemIsItalian is still true here, so this also shows that the Bangla interface goes
        // before an Italian system.
        Titbits::banglaInterface = true;
        QCOMPARE(Titbits::returnWinSheetTitle(), QStringLiteral("ভার্সিলো"));
        // The flags are static and outlive this test; systemIsBangla has been false since the
        // first line.
        Titbits::banglaInterface = Titbits::systemIsItalian = false;
    }

    void fileTypes_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("offered");
        QTest::newRow("notes file") << "biblNote" << "/home/u/mine.notelb" << true;
        QTest::newRow("notes filter refuses terms") << "biblNote" << "/home/u/mine.theolb" << false;
        QTest::newRow("extension without dot") << "biblTheo" << "terms.THEOLB" << true;
        // The name ends in the right letters, but without a dot they are no extension.
        QTest::newRow("no dot before the extension") << "biblTheo" << "mytheolb" << false;
        QTest::newRow("picture jfif") << FileTypesImage::All() << "map.jfif" << true;
        QTest::newRow("picture tiff") << FileTypesImage::All() << "map.tiff" << true;
        QTest::newRow("picture bmp") << FileTypesImage::All() << "map.bmp" << true;
        QTest::newRow("not a picture") << FileTypesImage::All() << "map.gif" << false;
        QTest::newRow("concordance text") << FileTypes1::txtText().name << "conc.txt" << true;
    }

    void fileTypes()
    {
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(bool, offered);
        bool matched = false;
        // A filter can hold several type names joined by semicolons, as the picture filter does.
        // The file is offered if a type in either list bears one of these names and matches it.
        for (const QString &name : filter.split(QLatin1Char(';'))) {
            for (const QList<FileType> *set : {&FileTypes1::list(), &FileTypesImage::list()}) {
                for (const FileType &type : *set)
                    matched = matched || (type.name == name && type.matches(file));
            }
        }
        QCOMPARE(matched, offered);
    }

    void dialogFilters()
    {
        QCOMPARE(FileTypes::nameFilters(QStringLiteral("biblIntr")), QStringList{QStringLiteral("biblIntr (*.introlb)")});
        const QStringList pictures = FileTypes::nameFilters(FileTypesImage::All());
        // One entry per picture type, not one per extension: the jpeg type alone gathers four
        // extensions.
        QCOMPARE(pictures.size(), 4);
        QCOMPARE(pictures.at(0), QStringLiteral("image/jpeg (*.jfif *.jpe *.jpeg *.jpg)"));
        QCOMPARE(FileTypes1::list().size(), 4);
        QCOMPARE(FileTypes1::VersiloTheo().typeIdentifier, QStringLiteral("red.adoridederude.rareruzuz.bibltheo"));
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
