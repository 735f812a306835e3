#include "pagekit/mapdrawing.h"
#include "pagekit/mappictures.h"
#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The pages' map thumbnails come drawn from the build; they must be the maps
// the program itself would draw at that height.
class TestMapPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thumbnailsAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("height");
        for (const int height : MapPictures::thumbnailHeights) {
            for (const char *name : {"Middle_East_OT", "Tribes", "Israel_OT", "Israel_NT", "New_Testament_World"}) {
                const QString map = QString::fromLatin1(name);
                const QString file = map == QLatin1String("Tribes") ? QStringLiteral("12Tribes") : map;
                QTest::addRow("%s at %d", name, height) << map << file << height;
            }
        }
    }

    void thumbnailsAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(int, height);
        const QString built = QDir(Folders::resourceFolder())
                                  .filePath(QStringLiteral("maps/") + MapPictures::thumbnailFileName(file, height));
        QVERIFY2(QFile::exists(built), qPrintable(built));
        const QImage shown = MapPictures::thumbnail(name, height).convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            MapPictures::draw(QStringLiteral(":/maps/%1.svg").arg(file), height).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), drawn.size());
        QCOMPARE(shown.height(), height);
        // Alike to the pixel, but for a shade here and there that another
        // build of the fonts might give; another map differs by some 2 a
        // channel on average, so much of both is white.
        qint64 difference = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        }
        const double perChannel = double(difference) / (3.0 * shown.width() * shown.height());
        QVERIFY2(perChannel < 0.2, qPrintable(QString::number(perChannel)));
    }

    void noThumbnailOfAnUnknownMap()
    {
        QVERIFY(MapPictures::thumbnail(QStringLiteral("Atlantis"), MapPictures::readingThumbnailHeight).isNull());
    }
};

QTEST_MAIN(TestMapPictures)
#include "tst_mappictures.moc"
