// What a timer puts in a window changes what the menus offer; the items must
// say so at once, with no key or click after the fill, as a screen reader
// reads them without opening the menu. Each row clicks for a fill that a timer
// of the window makes after the preparation the click brought about: the item
// is read as that timer fires, still as it was, and again once the turn after
// the fill is over, changed; then its menu is opened, and every item of the
// bar must show what it showed unopened.
//
// A fill made within the click or key that asks for it, or ended by a window
// that shows or hides, is prepared for by that input or that window: it would
// pass with the following of a window's content taken out, and has no row.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "shell/app.h"
#include "controls/toolbars.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/listbox.h"
#include "shell/menubar.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

ReadingPage &reading()
{
    return window().reading();
}

// What a bar's items show: enabled, checked and caption of each, by name.
struct ItemState
{
    bool enabled = false;
    bool checked = false;
    QString text;
    bool operator==(const ItemState &) const = default;
};

QMap<QString, ItemState> statesOf(const MenuBar1 &bar)
{
    QMap<QString, ItemState> states;
    for (MenuItem item : MenuItems::all) {
        const QAction *action = bar.item(item);
        if (!action->isSeparator())
            states.insert(QLatin1String(MenuItems::name(item)), {action->isEnabled(), action->isChecked(), action->text()});
    }
    return states;
}

QString differences(const QMap<QString, ItemState> &unopened, const QMap<QString, ItemState> &opened)
{
    QStringList found;
    for (auto it = opened.cbegin(); it != opened.cend(); ++it) {
        const ItemState was = unopened.value(it.key());
        if (was == it.value())
            continue;
        found << QStringLiteral("%1: %2%3 \"%4\" unopened, %5%6 \"%7\" opened")
                     .arg(it.key(), was.enabled ? "on" : "off", was.checked ? " checked" : "", was.text,
                          it->enabled ? "on" : "off", it->checked ? " checked" : "", it->text);
    }
    return found.join(QLatin1String("; "));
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

// The fills, each made by a timer the click starts.
enum class Fill {
    SearchByReference,
    EntireBook,
};

// A book chosen on the reading page, turned to by its toolbar button; its
// chapters are read on a timer, and the reference list is empty.
bool bookChosen(const QString &book)
{
    mainWin &w = window();
    ReadingPage &p = reading();
    if (w.PagePanel1->currentIndex() != 0) {
        QWidget *button = w.Toolbar11->widgetForAction(w.Toolbar11->ToolItem1);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        if (!QTest::qWaitFor([&w] { return w.PagePanel1->currentIndex() == 0; }))
            return false;
    }
    return clickRow(p.BooksBox, book) && QTest::qWaitFor([&p] { return p.booksReady && chosenReference().isEmpty(); });
}

bool ready(Fill which)
{
    switch (which) {
    case Fill::SearchByReference: return bookChosen(QStringLiteral("Exodus"));
    case Fill::EntireBook: return bookChosen(QStringLiteral("Ruth"));
    }
    return false;
}

// The button the user clicks for the fill.
QPushButton *fillButton(Fill which)
{
    switch (which) {
    case Fill::SearchByReference: return reading().searchBtn;
    case Fill::EntireBook: return reading().entireBtn;
    }
    return nullptr;
}

// The timer whose firing makes the fill: the reference list filled, its first
// verse chosen and given the focus.
QTimer &fillTimer(Fill)
{
    return window().TimerSearchNormal;
}

// Waits for what the fill shows.
bool filled(Fill which)
{
    ReadingPage &p = reading();
    switch (which) {
    case Fill::SearchByReference:
        return QTest::qWaitFor([] { return chosenReference() == QLatin1String("Exodus 1:1"); });
    case Fill::EntireBook:
        return QTest::qWaitFor([&p] {
            return p.RefList->topLevelItemCount() > 20 && chosenReference() == QLatin1String("Ruth 1:1");
        });
    }
    return false;
}

// An item as it reads at the moment a timer fires, before the timer's action
// runs: what a screen reader finds between the preparation the user's input
// brought about and the fill.
class ReadAtTimeout : public QObject
{
public:
    ReadAtTimeout(QTimer &timer, const QAction *item)
        : m_item(item)
    {
        timer.installEventFilter(this);
    }

    bool fired = false;
    // A preparation of the bars was still to come when the fill began.
    bool preparationPending = false;
    bool enabled = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && !fired) {
            fired = true;
            preparationPending = MenuBar1::preparationPending();
            enabled = m_item->isEnabled();
        }
        return false;
    }

private:
    const QAction *m_item;
};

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
        App::instance()->takeMenus();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTRY_VERIFY(reading().booksReady);
    }

    void cleanupTestCase() { MenuBar1::instance().setApplicationTarget(nullptr); }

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
        // The reference list fills on the timer and chooses its first verse,
        // which a note can be made on: the list's rows and chosen row, and
        // the focus moved to it, are what the bars follow.
        QTest::newRow("search by reference") << Fill::SearchByReference << EditMenu << editCreateNote << true;
        // The chapter and verse pop-ups set to the whole book at the click,
        // the list filled on the timer.
        QTest::newRow("entire book") << Fill::EntireBook << EditMenu << editCreateNote << true;
    }

    void stateAfterFill()
    {
        QFETCH(Fill, fill);
        QFETCH(MenuItem, menu);
        QFETCH(MenuItem, item);
        QFETCH(bool, enabled);
        QVERIFY(ready(fill));
        MenuBar1 *bar = &MenuBar1::instance();
        QTRY_COMPARE(bar->item(item)->isEnabled(), !enabled);
        QVERIFY(!fillTimer(fill).isActive());
        ReadAtTimeout atFill(fillTimer(fill), bar->item(item));
        QTest::mouseClick(fillButton(fill), Qt::LeftButton);
        QVERIFY(filled(fill));
        // When the fill began, the click had been prepared for and the item
        // still read as before: what it reads now comes from the fill alone.
        QVERIFY(atFill.fired);
        QVERIFY2(!atFill.preparationPending, "the fill began before the click was prepared for");
        QCOMPARE(atFill.enabled, !enabled);
        // Read as a screen reader reads it, once the turn after the fill is
        // over: the menu closed, nothing pressed since; then every item as
        // the opened menu finds it.
        QTRY_VERIFY(!MenuBar1::preparationPending());
        QCOMPARE(bar->item(item)->isEnabled(), enabled);
        const QMap<QString, ItemState> unopened = statesOf(*bar);
        QVERIFY(MenuClicks::choose(bar, {menu}));
        const QString stale = differences(unopened, statesOf(*bar));
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }
};

// The program's application object, whose part of the menus every bar is
// prepared with.
int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestFreshMenus, App>(argc, argv);
}
#include "tst_freshmenus.moc"
