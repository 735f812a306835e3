#include "mainwindowfixture.h"
#include "controls/iconbuttons.h"
#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pageicons.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/designcanvas.h"
#include "pagekit/tipsballoon.h"
#include "scripture/store/scripturestore.h"
#include "shell/menubar.h"
#include "settings/prefsrecord.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

QList<QAction *> pageButtons()
{
    const Toolbar1 &bar = *window().Toolbar11;
    return {bar.ToolItem1, bar.ToolItem2, bar.ToolItem3, bar.ToolItem4, bar.ToolItem5, bar.ToolItem6, bar.ToolItem7};
}

int pressedButtons()
{
    int pressed = 0;
    for (QAction *button : pageButtons())
        pressed += button->isChecked() ? 1 : 0;
    return pressed;
}

// A stand-in for the concordance's output window.
class OutputWindow : public QWidget, public ConcordanceOutputWindow
{
public:
    void setSpaceButtonEnabled(bool enabled) override { spaceEnabled = enabled; }
    int spaceEnabled = -1;
};

// A window whose save question the user cancels.
class StubbornWindow : public QWidget
{
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent *event) override { event->setAccepted(!refuse); }
};

// Pressed in the middle of the button, released at a point of it (or off it).
void clickAt(QWidget *button, QPoint releasedAt)
{
    const QPoint middle(button->width() / 2, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    if (releasedAt != middle)
        QTest::mouseMove(button, releasedAt);
    QTest::mouseRelease(button, Qt::LeftButton, {}, releasedAt);
}

void clickMiddle(QWidget *button)
{
    clickAt(button, QPoint(button->width() / 2, button->height() / 2));
}

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(window().contentArea, QPoint(0, 0)), widget->size());
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 600)}, &error), qPrintable(error));
    }

    // A start that could not read one of its files names that file's
    // contents in its headline, in each language of the interface.
    void loadFailureHeadline_data()
    {
        using enum ScriptureStore::Source;
        QTest::addColumn<ScriptureStore::Source>("failed");
        QTest::addColumn<QString>("english");
        QTest::newRow("verses") << BibleText << "The Bible text could not be loaded.";
        QTest::newRow("introductions") << Introductions << "The introductions to the books could not be loaded.";
        QTest::newRow("notes") << Notes << "The biblical notes could not be loaded.";
        QTest::newRow("cross-references") << CrossReferences << "The cross-references could not be loaded.";
        QTest::newRow("theological terms") << TheologicalTerms << "The theological terms could not be loaded.";
    }
    void loadFailureHeadline()
    {
        QFETCH(ScriptureStore::Source, failed);
        QFETCH(QString, english);
        QCOMPARE(mainWin::loadFailedHeadline(failed, QStringLiteral("en")), english);
        for (const QString &lang : {QStringLiteral("bn"), QStringLiteral("it")}) {
            const QString headline = mainWin::loadFailedHeadline(failed, lang);
            QVERIFY2(!headline.isEmpty() && headline != english, qPrintable(lang));
            // Only the verses are announced as the Bible text.
            QCOMPARE(headline == txt::mainWin::kLoadFailed(lang), failed == ScriptureStore::Source::BibleText);
        }
    }

    void pagesSwitch_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("fromMenu");
        for (int page = 0; page < 7; ++page) {
            QTest::addRow("toolbar %d", page) << page << false;
            QTest::addRow("view menu %d", page) << page << true;
        }
    }

    // Both ways go through one switch: the page, one pressed button, the title
    // and the menu's tick follow.
    void pagesSwitch()
    {
        QFETCH(int, page);
        QFETCH(bool, fromMenu);
        mainWin &win = window();
        // Start from another page, so that the switch has something to do.
        win.SetToolBar((page + 3) % 7);
        const MenuItem items[] = {MenuItem::viewRef, MenuItem::viewWord, MenuItem::viewTopic, MenuItem::viewCompare,
                                  MenuItem::viewGospel, MenuItem::viewConc, MenuItem::viewOther};
        if (fromMenu)
            QVERIFY(win.menuBindings().run(items[page]));
        else
            pageButtons().at(page)->trigger();
        QCOMPARE(win.PagePanel1->currentIndex(), page);
        QCOMPARE(pressedButtons(), 1);
        QVERIFY(pageButtons().at(page)->isChecked());
        QCOMPARE(win.windowTitle(), QStringLiteral("Versilo LB - ") + pageButtons().at(page)->text());
        win.Event_EnableMenuItems();
        for (int i = 0; i < 7; ++i)
            QCOMPARE(MenuBar1::instance().item(items[i])->isChecked(), i == page);
        // The character map is offered where the keyboard button beside a word field is.
        MenuBar1::instance().prepareMenus();
        QCOMPARE(MenuBar1::instance().item(MenuItem::utilAlpha)->isEnabled(), page == 1 || page == 5);
        // The page's own search button alone is offered.
        QCOMPARE(win.reading().searchBtn->isEnabled(), page == 0);
        QCOMPARE(win.compare().parallFullBtn->isEnabled(), page == 3);
        QVERIFY(!win.word().searchWordBtn->isEnabled()); // its word list is empty
        QVERIFY(!win.concordance().searchConcBtn->isEnabled());
    }

    void pagesKeepTheirState()
    {
        mainWin &win = window();
        win.SetToolBar(0);
        ListBox *books = win.reading().BooksBox;
        // The page fills its list when the language is applied; a row of our
        // own serves as well.
        if (books->topLevelItemCount() < 2) {
            books->AddRow(QStringLiteral("one"));
            books->AddRow(QStringLiteral("two"));
        }
        books->setCurrentItem(books->topLevelItem(books->topLevelItemCount() - 1));
        const int chosen = books->currentIndex().row();
        win.compare().paralBtn[0]->setText(QStringLiteral("kept"));
        win.SetToolBar(3);
        win.SetToolBar(6);
        pageButtons().at(6)->trigger();
        win.menuBindings().run(MenuItem::viewRef);
        QCOMPARE(win.PagePanel1->currentIndex(), 0);
        QCOMPARE(books->currentIndex().row(), chosen);
        QVERIFY(books->currentItem()->isSelected());
        QCOMPARE(win.compare().paralBtn[0]->text(), QStringLiteral("kept"));
    }

    // A number no page has releases every button and keeps the page.
    void damagedPageNumberKeepsThePage()
    {
        mainWin &win = window();
        win.SetToolBar(2);
        win.SetToolBar(9);
        QCOMPARE(win.PagePanel1->currentIndex(), 2);
        QCOMPARE(pressedButtons(), 0);
        QCOMPARE(win.windowTitle(), QStringLiteral("Versilo LB - Search by Topics"));
    }

    void toolbarHidesAndComesBack()
    {
        mainWin &win = window();
        win.SetToolBar(4);
        QVERIFY(win.Toolbar11->isVisible());
        QVERIFY(win.menuBindings().run(MenuItem::viewToolbar));
        QVERIFY(!win.Toolbar11->isVisible());
        win.Event_EnableMenuItems();
        QCOMPARE(MenuBar1::instance().item(MenuItem::viewToolbar)->text(), QStringLiteral("Show Toolbar"));
        QVERIFY(win.menuBindings().run(MenuItem::viewToolbar));
        QVERIFY(win.Toolbar11->isVisible());
        QCOMPARE(win.PagePanel1->currentIndex(), 4);
        QVERIFY(pageButtons().at(4)->isChecked());
        QVERIFY(win.menuBindings().run(MenuItem::windowzoom));
    }

    // While the concordance output is open no page changes, not even to the
    // page shown; the output's space button follows the output kind.
    void concordanceOutputHoldsThePage_data()
    {
        QTest::addColumn<bool>("referencesOnly");
        QTest::newRow("references only") << true;
        QTest::newRow("references and text") << false;
    }

    void concordanceOutputHoldsThePage()
    {
        QFETCH(bool, referencesOnly);
        mainWin &win = window();
        win.SetToolBar(5);
        win.concordance().concRefBtn[referencesOnly ? 0 : 1]->setChecked(true);
        OutputWindow output;
        output.show();
        const QString title = win.windowTitle();
        static QString seen;
        QTimer::singleShot(50, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen = box->text();
                box->accept();
            }
        });
        win.SetToolBar(1);
        QCOMPARE(seen, txt::mainWin::kCloseConcWinTwo());
        QCOMPARE(win.PagePanel1->currentIndex(), 5);
        QVERIFY(pageButtons().at(5)->isChecked());
        QCOMPARE(win.windowTitle(), title);
        QCOMPARE(output.spaceEnabled, int(referencesOnly));
        output.close();
        win.SetToolBar(1);
        QCOMPARE(win.PagePanel1->currentIndex(), 1);
    }

    // The reading page's help opens below its button, flush right, with the
    // top pointer under the button; a second click closes it.
    void helpOpensAndCloses()
    {
        mainWin &win = window();
        win.SetToolBar(0);
        QWidget *help = win.reading().helpTika;
        // The reading page enables its apparatus help once the apparatus shows
        // text; the balloon is what is looked at here.
        help->setEnabled(true);
        clickMiddle(help);
        QVERIFY(win.tipsShown());
        QCOMPARE(win.tipsCanvas->TipsTextArea->toPlainText(),
                 txt::Titbits::kFirstRef() + QLatin1Char('\n') + txt::Titbits::kFirstRefSecond());
        QVERIFY(win.tipsCanvas->TipsCanvasTop->isVisible());
        QVERIFY(!win.tipsCanvas->TipsCanvasLeft->isVisible());
        const QRect balloon = inWindow(win.tipsCanvas);
        const QRect button = inWindow(help);
        QCOMPARE(balloon.right() + 1, win.contentArea->width());
        QCOMPARE(balloon.top(), button.bottom() + 1);
        // The text gets the balloon's height less the body's margins.
        QCOMPARE(win.tipsCanvas->TipsTextArea->height(), balloon.height() - 48);
        // The text lies on the body's colour, not on what the window drew
        // there before: the first line's top margin is blank.
        QTRY_COMPARE(win.contentArea->grab().toImage().pixelColor(inWindow(win.tipsCanvas->TipsTextArea).topLeft() + QPoint(60, 1)),
                     win.palette().color(QPalette::Window));
        const QRect pointer = inWindow(win.tipsCanvas->TipsCanvasTop);
        QVERIFY(qAbs(pointer.center().x() - button.center().x()) <= 1);
        // The window grows: the balloon keeps to the right edge, as its button does.
        win.resize(win.width() + 60, win.height());
        QTRY_COMPARE(inWindow(win.tipsCanvas).right() + 1, win.contentArea->width());
        // Its middle less half the pointer, the half dropped.
        QCOMPARE(inWindow(win.tipsCanvas->TipsCanvasTop).left(), int(inWindow(help).left() + help->width() / 2.0 - 21.5));
        // A release outside the button leaves it; one inside closes it.
        clickAt(help, QPoint(0, 5));
        QVERIFY(win.tipsShown());
        clickMiddle(help);
        QVERIFY(!win.tipsShown());
        QCOMPARE(win.tipsCanvas->y(), 6000);
        win.resize(win.width() - 60, win.height());
    }

    void synopsisHelpOpensBeside()
    {
        mainWin &win = window();
        win.SetToolBar(4);
        QWidget *help = win.synopsis().helpBibleBtn11;
        // Released on the first column: not inside, nothing opens.
        clickAt(help, QPoint(0, 10));
        QVERIFY(!win.tipsShown());
        clickMiddle(help);
        QVERIFY(win.tipsShown());
        QVERIFY(win.tipsCanvas->TipsCanvasLeft->isVisible());
        const QRect balloon = inWindow(win.tipsCanvas);
        const QRect button = inWindow(help);
        QCOMPARE(balloon.height(), 210);
        QCOMPARE(balloon.left(), button.right() + 1);
        QVERIFY(win.tipsCanvas->TipsTextArea->toPlainText().startsWith(QLatin1String("In biblical studies")));
        // Any release closes this one, even outside.
        clickAt(help, QPoint(help->width() + 5, 3));
        QVERIFY(!win.tipsShown());
    }

    void balloonHidesOnTextPressAndPageChange()
    {
        mainWin &win = window();
        win.SetToolBar(6);
        // As at start-up: the kind chosen is listed and its first entry shown,
        // which opens the help button.
        win.intro().SetMenusLanguage(false);
        clickMiddle(win.intro().helpTikaIntro);
        QVERIFY(win.tipsShown());
        QCOMPARE(win.tipsCanvas->TipsTextArea->toPlainText(), txt::Titbits::kFirstRef());
        QTest::mouseClick(win.tipsCanvas->TipsTextArea->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(!win.tipsShown());
        clickMiddle(win.intro().helpTikaIntro);
        QVERIFY(win.tipsShown());
        win.SetToolBar(2);
        QVERIFY(!win.tipsShown());
        QCOMPARE(win.tipsCanvas->y(), 6000);
    }

    // The toolbar icons are drawn for each page; the word page's words take
    // their dark colours on a dark toolbar, the other pages look the same.
    void pageIcons()
    {
        for (QAction *button : pageButtons()) {
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->icon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
        }
        for (int page = 0; page < 6; ++page) {
            const QByteArray light = PageIcons::source(page, false);
            QVERIFY(light.startsWith("<svg"));
            QCOMPARE(PageIcons::source(page, true) != light, page == 1);
        }
        QVERIFY(PageIcons::source(1, true).contains("#0ab1ff"));
    }

    // A window whose save question is cancelled keeps the program open.
    void cancelledCloseKeepsTheWindow()
    {
        mainWin &win = window();
        StubbornWindow editor;
        editor.show();
        QVERIFY(!win.close());
        QVERIFY(win.isVisible());
        QVERIFY(editor.isVisible());
        // Nothing of the close happened: no record written, the database open.
        QVERIFY(!QFile::exists(prefsFilePath()));
        QVERIFY(win.userDatabase.isOpen());
        editor.refuse = false;
        editor.close();
    }

    void maximisedFlagFollowsTheState()
    {
        mainWin &win = window();
        win.showMaximized();
        QTRY_VERIFY(win.isMax);
        win.showMaximized();
        QVERIFY(win.isMax);
        win.showNormal();
        QTRY_VERIFY(!win.isMax);
    }

    void screenshots()
    {
        mainWin &win = window();
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        win.SetToolBar(0);
        win.reading().helpTika->setEnabled(true);
        clickMiddle(win.reading().helpTika);
        QVERIFY(win.tipsShown());
        QVERIFY(win.grab().save(folder.filePath(QStringLiteral("frame-help-reading.png"))));
        win.SetToolBar(5);
        clickMiddle(win.concordance().helpBtnWin);
        QVERIFY(win.tipsShown());
        QVERIFY(win.grab().save(folder.filePath(QStringLiteral("frame-help-concordance.png"))));
        QVERIFY(win.Toolbar11->grab().save(folder.filePath(QStringLiteral("frame-toolbar.png"))));
        win.hideTips();
    }

    // Last: it closes the window. Minimised from maximised, it is stored as
    // maximised (Qt keeps the maximised state under the minimised one) with
    // the normal bounds it had before, not the screen's, and the database is
    // closed.
    void closeStoresTheMaximisedBounds()
    {
        mainWin &win = window();
        win.showNormal();
        QTRY_VERIFY(!win.isMax);
        win.setGeometry(60, 130, 900, 600);
        QTRY_COMPARE(win.geometry(), QRect(60, 130, 900, 600));
        win.showMaximized();
        QTRY_VERIFY(win.isMax);
        QTRY_VERIFY(win.geometry() != QRect(60, 130, 900, 600));
        win.showMinimized();
        QTRY_VERIFY(win.isMinimized());
        QVERIFY(win.isMax);
        QVERIFY(win.close());
        const PrefsFileResult stored = readPrefsFile(prefsFilePath());
        QCOMPARE(stored.state, PrefsFileResult::Read);
        QCOMPARE(QRect(stored.record.mainWinLeft, stored.record.mainWinTop, stored.record.mainWinWidth,
                       stored.record.mainWinHeight),
                 QRect(60, 130, 900, 600));
        QVERIFY(stored.record.mainWinMaximized);
        QVERIFY(!win.userDatabase.isOpen());
    }
};

MAINWINDOW_TEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
