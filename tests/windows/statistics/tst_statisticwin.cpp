/*
 * Drives the statistics window through its own widgets, as mouse and keyboard would, and compares
 * what it shows with counts taken straight from the scripture store. A test sets the language,
 * page or book order first, because the window is laid out from them as it opens. It then asks for
 * the window through WindowRequests, works its fields and buttons, and leaves the closing to
 * cleanup. Titbits and Settings outlive a window and carry over from test to test, so tests that
 * change the page, the order or the language put them back. Word counts are ready when the key
 * event returns, while the count of all the books fills its list later and has to be waited for.
 */
#include "mainwindowfixture.h"
#include "menuclicks.h"
#include "labelfit.h"
#include "typing.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/fieldtools.h"
#include "pagekit/inserterlist.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "settings/settings.h"
#include "statistics/wordcount.h"
#include "windowkit/windowrequests.h"
#include "windows/inserter/inserterwin.h"
#include "windows/statistics/statisticwin.h"
#include "mainwindow/mainwin.h"
#include "shell/menucommands.h"
#include "typefaces/families.h"
#include "controls/fieldbuttons.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

// The window's height below the application's menu bar, as the pages give it.
int pageHeight(const QWidget &window)
{
    // The menu bar is part of the window's own height, so it is taken off before a height is
    // compared with a fixed figure such as 208.
    return window.height() - MenuClicks::barOf(&window)->height();
}

// The window must exist as soon as ask() returns, since it is dereferenced at once. That needs
// initTestCase to have served the request first. Asking again while a window is open is not a way
// to get a fresh one; close the old one before.
statisticWin &openWindow()
{
    WindowRequests::ask<WindowRequest::Statistics>();
    return *statisticWin::existing();
}

// The expected figure for a row of the window's book list, taken from the counting code without
// the window. A row before FirstBookRow means the whole Bible. A later row is turned into a tag by
// its distance from FirstBookRow, so this holds only while the list stands in plain book order,
// not with sortByBookOrder set.
qint64 coreCount(int bookRow, const QString &word, Statistics::MatchMode mode)
{
    const ScriptureStore &store = ScriptureStore::instance();
    // Both ends belong to the range, hence the size less one for the last verse.
    WordSearch::VerseRange range{0, int(store.searchPair.size()) - 1};
    if (bookRow >= WordSearch::FirstBookRow) {
        const WordSearch::BookSpans spans(int(store.arrayPair.size()));
        // The result is dereferenced unchecked, so the row has to name a book that the store
        // holds.
        range = *spans.rangeOf(Titbits::banglaBooksTags.at(bookRow - WordSearch::FirstBookRow));
    }
    return Statistics::countWord(store, range, Statistics::countedForm(word), mode);
}

// Presses a button in its middle and lets it go at a point of its own.
void pressAndRelease(QWidget *button, QPoint releasedAt)
{
    // Both points are in the button's own coordinates and both events go to the button. A point
    // beyond its rectangle thus stands for a mouse let go elsewhere, which a pressed button still
    // hears of.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, releasedAt);
}

// An inserter that exists but is hidden counts as not shown, because closing it may either hide or
// destroy it. exists() is asked first so that existing() is used only when there is one.
bool inserterShown()
{
    return InserterWin::exists() && InserterWin::existing()->isVisible();
}

// Opens the Bangla inserter by the window's word-list button.
InserterWin *openInserterFrom(statisticWin &window)
{
    // Call this only with no inserter open: the same click closes an open one, and the result
    // would then be null.
    pressAndRelease(window.InsertBtn, window.InsertBtn->rect().center());
    return inserterShown() ? InserterWin::existing() : nullptr;
}

// The interface and system language of the windows opened while it lives.
struct LanguageScope
{
    // Has to be made before the window opens. "bn" alone sets banglaInterface and leaves the
    // system language at "en"; "bn" with systemBangla sets systemIsBangla instead and makes the
    // system language "bn"; "it" sets systemIsItalian and the system language "it".
    explicit LanguageScope(const QString &language, bool systemBangla = false)
    {
        Titbits::banglaInterface = language == QLatin1String("bn") && !systemBangla;
        Titbits::systemIsBangla = systemBangla;
        Titbits::systemIsItalian = language == QLatin1String("it");
        // The condition reads as (English or Bangla interface) ? "en" : language, and it uses the
        // banglaInterface flag set above, so that assignment must stay first.
        Localization::setSystemLanguage(language == QLatin1String("en") || Titbits::banglaInterface ? QStringLiteral("en")
                                                                                                  : language);
    }
    // Goes back to English rather than to the values found at the start, so scopes must not be
    // nested. In most uses the scope ends with the test function, before cleanup closes the
    // window.
    ~LanguageScope()
    {
        Titbits::banglaInterface = false;
        Titbits::systemIsBangla = false;
        Titbits::systemIsItalian = false;
        Localization::setSystemLanguage(QStringLiteral("en"));
    }
};

