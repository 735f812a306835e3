#include "mainwindowfixture.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/booklistbox.h"
#include "pagekit/designpage.h"
#include "pagekit/listbox.h"

#include <QAccessible>
#include <QComboBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using MainWindowFixture::settled;

using MainWindowFixture::switchLanguage;

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a screen reader says of a control: its name, or nothing worth saying
// when the name is empty or only a number (the value a pop-up shows).
bool nameSaysNothing(const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^[\\d\\s:.,-]*$"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return number.match(name).hasMatch();
}

// The controls the keyboard reaches on the page on show, each by the path of
// object names that finds it, with its name.
QList<std::pair<QString, QString>> namesOnPage(int page)
{
    mainWin &win = window();
    win.SetToolBar(page);
    QCoreApplication::processEvents();
    QList<std::pair<QString, QString>> names;
    const QList<QWidget *> widgets = win.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        QString path = widget->objectName();
        for (QWidget *up = widget->parentWidget(); up && up != &win; up = up->parentWidget())
            path = up->objectName() + QLatin1Char('/') + path;
        path += QStringLiteral(" (%1)").arg(QLatin1String(widget->metaObject()->className()));
        names.append({path, accessibleName(widget)});
    }
    return names;
}

QList<QAction *> pageButtons()
{
    const Toolbar1 &bar = *window().Toolbar11;
    return {bar.ToolItem1, bar.ToolItem2, bar.ToolItem3, bar.ToolItem4, bar.ToolItem5, bar.ToolItem6, bar.ToolItem7};
}

// Pressed page buttons, counted on the buttons as a screen reader sees them.
int pressedButtons()
{
    int pressed = 0;
    for (QAction *item : pageButtons()) {
        auto *button = qobject_cast<QToolButton *>(window().Toolbar11->widgetForAction(item));
        pressed += button && button->isChecked() ? 1 : 0;
    }
    return pressed;
}

int rowOfBook(const QTreeWidget *list, int book)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (BookListBox::bookIndex(list->topLevelItem(r)) == book)
            return r;
    }
    return -1;
}

void clickRow(QTreeWidget *list, int row)
{
    list->scrollToItem(list->topLevelItem(row));
    const QRect at = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
}

// The reading page has read the chosen book: its chapters are in the pop-up.
bool bookLoaded(ReadingPage &page)
{
    return QTest::qWaitFor([&page] { return !window().TimerLoad.isActive() && page.booksReady; }, 3000);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Titbits::banglaInterface = false;
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 760), .page = 0, .startUpSteps = true}, &error),
                 qPrintable(error));
    }

    // Every control the keyboard reaches on the seven pages has a name a
    // screen reader can say, in the interface language, also after a switch.
    void everyControlNamed_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::newRow("English") << false;
        QTest::newRow("Bangla") << true;
        QTest::newRow("English again") << false;
    }

    void everyControlNamed()
    {
        QFETCH(bool, bangla);
        if (Titbits::banglaInterface != bangla)
            QVERIFY(switchLanguage());
        QStringList unnamed;
        for (int page = 0; page < 7; ++page) {
            for (const auto &[path, name] : namesOnPage(page)) {
                if (nameSaysNothing(name))
                    unnamed << QStringLiteral("page %1: %2 \"%3\"").arg(page).arg(path, name);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
        // The names follow the language of the captions.
        const QString lang = bangla ? QStringLiteral("bn") : QStringLiteral("en");
        ReadingPage &r = window().reading();
        QCOMPARE(accessibleName(r.BooksBox), txt::mainWin::kBook(lang));
        const QString verseTo = accessibleName(r.versePop[1]);
        QVERIFY2(verseTo.contains(txt::mainWin::kVerse(lang)), qPrintable(verseTo));
        QVERIFY(verseTo != accessibleName(r.versePop[0]));
    }

    // A page button pressed or toggled by a screen reader does what a click
    // does: its page shows, and it alone is pressed.
    void pageButtonActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    }

    void pageButtonActions()
    {
        QFETCH(QString, action);
        mainWin &win = window();
        win.SetToolBar(0);
        for (int page : {3, 6, 1, 0}) {
            QWidget *button = win.Toolbar11->widgetForAction(pageButtons().at(page));
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face && face->actionInterface());
            face->actionInterface()->doAction(action);
            QTRY_COMPARE(win.PagePanel1->currentIndex(), page);
            QCOMPARE(pressedButtons(), 1);
            QVERIFY(pageButtons().at(page)->isChecked());
        }
        // Toggled off, the button of the page on show stays pressed, as after a click.
        QWidget *button = win.Toolbar11->widgetForAction(pageButtons().at(0));
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QTest::qWait(50);
        QCOMPARE(win.PagePanel1->currentIndex(), 0);
        QCOMPARE(pressedButtons(), 1);
    }

    // A book chosen by a screen reader, through the list's selection or the
    // row's own action, is read as a clicked one is.
    void listRowChosenByScreenReader_data()
    {
        QTest::addColumn<bool>("rowAction");
        QTest::newRow("selection of the list") << false;
        QTest::newRow("action of the row") << true;
    }

    void listRowChosenByScreenReader()
    {
        QFETCH(bool, rowAction);
        mainWin &win = window();
        win.SetToolBar(0);
        ReadingPage &r = win.reading();
        const int ruth = rowOfBook(r.BooksBox, 7);
        const int genesis = rowOfBook(r.BooksBox, 0);
        QVERIFY(ruth > 0 && genesis >= 0);
        clickRow(r.BooksBox, ruth);
        QVERIFY(bookLoaded(r));
        const int ruthChapters = r.ChapterPop[0]->count();
        clickRow(r.BooksBox, genesis);
        QVERIFY(bookLoaded(r));
        QVERIFY(r.ChapterPop[0]->count() != ruthChapters);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(r.BooksBox);
        QVERIFY(list && list->tableInterface());
        if (rowAction) {
            QAccessibleInterface *cell = list->tableInterface()->cellAt(ruth, 0);
            QVERIFY(cell && cell->actionInterface());
            cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            QVERIFY(list->tableInterface()->selectRow(ruth));
        }
        QCOMPARE(r.BooksBox->currentItem(), r.BooksBox->topLevelItem(ruth));
        QVERIFY(r.BooksBox->currentItem()->isSelected());
        QVERIFY(bookLoaded(r));
        QTRY_COMPARE(r.ChapterPop[0]->count(), ruthChapters);
    }
};

MAINWINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
