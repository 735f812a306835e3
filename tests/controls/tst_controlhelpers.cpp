/*
 * Tests the helper functions the controls share: taking extensions and prefixes from strings,
 * telling hidden files, loading pictures in several resolutions, tinting icon templates, fitting
 * message boxes to the screen and scrolling a list to its selection. Most tests are driven by rows
 * of input and expected result, and the test object holds no state, so each row builds its own
 * images, boxes, lists or files. The message box test also depends on main(), which sets up an
 * offscreen screen of known size before the application exists and turns on
 * BoxLists::fitEveryBox() before the tests run.
 */
#include "controls/boxlists.h"
#include "controls/filehelpers.h"
#include "controls/orvelcocoa.h"
#include "controls/projectpicture.h"

#include "offscreenscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data where there is one. The static functions ahead of the slots are plain helpers and are
// not run by themselves.
class TestControlHelpers : public QObject
{
    Q_OBJECT

    static QImage filled(QSize size, QColor colour, qreal ratio = 1)
    {
        // The image is made in device pixels and told its ratio afterwards, so its nominal size
        // stays the size asked for: 20x20 at ratio 3 is 60x60 pixels that still count as 20x20.
        QImage image(size * ratio, QImage::Format_ARGB32);
        image.fill(colour);
        image.setDevicePixelRatio(ratio);
        return image;
    }

    // A user's name of that many letters: words, one word, or Bangla words.
    static QString longLine(int number, int length, const QString &letters)
    {
        // "one word" repeats a word without a blank, which leaves no space to wrap the line at;
        // the other two end in a blank and can be wrapped between words.
        const QString word = letters == QLatin1String("Bangla") ? QStringLiteral("অনুগ্রহের ")
                             : letters == QLatin1String("one word") ? QStringLiteral("grace")
                                                                    : QStringLiteral("grace and ");
        QString line = QString::number(number) + word;
        while (line.size() < length)
            line += word;
        // The loop adds whole words and may overshoot, so the cut gives exactly the length asked
        // for, in UTF-16 units and possibly in the middle of a word.
        line.truncate(length);
        return line;
    }

