#include "mainwindowfixture.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/booklistbox.h"
#include "pagekit/designpage.h"
#include "pagekit/listbox.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextEdit>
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

struct Named
{
    QString path; // the object names that find the control
    QString name;
    bool pane = false; // a text area or a list
};

// The controls the keyboard reaches in a window, each with its name.
QList<Named> namesIn(QWidget *top)
{
    QList<Named> names;
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible())
            continue;
        QString path = widget->objectName();
        for (QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget())
            path = up->objectName() + QLatin1Char('/') + path;
        path += QStringLiteral(" (%1)").arg(QLatin1String(widget->metaObject()->className()));
        names.append({path, accessibleName(widget), qobject_cast<QAbstractScrollArea *>(widget) != nullptr});
    }
    return names;
}

// The controls the keyboard reaches on the page on show.
QList<Named> namesOnPage(int page)
{
    mainWin &win = window();
    win.SetToolBar(page);
    QCoreApplication::processEvents();
    return namesIn(&win);
}

// What a screen reader cannot tell apart among controls shown together: a
// control whose name says nothing, and panes that share a name.
QStringList untold(const QList<Named> &names, const QString &where)
{
    QStringList faults;
    QHash<QString, QString> paneNamed;
    for (const Named &control : names) {
        if (nameSaysNothing(control.name))
            faults << QStringLiteral("%1: %2 \"%3\"").arg(where, control.path, control.name);
        if (!control.pane || control.name.isEmpty())
            continue;
        if (const auto other = paneNamed.constFind(control.name); other != paneNamed.cend())
            faults << QStringLiteral("%1: %2 and %3 are both \"%4\"").arg(where, *other, control.path, control.name);
        else
            paneNamed.insert(control.name, control.path);
    }
    return faults;
}

// The interface in the language the system and the choice of Bangla make,
// switched as the menu command switches it.
bool interfaceIn(const QString &system, bool bangla)
{
    const bool italian = system == QLatin1String("it");
    if (Titbits::systemIsItalian == italian && Titbits::banglaInterface == bangla)
        return true;
    Localization::setSystemLanguage(system);
    Titbits::systemIsItalian = italian;
    Titbits::banglaInterface = !bangla;
    return switchLanguage() && Titbits::banglaInterface == bangla;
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

    // Every control the keyboard reaches on the seven pages, and in the
    // concordance output window, has a name a screen reader can say, in the
    // interface language, also after a switch; no two panes shown together
    // share one. The synopsis page is seen with each section's columns.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<bool>("outputWindow");
        QTest::newRow("English") << QStringLiteral("en") << false << false;
        QTest::newRow("Bangla") << QStringLiteral("en") << true << false;
        QTest::newRow("Italian") << QStringLiteral("it") << false << false;
        QTest::newRow("English again") << QStringLiteral("en") << false << false;
        QTest::newRow("output window, Bangla") << QStringLiteral("en") << true << true;
        QTest::newRow("output window, Italian") << QStringLiteral("it") << false << true;
        QTest::newRow("output window, English") << QStringLiteral("en") << false << true;
    }

    void everyControlNamed()
    {
        QFETCH(QString, system);
        QFETCH(bool, bangla);
        QFETCH(bool, outputWindow);
        QVERIFY(interfaceIn(system, bangla));
        const QString lang = bangla ? QStringLiteral("bn") : system;
        if (outputWindow) {
            concWin &output = concWin::instance();
            output.show();
            QVERIFY(QTest::qWaitForWindowExposed(&output));
            const QStringList faults = untold(namesIn(&output), QStringLiteral("output window"));
            const QString name = accessibleName(output.TextArea1);
            output.askSave = [](QWidget *) { return int(QMessageBox::No); };
            output.close();
            QTRY_VERIFY(!concWin::exists());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            QCOMPARE(name, txt::concWin::kOutputPane(lang));
            return;
        }
        QStringList faults;
        for (int page = 0; page < 7; ++page)
            faults << untold(namesOnPage(page), QStringLiteral("page %1").arg(page));
        SynopsisPage &synopsis = window().synopsis();
        QString gospelColumn;
        window().SetToolBar(4);
        for (int section = 1; section < synopsis.synMenu->count(); ++section) {
            synopsis.synMenu->setCurrentIndex(section);
            if (synopsis.synMenu->currentIndex() != section)
                continue; // a separator
            faults << untold(namesIn(&window()), synopsis.synMenu->currentText());
            if (synopsis.synopsisFld[3]->isVisible() && gospelColumn.isEmpty())
                gospelColumn = accessibleName(synopsis.synopsisFld[0]);
        }
        synopsis.synMenu->setCurrentIndex(0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The names follow the language of the captions.
        ReadingPage &r = window().reading();
        QCOMPARE(accessibleName(r.BooksBox), txt::mainWin::kBook(lang));
        const QString verseTo = accessibleName(r.versePop[1]);
        QVERIFY2(verseTo.contains(txt::mainWin::kVerse(lang)), qPrintable(verseTo));
        QVERIFY(verseTo != accessibleName(r.versePop[0]));
        QCOMPARE(accessibleName(window().compare().parallelFld[1]), txt::mainWin::kSecondPassagePane(lang));
        // A gospel column is named by its gospel too.
        const QString matthew = txt::mainWin::NTonly(lang).section(QLatin1Char('*'), 0, 0);
        QVERIFY2(gospelColumn.contains(matthew), qPrintable(gospelColumn));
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
