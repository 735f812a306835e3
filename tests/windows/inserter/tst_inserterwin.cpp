#include "mainwindowfixture.h"

#include "controls/fieldbuttons.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/fieldtools.h"
#include "pagekit/inserterlist.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "windowkit/windowroles.h"
#include "windows/inserter/inserterwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

void showPage(int page)
{
    window().PagePanel1->setCurrentIndex(page);
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

InserterWin *inserter()
{
    return InserterWin::existing();
}

// Opens the inserter as the word page's word-list button does.
void openInserter()
{
    if (!InserterWin::exists() || !inserter()->isVisible())
        Titbits::toggleInserter(window().word().VerseFld, true);
    QVERIFY(inserter() && inserter()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(inserter()));
}

QRect cellRect(int row, int column)
{
    QTableView *list = inserter()->Listbox1;
    return list->visualRect(list->model()->index(row, column));
}

void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(inserter()->Listbox1->viewport(), Qt::LeftButton, modifiers, cellRect(row, column).center());
}

// A double-click comes after the click that delivered the word.
void doubleClickCell(int row, int column)
{
    clickCell(row, column);
    QTest::mouseDClick(inserter()->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                       cellRect(row, column).center());
}

QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        rows << list->topLevelItem(r)->text(0);
    return rows;
}

// The page's word list, its search button and the field whose window the
// inserter works for.
struct Target
{
    QTreeWidget *list;
    QPushButton *search;
};

Target target(int page)
{
    if (page == 5)
        return {window().concordance().concBox, window().concordance().searchConcBtn};
    return {window().word().wordsBox, window().word().searchWordBtn};
}

void closeInserter()
{
    Titbits::closeInserterWin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How long a test waits for what it checks: far more than it takes, however
// busy the machine.
constexpr int settleWait = 60000;

// Switches the interface language and waits until the window is back, with
// the inserter (when it was open) restored on its letter: the restore comes
// twice, the second time a moment after the window shows.
void switchLanguage()
{
    window()._subLang_Action();
    QTRY_VERIFY_WITH_TIMEOUT(!window().switchingLanguage && window().isVisible(), settleWait);
    QTRY_VERIFY_WITH_TIMEOUT(!window().TimerShowInsert.isActive(), settleWait);
}

} // namespace

class TestInserterWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        InserterWin::serveRequests();
        window().initingStart = false;
        window().word().SetLanguage();
        window().word().SetMenusLanguage(false);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 700), .page = 1}, &error), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    void cleanup()
    {
        closeInserter();
        window().word().wordsBox->clear();
        window().concordance().concBox->clear();
    }

    // The button toggles: the first release inside opens the inserter on
    // "অ" with the words of the loaded text, the second closes it.
    void buttonOpensOnTheFirstLetterAndCloses()
    {
        showPage(1);
        WordPage &p = window().word();
        Q_EMIT p.wordInsertBtn->mouseUp(p.wordInsertBtn->width() / 2, p.wordInsertBtn->height() / 2);
        QVERIFY(inserter() && inserter()->isVisible());
        QCOMPARE(inserter()->windowTitle(), QStringLiteral("Bangla Word List"));
        QCOMPARE(inserter()->alphaMenu->count(), 40);
        QCOMPARE(inserter()->alphaMenu->currentText(), QStringLiteral("অ"));
        const QStringList words = InserterWin::lists()[InserterWords::Words][0];
        QVERIFY(!words.isEmpty());
        QCOMPARE(inserter()->model.rows().cells[InserterWords::Words], words);
        QCOMPARE(inserter()->model.rowCount(), words.size());
        Q_EMIT p.wordInsertBtn->mouseUp(p.wordInsertBtn->width() / 2, p.wordInsertBtn->height() / 2);
        QVERIFY(!InserterWin::exists());
    }

    // The Utility menu's item toggles the inserter on the concordance page too.
    void menuItemToggles()
    {
        showPage(5);
        QVERIFY(window().menuBindings().run(MenuItem::utilInserter));
        QVERIFY(InserterWin::exists() && inserter()->isVisible());
        QVERIFY(window().menuBindings().run(MenuItem::utilInserter));
        QVERIFY(!InserterWin::exists());
    }

    // A letter without names shows the words alone; one with names shows
    // their columns, the rows running to the longest.
    void letterChoiceRefills()
    {
        showPage(1);
        openInserter();
        const InserterWords::Columns &lists = InserterWin::lists();
        for (int letter = 0; letter < InserterWords::letterCount; ++letter) {
            inserter()->alphaMenu->setCurrentIndex(letter);
            const InserterWords::LetterRows expected = InserterWords::rowsOf(lists, letter);
            QCOMPARE(inserter()->model.rowCount(), expected.rowCount());
            for (int c = 1; c < InserterWords::columnCount; ++c)
                QCOMPARE(inserter()->Listbox1->isColumnHidden(c), lists[c][letter].isEmpty());
        }
    }

    void clickAddsToThePagesList_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("word page") << 1;
        QTest::newRow("concordance") << 5;
    }

    // A click adds the word once; Alt-click empties the list first.
    void clickAddsToThePagesList()
    {
        QFETCH(int, page);
        showPage(page);
        openInserter();
        const Target t = target(page);
        const int letter = inserter()->alphaMenu->findText(QStringLiteral("প"));
        inserter()->chooseLetter(letter);
        QVERIFY(inserter()->model.rowCount() >= 3);
        const InserterWords::LetterRows &rows = inserter()->model.rows();
        clickCell(0, 0);
        clickCell(1, 0);
        clickCell(1, 0);
        QCOMPARE(rowsOf(t.list), (QStringList{rows.cell(0, 0), rows.cell(1, 0)}));
        QVERIFY(t.search->isEnabled());
        if (page == 1)
            QVERIFY(window().word().AndOrBox->isEnabled());
        clickCell(2, 0, Qt::AltModifier);
        QCOMPARE(rowsOf(t.list), QStringList{rows.cell(2, 0)});
        // An Alt-click on the window's background only empties the list.
        QTest::mouseClick(inserter(), Qt::LeftButton, Qt::AltModifier, QPoint(inserter()->width() - 5, 40));
        QVERIFY(rowsOf(t.list).isEmpty());
        QVERIFY(t.search->isEnabled());
    }

    // A double-click adds the word, presses the page's search button and
    // closes the inserter.
    void doubleClickSearchesAndCloses_data() { clickAddsToThePagesList_data(); }
    void doubleClickSearchesAndCloses()
    {
        QFETCH(int, page);
        showPage(page);
        openInserter();
        const Target t = target(page);
        QSignalSpy pressed(t.search, &QPushButton::clicked);
        const QString word = inserter()->model.rows().cell(0, 0);
        doubleClickCell(0, 0);
        QCOMPARE(rowsOf(t.list), QStringList{word});
        QCOMPARE(pressed.count(), 1);
        QVERIFY(!InserterWin::exists());
    }

    // The word page's list holds five words at most, with or without Alt.
    void fullWordListRefuses()
    {
        showPage(1);
        openInserter();
        inserter()->chooseLetter(inserter()->alphaMenu->findText(QStringLiteral("প")));
        const InserterWords::LetterRows &rows = inserter()->model.rows();
        QVERIFY(rows.cells[0].size() >= 6);
        for (int r = 0; r < 5; ++r)
            clickCell(r, 0);
        QCOMPARE(rowsOf(window().word().wordsBox).size(), 5);
        clickCell(5, 0);
        clickCell(5, 0, Qt::AltModifier);
        QCOMPARE(rowsOf(window().word().wordsBox), rows.cells[0].mid(0, 5));
    }

    // Another window in front of the main window, or the reading page,
    // closes the inserter; the main window behind it keeps it open.
    void closesWhenItHasNothingToServe()
    {
        showPage(1);
        openInserter();
        // The inserter looks at the window behind it once a second.
        QSignalSpy looked(&inserter()->Timer1, &QTimer::timeout);
        QVERIFY(looked.wait(settleWait));
        QVERIFY(InserterWin::exists());
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY_WITH_TIMEOUT(!InserterWin::exists(), settleWait);
        other.close();

        openInserter();
        window().PagePanel1->setCurrentIndex(0);
        QVERIFY(!InserterWin::exists() || !inserter()->isVisible());
        showPage(1);
    }

    // The books table is not left open beside the inserter.
    void booksTableCloses()
    {
        class Books : public QWidget, public BooksTableWindow
        {
        };
        showPage(1);
        openInserter();
        Books books;
        books.show();
        inserter()->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!books.isVisible(), settleWait);
        QVERIFY(InserterWin::exists());
    }

    // Closing keeps the bounds; a stored height below the minimum gives the
    // design height.
    void boundsKept()
    {
        showPage(1);
        openInserter();
        inserter()->resize(400, 300);
        QTRY_COMPARE(inserter()->tempHeightIns, 300);
        closeInserter();
        QCOMPARE(int(Titbits::insertHeight), 300);
        QCOMPARE(int(Titbits::insertWidth), 400);
        openInserter();
        QCOMPARE(inserter()->size(), QSize(400, 300));
        closeInserter();
        Settings::set<PrefsField::insertHeight>(qint16(150));
        openInserter();
        QCOMPARE(inserter()->height(), 384);
    }

    // A switch of interface language brings the inserter back on its letter,
    // with its texts in the new language.
    void languageSwitchBringsItBack()
    {
        showPage(5);
        openInserter();
        inserter()->chooseLetter(12);
        switchLanguage();
        QVERIFY(InserterWin::exists() && inserter()->isVisible());
        QCOMPARE(inserter()->alphaMenu->currentIndex(), 12);
        QCOMPARE(inserter()->windowTitle(), txt::Titbits::kInserter(QStringLiteral("bn")));

        closeInserter();
        switchLanguage();
        QVERIFY(!Titbits::banglaInterface);
        QVERIFY(!InserterWin::exists());
    }

    // Pictures of the inserter on প, beside the word page, in English and in Bangla.
    void screenshots()
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        for (const char *name : {"inserter_en.png", "inserter_bn.png"}) {
            showPage(1);
            openInserter();
            inserter()->chooseLetter(inserter()->alphaMenu->findText(QStringLiteral("প")));
            clickCell(1, 0);
            QTest::qWait(100);
            QVERIFY(inserter()->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + QLatin1String(name)));
            switchLanguage();
            QVERIFY(InserterWin::exists() && inserter()->isVisible());
            // The next picture opens it anew, as the first did.
            closeInserter();
        }
        closeInserter();
        QVERIFY(!Titbits::banglaInterface);
    }
};

MAINWINDOW_TEST_MAIN(TestInserterWin)
#include "tst_inserterwin.moc"