// Cleanup also comes here after tests that closed the window themselves, so closeIfOpen() has to
// report success with none open. The wait lets events run until the window is gone. A check that
// fails here leaves only this function, and the caller goes on.
void closeWindow()
{
    QVERIFY(statisticWin::closeIfOpen());
    QTRY_VERIFY(!statisticWin::exists());
}

// The point is in the coordinates of the list's viewport, so clicks at it must be sent to the
// viewport and not to the list itself.
QPoint cellCentre(InserterWin *inserter, int row, int column)
{
    return inserter->Listbox1->visualRect(inserter->model.index(row, column)).center();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, once for each row of the matching
// _data slot, with cleanup after each run. A test therefore starts with no window or inserter
// open, but with the settings as the last one left them.
class TestStatisticWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The inserter's requests are served as well, so that the word-list button has a window to
    // open. If a check fails here, Qt Test runs none of the tests.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(statisticWin::serve(), "the statistics request was served twice");
        InserterWin::serveRequests();
    }

    // The inserter goes first. A statistics window that closes with an inserter open brings it
    // back a moment later, and it would then turn up in the next test.
    void cleanup()
    {
        Titbits::closeInserterWin();
        closeWindow();
    }

    void opensWithItsLists()
    {
        QVERIFY(WindowRequests::available(WindowRequest::Statistics));
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Statistics"));
        // Three rows stand before the 73 books, which makes 76: row 3 carries tag 0 and row 75
        // carries tag 72.
        QCOMPARE(window.BooksOtherMenu->count(), 76);
        QCOMPARE(window.BooksOtherMenu->currentRow(), 0);
        QCOMPARE(window.BooksOtherMenu->item(3)->text(), QStringLiteral("Genesis"));
        // The English titles carry the Bangla tags of the store.
        QCOMPARE(window.BooksOtherMenu->item(3)->data(Qt::UserRole).toString(), Titbits::banglaBooksTags.at(0));
        QCOMPARE(window.BooksOtherMenu->item(75)->data(Qt::UserRole).toString(), Titbits::banglaBooksTags.at(72));
        QCOMPARE(window.filterMenu->count(), 3);
        QCOMPARE(window.BooksOtherMenu->width(), 159);
        QCOMPARE(window.countFld->x(), 169);
        // The result label stays empty until something has been counted.
        QVERIFY(window.Label14->text().isEmpty());
        QCOMPARE(pageHeight(window), 208);
    }

    // The character map and the word list are offered on the word page only;
    // the word list also needs its window.
    void utilityItemsFollowThePage()
    {
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The reference is taken once and read again after each change of page, so the checks
        // below work only if the window alters this same object instead of replacing it.
        const MenuBindings &bindings = window.menuBindings();
        QVERIFY(bindings.binds(MenuItem::utilAlpha));
        QCOMPARE(bindings.binds(MenuItem::utilInserter), WindowRequests::available(WindowRequest::Inserter));
        window.statisticPanel[1]->click();
        QCOMPARE(window.PagePanel1->currentIndex(), 1);
        QCOMPARE(int(Titbits::statPanelIndex), 1);
        QVERIFY(!bindings.binds(MenuItem::utilAlpha));
        QVERIFY(!bindings.binds(MenuItem::utilInserter));
        // Besides bringing the items back, this click stores page 0 again, so the next window
        // opens on the word page.
        window.statisticPanel[0]->click();
        QVERIFY(bindings.binds(MenuItem::utilAlpha));
        QCOMPARE(pageHeight(window), 208);
    }

    // Runs the count of all the books and checks the first row against known figures, then the
    // three total rows against sums of the book rows above them.
    void countsEveryBook()
    {
        // The window reads the page as it opens, so the setting has to come before openWindow().
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.PagePanel1->currentIndex(), 1);
        QVERIFY(pageHeight(window) > 208);
        window.statisticBtn[2]->click();
        QCOMPARE(int(Titbits::statCountOption), 2);
        window.PushButton1->click();
        // The click returns before the count is done, and the button stays off meanwhile so that a
        // second count can't start from it.
        QVERIFY(!window.PushButton1->isEnabled());
        // 73 book rows and three total rows make 76, so the wait ends only when the totals are in
        // as well.
        QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
        // This is checked without a further wait, so the button has to be on again by the time the
        // last row is seen.
        QVERIFY(window.PushButton1->isEnabled());
        const auto cell = [&](int row, int column) { return window.Listbox1->topLevelItem(row)->text(column); };
        QCOMPARE(cell(0, 1), QStringLiteral("Genesis"));
        QCOMPARE(cell(0, 2), QStringLiteral("50"));
        QCOMPARE(cell(0, 3), QStringLiteral("1533"));
        QCOMPARE(cell(73, 0), QStringLiteral("46"));
        QCOMPARE(cell(73, 1), QStringLiteral("Old Testament"));
        QCOMPARE(cell(74, 1), QStringLiteral("New Testament"));
        QCOMPARE(cell(75, 1), QStringLiteral("Totals"));
        // Rows 0 to 45 are the Old Testament and 46 to 72 the New; rows 73, 74 and 75 hold the two
        // parts and the whole. The cells must hold plain digits: toLongLong() gives 0 for a text
        // with separators such as "1,533", and the sums would no longer agree.
        for (int column = 2; column <= 4; ++column) {
            qint64 oldTestament = 0, all = 0;
            for (int row = 0; row < 73; ++row) {
                all += cell(row, column).toLongLong();
                oldTestament += row < 46 ? cell(row, column).toLongLong() : 0;
            }
            QCOMPARE(cell(73, column).toLongLong(), oldTestament);
            QCOMPARE(cell(74, column).toLongLong(), all - oldTestament);
            QCOMPARE(cell(75, column).toLongLong(), all);
        }
        Settings::set<PrefsField::statPanelIndex>(0);
    }

    // Return on the counts page starts the count, as the window's default
    // button does, wherever on the page the focus is but on another button.
    void returnStartsTheCount_data()
    {
        // focusOn is an index into the focus array of the test: 0 the first option, 1 the result
        // list, 2 the Start button.
        QTest::addColumn<int>("focusOn");
        QTest::addColumn<bool>("tabPastStart");
        QTest::newRow("option") << 0 << false;
        QTest::newRow("result list") << 1 << false;
        QTest::newRow("Start button") << 2 << false;
        // Outside a dialog Qt takes the default from a button the focus leaves.
        QTest::newRow("Tab from the option past Start") << 0 << true;
    }

    void returnStartsTheCount()
    {
        QFETCH(int, focusOn);
        QFETCH(bool, tabPastStart);
        Settings::set<PrefsField::statPanelIndex>(1);
        // A check that fails returns from the function at once; the guard puts the word page back
        // on that way out too.
        const auto restore = qScopeGuard([] { Settings::set<PrefsField::statPanelIndex>(0); });
        statisticWin &window = openWindow();
        // Key focus needs an active window. Without one, focusWidget() gives null and the key
        // clicks below would have no receiver.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.PagePanel1->currentIndex(), 1);
        QWidget *const focus[] = {window.statisticBtn[0], window.Listbox1, window.PushButton1};
        focus[focusOn]->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focus[focusOn]);
        if (tabPastStart) {
            // Tabs forward until Start has the focus. The limit of 20 ends the loop if the button
            // is never reached, and the comparison after it then reports the failure.
            for (int tabs = 0; QApplication::focusWidget() != window.PushButton1 && tabs < 20; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window.PushButton1);
            // One more Tab takes the focus off Start, the moment at which Qt would drop it as the
            // default button. The Return below must start the count all the same.
            QTest::keyClick(window.PushButton1, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != window.PushButton1);
        }
        // The list has to be empty here, so that the 76 rows can come only from this Return.
        QCOMPARE(window.Listbox1->topLevelItemCount(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
        // On the word page the same key belongs to the word field alone.
        QTest::mouseClick(window.statisticPanel[0], Qt::LeftButton);
        QCOMPARE(window.PagePanel1->currentIndex(), 0);
        window.Listbox1->clear();
        // The key goes to the page button, which has nothing to do with the word field, so a count
        // started now could come only from the window's default button.
        QTest::keyClick(window.statisticPanel[0], Qt::Key_Return);
        // That nothing happens can't be polled for, so events run for a fixed 50 ms before the
        // list is looked at again.
        QTest::qWait(50);
        QCOMPARE(window.Listbox1->topLevelItemCount(), 0);
    }

    // With the Hebrew Bible's order Ruth stands among the Writings, in the book
    // list and in the result list, keeping its number and its Bangla tag; the
    // Old Testament still fills the first 46 rows, so the totals stay.
    // A selected book row keeps its colour and shows its text in light red; a
    // selected total row shows no change.
    void selectedRowInLightRed()
    {
        // Grabs single rows of the result list as pictures and judges them by their pixels, before
        // and after the row is made current.
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.PushButton1->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
        // The item's rectangle is in viewport coordinates and spans the whole row, so the grab is
        // taken from the viewport. The row has to be scrolled into view for the picture to show
        // it.
        const auto rowPixels = [&](int row) {
            QTreeWidget *list = window.Listbox1;
            const QRect rect = list->visualItemRect(list->topLevelItem(row));
            return list->viewport()->grab(rect).toImage();
        };
        // Antialiased text blends into the row's green or blue: a red pixel
        // is one far redder than it is green.
        const auto reddish = [](const QImage &image) {
            // Red must exceed green by more than 64. The row colours themselves never pass:
            // 0xEDFEDC has red 237 against green 254, and 0x66FFCC has 102 against 255. Only light
            // red text can give such a pixel.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qRed(image.pixel(x, y)) > qGreen(image.pixel(x, y)) + 0x40)
                        return true;
            return false;
        };
        // Shows that the unselected row has no such pixel, without which the check after selecting
        // would prove nothing.
        QVERIFY(!reddish(rowPixels(0)));
        window.Listbox1->setCurrentItem(window.Listbox1->topLevelItem(0));
        const QImage selected = rowPixels(0);
        QVERIFY(reddish(selected));
        // Past the book's name, where the row shows its own colour.
        const int blank = window.Listbox1->header()->sectionViewportPosition(2) - 4;
        // The mask drops the alpha byte, which is 0xFF in a grabbed pixel but 0 in the constant.
        QCOMPARE(selected.pixel(blank, selected.height() / 2) & 0xFFFFFF, QRgb(0xEDFEDC));
        window.Listbox1->setCurrentItem(window.Listbox1->topLevelItem(73));
        // Row 73 may lie below the visible part of the list, and its rectangle is of use only once
        // it is in view.
        window.Listbox1->scrollToItem(window.Listbox1->topLevelItem(73));
        const QImage total = rowPixels(73);
        QVERIFY(!reddish(total));
        QCOMPARE(total.pixel(blank, total.height() / 2) & 0xFFFFFF, QRgb(0x66FFCC));
        Settings::set<PrefsField::statPanelIndex>(0);
    }

    // The numbers of a row stop short of their column's right edge and the
    // title starts clear of its left edge, while the row's colour fills the
    // cells to their edges.
    void resultTextKeepsOffTheEdges()
    {
        // Takes a picture of the first row, then looks in each column from both sides for the
        // first and last pixel that belongs to text.
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.PushButton1->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
        Settings::set<PrefsField::statPanelIndex>(0);
        QTreeWidget *list = window.Listbox1;
        const QRect rowRect = list->visualItemRect(list->topLevelItem(0));
        const QImage row = list->viewport()->grab(rowRect).toImage();
        const QRgb background = 0xEDFEDC;
        // Tells whether a pixel column holds text. The background's green is 254, so a pixel
        // counts once its green is below 194; fainter smoothing at the rim of a letter is passed
        // over.
        const auto ink = [&](int x) {
            for (int y = 0; y < row.height(); ++y) {
                const QRgb p = row.pixel(x, y) & 0xFFFFFF;
                if (qAbs(qGreen(p) - qGreen(background)) > 60)
                    return true;
            }
            return false;
        };
        const QHeaderView *header = list->header();
        for (int column : {1, 2, 3, 4}) {
            // right is the last pixel inside the column, hence the one taken off.
            const int left = header->sectionViewportPosition(column);
            const int right = left + header->sectionSize(column) - 1;
            // Checks the colour at the edge that the padding faces: the left one for the title,
            // the right one for the numbers. Padding that left the cell unpainted would show here.
            QCOMPARE(row.pixel(column == 1 ? left : right, 1) & 0xFFFFFF, background);
            // The two scans run inwards and stop at the far side if they find nothing. A column
            // without text ends with first at right and last at left, which the check below
            // reports.
            int first = left, last = right;
            while (first < right && !ink(first))
                ++first;
            while (last > left && !ink(last))
                --last;
            QVERIFY2(first < last, qPrintable(QStringLiteral("column %1 shows no text").arg(column)));
            // At least seven pixel columns must stay clear: text starting at left + 7 passes, and
            // at left + 6 it fails.
            if (column == 1)
                QVERIFY2(first - left >= 7, qPrintable(QStringLiteral("title starts %1 in").arg(first - left)));
            else
                QVERIFY2(right - last >= 7, qPrintable(QStringLiteral("column %1 ends %2 short").arg(column).arg(right - last)));
        }
    }

    // In dark appearance an empty result list shows the dark base colour.
    void emptyListDarkBase()
    {
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Listbox1->topLevelItemCount(), 0);
        // The palette changes while the window is open, so the list has to follow the change and
        // not only what it found on opening.
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, QColor(0x202020));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(0x303030));
        dark.setColor(QPalette::Text, Qt::white);
        window.setPalette(dark);
        const QImage empty = window.Listbox1->viewport()->grab().toImage();
        // The colour expected differs from the 0x303030 given as Base: with a dark palette the
        // list paints a ground of its own.
        QCOMPARE(empty.pixel(empty.width() / 2, empty.height() / 2) & 0xFFFFFF, QRgb(0x24292F));
        window.setPalette(QPalette());
        Settings::set<PrefsField::statPanelIndex>(0);
    }

    // Ruth has tag index 7 and number 8 and keeps both wherever she is listed; only her row
    // changes. The flag must be set before the window opens, since the lists are filled then.
    void hebrewOrder()
    {
        Titbits::sortByBookOrder = true;
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        // The 3 steps over the rows that stand before the books in this list.
        const int ruthRow = 3 + BookOrder::hebrewPosition(7);
        QCOMPARE(window.BooksOtherMenu->item(ruthRow)->text(), QStringLiteral("Ruth"));
        QCOMPARE(window.BooksOtherMenu->item(ruthRow)->data(Qt::UserRole).toString(), Titbits::banglaBooksTags.at(7));
        QCOMPARE(window.BooksOtherMenu->item(0)->text(), QStringLiteral("All books"));
        QCOMPARE(window.BooksOtherMenu->item(49)->text(), QStringLiteral("Matthew"));
        window.PushButton1->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
        // The result list has no rows before its books, so positions there are three less than in
        // the book list: Matthew stands at 46 here and at 49 there.
        QCOMPARE(window.Listbox1->topLevelItem(29)->text(1), QStringLiteral("Ruth"));
        QCOMPARE(window.Listbox1->topLevelItem(29)->text(0), QStringLiteral("8"));
        QCOMPARE(window.Listbox1->topLevelItem(46)->text(1), QStringLiteral("Matthew"));
        // Put back because the later tests, and coreCount with them, take the rows to be in plain
        // book order.
        Titbits::sortByBookOrder = false;
        Settings::set<PrefsField::statPanelIndex>(0);
    }

    // A count under way stops with the window and never brings it back.
    void closingStopsTheCount()
    {
        Settings::set<PrefsField::statPanelIndex>(1);
        statisticWin &window = openWindow();
        // No events run between this click and the close, so the count is still under way when the
        // window goes.
        window.PushButton1->click();
        window.close();
        // Gives whatever the count left in the event queue time to run. The window may be
        // destroyed by then, so the check asks the class and doesn't touch the reference.
        QTest::qWait(100);
        QVERIFY(!statisticWin::exists());
        Settings::set<PrefsField::statPanelIndex>(0);
    }

    void countsOneWord_data()
    {
        // bookRow is a row of the book list. mode is both the index in the filter menu and the
        // MatchMode value: 0 contains, 1 starts with, 2 whole word.
        QTest::addColumn<int>("bookRow");
        QTest::addColumn<int>("mode");
        QTest::newRow("whole Bible, contains") << 0 << 0;
        QTest::newRow("Genesis, whole word") << 3 << 2;
        QTest::newRow("Revelation, starts with") << 75 << 1;
    }
    void countsOneWord()
    {
        QFETCH(int, bookRow);
        QFETCH(int, mode);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The second word of the first verse. simplified() turns each run of white space into one
        // space, so that section() counts words.
        const QString word = ScriptureStore::instance().searchPair.at(0).Right.simplified().section(QLatin1Char(' '), 1, 1);
        window.filterMenu->setCurrentIndex(mode);
        QCOMPARE(int(Titbits::statFilterIndex), mode);
        typeText(window.countFld, word);
        QCOMPARE(window.countFld->text(), word);
        window.BooksOtherMenu->setCurrentRow(bookRow);
        pressReturn(window.countFld);
        const qint64 expected = coreCount(bookRow, word, Statistics::MatchMode(mode));
        // The word comes from Genesis, so the whole Bible and Genesis must contain it. Revelation
        // need not, and there a count of 0 is accepted.
        QVERIFY(expected > 0 || bookRow == 75);
        QCOMPARE(window.Label14->text(), QStringLiteral("Tot: ") + QString::number(expected));
    }

    // The word inserter's word is counted in the book chosen now, even when it
    // was chosen while the field was empty.
    void inserterCountsInTheBookChosenNow()
    {
        statisticWin &window = openWindow();
        QVERIFY(window.countFld->text().isEmpty());
        window.BooksOtherMenu->setCurrentRow(3 + 22); // Psalms, chosen with an empty field
        QVERIFY(window.Label14->text().isEmpty());
        const QString word = Titbits::banglaBooksTags.isEmpty() ? QString() : ScriptureStore::instance().searchPair.at(0).Right.simplified().section(QLatin1Char(' '), 0, 0);
        window.filterMenu->setCurrentIndex(0);
        // The blanks around the word show that it is trimmed before it goes into the field.
        window.countFromInserter(QStringLiteral("  ") + word + QStringLiteral(" "));
        QCOMPARE(window.countFld->text(), word);
        QCOMPARE(window.Label14->text(),
                 QStringLiteral("Tot: ") + QString::number(coreCount(3 + 22, word, Statistics::MatchMode::Contains)));
        // If both ranges gave the same number, the label could not tell which of them had been
        // counted.
        QVERIFY(coreCount(3 + 22, word, Statistics::MatchMode::Contains) != coreCount(0, word, Statistics::MatchMode::Contains));
    }

    // A click in the inserter opened by the word-list button puts the word in
    // the field and counts it in the book chosen now; a double-click closes it.
    void inserterClickCounts()
    {
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.filterMenu->setCurrentIndex(0);
        window.BooksOtherMenu->setCurrentRow(3); // Genesis
        InserterWin *inserter = openInserterFrom(window);
        QVERIFY(inserter);
        QVERIFY(QTest::qWaitForWindowExposed(inserter));
        QVERIFY(inserter->model.rowCount() > 0);
        // The expected word is read from the model before the click, and trimmed because the field
        // receives it without blanks.
        const QString word = inserter->model.rows().cell(0, 0).trimmed();
        QVERIFY(!word.isEmpty());
        const QPoint cell = cellCentre(inserter, 0, 0);
        QTest::mouseClick(inserter->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QCOMPARE(window.countFld->text(), word);
        const qint64 inGenesis = coreCount(3, word, Statistics::MatchMode::Contains);
        // Keeps the check on the label meaningful: a count over the whole Bible would give another
        // number.
        QVERIFY(inGenesis != coreCount(0, word, Statistics::MatchMode::Contains));
        QCOMPARE(window.Label14->text(), QStringLiteral("Tot: ") + QString::number(inGenesis));
        QVERIFY(inserter->isVisible());
        QTest::mouseDClick(inserter->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTRY_VERIFY(!InserterWin::exists() || !InserterWin::existing()->isVisible());
        // The double-click closes the inserter only; the window it works for stays.
        QVERIFY(window.isVisible());
    }

    // The inserter closes with the window and comes back a moment later for
    // the main window's pages; without an inserter open nothing comes back.
    void closingHandsTheInserterBack()
    {
        statisticWin &window = openWindow();
        QVERIFY(openInserterFrom(window));
        window.close();
        QVERIFY(!InserterWin::exists() || !InserterWin::existing()->isVisible());
        // The inserter comes back with a delay, so its return is waited for, while its
        // disappearance above is checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(InserterWin::exists() && InserterWin::existing()->isVisible(), 1500);
        // Closes the returned inserter so that the second half starts with none.
        QVERIFY(Titbits::closeInserterWin());

        openWindow().close();
        // Waits longer than a moment before looking. The check says something only as long as the
        // delay of the return stays below these 800 ms.
        QTest::qWait(800);
        QVERIFY(!InserterWin::exists() || !InserterWin::existing()->isVisible());
    }

    // The keys follow a finished word, so a letter or space that got through would show at its
    // end.
    void refusesOtherKeys()
    {
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        typeText(window.countFld, QStringLiteral("\u0986\u09B2\u09CB"));
        QTest::keyClick(window.countFld, Qt::Key_A);
        QTest::keyClick(window.countFld, Qt::Key_Space);
        QCOMPARE(window.countFld->text(), QStringLiteral("\u0986\u09B2\u09CB"));
    }

    // A key refused in the empty word field leaves its reason as the cue,
    // whole in every language.
    void refusalCueFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        // Three languages with two keys each make six rows.
        for (const char *language : {"en", "bn", "it"}) {
            QTest::addRow("%s, Latin letter", language) << QString::fromLatin1(language) << int(Qt::Key_A);
            QTest::addRow("%s, space", language) << QString::fromLatin1(language) << int(Qt::Key_Space);
        }
    }
    void refusalCueFits()
    {
        QFETCH(QString, language);
        QFETCH(int, key);
        const LanguageScope scope(language);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The cue is the field's placeholder, which Qt shows only while the field is empty.
        window.countFld->clear();
        window.countFld->setFocus();
        QTest::keyClick(window.countFld, Qt::Key(key));
        QVERIFY(window.countFld->text().isEmpty());
        QVERIFY(!window.countFld->placeholderText().isEmpty());
        const LabelFit::Caption cue = LabelFit::cueOf(window.countFld);
        QVERIFY2(cue.cut.isEmpty(), qPrintable(cue.text + QLatin1Char(' ') + cue.cut.join(u' ')));
        // A Bangla word typed after it is written in letters of their own width.
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0995"));
        // The letter travels in the text of the event, with no key code of its own. sendEvent()
        // delivers at once, so the field can be read on the next line.
        QApplication::sendEvent(window.countFld, &letter);
        QCOMPARE(window.countFld->text(), QStringLiteral("\u0995"));
        QCOMPARE(window.countFld->font().stretch(), int(QFont::Unstretched));
    }

    // A count starts from Return, the keypad's Enter and Page Up, the key the
    // Bangla fields take for a confirming character 11; none of them types.
    void confirmingKeysCount_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << QStringLiteral("\r");
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("\r");
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << QString();
    }
    void confirmingKeysCount()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString word = ScriptureStore::instance().searchPair.at(0).Right.simplified().section(QLatin1Char(' '), 1, 1);
        window.filterMenu->setCurrentIndex(0);
        window.BooksOtherMenu->setCurrentRow(3);
        typeText(window.countFld, word);
        // Typing alone must not count: the label is empty or holds its bare prefix until the
        // confirming key comes.
        QVERIFY(window.Label14->text().isEmpty() || window.Label14->text() == QStringLiteral("Tot: "));
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        // The event is sent straight to the field, with exactly the text and modifiers of the row.
        // Page Up carries no text at all, so the field has to know it by its key.
        QCoreApplication::sendEvent(window.countFld, &press);
        QCOMPARE(window.countFld->text(), word);
        QCOMPARE(window.Label14->text(),
                 QStringLiteral("Tot: ") + QString::number(coreCount(3, word, Statistics::MatchMode::Contains)));
    }

    // The word-list button: a release inside opens the inserter when none is
    // open; any release closes an open one, and one outside the button (its
    // edge included) never opens it.
    void wordListButton_data()
    {
        QTest::addColumn<bool>("openFirst");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("shownAfter");
        QTest::newRow("none open, inside") << false << "inside" << true;
        QTest::newRow("none open, outside") << false << "outside" << false;
        QTest::newRow("none open, on the edge") << false << "edge" << false;
        QTest::newRow("open, inside") << true << "inside" << false;
        QTest::newRow("open, outside") << true << "outside" << false;
        QTest::newRow("open, on the edge") << true << "edge" << false;
    }
    void wordListButton()
    {
        QFETCH(bool, openFirst);
        QFETCH(QString, where);
        QFETCH(bool, shownAfter);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (openFirst)
            QVERIFY(openInserterFrom(window));
        // Makes sure of the starting state, since the same release opens or closes depending on
        // it.
        QVERIFY(inserterShown() == openFirst);
        const QWidget *button = window.InsertBtn;
        // The edge point lies at x = 0, the button's first pixel column, and still counts as
        // outside. The outside point lies 12 pixels beyond the right side.
        const QPoint at = where == QLatin1String("inside") ? button->rect().center()
            : where == QLatin1String("edge")               ? QPoint(0, button->height() / 2)
                                                           : QPoint(button->width() + 12, button->height() / 2);
        pressAndRelease(window.InsertBtn, at);
        QCOMPARE(inserterShown(), shownAfter);
    }

    // The Font menu's bold command reaches the list of an inserter working for
    // this window, both ways.
    void boldReachesTheInserterList()
    {
        // Set before the window opens, because the setting may be left over and the list must
        // start out plain.
        Settings::set<PrefsField::textBold>(false);
        statisticWin &window = openWindow();
        InserterWin *inserter = openInserterFrom(window);
        QVERIFY(inserter);
        QVERIFY(!inserter->Listbox1->font().bold());
        // The command is run through the main window's bindings, not those of the statistics
        // window. Running it twice also leaves the setting at false, as it was.
        QVERIFY(mainWin::instance().menuBindings().run(MenuItem::FontsBold));
        QVERIFY(bool(Titbits::textBold));
        QVERIFY(inserter->Listbox1->font().bold());
        QVERIFY(mainWin::instance().menuBindings().run(MenuItem::FontsBold));
        QVERIFY(!inserter->Listbox1->font().bold());
    }

    // The word field's size: 16 on opening, 22 while a word is typed or
    // edited, 18 once emptied or after a key of another script; a refused
    // mark leaves it. The same in every language.
    void wordFieldSizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("systemBangla");
        QTest::newRow("English") << "en" << false;
        QTest::newRow("Bangla interface") << "bn" << false;
        QTest::newRow("Bangla system") << "bn" << true;
        QTest::newRow("Italian") << "it" << false;
    }
    void wordFieldSizes()
    {
        QFETCH(QString, language);
        QFETCH(bool, systemBangla);
        const LanguageScope scope(language, systemBangla);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLineEdit *field = window.countFld;
        // Reads the font anew at each call, since the field changes it between the checks.
        const auto size = [field] { return field->font().pixelSize(); };
        QCOMPARE(field->font().family(), Titbits::banglaFamily());
        QVERIFY(field->font().bold());
        QCOMPARE(size(), 16);
        typeText(field, QStringLiteral("\u0986\u09B2"));
        QCOMPARE(size(), 22);
        // One letter is left after this Backspace, so the size stays at 22; the next one empties
        // the field and brings 18.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(size(), 22);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(size(), 18);
        typeText(field, QStringLiteral("\u0995"));
        QCOMPARE(size(), 22);
        // Two refusals with different results: the comma leaves 22, the Latin letter drops the
        // size to 18, and neither changes the text.
        QTest::keyClick(field, Qt::Key_Comma);
        QCOMPARE(size(), 22);
        QTest::keyClick(field, Qt::Key_A);
        QCOMPARE(size(), 18);
        QCOMPARE(field->text(), QStringLiteral("\u0995"));
        // A word from the inserter keeps the size the field has.
        window.countFromInserter(QStringLiteral("\u0986\u09B2\u09CB"));
        QCOMPARE(size(), 18);
    }

    // Against the English window: the Bangla captions sit a pixel higher
    // (word-count options) or two lower (the hint under the field); the match
    // mode's sample 7 lower under the Bangla interface; in Italian the options
    // move 28 right (20 with the window, 8 on their own) and their label grows
    // 26; the stop words follow the third option wherever the Bangla interface
    // is not set.
    void labelPlaces_data()
    {
        // The numbers are differences from the English window in pixels: Dy counts downwards, Dx
        // to the right, and Dw is added width.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("systemBangla");
        QTest::addColumn<int>("label1Dy");
        QTest::addColumn<int>("label15Dy");
        QTest::addColumn<int>("label16Dy");
        QTest::addColumn<int>("optionsDx");
        QTest::addColumn<int>("label1Dw");
        QTest::newRow("English") << "en" << false << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("Bangla interface") << "bn" << false << -1 << 2 << 7 << 0 << 0;
        QTest::newRow("Bangla system") << "bn" << true << -1 << 2 << 0 << 0 << 0;
        QTest::newRow("Italian") << "it" << false << 0 << 0 << 0 << 28 << 26;
    }
    void labelPlaces()
    {
        QFETCH(QString, language);
        QFETCH(bool, systemBangla);
        QFETCH(int, label1Dy);
        QFETCH(int, label15Dy);
        QFETCH(int, label16Dy);
        QFETCH(int, optionsDx);
        QFETCH(int, label1Dw);
        QRect label1, label15, label16, option;
        {
            // Measures the English window first, before the language scope begins. The rectangles
            // are copies and stay valid after the window has closed.
            statisticWin &english = openWindow();
            label1 = english.Label1->geometry();
            label15 = english.Label15->geometry();
            label16 = english.Label16->geometry();
            option = english.statisticBtn[0]->geometry();
            // Waits until the window is gone, so that the next openWindow() builds one in the
            // row's language.
            closeWindow();
        }
        const LanguageScope scope(language, systemBangla);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.Label1->y() - label1.y(), label1Dy);
        QCOMPARE(window.Label1->x(), label1.x());
        QCOMPARE(window.Label1->width() - label1.width(), label1Dw);
        QCOMPARE(window.Label15->y() - label15.y(), label15Dy);
        QCOMPARE(window.Label15->x(), label15.x());
        QCOMPARE(window.Label16->y() - label16.y(), label16Dy);
        // Every option is compared with the first option's English place, so they all have to
        // share one left edge.
        for (QRadioButton *button : window.statisticBtn)
            QCOMPARE(button->x() - option.x(), optionsDx);
        const bool banglaCaptions = Titbits::banglaInUse();
        QCOMPARE(window.Label1->font().family() == Titbits::banglaFamily(), banglaCaptions);
        QCOMPARE(window.Label15->font().family() == Titbits::banglaFamily(), banglaCaptions);
        // The page buttons follow the Bangla interface alone: on a Bangla system without it they
        // keep the other family, while the two captions above are already in Bangla.
        QCOMPARE(window.statisticPanel[0]->font().family() == Titbits::banglaFamily(), bool(Titbits::banglaInterface));
        // The stop-word label begins exactly where the third option ends, so it moves with that
        // option's width. With Bangla captions it must be hidden instead.
        QRadioButton *third = window.statisticBtn[2];
        if (banglaCaptions)
            QVERIFY(window.Label17->isHidden());
        else
            QCOMPARE(window.Label17->x(), third->x() + third->width());
    }

    // Every caption of both pages shows whole, in English, Bangla and Italian.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (const char *language : {"en", "bn", "it"}) {
            for (int page : {0, 1})
                QTest::addRow("%s, page %d", language, page) << QString::fromLatin1(language) << page;
        }
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        const LanguageScope scope(language);
        Settings::set<PrefsField::statPanelIndex>(page);
        statisticWin &window = openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = LabelFit::misfits(&window);
        // Put back before the verdict, because a failed check returns at once and the next test
        // would otherwise open on this row's page.
        Settings::set<PrefsField::statPanelIndex>(0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Both pages in English, Bangla and Italian.
    void pictures()
    {
        // SCREENSHOT_DIR has to be a string literal, since it is joined to the file names below at
        // compile time. save() creates no folders, so the path is made first.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString word = ScriptureStore::instance().searchPair.at(0).Right.simplified().section(QLatin1Char(' '), 1, 1);
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("bn"), QStringLiteral("it")}) {
            const LanguageScope scope(language);
            // The click on the counts page further down stores page 1, so each round has to choose
            // the word page again.
            Settings::set<PrefsField::statPanelIndex>(0);
            statisticWin &window = openWindow();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.BooksOtherMenu->setCurrentRow(3);
            window.countFromInserter(word);
            QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/statistics-word-%1.png").arg(language)));
            window.statisticPanel[1]->click();
            // Made taller so that the picture shows more of the result list.
            window.resize(window.width(), 420);
            window.PushButton1->click();
            QTRY_COMPARE_WITH_TIMEOUT(window.Listbox1->topLevelItemCount(), 76, 10000);
            // Brings the three total rows at the end of the list into the picture.
            window.Listbox1->scrollToBottom();
            QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/statistics-counts-%1.png").arg(language)));
            // Cleanup runs only after the whole test, so each round closes its own window for the
            // next language to get a new one.
            closeWindow();
        }
    }
};

// Provides the program's entry point for this class. The moc file has to be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
MAINWINDOW_TEST_MAIN(TestStatisticWin)
#include "tst_statisticwin.moc"
