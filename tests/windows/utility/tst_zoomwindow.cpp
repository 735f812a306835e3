/*
 * Tests the full-screen zoom window from the request that opens it to the pop-up and clipboard
 * actions it offers. One real main window is built before the first test and shared by the rest,
 * along with the process-wide clipboard, settings and zoom window. Some tests hand a text area
 * straight to zoomerWin::showZoomer, others go through WindowRequests or a page's own button, and
 * then they read the copied text back from TextArea1. The zoom window appears only after a delay,
 * so checks on its content may run at once while checks on its visibility have to poll.
 */
#include "mainwindowfixture.h"

#include "mainwindow/mainwin.h"
#include "controls/iconbuttons.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "zoomwindow.h"
#include "pagekit/listbox.h"
#include "localization/catalogue.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "settings/settings.h"
#include "localization/language.h"
#include "typefaces/families.h"
#include "windows/zoom/zoomerwin.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <map>

namespace {

// A source area as a page fills it: plain text, a red run and an italic run.
struct Source
{
    QTextEdit area;
    // Builds the three runs in one document, each inserted with its own format. Positions follow
    // from the string lengths: with a plain run of 10 characters and a red run of 8, red covers 10
    // to 17 and italic starts at 18.
    Source(const QString &plain, const QString &red, const QString &italic)
    {
        QTextCursor cursor(area.document());
        cursor.insertText(plain);
        QTextCharFormat redFormat;
        redFormat.setForeground(QColor(0xC00000));
        cursor.insertText(red, redFormat);
        QTextCharFormat italicFormat;
        italicFormat.setFontItalic(true);
        cursor.insertText(italic, italicFormat);
    }
};

// Returns the format of the character that starts at position. QTextCursor::charFormat describes
// the character before the cursor, hence the step of one: for position 12 the cursor stands at 13.
// The position must be that of an existing character.
QTextCharFormat formatAt(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Clicks where the character at position is drawn. The caret is moved there and scrolled into view
// first, because cursorRect is in viewport coordinates and a place scrolled away would put the
// click outside the viewport. The event goes to the viewport, which is the widget that receives
// the mouse in a QTextEdit.
void clickAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(cursor).center());
}

// exists() is asked first, so instance() is reached only when there is a window. That makes this
// usable in polling loops before the window is there.
bool zoomShown()
{
    return zoomerWin::exists() && zoomerWin::instance().isVisible();
}

void closeAll()
{
    zoomerWin::closeIfOpen();
    refsWin::closeIfOpen();
}

} // namespace

class TestZoomWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fixture is prepared before the window is shown, and zoomerWin::serve() comes before any
    // test that sends a Zoom request. A failure in either fixture step reports the text left in
    // error.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        zoomerWin::serve();
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 760), .page = 0}, &error), qPrintable(error));
    }

    // Qt Test runs this after every test function and every data row, failed ones included, so no
    // zoom or reference window is carried into the next test.
    void cleanup() { closeAll(); }

    // The text keeps its characters, colours and italics, at 36 points in the
    // Bangla face, bold as the setting says; the window shows a second later,
    // full screen, with the caret at the start and the clipboard untouched.
    void copiesTheText_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("bold") << true;
        QTest::newRow("not bold") << false;
    }

    void copiesTheText()
    {
        QFETCH(bool, bold);
        const bool wasBold = Titbits::textBold;
        Settings::set<PrefsField::textBold>(bold);
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the setting is put
        // back by a guard instead of a last statement.
        const auto restore = qScopeGuard([wasBold] { Settings::set<PrefsField::textBold>(wasBold); });
        Source source(QStringLiteral("প্রথম কথা "), QStringLiteral("লাল কথা "), QStringLiteral("বাঁকা কথা"));
        // Allocated on the heap because the clipboard takes ownership in setMimeData. The private
        // format holds 7 bytes, two of them control characters, so a clipboard rebuilt from plain
        // text alone would be noticed.
        QMimeData *before = new QMimeData;
        before->setData(QStringLiteral("application/x-versilo-test"), QByteArray("\x01\x02 clip", 7));
        before->setText(QStringLiteral("held text"));
        QApplication::clipboard()->setMimeData(before);

        QVERIFY(WindowRequests::ask<WindowRequest::Zoom>(&source.area));
        QVERIFY(zoomerWin::exists());
        // The window already exists after the request but is still hidden; the delay runs from
        // here, and the poll below allows two seconds beyond it.
        QVERIFY(!zoomerWin::instance().isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(zoomShown(), zoomerWin::showDelayMs + 2000);
        zoomerWin &zoom = zoomerWin::instance();
        QVERIFY(zoom.isFullScreen());
        QTextEdit *area = zoom.TextArea1;
        QCOMPARE(area->toPlainText(), source.area.toPlainText());
        QVERIFY(area->isReadOnly());
        QCOMPARE(area->textCursor().position(), 0);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // One position in each run: 0 is plain, 12 red and 20 italic. Size, weight and family have
        // to be the same in all three, while colour and slant are checked separately below.
        for (int position : {0, 12, 20}) {
            const QTextCharFormat format = formatAt(area, position);
            QCOMPARE(format.fontPointSize(), 36.0);
            QCOMPARE(format.fontWeight() >= QFont::Bold, bold);
            QCOMPARE(format.fontFamilies().toStringList().value(0), Titbits::banglaFamily());
        }
        // rgb() carries the alpha in its top byte, so opaque red reads 0xFFC00000; the mask leaves
        // 0xC00000 for the comparison.
        QCOMPARE(formatAt(area, 12).foreground().color().rgb() & 0xFFFFFF, 0xC00000u);
        QVERIFY(formatAt(area, 20).fontItalic());
        QVERIFY(!formatAt(area, 2).fontItalic());

        const QMimeData *after = QApplication::clipboard()->mimeData();
        QCOMPARE(after->data(QStringLiteral("application/x-versilo-test")), QByteArray("\x01\x02 clip", 7));
        QCOMPARE(after->text(), QStringLiteral("held text"));
        // The title is the product's, not "Zoom Window".
        QCOMPARE(zoom.windowTitle(), Titbits::returnWinSheetTitle());
    }

    // Nothing is cut off, and a second zoom shows only its own text.
    void longTextAndSecondZoom()
    {
        // Longer than the 99,999 characters a copy through the clipboard would keep.
        Source longSource(QStringLiteral("কথা আর \n").repeated(12500), QStringLiteral("b"), QStringLiteral("c"));
        zoomerWin::showZoomer(&longSource.area);
        // The repeated piece is 8 characters long with its line break, so 8 × 12500 + 2 gives
        // 100002. The text is compared without waiting for the window to show.
        QCOMPARE(zoomerWin::instance().TextArea1->toPlainText().size(), 100002);
        Source second(QStringLiteral("দ্বিতীয় "), QStringLiteral("লেখা"), QString());
        zoomerWin::showZoomer(&second.area);
        QCOMPARE(zoomerWin::instance().TextArea1->toPlainText(), second.area.toPlainText());
    }

    void emptySourceOpensNothing()
    {
        QTextEdit empty;
        zoomerWin::showZoomer(&empty);
        QVERIFY(!zoomerWin::exists());
    }

    // The zoomed text's references are links: a click shows the verses in
    // the reference pop-up, and closing the zoom window (Esc) closes it.
    void referenceClickOpensThePopup()
    {
        // The second reference is the red run, so its brackets lie in other formats than the
        // reference itself.
        Source source(QStringLiteral("দেখুন (Ps 23:1) এবং ("), QStringLiteral("Mt 5:3"), QStringLiteral(") পদ"));
        zoomerWin::showZoomer(&source.area);
        QTRY_VERIFY_WITH_TIMEOUT(zoomShown(), zoomerWin::showDelayMs + 2000);
        QTextEdit *area = zoomerWin::instance().TextArea1;
        const int at = area->toPlainText().indexOf(QStringLiteral("Ps 23:1"));
        // Here at is 7, and at + 3 is 10, the first digit of the chapter number, well inside the
        // link. Position 1 lies in the opening word, which is no reference.
        QVERIFY(ReferenceLinks::isLinkAt(area, at + 3));
        QVERIFY(!ReferenceLinks::isLinkAt(area, 1));
        QCOMPARE(Titbits::groupsOf(area).size() > 0, true);
        clickAt(area, 1);
        // An absence can't be polled for, so the test gives a wrongly opened pop-up time to appear
        // before checking that there is none.
        QTest::qWait(100);
        QVERIFY(!refsWin::exists() || !refsWin::instance().isVisible());
        clickAt(area, at + 3);
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        const QString title = refsWin::instance().windowTitle();
        // The title may write the reference in Latin or in Bangla digits, and either passes.
        QVERIFY2(title.contains(QStringLiteral("23:1")) || title.contains(QStringLiteral("২৩:১")), qPrintable(title));
        QTest::keyClick(&zoomerWin::instance(), Qt::Key_Escape);
        QTRY_VERIFY(!zoomerWin::exists());
        // Checked once without polling: the pop-up must already be gone when the zoom window is.
        QVERIFY(!refsWin::exists());
    }

    // The context menu offers the selection to copy and the text's reference
    // groups; the copy goes to the clipboard as plain text. With Alt held, no menu.
    void contextMenu()
    {
        Source source(QStringLiteral("দেখুন (Ps 23:1; Mt 5:3, 5) "), QStringLiteral("লাল"), QString());
        zoomerWin::showZoomer(&source.area);
        QTextEdit *area = zoomerWin::instance().TextArea1;
        QTextCursor selection(area->document());
        selection.setPosition(0);
        // Five characters are the whole first word without the space after it, which is the text
        // expected on the clipboard at the end.
        selection.setPosition(5, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
        QStringList items;
        QStringList groups;
        // The timer is set before the menu is asked for, because the menu is expected to hold the
        // emit below in its own event loop until closed. The lambda runs inside that loop, fills
        // both lists, triggers the copy item and closes the menu. If no menu is up it leaves the
        // lists empty and the comparisons fail.
        QTimer::singleShot(100, [&items, &groups] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *item : menu->actions()) {
                items << item->text();
                if (item->menu()) {
                    for (QAction *group : item->menu()->actions())
                        groups << group->text();
                }
            }
            menu->actions().constFirst()->trigger();
            // Triggering an action from code doesn't dismiss the menu, so it is closed explicitly
            // to let the emit return.
            menu->close();
        });
        Q_EMIT area->customContextMenuRequested(area->cursorRect().center());
        QCOMPARE(items, (QStringList{txt::Titbits::kCopy(), QString(), txt::Titbits::kOpenRefs()}));
        QCOMPARE(groups.size(), Titbits::groupsOf(area).size());
        // Without this, an empty submenu and an empty groupsOf() would agree at zero and pass.
        QVERIFY(!groups.isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("দেখুন"));
    }

    // The reading page's zoom button opens the real window on its passage.
    void readingPageButton()
    {
        ReadingPage &page = mainWin::instance().reading();
        // psalmPicture calls this function again, so the list is filled only when it is still
        // empty.
        if (page.BooksBox->topLevelItemCount() == 0)
            page.fillBooks();
        QVERIFY(page.selectBook(22));
        QTRY_VERIFY(page.booksReady);
        // Index 0 is the start of the passage and index 1 its end. Rows count from zero, so row 22
        // is chapter 23, and the verses run from the first row to the last one in the end list.
        page.selectChapterRow(0, 22);
        page.selectVerseRow(0, 0);
        page.selectChapterRow(1, 22);
        page.selectVerseRow(1, page.versePop[1]->count() - 1);
        QTest::mouseClick(page.searchBtn, Qt::LeftButton);
        QTRY_VERIFY(!page.bibleFld->document()->isEmpty());
        // Calls the release handler directly with a point near the button's top left corner, so no
        // press has to be simulated here.
        page.Canvas24_MouseUp(5, 5);
        QTRY_VERIFY_WITH_TIMEOUT(zoomShown(), zoomerWin::showDelayMs + 2000);
        QCOMPARE(zoomerWin::instance().TextArea1->toPlainText(), page.bibleFld->toPlainText());
    }

    // A zoom button of any page asks for the zoom window only when the press
    // is released inside it, the edge being outside; it never takes the focus.
    void zoomButtonsActOnReleaseInside_data()
    {
        // The page number is both the argument to SetToolBar and the expected index in PagePanel1.
        // The button name is a key of the map in the test below, so a new row needs an entry there
        // too.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::newRow("reading text") << 0 << "Canvas24";
        QTest::newRow("reading apparatus") << 0 << "canvas25";
        QTest::newRow("word text") << 1 << "canvas26";
        QTest::newRow("word apparatus") << 1 << "canvas27";
        QTest::newRow("topics") << 2 << "canvas28";
        QTest::newRow("comparison first") << 3 << "canvas29";
        QTest::newRow("comparison second") << 3 << "canvas30";
        QTest::newRow("synopsis first") << 4 << "canvas31";
        QTest::newRow("synopsis last") << 4 << "canvas34";
        QTest::newRow("concordance") << 5 << "canvas35";
        QTest::newRow("introductions") << 6 << "canvas36";
    }

    void zoomButtonsActOnReleaseInside()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        mainWin &win = mainWin::instance();
        const std::map<QString, fullTextCanvas *> buttons{
            {QStringLiteral("Canvas24"), win.reading().Canvas24}, {QStringLiteral("canvas25"), win.reading().canvas25},
            {QStringLiteral("canvas26"), win.word().canvas26},    {QStringLiteral("canvas27"), win.word().canvas27},
            {QStringLiteral("canvas28"), win.topics().canvas28},  {QStringLiteral("canvas29"), win.compare().canvas29},
            {QStringLiteral("canvas30"), win.compare().canvas30}, {QStringLiteral("canvas31"), win.synopsis().canvas31},
            {QStringLiteral("canvas34"), win.synopsis().canvas34}, {QStringLiteral("canvas35"), win.concordance().canvas35},
            {QStringLiteral("canvas36"), win.intro().canvas36}};
        // at() throws for a name that isn't in the map, so a mistyped row can't pass unnoticed.
        fullTextCanvas *zoom = buttons.at(button);
        // From here requests are collected in served.zoomed instead of opening a window. The guard
        // calls zoomerWin::serve() again however the test ends, since psalmPicture runs later and
        // needs the real window.
        ZoomWindowServed served;
        const auto serveAgain = qScopeGuard([] { zoomerWin::serve(); });
        win.SetToolBar(page);
        // The button is visible only while its page is the current one, so the switch has to
        // finish first.
        QTRY_COMPARE(win.PagePanel1->currentIndex(), page);
        // Where the release lies matters, not what the pane holds.
        zoom->setEnabled(true);
        QVERIFY(zoom->isVisible());
        QCOMPARE(zoom->focusPolicy(), Qt::NoFocus);
        const QPoint middle = zoom->rect().center();
        // Valid x values run from 0 to width - 1, so x = width is the first column past the right
        // side. The point with y = 0 lies within the widget's rectangle but on its edge row, which
        // counts as outside. The last point is beyond the corner.
        for (const QPoint outside : {QPoint(zoom->width(), middle.y()), QPoint(middle.x(), 0), QPoint(-5, -5)}) {
            QTest::mousePress(zoom, Qt::LeftButton, {}, middle);
            QTest::mouseRelease(zoom, Qt::LeftButton, {}, outside);
        }
        QVERIFY(served.zoomed.isEmpty());
        QTest::mouseClick(zoom, Qt::LeftButton, {}, middle);
        // Exactly one request also shows that the three earlier presses left nothing pending.
        QCOMPARE(served.zoomed.size(), 1);
    }

    // A picture of the zoom window on Psalm 23, for whoever looks at it.
    void psalmPicture()
    {
        readingPageButton();
        zoomerWin &zoom = zoomerWin::instance();
        // The window comes up full screen, so it is returned to normal before it gets the fixed
        // size of the picture; the wait lets the new layout be drawn.
        zoom.showNormal();
        zoom.resize(1200, 800);
        QTest::qWait(200);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        // SCREENSHOT_DIR must be a string literal, as it is joined to the file name at compile
        // time.
        QVERIFY(zoom.grab().save(QStringLiteral(SCREENSHOT_DIR "/zoom-psalm23.png")));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
MAINWINDOW_TEST_MAIN(TestZoomWindow)
#include "tst_zoomwindow.moc"
