// The main window's look as the user changes it: the Font menu's size and
// bold, the colours of the light and dark appearance, and the panes when an
// apparatus is shown or hidden.

#include "mainwindowfixture.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/toolbars.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/listbox.h"
#include "pagekit/designpage.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "localization/language.h"
#include "typefaces/families.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "localization/localizedtext.h"
#include "scripture/store/scripturestore.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "settings/settings.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using MainWindowFixture::setContentSize;

void showPage(int index)
{
    window().PagePanel1->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(window().contentArea, QPoint(0, 0)), widget->size());
}

// Size and weight of every character of a text, as one answer each; -1 when
// the characters differ.
int uniformSize(const QTextEdit *area)
{
    int size = 0;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const int here = int(it.fragment().charFormat().fontPointSize());
            if (size == 0)
                size = here;
            else if (here != size)
                return -1;
        }
    }
    return size;
}

bool allBold(const QTextEdit *area, bool bold)
{
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if ((it.fragment().charFormat().fontWeight() >= QFont::Bold) != bold)
                return false;
        }
    }
    return true;
}

// A text as a page's builder leaves it: runs with sizes and weights of their own.
void fillWithRuns(QTextEdit *area)
{
    area->setHtml(QStringLiteral("<p><span style=\"font-size:30pt\">আদিতে</span> ঈশ্বর "
                                 "<b>আকাশমণ্ডল</b> ও পৃথিবী সৃষ্টি করলেন।</p>"));
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B2B2B));
    p.setColor(QPalette::WindowText, QColor(0xEEEEEE));
    p.setColor(QPalette::Base, QColor(0x1E1E1E));
    p.setColor(QPalette::AlternateBase, QColor(0x333333));
    p.setColor(QPalette::Text, QColor(0xEEEEEE));
    p.setColor(QPalette::Button, QColor(0x3A3A3A));
    p.setColor(QPalette::ButtonText, QColor(0xEEEEEE));
    p.setColor(QPalette::Dark, QColor(0x1A1A1A));
    p.setColor(QPalette::Highlight, QColor(0x2A82DA));
    return p;
}

} // namespace

class TestMainLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.contentSize = QSize(850, 460)}, &error), qPrintable(error));
    }

    void sizeCommands_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("bigger");  // commands, in this order: bigger ones,
        QTest::addColumn<int>("smaller"); // then smaller ones
        QTest::addColumn<int>("expected");
        QTest::newRow("eleven bigger from 22") << 22 << 11 << 0 << 33;
        QTest::newRow("bigger at the largest") << 48 << 1 << 0 << 48;
        QTest::newRow("up to the largest and past it") << 46 << 4 << 0 << 48;
        QTest::newRow("smaller to the smallest") << 12 << 0 << 1 << 11;
        QTest::newRow("smaller at the smallest") << 12 << 0 << 2 << 11;
        QTest::newRow("back and forth") << 30 << 3 << 5 << 28;
    }
    void sizeCommands()
    {
        QFETCH(int, start);
        QFETCH(int, bigger);
        QFETCH(int, smaller);
        QFETCH(int, expected);
        showPage(3);
        Settings::set<PrefsField::fontsizeLB>(start);
        const MenuBindings &menu = window().menuBindings();
        for (int i = 0; i < bigger; ++i)
            QVERIFY(menu.run(MenuItem::fontBigger));
        for (int i = 0; i < smaller; ++i)
            QVERIFY(menu.run(MenuItem::fontSmaller));
        QCOMPARE(int(mainWinState().fontsizeLB), expected);
        QVERIFY(!window().changingSize);
    }

    // The comparison panes take the size at once, every run of their text
    // included; the concordance page, not shown, takes it when it is shown.
    void sizeReachesTheShownPage()
    {
        ComparePage &compare = window().compare();
        ConcordancePage &conc = window().concordance();
        showPage(3);
        Settings::set<PrefsField::fontsizeLB>(20);
        fillWithRuns(compare.parallelFld[0]);
        fillWithRuns(compare.parallelFld[1]);
        fillWithRuns(conc.bibleConcFld);
        const int concBefore = conc.bibleConcFld->font().pointSize();

        QVERIFY(window().menuBindings().run(MenuItem::fontBigger));
        for (QTextEdit *area : compare.parallelFld) {
            QCOMPARE(area->font().pointSize(), 21);
            QCOMPARE(uniformSize(area), 21);
        }
        QCOMPARE(conc.bibleConcFld->font().pointSize(), concBefore);

        showPage(5);
        QCOMPARE(conc.bibleConcFld->font().pointSize(), 21);
        QCOMPARE(conc.concConcFld->font().pointSize(), 21);
        QCOMPARE(uniformSize(conc.bibleConcFld), 21);
    }

    void boldToggles()
    {
        mainWin &win = window();
        ComparePage &compare = win.compare();
        showPage(3);
        Settings::set<PrefsField::textBold>(false);
        fillWithRuns(compare.parallelFld[0]);
        QVERIFY(!allBold(compare.parallelFld[0], false)); // one run is bold as built

        QVERIFY(win.menuBindings().run(MenuItem::FontsBold));
        QVERIFY(bool(Titbits::textBold));
        QVERIFY(compare.parallelFld[0]->font().bold());
        QVERIFY(allBold(compare.parallelFld[0], true));
        win.Event_EnableMenuItems();
        QVERIFY(MenuBar1::instance().item(MenuItem::FontsBold)->isChecked());

        QVERIFY(win.menuBindings().run(MenuItem::FontsBold));
        QVERIFY(!Titbits::textBold);
        QVERIFY(allBold(compare.parallelFld[0], false));
        QVERIFY(allBold(compare.parallelFld[1], false));
        win.Event_EnableMenuItems();
        QVERIFY(!MenuBar1::instance().item(MenuItem::FontsBold)->isChecked());
        QVERIFY(!win.changingBold);
    }

    // What the Font menu set is what the next run starts with.
    void settingsReachThePreferences()
    {
        mainWin &win = window();
        Settings::set<PrefsField::fontsizeLB>(25);
        Settings::set<PrefsField::textBold>(true);
        QVERIFY(win.menuBindings().run(MenuItem::fontSmaller));
        QVERIFY(win.menuBindings().run(MenuItem::FontsBold));
        QVERIFY(win.WritePrefs());
        const PrefsFileResult file = readPrefsFile(prefsFilePath());
        QCOMPARE(file.state, PrefsFileResult::Read);
        QCOMPARE(int(file.record.fontsizeLB), 24);
        QCOMPARE(bool(file.record.textBold), false);
    }

    // Hiding the apparatus gives its room to the Bible pane and hides its
    // heading and speech button; showing it brings all back.
    void apparatusFollowsItsPane()
    {
        mainWin &win = window();
        ReadingPage &r = win.reading();
        showPage(0);
        r.NotesFld->hide();
        QCoreApplication::processEvents();
        QCOMPARE(inWindow(r.bibleFld).width(), 687);
        QVERIFY(r.Label22->isHidden());
        QVERIFY(r.Canvas21->isHidden());
        QCOMPARE(inWindow(r.Canvas22).x(), 828);
        QCOMPARE(inWindow(r.NotesFld).x(), -20000);

        r.NotesFld->show();
        QCoreApplication::processEvents();
        QCOMPARE(inWindow(r.bibleFld), QRect(163, 240, 397, 220));
        QCOMPARE(inWindow(r.NotesFld), QRect(566, 240, 284, 220));
        QCOMPARE(inWindow(r.Label22).x(), 566);
        QVERIFY(!r.Label22->isHidden());
        QVERIFY(!r.Canvas21->isHidden());
        QCOMPARE(inWindow(r.helpTika).x(), 783);
    }

    // The hint on the right-click options shows for notes, terms and
    // references, not for the ancient languages alone.
    void apparatusHint_data()
    {
        QTest::addColumn<QList<bool>>("ticked"); // languages, references, notes, terms
        QTest::addColumn<bool>("hint");
        QTest::newRow("languages only") << QList<bool>{true, false, false, false} << false;
        QTest::newRow("references only") << QList<bool>{false, true, false, false} << true;
        QTest::newRow("terms only") << QList<bool>{false, false, false, true} << true;
        QTest::newRow("none") << QList<bool>{false, false, false, false} << false;
    }
    void apparatusHint()
    {
        QFETCH(QList<bool>, ticked);
        QFETCH(bool, hint);
        mainWin &win = window();
        ReadingPage &r = win.reading();
        WordPage &w = win.word();
        const QList<QCheckBox *> boxes{r.extraLang, r.extraRefs, r.extraNotes, r.extraTheo};
        const QList<QCheckBox *> wordBoxes{w.extraLangWord, w.extraRefsWords, w.extraNotesWord, w.extraTheoWord};
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker quiet(boxes[i]);
            const QSignalBlocker quietWord(wordBoxes[i]);
            boxes[i]->setChecked(ticked[i]);
            wordBoxes[i]->setChecked(ticked[i]);
        }
        win.SetLabels();
        QCOMPARE(r.Label73->isHidden(), !hint);
        QCOMPARE(w.Label74->isHidden(), !hint);
    }

    // The Bangla interface gives the captions and lists the Bangla family and
    // bolds the buttons, boxes and pop-ups; English gives the design back.
    void interfaceFonts()
    {
        mainWin &win = window();
        ReadingPage &r = win.reading();
        IntroPage &intro = win.intro();
        Titbits::banglaFontName = QStringLiteral("Noto Sans Bengali");
        const QString system = QApplication::font().family();
        for (const bool bangla : {true, false}) {
            Titbits::banglaInterface = bangla;
            // In the order the language is applied: the weights, then the
            // families, which measure the captions.
            win.setBolds();
            win.setFontLB();
            const QString family = bangla ? Titbits::banglaFontName : system;
            for (QWidget *control : {static_cast<QWidget *>(r.Label1), static_cast<QWidget *>(r.Label2),
                                     static_cast<QWidget *>(r.entireBtn), static_cast<QWidget *>(r.RefList),
                                     static_cast<QWidget *>(win.concordance().concRefBox),
                                     static_cast<QWidget *>(intro.OtherBtn[3])})
                QCOMPARE(control->font().family(), family);
            QCOMPARE(r.entireBtn->font().bold(), bangla);
            QCOMPARE(win.compare().VerseMultiBis[1]->font().bold(), bangla);
            QCOMPARE(intro.OtherBtn[0]->font().bold(), bangla);
            QVERIFY(!r.Label2->font().bold());
            QVERIFY(!win.concordance().concBtn->font().bold());
            // The radio buttons share the width measured from the widest
            // caption, wide enough for it in the button's own font, and the
            // list stands 5 pixels right of them.
            int width = 0;
            for (const QRadioButton *button : intro.OtherBtn) {
                const QFont font = button->font();
                const QString caption = button->text();
                const int shown = button->fontMetrics().horizontalAdvance(Localization::plainCaption(caption)) + 26;
                width = std::max({width, int(mainWin::ReturnWidth(font.family(), int(font.pointSizeF()), caption)), shown});
            }
            for (QRadioButton *button : intro.OtherBtn)
                QCOMPARE(button->width(), width);
            QCOMPARE(intro.introListBox->x(), intro.OtherBtn[5]->x() + width + 5);
        }
        QCOMPARE(mainWin::ReturnWidth(QStringLiteral("System"), 0, QString()), 26.0);
    }

    // Light and dark colours, and the reading page in both and at 1920 pixels
    // for whoever looks at them.
    void appearance()
    {
        mainWin &win = window();
        ReadingPage &r = win.reading();
        SynopsisPage &s = win.synopsis();
        showPage(0);
        r.NotesFld->show();
        // Genesis 1:1-4 through the page itself; the first row comes chosen,
        // the second is chosen too: both are marked, the others not.
        if (r.BooksBox->topLevelItemCount() == 0)
            r.fillBooks();
        QVERIFY(r.selectBook(0));
        QVERIFY(QTest::qWaitFor([&r] { return r.booksReady; }, 2000));
        r.selectChapterRow(0, 0);
        r.selectVerseRow(0, 0);
        r.selectChapterRow(1, 0);
        r.selectVerseRow(1, 3);
        QTest::mouseClick(r.searchBtn, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&r] { return r.RefList->topLevelItemCount() == 4; }, 2000));
        r.RefList->setCurrentItem(r.RefList->topLevelItem(1));
        QCoreApplication::processEvents();

        const QPalette light = QApplication::palette();
        win.resetColors();
        QCOMPARE(s.synopsisFld[0]->palette().color(QPalette::Base), QColor(0xFFFADB));
        QCOMPARE(r.Label1->palette().color(QPalette::WindowText), QColor(0x464646));
        QCOMPARE(r.Label73->palette().color(QPalette::WindowText), QColor(0x464646));
        saveShot(QStringLiteral("reading-light-850.png"));

        const qint64 lightWordIcon = win.Toolbar11->ToolItem2->icon().cacheKey();
        // The application's palette change is how the appearance arrives.
        QApplication::setPalette(darkPalette());
        QCoreApplication::processEvents();
        // The word page's icon is drawn anew in its dark colours.
        QVERIFY(win.Toolbar11->ToolItem2->icon().cacheKey() != lightWordIcon);
        const QList<QRgb> darkColumns{0x3D3D01, 0x3B0500, 0x053232, 0x022241};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s.synopsisFld[i]->palette().color(QPalette::Base), QColor(darkColumns[i]));
        QCOMPARE(r.Label1->palette().color(QPalette::WindowText), QColor(0xB9B9B9));
        QCOMPARE(window().concordance().Label68->palette().color(QPalette::WindowText), QColor(0xB9B9B9));
        // The verse's own text, past its bracketed label.
        QTextCursor second(r.bibleFld->document()->findBlockByNumber(1));
        second.movePosition(QTextCursor::EndOfBlock);
        QCOMPARE(second.charFormat().foreground().color(), QColor(0x9BC3FE));
        QTextCursor unmarked(r.bibleFld->document()->findBlockByNumber(2));
        unmarked.movePosition(QTextCursor::EndOfBlock);
        QCOMPARE(unmarked.charFormat().foreground().color(), QColor(Qt::white));
        QCOMPARE(r.bibleFld->palette().color(QPalette::Base), QColor(0x1E1E1E));
        saveShot(QStringLiteral("reading-dark-850.png"));

        QVERIFY(setContentSize(QSize(1920, 700)));
        QTRY_COMPARE(inWindow(r.NotesFld).right() + 1, 1920);
        QCOMPARE(inWindow(r.bibleFld).width(), 1011);
        saveShot(QStringLiteral("reading-dark-1920.png"));

        QApplication::setPalette(light);
        QCoreApplication::processEvents();
        QCOMPARE(s.synopsisFld[3]->palette().color(QPalette::Base), QColor(0xD6F0FE));
        QCOMPARE(r.Label1->palette().color(QPalette::WindowText), QColor(0x464646));
        QCOMPARE(r.bibleFld->palette().color(QPalette::Base), QColor(Qt::white));
        saveShot(QStringLiteral("reading-light-1920.png"));
        QVERIFY(setContentSize(QSize(850, 460)));
    }

private:
    void saveShot(const QString &name)
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QCoreApplication::processEvents();
        const QPixmap picture = window().grab();
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(folder.filePath(name)));
    }
};

int main(int argc, char *argv[])
{
    // A screen wide enough for a window of 1920 pixels.
    // The program's own application object, which announces the appearance.
    return MainWindowFixture::exec<TestMainLook, App>(argc, argv, QSize(2200, 1100));
}

#include "tst_mainlook.moc"
