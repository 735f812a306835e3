/*
 * Drives the topics and compare pages of one shared main window through their lists and combo
 * boxes, and checks the panes against verses read straight from the scripture store. A choice is
 * made in a list or combo box, the page fills its text pane, and the pane's lines are compared
 * with the store entries between two keys. The helpers in the unnamed namespace find rows, split
 * pane text and build keys. The tests run in order on the same window, so book order, interface
 * language and chosen rows carry over from one to the next unless a test puts them back.
 */
#include "mainwindowfixture.h"
#include "zoomwindow.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/compare/panemenu.h"
#include "pagekit/booklistbox.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "passages/outline.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

namespace {

// Book indexes in Bible order.
constexpr int genesis = 0;
constexpr int psalms = 22;
constexpr int obadiah = 37;
constexpr int matthew = 46;

mainWin &window()
{
    return mainWin::instance();
}

const ScriptureStore &store()
{
    return ScriptureStore::instance();
}

QString tagOf(int book)
{
    return Titbits::banglaBooksTags.at(book);
}

// Builds a store key such as the one for Genesis 2:4 from the book's Bangla tag, a comma and
// "২,৪". The chapter and verse must be written in Bangla digits with a comma between them, because
// findKey() is given the string as it stands.
QString key(int book, const char *chapterVerse)
{
    return tagOf(book) + QLatin1Char(',') + QString::fromUtf8(chapterVerse);
}

// Picks the row by the book index kept with it, so it works in either book order and either
// interface language. When no row matches, the old choice stays and false comes back; callers wrap
// the call in QVERIFY so that they don't go on to test the earlier book.
bool chooseBook(ListBox *list, int book)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (BookListBox::bookIndex(list->topLevelItem(r)) == book) {
            list->setCurrentItem(list->topLevelItem(r));
            return true;
        }
    }
    return false;
}

// Takes the first row whose text contains the given text, so part of a row is enough, but a text
// that occurs in several rows finds the topmost. As in chooseBook(), a miss returns false and
// leaves the choice alone.
bool chooseRowShowing(ListBox *list, const QString &text)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (list->topLevelItem(r)->text(0).contains(text)) {
            list->setCurrentItem(list->topLevelItem(r));
            return true;
        }
    }
    return false;
}

QStringList paneLines(const QTextEdit *pane)
{
    const QString text = pane->toPlainText();
    // Splitting an empty string would give a list with one empty string, and an empty pane would
    // then count as one line. The early return makes it count as none.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The colour a list's painter gives the middle of a cell.
QRgb paintedCell(const std::function<bool(QPainter &, int, int, const QRect &)> &paint, int row)
{
    // The cell starts black, so a result of 0x000000 shows that the painter left the background
    // alone. listColours() relies on this for the later heading.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter g(&image);
    paint(g, row, 0, image.rect());
    // Painting is ended before the image is read, so the pixel holds the finished drawing. The
    // mask then drops the alpha byte, which lets the result be compared with plain RRGGBB values.
    g.end();
    return image.pixel(10, 5) & 0xFFFFFF;
}

// One of the two passage selectors of the compare page, so that the tests can treat both alike.
// With which 0 the getters reach the first set of controls, the one that fills parallelFld[0]; any
// other value reaches the second set. The argument p is 0 for the "from" combo boxes and 1 for the
// "to" ones.
struct Selector
{
    ComparePage &page;
    int which;

    ListBox *books() const { return which == 0 ? page.BooksBoxMulti : page.BooksBoxMultiBis; }
    QComboBox *chapter(int p) const { return (which == 0 ? page.ChapterMulti : page.ChapterMultiBis)[p]; }
    QComboBox *verse(int p) const { return (which == 0 ? page.VerseMulti : page.VerseMultiBis)[p]; }
    // The chosen rows as the user sees them: from chapter, from verse, to chapter, to verse.
    QList<int> rows() const
    {
        // These are row numbers counted from zero, not chapter and verse numbers: {4, 9, 6, 2}
        // means from 5:10 to 7:3.
        return {chapter(0)->currentIndex(), verse(0)->currentIndex(), chapter(1)->currentIndex(), verse(1)->currentIndex()};
    }
};

} // namespace

class TestTopicsCompare : public QObject
{
    Q_OBJECT

