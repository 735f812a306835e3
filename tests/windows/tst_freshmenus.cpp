// What a timer or a finished thread puts in a window changes what the menus
// offer; the items must say so at once, with no key or click after the fill,
// as a screen reader reads them without opening the menu. Each row fills as
// the user asks for it, reads the item unopened, then opens its menu.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "mainwindow/mainwin.h"
#include "controls/toolbars.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "shell/menubar.h"

#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

ReadingPage &reading()
{
    return window().reading();
}

// A row of a list clicked where it shows.
bool clickRow(QTreeWidget *list, const QString &text)
{
    const QList<QTreeWidgetItem *> rows = list->findItems(text, Qt::MatchExactly);
    if (rows.isEmpty())
        return false;
    list->scrollToItem(rows.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
    return true;
}

QString chosenReference()
{
    const QTreeWidgetItem *row = reading().RefList->currentItem();
    return row && row->isSelected() ? row->text(0) : QString();
}

// The fills. Each is made ready by the clicks that leave the item in its
// state before the fill, then asked for as the user asks, and waited for by
// what it shows. False when a step did not come about.
enum class Fill { SearchByReference, EntireBook, SearchByWord };

// The page shown, turned to by its button on the toolbar as the user turns.
bool pageShown(int page)
{
    mainWin &w = window();
    const QList<QAction *> buttons = {w.Toolbar11->ToolItem1, w.Toolbar11->ToolItem2};
    QWidget *button = w.Toolbar11->widgetForAction(buttons.at(page));
    if (!button)
        return false;
    if (w.PagePanel1->currentIndex() != page)
        QTest::mouseClick(button, Qt::LeftButton);
    return QTest::qWaitFor([&w, page] { return w.PagePanel1->currentIndex() == page; });
}

bool bookChosen(const QString &book)
{
    ReadingPage &p = reading();
    if (!pageShown(0))
        return false;
    return clickRow(p.BooksBox, book) && QTest::qWaitFor([&p] { return p.booksReady && chosenReference().isEmpty(); });
}

bool ready(Fill which)
{
    switch (which) {
    case Fill::SearchByReference: return bookChosen(QStringLiteral("Exodus"));
    case Fill::EntireBook: return bookChosen(QStringLiteral("Ruth"));
    case Fill::SearchByWord: {
        // A book clicked empties the hits; a word to find is put in the list.
        WordPage &p = window().word();
        if (!pageShown(1) || p.BooksWordBox->topLevelItemCount() < 2)
            return false;
        const QRect cell = p.BooksWordBox->visualItemRect(p.BooksWordBox->topLevelItem(1));
        QTest::mouseClick(p.BooksWordBox->viewport(), Qt::LeftButton, {}, cell.center());
        if (!QTest::qWaitFor([&p] { return p.RefOtherList->rowCount() == 0; }))
            return false;
        p.VerseFld->setFocus();
        // A Bangla word comes as text with no key of its own, as from an input method.
        QTest::sendKeyEvent(QTest::Click, p.VerseFld, Qt::Key_unknown, QStringLiteral("পথ"), Qt::NoModifier);
        QTest::keyClick(p.VerseFld, Qt::Key_Return);
        return QTest::qWaitFor([&p] { return p.wordsBox->topLevelItemCount() > 0 && p.VerseFld->text().isEmpty(); });
    }
    }
    return false;
}

bool fill(Fill which)
{
    ReadingPage &p = reading();
    switch (which) {
    case Fill::SearchByReference:
        QTest::mouseClick(p.searchBtn, Qt::LeftButton);
        return QTest::qWaitFor([] { return chosenReference() == QLatin1String("Exodus 1:1"); });
    case Fill::EntireBook:
        QTest::mouseClick(p.entireBtn, Qt::LeftButton);
        return QTest::qWaitFor([&p] {
            return p.RefList->topLevelItemCount() > 20 && chosenReference() == QLatin1String("Ruth 1:1");
        });
    case Fill::SearchByWord: {
        WordPage &w = window().word();
        QTest::mouseClick(w.searchWordBtn, Qt::LeftButton);
        return QTest::qWaitFor([&w] { return w.RefOtherList->rowCount() > 0 && w.RefOtherList->chosenCurrentRow() == 0; });
    }
    }
    return false;
}

void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        if (!QTest::qWaitFor([popup] { return !popup->isVisible(); }))
            break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(MenuItem)

class TestFreshMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        const MainWindowFixture::Options options{.page = 0, .startUpSteps = true};
        QVERIFY2(MainWindowFixture::prepare(options, &error), qPrintable(error));
        // A note is made in the editor window, which the windows' registry opens.
        registerWindows();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTRY_VERIFY(reading().booksReady);
    }

    // Each row starts in the main window, the menu the last one opened gone.
    void init()
    {
        QVERIFY(!QApplication::activePopupWidget());
        // On the offscreen screen the menu the last row closed can stay the
        // active window; the row is read from the window the user works in.
        if (QApplication::activeWindow() != &window())
            window().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window());
    }

    void cleanup() { closeMenus(); }

    void stateAfterFill_data()
    {
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<MenuItem>("menu");
        QTest::addColumn<MenuItem>("item");
        QTest::addColumn<bool>("enabled");
        using enum MenuItem;
        // The list fills on a timer after the click, and chooses its first verse.
        QTest::newRow("search by reference") << Fill::SearchByReference << EditMenu << editCreateNote << true;
        QTest::newRow("entire book") << Fill::EntireBook << EditMenu << editCreateNote << true;
        // The hits fill at the click and the first is chosen.
        QTest::newRow("search by word") << Fill::SearchByWord << EditMenu << editCreateNote << true;
    }

    void stateAfterFill()
    {
        QFETCH(Fill, fill);
        QFETCH(MenuItem, menu);
        QFETCH(MenuItem, item);
        QFETCH(bool, enabled);
        MenuBar1 &bar = MenuBar1::instance();
        QAction *action = bar.item(item);
        QVERIFY(ready(fill));
        QTRY_COMPARE(action->isEnabled(), !enabled);
        QVERIFY(::fill(fill));
        // Read as a screen reader reads it: the menu closed, nothing pressed since.
        QTRY_COMPARE(action->isEnabled(), enabled);
        QVERIFY(MenuClicks::choose(&bar, {menu}));
        QCOMPARE(action->isEnabled(), enabled);
    }
};

MAINWINDOW_TEST_MAIN(TestFreshMenus)
#include "tst_freshmenus.moc"