    // The button that opens the details, found by its part in the box.
    static QAbstractButton *detailsButton(const QMessageBox &box)
    {
        // Qt's message box adds its details button with the action role, and the boxes tested here
        // are given no other button of that role. A box without detailed text has no such button
        // and gives null, which the caller must check.
        for (QAbstractButton *button : box.buttons()) {
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                return button;
        }
        return nullptr;
    }

private Q_SLOTS:
    // The extension is what follows the last dot, with two exceptions the rows pin down: a single
    // dot at the very start does not begin one, and a last field with a blank in it is not one. So
    // ".profile" gives nothing but "..hidden" gives "hidden".
    void extension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "map.jpg" << "jpg";
        QTest::newRow("last of several") << "archive.tar.gz" << "gz";
        QTest::newRow("case kept") << "Photo.JPG" << "JPG";
        QTest::newRow("no dot") << "README" << "";
        QTest::newRow("dot-name") << ".profile" << "";
        QTest::newRow("two leading dots") << "..hidden" << "hidden";
        QTest::newRow("empty last field") << "name." << "";
        QTest::newRow("blank in last field") << "my pictures.new version" << "";
        QTest::newRow("blank before the dot only") << "my pictures.png" << "png";
    }

    void extension()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(OrvelCocoa::Extension(name), expected);
        // The overload for files must agree with the one for strings. The file is not created
        // here; only its path is made up.
        QCOMPARE(OrvelCocoa::Extension(QFileInfo(QDir::temp().filePath(name))), expected);
    }

    // emptyIfMissing matters only when the search text does not occur: "abc" searched for "="
    // comes back whole with false and empty with true. A match at the very start gives an empty
    // result either way.
    void stringBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("emptyIfMissing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("found") << "abc=def" << "=" << false << "abc";
        QTest::newRow("missing keeps text") << "abc" << "=" << false << "abc";
        QTest::newRow("missing gives empty") << "abc" << "=" << true << "";
        QTest::newRow("at the start") << "=x" << "=" << true << "";
        QTest::newRow("case ignored") << "HelloWorld" << "w" << false << "Hello";
        QTest::newRow("first occurrence") << "a=b=c" << "=" << false << "a";
    }

    void stringBefore()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(bool, emptyIfMissing);
        QFETCH(QString, expected);
        QCOMPARE(OrvelCocoa::StringBefore(text, search, emptyIfMissing), expected);
    }

    void hiddenFilesAreNotVisible()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Both files really exist, are empty and lie in the same folder, so only the leading dot
        // sets them apart.
        for (const char *name : {".secret", "shown.txt"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(!OrvelCocoa::isVisible(QFileInfo(dir.filePath(QStringLiteral(".secret")))));
        QVERIFY(OrvelCocoa::isVisible(QFileInfo(dir.filePath(QStringLiteral("shown.txt")))));
    }

    void projectPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("zoom") << "fullscreenWin" << QSize(18, 18);
        QTest::newRow("help") << "infoWin" << QSize(20, 20);
        QTest::newRow("speech") << "speechWin" << QSize(20, 20);
        QTest::newRow("keyboard") << "keyboardWin" << QSize(50, 26);
        QTest::newRow("apps") << "appsWin" << QSize(22, 24);
        QTest::newRow("book") << "bookWin" << QSize(24, 24);
        QTest::newRow("clear") << "closeWin" << QSize(20, 20);
        QTest::newRow("find") << "findWin" << QSize(20, 20);
        QTest::newRow("alphabet key") << "dictpict" << QSize(35, 26);
        QTest::newRow("torah scroll") << "torahWin" << QSize(32, 32);
    }

    // Each picture comes in three resolutions of one nominal size, and has
    // something drawn in it.
    void projectPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const ProjectPicture picture = ProjectPicture::named(name);
        QCOMPARE(picture.size(), size);
        // Pixels grow with the ratio while the nominal size stays: an 18x18 picture must give 18,
        // 36 and 54 pixels a side. A picture that loads but is blank is caught by counting the
        // pixels that are not fully transparent, which must be more than a tenth; for 20x20 at 1x
        // that is over 40 of 400.
        for (int ratio = 1; ratio <= 3; ++ratio) {
            const QPixmap rendering = picture.pixmap(ratio);
            QCOMPARE(rendering.size(), size * ratio);
            QCOMPARE(rendering.deviceIndependentSize(), QSizeF(size));
            const QImage image = rendering.toImage().convertToFormat(QImage::Format_ARGB32);
            int covered = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    covered += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY(covered > image.width() * image.height() / 10);
        }
        // Finer screens than 3x get the finest rendering, coarser ones the 1x.
        QCOMPARE(picture.pixmap(4).size(), size * 3);
        // A ratio between two renderings takes the next finer one, so 1.25 gives the 2x picture
        // and not the 1x one stretched.
        QCOMPARE(picture.pixmap(1.25).size(), size * 2);
        QCOMPARE(picture.pixmap(0.5).size(), size);
    }

    void unknownPictureIsNull()
    {
        // An unknown name gives a null picture rather than a failure, and asking that picture for
        // a pixmap is allowed and gives a null one.
        QVERIFY(ProjectPicture::named(QStringLiteral("noSuchPicture")).isNull());
        QVERIFY(ProjectPicture::named(QStringLiteral("noSuchPicture")).pixmap(2).isNull());
    }

    // The darkness of the template becomes the opacity of the result, and the template's own
    // transparency is kept. White gives 0 and black 255; for blue, qGray() is 255 * 5 / 32 = 39,
    // so 216 is expected; black at alpha 128 stays at 128.
    void tintKeepsOnlyTheShape_data()
    {
        QTest::addColumn<QColor>("templateColour");
        QTest::addColumn<int>("expectedAlpha");
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << 0;
        QTest::newRow("white") << QColor(Qt::white) << 0;
        QTest::newRow("black") << QColor(Qt::black) << 255;
        // Blue is dark but not black: the colour shows partly transparent.
        QTest::newRow("blue") << QColor(Qt::blue) << 255 - qGray(0, 0, 255);
        QTest::newRow("half-transparent black") << QColor(0, 0, 0, 128) << 128;
    }

    void boxFitsItsScreen_data()
    {
        QTest::addColumn<int>("lines");
        // Of each line, in letters; 0 for the verses of an export's list.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("letters");
        // The long lines in the list that explains, or in the box's own text.
        QTest::addColumn<bool>("inText");
        QTest::addColumn<bool>("detailsOpened");
        // longLine() compares this value with "Bangla" and "one word" only, so anything else gives
        // the ordinary words.
        const QString latin = QStringLiteral("words");
        QTest::newRow("a short list, whole in the box") << 3 << 0 << latin << false << false;
        QTest::newRow("as many lines as the box shows") << BoxLists::shownLines << 0 << latin << false << false;
        QTest::newRow("one more, behind the details") << BoxLists::shownLines + 1 << 0 << latin << false << false;
        QTest::newRow("a list taller than any screen") << 400 << 0 << latin << false << false;
        QTest::newRow("a list taller than any screen, details opened") << 400 << 0 << latin << false << true;
        QTest::newRow("20 names of 60 letters, details opened") << 20 << 60 << latin << false << true;
        // Each length is tried with the details closed and opened. The test demands a shortened
        // line from 200 letters on, so the rows of 100 leave open whether the line is shown whole.
        for (const int length : {100, 200, 300, 1144}) {
            QTest::addRow("20 names of %d letters", length) << 20 << length << latin << false << false;
            QTest::addRow("20 names of %d letters, details opened", length) << 20 << length << latin << false << true;
        }
        QTest::newRow("20 names each one word of 300 letters") << 20 << 300 << "one word" << false << false;
        QTest::newRow("20 names each one word of 300 letters, details opened") << 20 << 300 << "one word" << false << true;
        QTest::newRow("20 Bangla names of 200 letters") << 20 << 200 << "Bangla" << false << false;
        QTest::newRow("20 Bangla names of 200 letters, details opened") << 20 << 200 << "Bangla" << false << true;
        QTest::newRow("a message of 1144 letters in the text") << 1 << 1144 << latin << true << false;
        QTest::newRow("a message of 1144 letters in the text, details opened") << 1 << 1144 << latin << true << true;
        QTest::newRow("a message of one word of 1144 letters in the text") << 1 << 1144 << "one word" << true << false;
        QTest::newRow("ten Bangla paragraphs of 300 letters in the text") << 10 << 300 << "Bangla" << true << false;
    }

    // The box shows the list whole while it fits; a longer one shows its
    // first lines, keeps the rest behind the details, and stays on screen.
    // A line too long for a few rows of the box is shortened, whole in the
    // details; with its details opened, as a user opens them, the box is
    // still within its screen.
    void boxFitsItsScreen()
    {
        QFETCH(int, lines);
        QFETCH(int, length);
        QFETCH(QString, letters);
        QFETCH(bool, inText);
        QFETCH(bool, detailsOpened);
        QStringList list;
        // Length 0 gives short lines such as "আদি 1:1 (a note of 1048578 bytes)", where both %1
        // take the same number. For the longer lines of a list the size is added after the cut, so
        // 200 letters become 209.
        for (int i = 1; i <= lines; ++i)
            list << (length == 0 ? QStringLiteral("আদি %1:%1 (a note of %2 bytes)").arg(i).arg(1048577 + i)
                                 : longLine(i, length, letters) + (inText ? QString() : QStringLiteral(" (1.1 MB)")));
        const QString explanation = list.join(QLatin1Char('\n'));
        // The program's own sentence, which stays whole while the list gives way.
        const QString headline = QStringLiteral("These entries hold more than 1 MB, more than an exchange file takes:"
                                                " open them in the editor to export them.");
        // When the long lines are the box's own text, setExplanation() is not called, and the
        // fitting rests on fitEveryBox() from main() alone.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Versilo LB"), inText ? explanation : headline);
        if (!inText)
            BoxLists::setExplanation(box, explanation);
        const bool whole = lines <= BoxLists::shownLines;
        if (!inText) {
            // Compared before the box is shown, since long lines are still whole here and are
            // expected to be shortened only once it shows. first() returns a copy, so adding the
            // ellipsis leaves the list itself unchanged for the checks below.
            QCOMPARE(box.informativeText(), whole ? explanation
                                                  : (list.first(BoxLists::shownLines) << QStringLiteral("…")).join(u'\n'));
            QCOMPARE(box.detailedText(), whole ? QString() : explanation);
        }
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        if (!inText)
            QCOMPARE(box.text(), headline);
        // A line shown short is given whole behind the details.
        const QStringList shown = (box.text() + QLatin1Char('\n') + box.informativeText()).split(QLatin1Char('\n'));
        for (const QString &line : list) {
            // A line counts as shown only if it stands whole among the lines of the box; a
            // shortened one fails this and must then be found in the detailed text, so nothing is
            // lost to the user.
            if (!shown.contains(line))
                QVERIFY2(box.detailedText().contains(line), qPrintable(line.left(80)));
        }
        if (length >= 200)
            QVERIFY2(!shown.contains(list.first()), qPrintable(shown.first().left(80)));
        if (length == 0)
            QVERIFY(shown.contains(list.first()));

        const QRect room = box.screen()->availableGeometry();
        if (detailsOpened) {
            // Low on the screen, as over a window at its foot, where the
            // details grow the box past the screen's edge.
            box.move(box.frameGeometry().x(), room.bottom() + 1 - box.frameGeometry().height());
            // QRect::bottom() is top + height - 1, which is why 1 is added in the move: on a
            // screen 800 high from 0, a frame 300 high goes to y 500 and ends at 799. The check is
            // retried because a move may take effect later.
            QTRY_COMPARE(box.frameGeometry().bottom(), room.bottom());
            QAbstractButton *details = detailsButton(box);
            QVERIFY(details);
            QTest::mouseClick(details, Qt::LeftButton);
            // The details are shown in a text edit inside the box. Waiting until it is visible
            // makes sure the click has opened them; otherwise the last check could pass on a box
            // that is still closed.
            auto *area = box.findChild<QTextEdit *>();
            QVERIFY(area);
            QTRY_VERIFY(area->isVisible());
        }
        // The whole frame counts, title bar included. The check is retried because the box may
        // reach its final size and place only after further events are handled.
        QTRY_VERIFY2(room.contains(box.frameGeometry()),
                     qPrintable(QStringLiteral("a box at %1,%2 %3x%4 on a screen of %5x%6")
                                    .arg(box.frameGeometry().x()).arg(box.frameGeometry().y())
                                    .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())
                                    .arg(room.width()).arg(room.height())));
    }

    void tintKeepsOnlyTheShape()
    {
        QFETCH(QColor, templateColour);
        QFETCH(int, expectedAlpha);
        const QImage result = OrvelCocoa::NSIconTemplateSetColor(filled(QSize(20, 20), templateColour), QColor(0x008080));
        QCOMPARE(result.size(), QSize(20, 20));
        // Two corners and the centre stand for the whole evenly filled image. Alpha may be off by
        // 1 for rounding, so 215 to 217 pass for blue, and the colour is compared only where
        // something is visible, as a fully transparent pixel has no meaningful colour.
        for (const QPoint at : {QPoint(0, 0), QPoint(10, 10), QPoint(19, 19)}) {
            const QRgb pixel = result.pixel(at);
            QVERIFY2(std::abs(qAlpha(pixel) - expectedAlpha) <= 1, qPrintable(QString::number(qAlpha(pixel))));
            if (expectedAlpha > 0)
                QCOMPARE(QColor(pixel).rgb() & 0xFFFFFF, QRgb(0x008080));
        }
    }

    void tintKeepsTheNominalSize_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("3x") << 3.0;
    }

    void tintKeepsTheNominalSize()
    {
        QFETCH(qreal, ratio);
        const QPixmap templ = QPixmap::fromImage(filled(QSize(20, 20), Qt::black, ratio));
        const QPixmap result = OrvelCocoa::NSIconTemplateSetColor(templ, Qt::red);
        QCOMPARE(result.deviceIndependentSize(), QSizeF(20, 20));
        // A tint that dropped the ratio would turn a 2x template of 40x40 pixels into a picture of
        // nominal size 40x40, so pixels and nominal size are both checked.
        QCOMPARE(result.size(), QSize(20, 20) * ratio);
        QVERIFY(OrvelCocoa::NSIconTemplateSetColor(QPixmap(), Qt::red).isNull());
    }

    void tintLeavesTheTemplateAlone()
    {
        const QImage templ = filled(QSize(4, 4), Qt::black);
        // The result is dropped on purpose: what counts is that the image handed in is still black
        // afterwards.
        OrvelCocoa::NSIconTemplateSetColor(templ, Qt::red);
        QCOMPARE(QColor(templ.pixel(1, 1)), QColor(Qt::black));
    }

    void systemImageGivesNoPicture()
    {
        // The fallback is a real picture, so the null result shows that it is not handed back in
        // place of the symbol.
        const QPixmap fallback = QPixmap::fromImage(filled(QSize(4, 4), Qt::black));
        QVERIFY(macOSsystImage::SystemImage(QStringLiteral("square.and.arrow.up"), 13,
                                            macOSsystImage::SystemImageWeights::Regular,
                                            macOSsystImage::SymbolScale::Medium, Qt::black, fallback)
                    .isNull());
    }

    // A selected row of -1 means that nothing is selected. An expected top of -1 means the end of
    // the scroll range: row 99 cannot become the first visible row, since no rows follow it to
    // fill the view.
    void setScrollPos_data()
    {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("startTop");
        QTest::addColumn<int>("expectedTop");
        QTest::newRow("no selection stays") << -1 << 30 << 30;
        QTest::newRow("row 0 goes to the top") << 0 << 30 << 0;
        QTest::newRow("row 40 becomes the first row") << 40 << 0 << 40;
        QTest::newRow("last rows scroll as far as they can") << 99 << 0 << -1;
    }

    void setScrollPos()
    {
        QFETCH(int, selectedRow);
        QFETCH(int, startTop);
        QFETCH(int, expectedTop);
        QStandardItemModel model(100, 1);
        for (int row = 0; row < 100; ++row)
            model.setItem(row, new QStandardItem(QString::number(row)));
        QTreeView list;
        list.setModel(&model);
        list.setHeaderHidden(true);
        list.setUniformRowHeights(true);
        list.resize(200, 200);
        list.show();
        // The list must be on screen before it is scrolled, so that its rows are laid out and the
        // scroll bar has its range.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.scrollTo(model.index(startTop, 0), QAbstractItemView::PositionAtTop);
        // select() marks the row without making it the current one. Changing the current row could
        // make the view scroll by itself and hide whether setScrollPos() did the work.
        if (selectedRow >= 0)
            list.selectionModel()->select(model.index(selectedRow, 0), QItemSelectionModel::Select);

        Titbits::setScrollPos(&list);
        // A point 2 pixels below the top edge of the viewport lies in the first visible row, so
        // its index tells where the list is scrolled to.
        const int top = list.indexAt(QPoint(5, 2)).row();
        if (expectedTop >= 0)
            QCOMPARE(top, expectedTop);
        else
            QCOMPARE(list.verticalScrollBar()->value(), list.verticalScrollBar()->maximum());
        // A null list must be accepted; the test passes this line if the call simply returns.
        Titbits::setScrollPos(nullptr);
    }
};

// The screen the boxes are fitted to, 1280x800 unless VERSILO_TEST_SCREEN
// names another (WIDTHxHEIGHT).
int main(int argc, char *argv[])
{
    // Declared before the application so that it is destroyed after it, which keeps the folder in
    // place for as long as the application lives.
    const QTemporaryDir folder;
    // "1280x800" splits into "1280" and "800"; a value without exactly one small x ends the
    // program with 1 before a test runs. The screen has to be arranged before the QApplication is
    // built, because its constructor loads the platform plugin.
    const QList<QByteArray> size = qEnvironmentVariable("VERSILO_TEST_SCREEN", QStringLiteral("1280x800")).toLatin1().split('x');
    if (size.size() != 2 || !useOffscreenScreen(folder, size.first().toInt(), size.last().toInt()))
        return 1;
    QApplication app(argc, argv);
    BoxLists::fitEveryBox();
    TestControlHelpers test;
    // QTEST_MAIN would set this path, but this main() is written by hand, so it has to be set here
    // for Qt Test to know the source folder.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_controlhelpers.moc"