    // The zoom buttons show the page's own state while a zoom window serves them.
    ZoomWindowServed zoomWindow;

private Q_SLOTS:
    // Fills the book lists of both pages itself, after the fixture is prepared and before the
    // window is shown. The argument false makes the topics list start on Genesis, as
    // bookListOrder() checks, while true keeps the choice made before.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        mainWin &win = window();
        win.topics().fillBookList(false);
        win.compare().fillBookLists(false);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700)}, &error), qPrintable(error));
    }

    // Both book orders put the Old Testament first; the Hebrew one changes
    // the order within it.
    void bookListOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::newRow("Bible order") << false;
        QTest::newRow("Hebrew order") << true;
    }
    // Refills the topics list under the order being tested and looks at each row's book index. In
    // Bible order row and index agree all the way down; in the Hebrew order at least one must
    // differ, while no book may cross the border between the Testaments.
    void bookListOrder()
    {
        QFETCH(bool, hebrewOrder);
        TopicsPage &page = window().topics();
        const bool saved = Titbits::sortByBookOrder;
        Titbits::sortByBookOrder = hebrewOrder;
        page.fillBookList(true);
        // The setting goes back before the first check, because a failed QCOMPARE leaves the
        // function at once and would otherwise hand the Hebrew order to the tests that follow.
        Titbits::sortByBookOrder = saved;
        ListBox *list = page.TopicsMenuBox;
        QCOMPARE(list->topLevelItemCount(), Titbits::bookCount);
        bool inBibleOrder = true;
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const int book = BookListBox::bookIndex(list->topLevelItem(r));
            QCOMPARE(BookListBox::bookTag(list->topLevelItem(r)), tagOf(book));
            QCOMPARE(book < Titbits::firstNewTestamentBook, r < Titbits::firstNewTestamentBook);
            inBibleOrder = inBibleOrder && book == r;
        }
        QCOMPARE(inBibleOrder, !hebrewOrder);
        // The rows still stand in the tested order, so the list is filled again under the restored
        // setting. Later tests that use a book index as a row number depend on this.
        page.fillBookList(false);
        QCOMPARE(BookListBox::bookIndex(BookListBox::selectedRow(list)), genesis);
    }

    // A book and one of its topics: every verse of the topic's ranges, one
    // line each, under its reference.
    void topicShowsItsPassage_data()
    {
        QTest::addColumn<int>("book");
        QTest::addColumn<QString>("shownRow");
        QTest::addColumn<QStringList>("ranges"); // first and last key of each range
        QTest::addColumn<QStringList>("references"); // of each range's first verse
        QTest::newRow("within a chapter") << genesis << QStringLiteral("এদেন বাগান (২:৪-২৪)")
                                          << QStringList{key(genesis, "২,৪"), key(genesis, "২,২৪")}
                                          << QStringList{QStringLiteral("2:4")};
        QTest::newRow("heading across chapters") << genesis << QStringLiteral("মানবজাতির আদিলগ্ন (২:৪–৩:২৪)")
                                                 << QStringList{key(genesis, "২,৪"), key(genesis, "৩,২৪")}
                                                 << QStringList{QStringLiteral("2:4")};
        // The chapter zero of a one-chapter book is shown neither in the row nor
        // in the references.
        QTest::newRow("one-chapter book") << obadiah << QStringLiteral("প্রভুর বাণী (১-৯)")
                                          << QStringList{key(obadiah, "০,১"), key(obadiah, "০,৯")}
                                          << QStringList{QStringLiteral("1")};
        // The Psalms rows show psalm numbers; the passages come from the ranges.
        QTest::newRow("two psalms") << psalms << QStringLiteral("দাউদের রচনা (১০১; ১০৩)")
                                    << QStringList{key(psalms, "১০১,১"), key(psalms, "১০১,৮"), key(psalms, "১০৩,১"),
                                                   key(psalms, "১০৩,২২")}
                                    << QStringList{QStringLiteral("101:1"), QStringLiteral("103:1")};
    }
    // Walks the pane with one running line number, at, while taking the ranges two keys at a time.
    // The expected number of lines comes from the distance between the keys' store positions, so
    // the table needs no verse counts even where a range crosses chapters.
    void topicShowsItsPassage()
    {
        QFETCH(int, book);
        QFETCH(QString, shownRow);
        QFETCH(QStringList, ranges);
        QFETCH(QStringList, references);
        TopicsPage &page = window().topics();
        QVERIFY(chooseBook(page.TopicsMenuBox, book));
        QVERIFY2(chooseRowShowing(page.topicsBox, shownRow), qPrintable(shownRow));

        const QStringList lines = paneLines(page.topicsFld);
        int at = 0;
        for (qsizetype r = 0; r < ranges.size(); r += 2) {
            const qsizetype first = store().findKey(ranges.at(r));
            const qsizetype last = store().findKey(ranges.at(r + 1));
            QVERIFY(first >= 0 && last >= first);
            // Makes sure that the last line of the range exists before lines.at() is asked for it,
            // since an index out of range would stop the whole test program instead of failing
            // this row.
            QVERIFY(at + (last - first) < lines.size());
            // The ranges come in pairs and the references singly, hence r / 2: for the two psalms
            // r is 0 and then 2, which picks "101:1" and then "103:1".
            const QString reference = Titbits::latinBooksTags.at(book) + QLatin1Char(' ') + references.at(r / 2);
            QCOMPARE(lines.at(at), QStringLiteral("[[%1]] %2").arg(reference, store().arrayPair.at(first).Right));
            // Moves to the last verse of the range, and the ++at below steps past it. If a range
            // covers eight store entries, at goes from 0 to 7 and then to 8, where the next range
            // must begin with no line in between.
            at += int(last - first);
            // The table holds no reference for the end of a range, so the last line is checked by
            // its verse text alone.
            QVERIFY(lines.at(at).endsWith(QStringLiteral("]] ") + store().arrayPair.at(last).Right));
            ++at;
        }
        // After the last range at equals the number of lines accounted for, so any extra line in
        // the pane, such as a verse beyond the range, fails here.
        QCOMPARE(lines.size(), at);
        QVERIFY(page.Canvas3->isEnabled());
        QVERIFY(page.canvas28->isEnabled());
    }

    // Another book empties the pane and lists its own topics, none chosen.
    void anotherBookClearsTheTopic()
    {
        TopicsPage &page = window().topics();
        QVERIFY(chooseBook(page.TopicsMenuBox, genesis));
        QVERIFY(chooseRowShowing(page.topicsBox, QStringLiteral("এদেন বাগান")));
        QVERIFY(!page.topicsFld->toPlainText().isEmpty());

        QVERIFY(chooseBook(page.TopicsMenuBox, psalms));
        QVERIFY(page.topicsFld->toPlainText().isEmpty());
        QVERIFY(!page.Canvas3->isEnabled());
        QVERIFY(!page.canvas28->isEnabled());
        // The topic rows correspond one to one with the outline lines of the book's entry in the
        // store. listColours() uses the same match to look up a row's outline line by its row
        // number.
        const QStringList entry = Outline::lines(store().splittedTopics.at(psalms));
        QCOMPARE(page.topicsBox->topLevelItemCount(), int(entry.size()));
        QVERIFY(page.topicsBox->selectedItems().isEmpty());
        // The rows show psalm numbers only, never a chapter and verse.
        const QRegularExpression chapterAndVerse(QStringLiteral("\\d:\\d"), QRegularExpression::UseUnicodePropertiesOption);
        // The pattern needs the Unicode option because the rows are written in Bangla digits, and
        // without it \d matches the ASCII digits alone and the check would pass on any Bangla
        // reference.
        for (int r = 0; r < page.topicsBox->topLevelItemCount(); ++r)
            QVERIFY2(!page.topicsBox->topLevelItem(r)->text(0).contains(chapterAndVerse),
                     qPrintable(page.topicsBox->topLevelItem(r)->text(0)));
    }

    // The first topic row is a heading whatever its level; level 3 rows take
    // the topic colour; a level 1 row further down keeps the list's own.
    void listColours()
    {
        // Calls the lists' paint callbacks directly instead of grabbing the screen, so the result
        // does not depend on scrolling or on which row is selected.
        TopicsPage &page = window().topics();
        QVERIFY(chooseBook(page.TopicsMenuBox, genesis));
        QCOMPARE(paintedCell(page.TopicsMenuBox->CellBackgroundPaint, 0), QRgb(0xEDFEDC));
        // Matthew's book index serves as the row number here, which holds while the list stands in
        // Bible order.
        QCOMPARE(paintedCell(page.TopicsMenuBox->CellBackgroundPaint, matthew), QRgb(0xD6F0FE));
        int topic = -1;
        int laterHeading = -1;
        // The search starts at row 1 because the first row is coloured as a heading whatever it
        // is. It keeps the first row shown with the "     - " indent and the first one whose
        // outline line begins with "//".
        for (int r = 1; r < page.topicsBox->topLevelItemCount(); ++r) {
            const QString text = page.topicsBox->topLevelItem(r)->text(0);
            if (topic < 0 && text.startsWith(QStringLiteral("     - ")))
                topic = r;
            if (laterHeading < 0 && Outline::lines(store().splittedTopics.at(genesis)).at(r).startsWith(QStringLiteral("//")))
                laterHeading = r;
        }
        // Both numbers start at -1, so this fails when Genesis has no row of either kind, before
        // -1 could be passed to the painter as a row.
        QVERIFY(topic > 0 && laterHeading > 0);
        QCOMPARE(paintedCell(page.topicsBox->CellBackgroundPaint, 0), QRgb(0xB3DEFF));
        QCOMPARE(paintedCell(page.topicsBox->CellBackgroundPaint, 1), QRgb(0xB3DEFF)); // "/…": level 2
        QCOMPARE(paintedCell(page.topicsBox->CellBackgroundPaint, topic), QRgb(0xFFF8CE));
        QCOMPARE(paintedCell(page.topicsBox->CellBackgroundPaint, laterHeading), QRgb(0x000000));
    }

    // The "to" row never stands before the "from" row, whichever of them the
    // user changes.
    void selectorsKeepFromBeforeTo()
    {
        ComparePage &page = window().compare();
        const Selector left{page, 0};
        QVERIFY(chooseBook(left.books(), genesis));
        QCOMPARE(left.rows(), (QList<int>{0, 0, 0, 0}));
        QVERIFY(left.chapter(0)->isEnabled());

        left.chapter(1)->setCurrentIndex(1); // to 2:1
        left.chapter(0)->setCurrentIndex(4); // from 5:1 drags "to" along
        QCOMPARE(left.rows(), (QList<int>{4, 0, 4, 0}));
        // The row's data is compared, not its shown text: it holds the Bangla digit in the form
        // the store keys use. Together with the equal counts below, it shows that the "to" verses
        // were refilled for chapter 5.
        QCOMPARE(left.verse(1)->itemData(0).toString(), QStringLiteral("১"));
        QCOMPARE(left.verse(1)->count(), left.verse(0)->count());
        left.chapter(1)->setCurrentIndex(1); // "to" 2 snaps back to 5
        QCOMPARE(left.rows(), (QList<int>{4, 0, 4, 0}));
        left.verse(1)->setCurrentIndex(2);
        left.verse(0)->setCurrentIndex(9); // from 5:10 drags "to" 5:3 along
        QCOMPARE(left.rows(), (QList<int>{4, 9, 4, 9}));
        left.verse(1)->setCurrentIndex(2); // "to" 5:3 snaps back to 5:10
        QCOMPARE(left.rows(), (QList<int>{4, 9, 4, 9}));
        left.chapter(1)->setCurrentIndex(6); // a later chapter: any verse will do
        left.verse(1)->setCurrentIndex(2);
        QCOMPARE(left.rows(), (QList<int>{4, 9, 6, 2}));
        // range() gives positions in the store, so the check reaches past the combo boxes to the
        // verses that would be shown.
        QCOMPARE(page.range(0).first, store().findKey(key(genesis, "৫,১০")));
        QCOMPARE(page.range(0).last, store().findKey(key(genesis, "৭,৩")));
    }

    // Two passages side by side, each under its references; "Full Search"
    // fills both, a selector's own button only its pane.
    void twoPassagesShown()
    {
        ComparePage &page = window().compare();
        const Selector left{page, 0};
        const Selector right{page, 1};
        QVERIFY(chooseBook(left.books(), genesis));
        // "From" is set before "to" in both selectors. The earlier test left "from" at 5:10, and a
        // "to" of 2:7 chosen first would snap back to it.
        left.chapter(0)->setCurrentIndex(1);
        left.verse(0)->setCurrentIndex(3); // 2:4
        left.chapter(1)->setCurrentIndex(1);
        left.verse(1)->setCurrentIndex(6); // 2:7
        QVERIFY(chooseBook(right.books(), matthew));
        right.chapter(0)->setCurrentIndex(4);
        right.verse(0)->setCurrentIndex(2); // 5:3
        right.chapter(1)->setCurrentIndex(4);
        right.verse(1)->setCurrentIndex(11); // 5:12
        QTest::mouseClick(page.parallFullBtn, Qt::LeftButton);
        QVERIFY(page.parallFullBtn->isDefault());

        const struct {
            QTextEdit *pane;
            QString name;
            QString from, to;
            QString firstShown;
        } panes[] = {
            {page.parallelFld[0], QStringLiteral("Genesis"), key(genesis, "২,৪"), key(genesis, "২,৭"), QStringLiteral("2:4")},
            {page.parallelFld[1], QStringLiteral("Matthew"), key(matthew, "৫,৩"), key(matthew, "৫,১২"), QStringLiteral("5:3")},
        };
        for (const auto &shown : panes) {
            const qsizetype first = store().findKey(shown.from);
            const qsizetype last = store().findKey(shown.to);
            const QStringList lines = paneLines(shown.pane);
            // Both ends belong to the passage, hence the + 1: 2:4 to 2:7 makes four lines, the
            // number that the check further down counts on.
            QCOMPARE(lines.size(), int(last - first + 1));
            QCOMPARE(lines.constFirst(),
                     QStringLiteral("[[%1 %2]] %3").arg(shown.name, shown.firstShown, store().arrayPair.at(first).Right));
            QVERIFY(lines.constLast().endsWith(QStringLiteral("]] ") + store().arrayPair.at(last).Right));
        }
        QVERIFY(page.Canvas4->isEnabled() && page.canvas29->isEnabled());
        QVERIFY(page.speechCanvas01->isEnabled() && page.canvas30->isEnabled());

        // A chapter changed leaves the pane as it was until asked; the left
        // button then refills the left pane alone.
        const QString rightText = page.parallelFld[1]->toPlainText();
        left.verse(1)->setCurrentIndex(3); // 2:4 alone
        // Still the four lines of 2:4 to 2:7, although the selector now says 2:4 to 2:4. The click
        // that follows brings the pane down to one line.
        QCOMPARE(paneLines(page.parallelFld[0]).size(), 4);
        QTest::mouseClick(page.paralBtn[0], Qt::LeftButton);
        QCOMPARE(paneLines(page.parallelFld[0]).size(), 1);
        QCOMPARE(page.parallelFld[1]->toPlainText(), rightText);

        // A new book clears its own pane and buttons, not the other's.
        QVERIFY(chooseBook(left.books(), obadiah));
        QVERIFY(page.parallelFld[0]->toPlainText().isEmpty());
        QVERIFY(!page.Canvas4->isEnabled() && !page.canvas29->isEnabled());
        QCOMPARE(page.parallelFld[1]->toPlainText(), rightText);
        QVERIFY(page.speechCanvas01->isEnabled() && page.canvas30->isEnabled());
    }

    // A book of one chapter: nothing to choose there, the keys carry chapter
    // zero and the references show the verse alone.
    void oneChapterBook()
    {
        ComparePage &page = window().compare();
        const Selector left{page, 0};
        QVERIFY(chooseBook(left.books(), obadiah));
        QCOMPARE(left.chapter(0)->count(), 1);
        // The single chapter row carries zero as its data, which matches store keys such as the
        // "০,১" used for Obadiah above.
        QCOMPARE(left.chapter(0)->itemData(0).toString(), QStringLiteral("০"));
        QVERIFY(!left.chapter(0)->isEnabled() && !left.chapter(1)->isEnabled());
        // "From" stays on the first verse, so row 2 makes the passage verses 1 to 3 and the last
        // of its three lines is verse 3.
        left.verse(1)->setCurrentIndex(2);
        QTest::mouseClick(page.paralBtn[0], Qt::LeftButton);
        const QStringList lines = paneLines(page.parallelFld[0]);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("[[Obadiah 3]] ")), qPrintable(lines.at(2)));

        // The choice of a book cannot be cleared, and trying leaves all as it was.
        left.books()->selectedItems().constFirst()->setSelected(false);
        QCOMPARE(BookListBox::bookIndex(BookListBox::selectedRow(left.books())), obadiah);
        QCOMPARE(left.rows(), (QList<int>{0, 0, 0, 2}));
        QCOMPARE(paneLines(page.parallelFld[0]), lines);
    }

    // Copy is offered for more than one selected character; an empty pane
    // offers neither copy nor zoom; zoom is disabled while no zoom window
    // can be opened.
    void paneMenu_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("zoomer");
        QTest::addColumn<bool>("copy");
        QTest::newRow("empty pane") << false << 0 << true << false;
        QTest::newRow("one character") << true << 1 << true << false;
        QTest::newRow("two characters") << true << 2 << true << true;
        QTest::newRow("no zoom window") << true << 2 << false << true;
    }
    // Builds the menu for a text edit of its own, not for a pane of the window, then looks the
    // entries up by caption. An entry that is not offered stays a null pointer, which is different
    // from one that is offered but disabled.
    void paneMenu()
    {
        QFETCH(bool, filled);
        QFETCH(int, selected);
        QFETCH(bool, zoomer);
        QFETCH(bool, copy);
        QTextEdit pane;
        if (filled)
            pane.setPlainText(QStringLiteral("[[Gn 1:1]] আদিতে"));
        QTextCursor cursor = pane.textCursor();
        cursor.setPosition(0);
        // The anchor stays at 0 while the position moves, so the first characters of the text are
        // selected, as many as the row says. With 2 that is "[[", the text that the copy entry
        // must carry in its data.
        cursor.setPosition(selected, QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
        const QList<QTextEdit *> &zoomed = zoomWindow.zoomed;
        // Forgets the panes zoomed by earlier rows. The reference taken above is to this same
        // list, so it also shows what act() adds later.
        zoomWindow.zoomed.clear();
        // Puts the zoom service back on every way out, including a failed check. It must not wait
        // for the end of the function, or one failure would leave the later tests without a zoom
        // window.
        const auto serveAgain = qScopeGuard([this] { zoomWindow.serve(); });
        if (!zoomer)
            zoomWindow.withdraw();
        QMenu menu;
        PaneMenu::build(&pane, &menu);
        const QString copyCaption = txt::Titbits::kCopy();
        const QString zoomCaption = txt::Titbits::kZoomTxt();
        const QAction *copyItem = nullptr;
        const QAction *zoomItem = nullptr;
        for (const QAction *item : menu.actions()) {
            if (item->text() == copyCaption)
                copyItem = item;
            if (item->text() == zoomCaption)
                zoomItem = item;
        }
        QCOMPARE(copyItem != nullptr, copy);
        QCOMPARE(zoomItem != nullptr, filled);
        if (zoomItem) {
            QCOMPARE(zoomItem->isEnabled(), zoomer);
            // The zoom window opens on this pane through the registry.
            QVERIFY(PaneMenu::act(zoomItem, &pane));
            // act() reports the zoom entry as handled in either case. With no zoom window to serve
            // it, the list must stay empty although the entry was triggered.
            QCOMPARE(zoomed, zoomer ? QList<QTextEdit *>{&pane} : QList<QTextEdit *>{});
        }
        if (copyItem)
            QCOMPARE(copyItem->data().toString(), pane.toPlainText().left(selected));
    }

    // A switch of interface language or book order refills the lists and
    // keeps the choices: the same book and topic, the same passages, and the
    // panes that showed one show it again in the new references.
    void refillKeepsTheChoices()
    {
        mainWin &win = window();
        TopicsPage &topics = win.topics();
        ComparePage &compare = win.compare();
        const Selector left{compare, 0};
        const Selector right{compare, 1};
        constexpr int ruth = 7;
        QVERIFY(chooseBook(topics.TopicsMenuBox, ruth));
        // Takes the first topic of Ruth whose passage begins in chapter 2, which is why the
        // refilled pane is later expected to start with a reference to that chapter.
        QVERIFY(chooseRowShowing(topics.topicsBox, QStringLiteral("(২:")));
        const int topic = topics.topicsBox->indexOfTopLevelItem(topics.topicsBox->selectedItems().constFirst());
        QVERIFY(chooseBook(left.books(), ruth));
        left.chapter(0)->setCurrentIndex(1);
        left.verse(0)->setCurrentIndex(2);
        left.chapter(1)->setCurrentIndex(2);
        left.verse(1)->setCurrentIndex(4); // 2:3 to 3:5
        QTest::mouseClick(compare.paralBtn[0], Qt::LeftButton);
        QVERIFY(chooseBook(right.books(), psalms)); // a new book clears the right pane
        QVERIFY(compare.parallelFld[1]->toPlainText().isEmpty());
        const QList<int> leftRows = left.rows();
        const int leftLines = int(paneLines(compare.parallelFld[0]).size());

        Titbits::banglaInterface = true;
        Titbits::sortByBookOrder = true;
        topics.fillBookList(true);
        compare.fillBookLists(true);
        // What the refill produced is copied out while both settings are still switched, and the
        // settings are put back before the first check. A failing check returns at once and would
        // otherwise leave the Bangla interface and the Hebrew order on for the next test.
        const QStringList topicLines = paneLines(topics.topicsFld);
        const QStringList leftLinesNow = paneLines(compare.parallelFld[0]);
        const QString chapterShown = left.chapter(0)->currentText();
        const int booksRowOfRuth = topics.TopicsMenuBox->indexOfTopLevelItem(BookListBox::selectedRow(topics.TopicsMenuBox));
        Titbits::banglaInterface = false;
        Titbits::sortByBookOrder = false;

        QCOMPARE(BookListBox::bookIndex(BookListBox::selectedRow(topics.TopicsMenuBox)), ruth);
        QVERIFY(booksRowOfRuth != ruth); // the Hebrew order moved it
        // value(0) gives a null pointer when nothing is selected, so a topic lost in the refill
        // fails the comparison instead of reading from an empty list.
        QCOMPARE(topics.topicsBox->indexOfTopLevelItem(topics.topicsBox->selectedItems().value(0)), topic);
        QVERIFY(!topicLines.isEmpty());
        QVERIFY2(topicLines.constFirst().startsWith(QStringLiteral("[[") + tagOf(ruth) + QStringLiteral(" ২:")),
                 qPrintable(topicLines.constFirst()));
        QCOMPARE(BookListBox::bookIndex(BookListBox::selectedRow(left.books())), ruth);
        QCOMPARE(left.rows(), leftRows);
        QCOMPARE(chapterShown, QStringLiteral("২"));
        // Changing the language alters the references but not the passage, so 2:3 to 3:5 must take
        // as many lines as before.
        QCOMPARE(int(leftLinesNow.size()), leftLines);
        QVERIFY2(leftLinesNow.constFirst().startsWith(QStringLiteral("[[") + tagOf(ruth) + QStringLiteral(" ২:৩]] ")),
                 qPrintable(leftLinesNow.constFirst()));
        // The right selector had a book chosen but no passage shown, so the refill must not fill
        // its pane unasked.
        QVERIFY(compare.parallelFld[1]->toPlainText().isEmpty());
        // The widgets still hold Bangla text in the Hebrew order at this point. This second
        // refill, made under the restored settings, brings them back for the test that follows.
        topics.fillBookList(true);
        compare.fillBookLists(true);
    }

    // Pictures of both pages with passages shown, for whoever looks at them.
    void screenshots()
    {
        mainWin &win = window();
        TopicsPage &topics = win.topics();
        QVERIFY(chooseBook(topics.TopicsMenuBox, genesis));
        QVERIFY(chooseRowShowing(topics.topicsBox, QStringLiteral("এদেন বাগান")));
        ComparePage &compare = win.compare();
        const Selector left{compare, 0};
        QVERIFY(chooseBook(left.books(), genesis));
        left.chapter(0)->setCurrentIndex(1);
        left.verse(0)->setCurrentIndex(3);
        left.chapter(1)->setCurrentIndex(1);
        left.verse(1)->setCurrentIndex(9);
        QTest::mouseClick(compare.parallFullBtn, Qt::LeftButton);

        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        // Creates the folder itself, parents included, because saving an image does not create
        // missing directories.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // The numbers are the places of the two pages in the window's page panel, and the names go
        // into the file names.
        for (const auto &[index, name] : {std::pair{2, "topics"}, std::pair{3, "compare"}}) {
            win.PagePanel1->setCurrentIndex(index);
            // Lets the page switch and its layout take effect before the window is grabbed.
            QCoreApplication::processEvents();
            const QString file = folder.filePath(QStringLiteral("passages-%1.png").arg(QLatin1String(name)));
            // An old picture is removed first, so that a failed save cannot leave one behind that
            // looks like a fresh result.
            QFile::remove(file);
            QVERIFY2(win.grab().save(file), qPrintable(file));
        }
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// at the end, after the class is complete.
MAINWINDOW_TEST_MAIN(TestTopicsCompare)
#include "tst_topicscompare.moc"
