// The versions window over the sample data: the book lists, a book in its
// columns moved to a verse, the columns' share of the width, the read-only
// columns, the bounds kept at closing; and its pictures.

#include "mainwindowfixture.h"
#include "typing.h"
#include "labelfit.h"
#include "../../mainwindow/menuclicks.h"
#include "../../speech/fakespeechengine.h"

#include "controls/speechcanvas.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "typefaces/families.h"
#include "controls/fieldbuttons.h"
#include "controls/iconbuttons.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "pagekit/listbox.h"
#include "pagekit/textareas.h"
#include "pagekit/tipsballoon.h"
#include "shell/menubar.h"
#include "shell/splashwindow.h"
#include "speech/speaker.h"
#include "speech/speechtext.h"
#include "settings/settings.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/versions/versionswin.h"
#include "windowkit/windowroles.h"

#include <QComboBox>
#include <QFontInfo>
#include <QScreen>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QWindow>
#include <QStackedWidget>
#include <QScopeGuard>
#include <QTest>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <tuple>

using namespace VersionColumns;

namespace {

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B2B2B));
    p.setColor(QPalette::WindowText, QColor(0xEEEEEE));
    p.setColor(QPalette::Base, QColor(0x1E1E1E));
    p.setColor(QPalette::Text, QColor(0xEEEEEE));
    p.setColor(QPalette::Button, QColor(0x3A3A3A));
    p.setColor(QPalette::ButtonText, QColor(0xEEEEEE));
    return p;
}

versionsWin &opened()
{
    versionsWin::open();
    versionsWin &win = versionsWin::instance();
    if (!QTest::qWaitForWindowExposed(&win))
        qWarning("The versions window did not show.");
    return win;
}

void closeWindow()
{
    if (versionsWin *win = versionsWin::existing())
        win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void chooseTestament(versionsWin &win, int testament)
{
    win.RadioButton1[testament]->click();
}

void chooseBook(versionsWin &win, const QString &title)
{
    const QList<QTreeWidgetItem *> rows = win.Listbox1->findItems(title, Qt::MatchExactly);
    QVERIFY2(!rows.isEmpty(), qPrintable(title));
    win.Listbox1->setCurrentItem(rows.first());
}

// Chooses a book by its English name without blanks, in any interface language.
void chooseBookByKey(versionsWin &win, const QString &key)
{
    for (int r = 0; r < win.Listbox1->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = win.Listbox1->topLevelItem(r);
        if (row->data(0, Qt::UserRole + 1).toString() == key) {
            win.Listbox1->setCurrentItem(row);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no book %1 in the list").arg(key)));
}

// A column header's text by its constant's name.
const LocalizedConstant &headerText(const QString &name)
{
    namespace vw = txt::versionsWin;
    static const QHash<QString, const LocalizedConstant *> texts = {
        {"kOrigVersion", &vw::kOrigVersion}, {"kLXX", &vw::kLXX},         {"kOnkelos", &vw::kOnkelos},
        {"kNeophiti", &vw::kNeophiti},       {"kVulgata", &vw::kVulgata}, {"kPeshitta", &vw::kPeshitta},
        {"kTargumJ", &vw::kTargumJ},         {"kKetuvim", &vw::kKetuvim}, {"kNoTargum", &vw::kNoTargum}};
    return *texts.value(name);
}

// The text a column shows from its caret on.
QString atCaret(const QTextEdit *area, int length)
{
    const int p = area->textCursor().position();
    return p == 0 ? QString() : area->toPlainText().mid(p - 1, length);
}

// A speech engine with the Latin voice installed and chosen, numbers read as
// words, for as long as the test runs.
struct LatinVoice
{
    FakeSpeechEngine engine;
    LatinVoice()
    {
        engine.installed = {{QStringLiteral("Latin"), QStringLiteral("la_VA")}};
        Speech::setEngine(&engine);
        Titbits::voiceLatin = QStringLiteral("Latin - la_VA");
        Titbits::speechNoNumbers = false;
    }
    ~LatinVoice() { Speech::setEngine(nullptr); }
    LatinVoice(const LatinVoice &) = delete;
    LatinVoice &operator=(const LatinVoice &) = delete;
};

// How a test brings the window to its width.
enum Route { ResizedHere, Reopened, ResizedOnSearch };

} // namespace

class tst_VersionsWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
    }

    void cleanup() { closeWindow(); }

    // A remembered New Testament is shown a moment after the opening, unless
    // the user has chosen a testament first.
    // Each state is checked before the event loop runs again: a busy machine
    // may let the wait run out while the window is being exposed.
    void rememberedTestament()
    {
        Titbits::versionsTestament = 1;
        versionsWin::open();
        versionsWin &win = versionsWin::instance();
        QVERIFY(win.RadioButton1[0]->isChecked());
        QVERIFY(win.Timer3->isActive());
        QTRY_VERIFY(win.RadioButton1[1]->isChecked());
        QCOMPARE(win.Listbox1->topLevelItemCount(), 27);
        closeWindow();
        versionsWin::open();
        versionsWin &again = versionsWin::instance();
        QVERIFY(again.Timer3->isActive());
        chooseTestament(again, 0);
        // Nothing is left waiting to switch it back.
        QVERIFY(!again.Timer3->isActive());
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.RadioButton1[0]->isChecked());
        QCOMPARE(again.Listbox1->topLevelItemCount(), 46);
        QCOMPARE(Titbits::versionsTestament, 0);
    }

    void firstOpeningInTheMiddle()
    {
        Titbits::versionsLeft = Titbits::versionsTop = Titbits::versionsWidth = Titbits::versionsHeight = 0;
        versionsWin &win = opened();
        const QRect area = win.screen()->availableGeometry();
        QVERIFY(std::abs(win.geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(area.contains(win.frameGeometry()));
        QVERIFY(win.geometry().top() > area.top() + 50);
        QCOMPARE(win.centralWidget()->width(), 960);
        closeWindow();
        // A second opening comes back where the window was.
        const QRect kept(int(Titbits::versionsLeft), int(Titbits::versionsTop), int(Titbits::versionsWidth),
                         int(Titbits::versionsHeight));
        QCOMPARE(opened().geometry(), kept);
    }

    void bookLists()
    {
        versionsWin &win = opened();
        QCOMPARE(win.windowTitle(), QStringLiteral("Ancient Versions: Texts"));
        QCOMPARE(win.Listbox1->topLevelItemCount(), 46);
        QCOMPARE(win.PagePanel1->currentIndex(), int(Torah));
        chooseTestament(win, 1);
        QCOMPARE(win.Listbox1->topLevelItemCount(), 27);
        QCOMPARE(win.PagePanel1->currentIndex(), int(NewTestament));
        QVERIFY(win.SyriacPop->isVisible());
        QVERIFY(!win.PopupMenu1->isEnabled());
        QCOMPARE(Titbits::versionsTestament, 1);
        chooseTestament(win, 0);
    }

    // John 1:14: the Greek column at the verse, the columns that lack it at their start.
    void john1_14()
    {
        versionsWin &win = opened();
        chooseTestament(win, 1);
        chooseBook(win, QStringLiteral("John"));
        QCOMPARE(win.Label0[0]->text(), QStringLiteral("Original version \u25BE"));
        QCOMPARE(win.Label0[1]->text(), QStringLiteral("Peshitta (II cent. CE) \u25BE"));
        QCOMPARE(win.Label0[2]->text(), QStringLiteral("Jerome (IV cent. CE) \u25BE"));
        QVERIFY(win.Label0[3]->isHidden());
        QVERIFY(win.speechCanvases[0]->isEnabled());
        QCOMPARE(win.PopupMenu1->itemText(0), QStringLiteral("1"));
        QCOMPARE(win.PopupMenu2->currentText(), QStringLiteral("1"));
        for (QTextEdit *column : win.columnsOf(NewTestament))
            QVERIFY(!column->toPlainText().isEmpty());
        QCOMPARE(atCaret(win.ntArea[0], 6), QStringLiteral("[1:1] "));
        win.PopupMenu2->setCurrentIndex(13);
        QCOMPARE(win.PopupMenu2->currentText(), QStringLiteral("14"));
        QCOMPARE(atCaret(win.ntArea[0], 7), QStringLiteral("[1:14] "));
        QVERIFY(win.ntArea[0]->verticalScrollBar()->value() > 0);
        // The sample Peshitta and Vulgate hold no 1:14: they stay at their start.
        QCOMPARE(win.ntArea[1]->textCursor().position(), 0);
        QCOMPARE(win.ntArea[2]->textCursor().position(), 0);
        // The same book again, by code, after a chapter change: the handler runs for the reselected row.
        win.PopupMenu1->setCurrentIndex(1);
        QCOMPARE(atCaret(win.ntArea[0], 6), QStringLiteral("[2:1] "));
    }

    void genesisInFiveColumns()
    {
        versionsWin &win = opened();
        chooseBook(win, QStringLiteral("Genesis"));
        QCOMPARE(win.PagePanel1->currentIndex(), int(Torah));
        QCOMPARE(win.PopupMenu1->count(), 50);
        const QString hebrew = win.thoraArea[0]->toPlainText();
        // The label stands on a line of its own above the right-to-left verse.
        QVERIFY(hebrew.startsWith(QStringLiteral("\u202B[1:1]\n")));
        QVERIFY(win.thoraArea[1]->toPlainText().startsWith(QStringLiteral("[1:1] (sample text) ")));
        QVERIFY(win.thoraArea[0]->document()->defaultTextOption().alignment() & Qt::AlignRight);
        QVERIFY(win.Label7->isVisible());
        // Typing changes nothing; the arrows still move the caret.
        win.thoraArea[4]->setFocus();
        const QString before = win.thoraArea[4]->toPlainText();
        QTest::keyClicks(win.thoraArea[4], QStringLiteral("xy"));
        QTest::keyClick(win.thoraArea[4], Qt::Key_Backspace);
        QCOMPARE(win.thoraArea[4]->toPlainText(), before);
        const int caret = win.thoraArea[4]->textCursor().position();
        QTest::keyClick(win.thoraArea[4], Qt::Key_Right);
        QCOMPARE(win.thoraArea[4]->textCursor().position(), caret + 1);
    }

    // The Part's widths at the design width and wider: reached by a resize
    // on the Texts page, by an opening at a remembered size, or by a resize
    // on the Search page before coming back.
    void columnWidths_data()
    {
        QTest::addColumn<int>("testament");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("route");
        QTest::newRow("Torah 960") << 0 << "Genesis" << 960 << int(ResizedHere);
        QTest::newRow("Torah 1000") << 0 << "Genesis" << 1000 << int(ResizedHere);
        QTest::newRow("other books 960") << 0 << "Psalms" << 960 << int(ResizedHere);
        QTest::newRow("Greek only 1000") << 0 << "Tobit" << 1000 << int(ResizedHere);
        QTest::newRow("New Testament 960") << 1 << "John" << 960 << int(ResizedHere);
        QTest::newRow("New Testament 1000") << 1 << "John" << 1000 << int(ResizedHere);
        QTest::newRow("reopened at 1180, no book yet") << 0 << "" << 1180 << int(Reopened);
        QTest::newRow("reopened at 1180, New Testament") << 1 << "John" << 1180 << int(Reopened);
        QTest::newRow("resized on Search, Torah") << 0 << "Genesis" << 1180 << int(ResizedOnSearch);
        QTest::newRow("resized on Search, other books") << 0 << "Psalms" << 1100 << int(ResizedOnSearch);
    }
    void columnWidths()
    {
        QFETCH(int, width);
        QFETCH(int, route);
        if (route == Reopened) {
            Titbits::versionsLeft = 20;
            Titbits::versionsTop = 40;
            Titbits::versionsWidth = qint16(width);
            Titbits::versionsHeight = 600;
        }
        versionsWin &win = opened();
        QWidget *content = win.centralWidget();
        if (route == Reopened)
            QTRY_COMPARE(content->width(), width);
        chooseTestament(win, FETCHED_INT("testament"));
        const QString book = *static_cast<QString *>(QTest::qData("book", QMetaType::QString));
        if (!book.isEmpty())
            chooseBook(win, book);
        if (route == ResizedHere) {
            // Through another width, so that the layout runs at this one whatever the window had.
            for (const int w : {width + 40, width}) {
                win.resize(win.width() + w - content->width(), win.height());
                QTRY_COMPARE(content->width(), w);
            }
        } else if (route == ResizedOnSearch) {
            win.Toolbar31_Action(win.Toolbar31->ToolItem2);
            win.resize(win.width() + width - content->width(), win.height() + 60);
            QTRY_COMPARE(content->width(), width);
            win.Toolbar31_Action(win.Toolbar31->ToolItem1);
            QTRY_COMPARE(win.textsPage->width(), win.PagePanel2->width());
        }
        QCoreApplication::processEvents();
        const Panel panel = Panel(win.PagePanel1->currentIndex());
        const Placement expected = placeColumns(panel, width, 111, 20, 86);
        const QList<QTextEdit *> columns = win.columnsOf(panel);
        for (int k = 0; k < columns.size(); ++k) {
            const QRect r(columns[k]->mapTo(content, QPoint(0, 0)), columns[k]->size());
            QCOMPARE(r.left(), expected.columnLefts[k]);
            QCOMPARE(r.width(), expected.columnWidths[k]);
            QCOMPARE(win.speechCanvases[k]->mapTo(content, QPoint(0, 0)).x(), expected.speakLefts[k]);
            if (k > 0) {
                QCOMPARE(win.Label0[k]->mapTo(content, QPoint(0, 0)).x(), expected.headerLefts[k - 1]);
                // The header runs up to its speak button (beside the
                // Peshitta, up to the script pop-up), not under it.
                QWidget *beside = panel == NewTestament && k == 1 ? static_cast<QWidget *>(win.SyriacPop)
                                                                  : win.speechCanvases[k];
                const int end = win.Label0[k]->x() + win.Label0[k]->width();
                QVERIFY2(end < beside->x() && end >= beside->x() - 8,
                         qPrintable(QStringLiteral("header %1 ends at %2, %3 starts at %4")
                                        .arg(k)
                                        .arg(end)
                                        .arg(beside->objectName())
                                        .arg(beside->x())));
            }
        }
        QCOMPARE(win.speechCanvases[columns.size() - 1]->mapTo(content, QPoint(0, 0)).x(), width - 22);
        QCOMPARE(columns.last()->mapTo(content, QPoint(columns.last()->width(), 0)).x(), width);
        QCOMPARE(win.Label0[0]->mapTo(content, QPoint(0, 0)).x(), 114);
        // Last placed by a change of panel, the pop-up stands 2 pixels further left.
        if (panel == NewTestament)
            QCOMPARE(win.SyriacPop->mapTo(content, QPoint(0, 0)).x(), expected.syriacLeft - (route == Reopened ? 2 : 0));
        // The next openings at the design size again.
        closeWindow();
        Titbits::versionsWidth = Titbits::versionsHeight = 0;
    }

    void danielAdditionInTheColumns()
    {
        versionsWin &win = opened();
        chooseBook(win, QStringLiteral("Daniel"));
        QCOMPARE(win.PagePanel1->currentIndex(), int(OtherHebrew));
        win.PopupMenu1->setCurrentIndex(2);
        const int addition = win.PopupMenu2->findText(QStringLiteral("24"));
        const int doubled = win.PopupMenu2->findText(QStringLiteral("24/91"));
        QVERIFY(addition >= 0 && doubled > addition);
        win.PopupMenu2->setCurrentIndex(addition);
        QCOMPARE(atCaret(win.otArea[1], 6), QStringLiteral("[3:24]"));
        QCOMPARE(win.otArea[0]->textCursor().position(), 0); // no Hebrew verse for a Greek addition
        win.PopupMenu2->setCurrentIndex(doubled);
        QCOMPARE(atCaret(win.otArea[0], 6), QStringLiteral("[3:24]"));
        QCOMPARE(atCaret(win.otArea[1], 6), QStringLiteral("[3:91]"));
        QCOMPARE(atCaret(win.otArea[3], 6), QStringLiteral("[3:91]"));
    }

    void psalmInTheGreekNumbering()
    {
        versionsWin &win = opened();
        chooseBook(win, QStringLiteral("Psalms"));
        QVERIFY(win.Label7->text().startsWith(QStringLiteral("In LXX and Jerome, Psalms")));
        win.PopupMenu1->setCurrentIndex(22);
        QCOMPARE(win.PopupMenu1->currentText(), QStringLiteral("23"));
        QCOMPARE(atCaret(win.otArea[0], 6), QStringLiteral("[23:1]"));
        QCOMPARE(atCaret(win.otArea[1], 6), QStringLiteral("[22:1]"));
        QCOMPARE(win.Label0[2]->text(), QStringLiteral("Ketuvim (II-VI cent. CE) \u25BE"));
    }

    void closingMaximisedKeepsTheNormalBounds()
    {
        versionsWin &win = opened();
        win.setGeometry(QRect(40, 50, 1000, 500));
        QTRY_COMPARE(win.width(), 1000);
        const QRect normal = win.geometry();
        win.showMaximized();
        QTRY_VERIFY(win.isMax);
        closeWindow();
        QCOMPARE(int(Titbits::versionsWidth), normal.width());
        QCOMPARE(int(Titbits::versionsHeight), normal.height());
        QVERIFY(versionsWin::reopenMaximized);
        versionsWin &again = opened();
        QTRY_VERIFY(again.isMaximized());
        again.showNormal();
        closeWindow();
        QVERIFY(!versionsWin::reopenMaximized);
    }

    void pagesAndBalloon()
    {
        versionsWin &win = opened();
        Q_EMIT win.Toolbar31->Action(win.Toolbar31->ToolItem2);
        QCOMPARE(win.PagePanel2->currentIndex(), 1);
        QCOMPARE(win.windowTitle(), QStringLiteral("Ancient Versions: Search"));
        QCOMPARE(win.Label5->text(),
                 QStringLiteral("Look up words and sentences in the original texts and ancient versions."));
        QCOMPARE(Titbits::versionsPage, 1);
        QVERIFY(win.Toolbar31->ToolItem2->isChecked() && !win.Toolbar31->ToolItem1->isChecked());
        win.versionPop->setCurrentIndex(8);
        QVERIFY(win.SyriacPop2->isVisible() && win.Label11->isVisible());
        win.Event_EnableMenuItems();
        QCOMPARE(MenuBar1::instance().item(MenuItem::utilInserter)->text(), QStringLiteral("Syriac Word List"));
        win.versionPop->setCurrentIndex(7);
        win.Event_EnableMenuItems();
        QCOMPARE(MenuBar1::instance().item(MenuItem::utilInserter)->text(), QStringLiteral("Latin Word List"));
        QVERIFY(!MenuBar1::instance().item(MenuItem::utilInserter)->isEnabled());
        // The spelling advice: a release on the button's border shows nothing, inside it shows it.
        win.infoSpelling_MouseUp(0, 5);
        QVERIFY(!win.tipsCanvas->tipsShown());
        win.infoSpelling_MouseUp(5, 5);
        QVERIFY(win.tipsCanvas->tipsShown());
        // A change of page hides it.
        Q_EMIT win.Toolbar31->Action(win.Toolbar31->ToolItem1);
        QVERIFY(!win.tipsCanvas->tipsShown());
        QVERIFY(!win.SyriacPop2->isVisible());
        QCOMPARE(win.windowTitle(), QStringLiteral("Ancient Versions: Texts"));
        closeWindow();
        // The page is remembered: the next opening shows the Texts page again.
        QCOMPARE(Titbits::versionsPage, 0);
    }

    void headerMenu_data()
    {
        QTest::addColumn<int>("testament");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("header");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("source");
        QTest::newRow("Hebrew") << 0 << "Genesis" << 0 << "https://en.wikipedia.org/wiki/Tanakh"
                                << "https://hb.openscriptures.org/";
        QTest::newRow("Greek New Testament") << 1 << "John" << 0 << "https://en.wikipedia.org/wiki/New_Testament"
                                             << "https://sblgnt.com/";
        QTest::newRow("Onkelos") << 0 << "Genesis" << 2 << "https://en.wikipedia.org/wiki/Targum_Onkelos"
                                 << "https://cal.huc.edu/";
        QTest::newRow("Peshitta") << 1 << "John" << 1 << "https://en.wikipedia.org/wiki/Peshitta"
                                  << "https://cal.huc.edu/";
        QTest::newRow("Vulgate") << 1 << "John" << 2 << "https://en.wikipedia.org/wiki/Jerome"
                                 << "https://www.academic-bible.com/en/online-bibles/biblia-sacra-vulgata/";
        QTest::newRow("no targum") << 0 << "Joshua" << 2 << "https://en.wikipedia.org/wiki/Targum#Targum_Ketuvim"
                                   << "https://cal.huc.edu/";
    }
    void headerMenu()
    {
        QFETCH(int, header);
        versionsWin &win = opened();
        chooseTestament(win, FETCHED_INT("testament"));
        chooseBook(win, *static_cast<QString *>(QTest::qData("book", QMetaType::QString)));
        QTEST(win.headerAddress(header, false), "description");
        QTEST(win.headerAddress(header, true), "source");
    }

    // Reading aloud from the columns: the voice of the column, the text from the caret on.
    void speechOfTheColumns()
    {
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Latin"), QStringLiteral("la_VA")},
                            {QStringLiteral("Hebrew"), QStringLiteral("he_IL")}};
        Speech::setEngine(&engine);
        Titbits::voiceLatin = QStringLiteral("Latin - la_VA");
        Titbits::voiceHebrew = QStringLiteral("Hebrew - he_IL");
        Titbits::voiceGreek = QStringLiteral("Greek - el_GR");
        Titbits::speechNoNumbers = false;
        versionsWin &win = opened();
        chooseBook(win, QStringLiteral("Genesis"));
        QVERIFY(win.loadSpeechMenusVersion(win.thoraArea[4]));
        // Edit › Speech › Start Reading reads the column clicked last, in its
        // voice, from the caret on.
        QTest::mouseClick(win.thoraArea[4]->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
        win.thoraArea[4]->setTextCursor(QTextCursor(win.thoraArea[4]->document()));
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        MenuBar1::instance().route(MenuItem::StartSpeechMenu);
        QCOMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.last().voice, QStringLiteral("Latin - la_VA"));
        QVERIFY2(engine.said.last().text.startsWith(QStringLiteral(": caput primum:versus primus : In principio")),
                 qPrintable(engine.said.last().text));
        // The Greek voice is not installed; the Peshitta has none.
        QVERIFY(!win.loadSpeechMenusVersion(win.thoraArea[1]));
        chooseTestament(win, 1);
        chooseBook(win, QStringLiteral("John"));
        QVERIFY(!win.loadSpeechMenusVersion(win.ntArea[1]));
        // While a text is spoken nothing is offered.
        QVERIFY(Titbits::oleStartSpeaking({Titbits::voiceLatin, QStringLiteral("x")}));
        engine.begin();
        QVERIFY(Speaker::instance().isSpeaking());
        QVERIFY(!win.loadSpeechMenusVersion(win.ntArea[2]));
        // A change of testament stops it.
        chooseTestament(win, 0);
        QCOMPARE(engine.calls.last(), QStringLiteral("stop"));
        engine.end();
        closeWindow();
        Speech::setEngine(nullptr);
    }

    // Edit, Speech, Start Reading in the window's own menu bar reads the
    // column last clicked, and Stop Reading there stops it.
    void speechFromTheMenuBar()
    {
        LatinVoice latin;
        FakeSpeechEngine &engine = latin.engine;
        versionsWin &win = opened();
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        chooseBook(win, QStringLiteral("Genesis"));
        QTest::mouseClick(win.thoraArea[4]->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        MenuBar1 *bar = MenuClicks::barOf(&win);
        QVERIFY(bar);
        using enum MenuItem;
        QVERIFY(MenuClicks::choose(bar, {EditMenu, editSpeech, StartSpeechMenu}));
        QTRY_COMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.constFirst().voice, QStringLiteral("Latin - la_VA"));
        QVERIFY2(engine.said.constFirst().text.contains(QStringLiteral("In principio")),
                 qPrintable(engine.said.constFirst().text));
        engine.begin();
        QVERIFY(MenuClicks::choose(bar, {EditMenu, editSpeech, stopSpeechMenu}));
        QTRY_COMPARE(engine.calls.last(), QStringLiteral("stop"));
        engine.end();
        closeWindow();
    }

    // Shift+Right over a space in a column selects that space and no more:
    // the menus worked out after the key leave the selection as it is, and so
    // does the Edit menu opening, this window widening nothing.
    void loneSpaceStaysInTheColumns()
    {
        LatinVoice latin;
        // The application's part of the preparation, as in the program.
        MenuBar1::instance().setApplicationTarget(App::instance());
        const auto restore = qScopeGuard([] {
            while (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            MenuBar1::instance().setApplicationTarget(nullptr);
        });
        versionsWin &win = opened();
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        chooseBook(win, QStringLiteral("Genesis"));
        QTextEdit *column = win.thoraArea[4];
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        const qsizetype words = column->toPlainText().indexOf(QStringLiteral("In principio"));
        QVERIFY(words >= 0);
        QTextCursor caret(column->document());
        caret.setPosition(int(words) + 2);
        column->setTextCursor(caret);

        MenuBar1 *bar = MenuClicks::barOf(&win);
        QVERIFY(bar);
        QAction *start = bar->item(MenuItem::StartSpeechMenu);
        start->setEnabled(false);
        QTest::keyClick(column, Qt::Key_Right, Qt::ShiftModifier);
        QTRY_VERIFY(start->isEnabled());
        QCOMPARE(column->textCursor().selectedText(), QStringLiteral(" "));
        using enum MenuItem;
        QVERIFY(MenuClicks::choose(bar, {EditMenu, editSpeech}));
        QVERIFY(start->isEnabled());
        QCOMPARE(column->textCursor().selectedText(), QStringLiteral(" "));
    }

    // The context menu of a column reads from the point clicked on, in the
    // column's voice, the text made into speech once the item is chosen.
    void columnMenuReadsFromTheClick()
    {
        LatinVoice latin;
        FakeSpeechEngine &engine = latin.engine;
        versionsWin &win = opened();
        chooseBook(win, QStringLiteral("Genesis"));
        QTextEdit *column = win.thoraArea[4];
        // The second verse's line, clicked on at its start.
        const QTextBlock second = column->document()->findBlockByNumber(1);
        const QPoint at = column->cursorRect(QTextCursor(second)).center() + QPoint(1, 0);
        const int clicked = column->cursorForPosition(at).position();
        QStringList offered;
        QTimer::singleShot(0, [&offered] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *item : menu->actions())
                offered << item->text();
            menu->setActiveAction(menu->actions().first());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mouseClick(column->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(offered.value(0), QStringLiteral("Start Reading"));
        QTRY_COMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.last().voice, QStringLiteral("Latin - la_VA"));
        // What the menu bar's start reads from a caret at the same place.
        QTextCursor caret(column->document());
        caret.setPosition(clicked);
        column->setTextCursor(caret);
        engine.begin();
        engine.end();
        MenuBar1::instance().route(MenuItem::StartSpeechMenu, &win);
        QCOMPARE(engine.said.size(), 2);
        QCOMPARE(engine.said.first().text, engine.said.last().text);
        QVERIFY2(!engine.said.first().text.contains(QStringLiteral("In principio")),
                 qPrintable(engine.said.first().text.left(80)));
    }

    // A selection of long Greek results read aloud from the window's menu bar:
    // the text is made into speech only when asked for, and comes out as it
    // always did (the fixture holds what the window read before).
    void greekResultsReadAloud()
    {
        QFile before(QStringLiteral(VERSILO_SOURCE_DIR "/tests/windows/versions/fixtures/greek-results-spoken.txt"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(before.readAll());
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Greek"), QStringLiteral("el_GR")}};
        Speech::setEngine(&engine);
        const auto restore = qScopeGuard([] { Speech::setEngine(nullptr); });
        Titbits::voiceGreek = QStringLiteral("Greek - el_GR");
        Titbits::speechNoNumbers = false;
        Titbits::versionsSelectAllBooks = true;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        win.findField->setText(QStringLiteral("λόγος"));
        QTest::keyClick(win.findField, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!win.searchHits().isEmpty() && !win.searchRunning(), 30000);
        QTextCursor selection(TextAreas::document(win.TextArea1));
        selection.setPosition(0);
        selection.setPosition(6000, QTextCursor::KeepAnchor);
        TextAreas::setTextCursor(win.TextArea1, selection);
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        MenuBar1 *bar = MenuClicks::barOf(&win);
        QVERIFY(bar);
        using enum MenuItem;
        QVERIFY(MenuClicks::choose(bar, {EditMenu, editSpeech, StartSpeechMenu}));
        QTRY_COMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.constFirst().voice, QStringLiteral("Greek - el_GR"));
        // The engine is handed it in pieces, which together are the text.
        QCOMPARE(engine.speakToTheEnd(), expected);
        QVERIFY(engine.readingPieces().size() > 1);
        closeWindow();
    }

    // The Search page: a Greek and an unpointed Hebrew search list their
    // verses in the books chosen, count them and colour the query in the verse
    // texts only; right to left each reference stands on its own line.
    void searchPage_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("plainQuery");
        QTest::newRow("Greek") << 1 << "John" << "John" << QStringLiteral("δι’") << QStringLiteral("δι’");
        QTest::newRow("Hebrew pointed query, unpointed text")
            << 0 << "Genesis" << "Genesis" << QStringLiteral("בָּרָא") << QStringLiteral("ברא");
    }

    void searchPage()
    {
        QFETCH(int, textId);
        QFETCH(QString, book);
        QFETCH(QString, file);
        QFETCH(QString, query);
        QFETCH(QString, plainQuery);
        Titbits::hebrewUnpointed = true;
        Titbits::versionsSelectAllBooks = false;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.Canvas4->mColor = QColor(0xC00000);
        win.versionPop->setCurrentIndex(textId);
        QCOMPARE(win.Listbox2->topLevelItemCount(), textId == 1 ? 27 : 46);
        const auto found = win.Listbox2->findItems(book, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        win.Listbox2->setCurrentItem(found.first());
        QVERIFY(win.Canvas7->isEnabled());
        // The select-all button takes every book, then has nothing more to do.
        QTest::mouseClick(win.Canvas7, Qt::LeftButton);
        QCOMPARE(win.Listbox2->selectedItems().size(), win.Listbox2->topLevelItemCount());
        QVERIFY(!win.Canvas7->isEnabled());
        win.Listbox2->setCurrentItem(found.first());
        QCOMPARE(win.Listbox2->selectedItems().size(), 1);

        // What the text of the book holds, read from its file.
        QFile f(QCoreApplication::applicationDirPath() + "/Resources/" + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        int expected = 0;
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (line.section('|', 3).contains(plainQuery))
                ++expected;
        }
        QVERIFY(expected > 1);

        win.RadioButton2[0]->click(); // colouring on: searches the empty field
        QCOMPARE(win.Label1->text(), QString());
        win.findField->setText(query);
        QTest::keyClick(win.findField, Qt::Key_Return);
        QCOMPARE(win.Label1->text(), QStringLiteral("%1 verses found").arg(expected));
        QVERIFY(win.TextArea1->isEnabled());
        QVERIFY(win.speechCanvas6->isEnabled());

        const bool rtl = textId == 0;
        const QTextDocument *doc = win.TextArea1->document();
        QCOMPARE(doc->blockCount(), expected * (rtl ? 2 : 1));
        const QColor hit = win.Canvas4->mColor;
        auto colouredIn = [&](const QTextBlock &block) {
            QString coloured;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().foreground().color() == hit)
                    coloured += it.fragment().text();
            }
            return coloured;
        };
        int colouredVerses = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            if (rtl && block.blockNumber() % 2 == 0) {
                // The reference line: a mark, the reference, nothing coloured.
                QVERIFY2(text.startsWith(QStringLiteral("\u200F[")) && text.endsWith(']'), qPrintable(text));
                QCOMPARE(colouredIn(block), QString());
                continue;
            }
            const qsizetype head = rtl ? 0 : text.indexOf(QLatin1String("] ")) + 2;
            QVERIFY(rtl || head > 2);
            const QString coloured = colouredIn(block);
            QVERIFY2(!coloured.isEmpty(), qPrintable(text));
            QVERIFY(text.mid(head).contains(coloured.left(2)));
            ++colouredVerses;
        }
        QCOMPARE(colouredVerses, expected);
        // The list holds each hit's line, whole, from the top, and the scroll
        // bar reaches its last verse.
        QStringList lines;
        for (const VersionSearch::Hit &h : win.searchHits()) {
            if (rtl)
                lines << h.head << h.text;
            else
                lines << h.line();
        }
        QStringList blocks;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            blocks << block.text();
        QCOMPARE(blocks, lines);
        QCOMPARE(win.TextArea1->textCursor().position(), 0);
        QCOMPARE(win.TextArea1->verticalScrollBar()->value(), 0);
        QScrollBar *bar = win.TextArea1->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY(win.TextArea1->viewport()->rect().contains(
            win.TextArea1->cursorRect(QTextCursor(doc->lastBlock())).center()));

        // Off takes the colours away without searching again.
        win.RadioButton2[1]->click();
        QCOMPARE(Titbits::versionsHighlightHits, 1);
        doc = win.TextArea1->document(); // each showing of the list comes in a document of its own
        QCOMPARE(doc->blockCount(), expected * (rtl ? 2 : 1));
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            QCOMPARE(colouredIn(block), QString());

        // A query of one letter is refused with a message; the results stay.
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        win.findField->setText(query.left(1));
        QTest::keyClick(win.findField, Qt::Key_Return);
        QCOMPARE(win.Label1->text(), QStringLiteral("%1 verses found").arg(expected));
        // An emptied field clears the verses and their count.
        win.findField->clear();
        QTest::keyClick(win.findField, Qt::Key_Return);
        QVERIFY(doc->isEmpty());
        QCOMPARE(win.Label1->text(), QString());
        QVERIFY(!win.speechCanvas6->isEnabled());
        Titbits::hebrewUnpointed = false;
    }

    // The book list reacts to the keyboard once it is filled: the arrow key
    // chooses the next book, and the search reads that book.
    void keyboardChoosesBooks()
    {
        Titbits::versionsSelectAllBooks = false;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        const auto headsFound = [&win] {
            win.findField->setText(QStringLiteral("λόγος"));
            QTest::keyClick(win.findField, Qt::Key_Return);
            QStringList heads;
            for (const VersionSearch::Hit &hit : win.searchHits())
                heads << hit.head;
            return heads;
        };
        win.Listbox2->setCurrentItem(win.Listbox2->topLevelItem(1));
        const QStringList second = headsFound();
        win.Listbox2->setCurrentItem(win.Listbox2->topLevelItem(0));
        const QStringList first = headsFound();
        win.Listbox2->setFocus();
        QTest::keyClick(win.Listbox2, Qt::Key_Down);
        QCOMPARE(win.Listbox2->currentItem(), win.Listbox2->topLevelItem(1));
        const QStringList byKeyboard = headsFound();
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(byKeyboard, second);
    }

    // The empty query field names the keyboard layout of the chosen text's
    // script in the interface language, also after typed text is taken away;
    // the clear button stands beside typed text only, and right-to-left
    // words stand at the right.
    void queryHint_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("hint");
        const QString en = QStringLiteral(" keyboard layout, or click the \u2018alphabet\u2019 icon");
        QTest::newRow("en Hebrew") << "en" << 0 << QStringLiteral("Use a Hebrew") + en;
        QTest::newRow("en Onkelos") << "en" << 3 << QStringLiteral("Use a Hebrew") + en;
        QTest::newRow("en LXX") << "en" << 2 << QStringLiteral("Use a Greek") + en;
        QTest::newRow("en Vulgate") << "en" << 7 << QStringLiteral("Use a Latin/Roman") + en;
        QTest::newRow("en Peshitta") << "en" << 8 << QStringLiteral("Use a Syriac") + en;
        const QString it = QStringLiteral(", o fai clic sull\u2019icona \u2018alfabeto\u2019");
        QTest::newRow("it Neophiti") << "it" << 4 << QStringLiteral("Usa una tastiera ebraica") + it;
        QTest::newRow("it Greek") << "it" << 1 << QStringLiteral("Usa una tastiera greca") + it;
        QTest::newRow("it Vulgate") << "it" << 7 << QStringLiteral("Usa una tastiera latina/romana") + it;
        const QString bn = QStringLiteral(" কিবোর্ড লেআউট ব্যবহার করুন, অথবা \u2018বর্ণমালা\u2019 চিহ্নে ক্লিক করুন");
        QTest::newRow("bn Hebrew") << "bn" << 0 << QStringLiteral("একটি হিব্রু") + bn;
        QTest::newRow("bn Greek") << "bn" << 1 << QStringLiteral("একটি গ্রীক") + bn;
        QTest::newRow("bn Peshitta") << "bn" << 8 << QStringLiteral("একটি সিরী\u09DF") + bn;
    }

    void queryHint()
    {
        QFETCH(QString, language);
        QFETCH(int, textId);
        QFETCH(QString, hint);
        const bool bangla = language == QLatin1String("bn");
        Localization::setSystemLanguage(bangla ? QStringLiteral("en") : language);
        Titbits::banglaInterface = bangla;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        // Away and back, so that the text's own change sets the hint.
        win.versionPop->setCurrentIndex(textId == 0 ? 1 : 0);
        win.versionPop->setCurrentIndex(textId);
        const QString shown = win.findField->placeholderText();
        const QString family = win.findField->font().family();
        const bool clearHidden = win.Canvas5->isHidden();
        // The hint in its own look, smaller than the query, whole in the field.
        const QFont hintFont = win.findField->font();
        const int hintWidth = QFontMetrics(hintFont).horizontalAdvance(shown);
        // A right-to-left text's words stand at the right end of the field.
        const bool rtl = VersionSearch::rightToLeft(textId);
        win.findField->setText(rtl ? QStringLiteral("ברא") : QStringLiteral("ab"));
        win.findField->setCursorPosition(0);
        win.findField->repaint(); // the text's place is settled when drawn
        const bool clearShownWithText = win.Canvas5->isVisible() && win.Canvas5->showX;
        const bool atItsSide = (win.findField->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() > win.findField->width() / 2) == rtl;
        win.findField->clear();
        const QString shownAgain = win.findField->placeholderText();
        const bool clearHiddenAgain = win.Canvas5->isHidden();
        // A typed letter takes the query's size.
        const QString letter = textId == 8 ? QStringLiteral("ܐ")
                             : rtl         ? QStringLiteral("ב")
                             : textId == 7 ? QStringLiteral("a")
                                           : QStringLiteral("α");
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
        QApplication::sendEvent(win.findField, &key);
        const QString typed = win.findField->text();
        const int typedSize = win.findField->font().pixelSize();
        Titbits::banglaInterface = false;
        Localization::setSystemLanguage(QStringLiteral("en"));
        QCOMPARE(shown, hint);
        QCOMPARE(shownAgain, hint);
        QVERIFY(clearHidden);
        QVERIFY(clearShownWithText);
        QVERIFY(atItsSide);
        QVERIFY(clearHiddenAgain);
        if (bangla)
            QCOMPARE(family, Titbits::banglaFamily());
        QVERIFY2(hintFont.pixelSize() > 0 && hintFont.pixelSize() <= (bangla ? 16 : 15),
                 qPrintable(QString::number(hintFont.pixelSize())));
        QVERIFY2(hintWidth <= win.findField->width() - 4,
                 qPrintable(QStringLiteral("%1 px of hint in %2").arg(hintWidth).arg(win.findField->width())));
        QCOMPARE(typed, letter);
        QCOMPARE(typedSize, 16);
    }

    // Over a selection in the Greek text's query: a paste by keys or by the
    // field's menu, or an input method's commit, at once or after composing,
    // puts in what the script takes, in the selection's place, judged from
    // what was given; one of which the script keeps only blanks and
    // punctuation leaves the query and its selection as they were, and is
    // told as a refused key is: the keyboard hint, and the focus taken away.
    // An empty clipboard and a composition given up change nothing.
    void pasteOverSelection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");  // letters from the start
        QTest::addColumn<int>("chosen"); // letters chosen after them
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("cursor");
        const QString typed = QStringLiteral("λόγος θεοῦ");
        const QString chosen = QStringLiteral("όγο");
        const QString theou = QStringLiteral("θεοῦ");
        QTest::newRow("Latin alone, Ctrl+V") << typed << 1 << 3 << "Ctrl+V" << "lux" << typed << chosen << 4;
        QTest::newRow("Latin alone, Shift+Insert") << typed << 1 << 3 << "Shift+Ins" << "Deus" << typed << chosen << 4;
        QTest::newRow("Latin alone, the field's menu") << typed << 1 << 3 << "menu" << "lux" << typed << chosen << 4;
        QTest::newRow("part taken") << typed << 1 << 3 << "Ctrl+V" << QStringLiteral("ab ἀρχή") << QStringLiteral("λ ἀρχής θεοῦ")
                                    << "" << 6;
        QTest::newRow("all taken, the field's menu")
            << typed << 1 << 3 << "menu" << QStringLiteral("ἀρχή") << QStringLiteral("λἀρχής θεοῦ") << "" << 5;
        QTest::newRow("Latin key") << typed << 1 << 3 << "key" << "x" << typed << chosen << 4;
        QTest::newRow("a blank") << typed << 1 << 3 << "Ctrl+V" << " " << typed << chosen << 4;
        QTest::newRow("a mark the script takes") << typed << 1 << 3 << "Ctrl+V" << QStringLiteral(" ·") << typed << chosen
                                                 << 4;
        QTest::newRow("empty clipboard") << typed << 1 << 3 << "Ctrl+V" << "" << typed << chosen << 4;
        QTest::newRow("composed Latin") << typed << 1 << 3 << "compose" << "lux" << typed << chosen << 4;
        QTest::newRow("composed in part") << typed << 6 << 4 << "compose" << QStringLiteral("x λόγου") << QStringLiteral("λόγος  λόγου")
                                          << "" << 12;
        QTest::newRow("composition given up") << typed << 1 << 3 << "give up" << QStringLiteral("ἀρχή") << typed << chosen << 4;
        QTest::newRow("two Latin words") << typed << 6 << 4 << "Ctrl+V" << "hello world" << typed << theou << 10;
        QTest::newRow("two Latin words, the field's menu") << typed << 6 << 4 << "menu" << "hello world" << typed << theou << 10;
        QTest::newRow("commit of Latin over all") << typed << 0 << 10 << "commit" << "hello" << typed << typed << 10;
        QTest::newRow("commit in part") << typed << 6 << 4 << "commit" << QStringLiteral("x λόγου") << QStringLiteral("λόγος  λόγου")
                                        << "" << 12;
        // Two numerals beyond the BMP that share their high surrogate.
        QTest::newRow("beyond the BMP") << QStringLiteral("λόγος \U00010140") << 6 << 1 << "Ctrl+V" << QStringLiteral("\U00010141x")
                                        << QStringLiteral("λόγος \U00010141") << "" << 8;
    }
    void pasteOverSelection()
    {
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(int, chosen);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, cursor);
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        QLineEdit *field = win.findField;
        // One key a character, a pair of surrogates one character.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const qsizetype width = typed.at(i).isHighSurrogate() ? 2 : 1;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed.mid(i, width));
            QApplication::sendEvent(field, &key);
            i += width - 1;
        }
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < from; ++i)
            QTest::keyClick(field, Qt::Key_Right);
        for (int i = 0; i < chosen; ++i)
            QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
        const QString hint = field->placeholderText();
        QCOMPARE(hint, versionsWin::keyboardHint(1));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());

        QApplication::clipboard()->setText(incoming);
        if (how == QLatin1String("key")) {
            QTest::keyClick(field, Qt::Key_X);
        } else if (how == QLatin1String("commit")) {
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QCoreApplication::sendEvent(field, &commit);
        } else if (how == QLatin1String("compose") || how == QLatin1String("give up")) {
            composeText(field, incoming, how == QLatin1String("compose"));
        } else if (how == QLatin1String("menu")) {
            // The menu the platform asks for with the menu key or a right click.
            QContextMenuEvent ask(QContextMenuEvent::Keyboard, field->rect().center(), field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &ask);
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *paste = nullptr;
            for (QAction *item : menu->actions()) {
                if (item->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste"))
                    paste = item;
            }
            QVERIFY(paste && paste->isEnabled());
            for (int step = 0; step < menu->actions().size() && menu->activeAction() != paste; ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction(), paste);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
        } else {
            QTest::keySequence(field, QKeySequence(how));
        }
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(field->cursorPosition(), cursor);
        QCOMPARE(field->placeholderText(), hint);
        const bool told = text == typed && !incoming.isEmpty() && how != QLatin1String("give up");
        QTRY_COMPARE(field->hasFocus(), !told);
    }

    // Every caption of the Texts and the Search page shows whole, its
    // letters neither cut at a side nor at the top or bottom, in each
    // interface language, with a book or results shown, or with the
    // Peshitta's script pop-up (page 2 here: the Search page, Peshitta
    // chosen); the instruction stands clear of the query field.
    void searchPageCaptionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("page");
        for (int page : {0, 1, 2}) {
            for (const char *language : {"en", "bn", "it"})
                QTest::addRow("%s, page %d", language, page) << QString::fromLatin1(language) << page;
        }
    }

    void searchPageCaptionsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, page);
        const bool bangla = language == QLatin1String("bn");
        Localization::setSystemLanguage(bangla ? QStringLiteral("en") : language);
        Titbits::banglaInterface = bangla;
        versionsWin &win = opened();
        win.resize(1200, 700);
        if (page == 1) {
            win.Toolbar31_Action(win.Toolbar31->ToolItem2);
            win.versionPop->setCurrentIndex(1);
            win.findField->setText(QStringLiteral("λόγος"));
            QTest::keyClick(win.findField, Qt::Key_Return);
        } else if (page == 2) {
            win.Toolbar31_Action(win.Toolbar31->ToolItem2);
            win.versionPop->setCurrentIndex(8);
        } else {
            win.Toolbar31_Action(win.Toolbar31->ToolItem1);
            chooseBook(win, win.Listbox1->topLevelItem(0)->text(0));
        }
        QCoreApplication::processEvents();
        QStringList faults = LabelFit::misfits(&win) + LabelFit::inkOutside(&win);
        if (page != 0) {
            const QFontMetricsF metrics(win.Label9->font());
            const QRectF line = metrics.boundingRect(QRectF(win.Label9->contentsRect()), int(win.Label9->alignment()),
                                                     win.Label9->text());
            const qreal inkTop = win.Label9->mapTo(win.searchPage, QPoint(0, 0)).y() + line.top() + metrics.ascent()
                               + metrics.tightBoundingRect(win.Label9->text()).top();
            const int fieldBottom = win.roundCanvas1->mapTo(win.searchPage, QPoint(0, win.roundCanvas1->height())).y();
            if (inkTop < fieldBottom)
                faults << QStringLiteral("Label9's letters start at %1, inside the query field, which ends at %2")
                              .arg(inkTop)
                              .arg(fieldBottom);
        }
        Titbits::banglaInterface = false;
        Localization::setSystemLanguage(QStringLiteral("en"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The column headers of each kind of book, in each interface language,
    // at the window's least width and wider: each shows its whole caption
    // with the menu's marker, its letters clear of the speak buttons and of
    // the Peshitta's script pop-up; with room enough, at the interface's size.
    void headerCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("testament");
        QTest::addColumn<QString>("book");
        QTest::addColumn<QStringList>("captions");
        const QStringList torah = {"kOrigVersion", "kLXX", "kOnkelos", "kNeophiti", "kVulgata"};
        for (const char *language : {"en", "bn", "it"}) {
            QTest::addRow("%s, Torah", language) << QString::fromLatin1(language) << 0 << "Genesis" << torah;
            QTest::addRow("%s, New Testament", language)
                << QString::fromLatin1(language) << 1 << "John" << QStringList{"kOrigVersion", "kPeshitta", "kVulgata"};
            QTest::addRow("%s, Jonathan", language) << QString::fromLatin1(language) << 0 << "Jonah"
                                                    << QStringList{"kOrigVersion", "kLXX", "kTargumJ", "kVulgata"};
            QTest::addRow("%s, Ketuvim", language) << QString::fromLatin1(language) << 0 << "Psalms"
                                                   << QStringList{"kOrigVersion", "kLXX", "kKetuvim", "kVulgata"};
            QTest::addRow("%s, no targum", language) << QString::fromLatin1(language) << 0 << "Daniel"
                                                     << QStringList{"kOrigVersion", "kLXX", "kNoTargum", "kVulgata"};
            QTest::addRow("%s, Greek only", language)
                << QString::fromLatin1(language) << 0 << "Tobit" << QStringList{"kOrigVersion", "kVulgata"};
        }
    }

    void headerCaptions()
    {
        QFETCH(QString, language);
        QFETCH(int, testament);
        QFETCH(QString, book);
        QFETCH(QStringList, captions);
        const bool bangla = language == QLatin1String("bn");
        Localization::setSystemLanguage(bangla ? QStringLiteral("en") : language);
        Titbits::banglaInterface = bangla;
        const auto restore = qScopeGuard([] {
            Titbits::banglaInterface = false;
            Localization::setSystemLanguage(QStringLiteral("en"));
            Titbits::versionsWidth = Titbits::versionsHeight = 0;
        });
        // The headers' size in the interface language: the design's bold
        // system font, or 18 pixels of the Bangla face.
        QFont interfaceFont = QApplication::font();
        interfaceFont.setBold(true);
        if (bangla) {
            interfaceFont.setFamily(Titbits::banglaFamily());
            interfaceFont.setPixelSize(18);
        }
        const int interfaceSize = QFontInfo(interfaceFont).pixelSize();
        versionsWin &win = opened();
        win.resize(win.width() + versionsWin::designWidth - win.centralWidget()->width(), win.height());
        QTRY_COMPARE(win.centralWidget()->width(), int(versionsWin::designWidth));
        win.Toolbar31_Action(win.Toolbar31->ToolItem1);
        chooseTestament(win, testament);
        chooseBookByKey(win, book);
        QStringList faults;
        const auto check = [&](int width) {
            for (int k = 0; k < int(win.Label0.size()); ++k) {
                QLabel *header = win.Label0[k];
                if (k >= captions.size()) {
                    if (header->isVisible())
                        faults << QStringLiteral("%1: header %2 shown").arg(width).arg(k);
                    continue;
                }
                const QString expected =
                    headerText(captions[k])(bangla ? QStringLiteral("bn") : QString()) + QStringLiteral(" \u25BE");
                if (header->text() != expected)
                    faults << QStringLiteral("%1: header %2 reads \"%3\", not \"%4\"")
                                  .arg(width).arg(k).arg(header->text(), expected);
                const QList<LabelFit::Caption> shown = LabelFit::captionsOf(header);
                if (shown.size() != 1)
                    continue;
                for (const QString &cut : shown.first().cut)
                    faults << QStringLiteral("%1: \"%2\" %3").arg(width).arg(header->text(), cut);
                // The letters with a pixel around them, where the header lies on the page.
                const QRect ink = shown.first().painted.translated(header->pos()).adjusted(-1, -1, 1, 1);
                QList<QWidget *> beside(win.speechCanvases.begin(), win.speechCanvases.end());
                beside << win.SyriacPop;
                for (QWidget *control : std::as_const(beside)) {
                    if (control->isVisible() && ink.intersects(control->geometry()))
                        faults << QStringLiteral("%1: \"%2\" reaches %3").arg(width).arg(header->text(),
                                                                                   control->objectName());
                }
                if (width > 1300 && QFontInfo(header->font()).pixelSize() != interfaceSize)
                    faults << QStringLiteral("%1: \"%2\" at %3 px, not the interface's %4")
                                  .arg(width)
                                  .arg(header->text())
                                  .arg(QFontInfo(header->font()).pixelSize())
                                  .arg(interfaceSize);
            }
        };
        check(versionsWin::designWidth);
        win.resize(win.width() + 1400 - win.centralWidget()->width(), win.height());
        QTRY_COMPARE(win.centralWidget()->width(), 1400);
        check(1400);
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The Peshitta's script pop-up gives the query (once it holds text), the
    // results and the stored choice its face; other texts keep theirs.
    void peshittaScript()
    {
        const QString estrangelo = Titbits::syriacFontName;
        const QString serto = Titbits::syriacWesternFontName;
        Titbits::syriacWesternFontName = QStringLiteral("Serto face");
        Titbits::syriacFontName = QStringLiteral("Estrangelo face");
        Settings::set<PrefsField::syriacScript>(0);
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(8);
        const QString emptyFace = win.findField->font().family();
        win.SyriacPop2->setCurrentIndex(1);
        const QString stillEmptyFace = win.findField->font().family();
        win.findField->setText(QStringLiteral("\u0710\u0712"));
        win.SyriacPop2->setCurrentIndex(0);
        const QString queryFace = win.findField->font().family();
        const QString resultFace = win.TextArea1->font().family();
        const int stored = Titbits::syriacScript;
        win.versionPop->setCurrentIndex(1);
        win.SyriacPop2->setCurrentIndex(1);
        const QString greekResultFace = win.TextArea1->font().family();
        Titbits::syriacFontName = estrangelo;
        Titbits::syriacWesternFontName = serto;
        QCOMPARE(stillEmptyFace, emptyFace);
        QCOMPARE(queryFace, QStringLiteral("Serto face"));
        QCOMPARE(resultFace, QStringLiteral("Serto face"));
        QCOMPARE(stored, 0);
        QVERIFY(greekResultFace != QStringLiteral("Estrangelo face"));
        QCOMPARE(Titbits::syriacScript, 1);
    }

    // Page Up searches as Return does: the verses found, a single letter
    // refused with a message, an empty field clearing the results. With a
    // modifier it is no search key.
    void pageUpSearches()
    {
        Titbits::hebrewUnpointed = true;
        Titbits::versionsSelectAllBooks = false;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        win.Listbox2->setCurrentItem(win.Listbox2->findItems(QStringLiteral("John"), Qt::MatchExactly).value(0));
        win.findField->setText(QStringLiteral("λόγος"));
        QTest::keyClick(win.findField, Qt::Key_PageUp, Qt::ControlModifier);
        QVERIFY(win.searchHits().isEmpty());
        QTest::keyClick(win.findField, Qt::Key_PageUp);
        const QList<VersionSearch::Hit> byPageUp = win.searchHits();
        const QString count = win.Label1->text();
        QVERIFY(!byPageUp.isEmpty());
        QCOMPARE(count, QStringLiteral("%1 verses found").arg(byPageUp.size()));
        QTest::keyClick(win.findField, Qt::Key_Return);
        QCOMPARE(win.searchHits().size(), byPageUp.size());
        QCOMPARE(win.searchHits().first().line(), byPageUp.first().line());

        bool refused = false;
        QTimer::singleShot(0, [&refused] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                refused = true;
                box->close();
            }
        });
        win.findField->setText(QStringLiteral("λ"));
        QTest::keyClick(win.findField, Qt::Key_PageUp);
        QVERIFY(refused);
        QCOMPARE(win.Label1->text(), count);
        win.findField->clear();
        QTest::keyClick(win.findField, Qt::Key_PageUp);
        QVERIFY(win.searchHits().isEmpty());
        QCOMPARE(win.Label1->text(), QString());
        QVERIFY(!win.speechCanvas6->isEnabled());
        Titbits::hebrewUnpointed = false;
    }

    // The alphabet button opens the word list of the chosen text, which
    // follows a change of text; a word clicked in it is searched; a second
    // click on the button closes the list.
    void wordInserter()
    {
        Titbits::versionsSelectAllBooks = true;
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        QVERIFY(!win.wordInsertBtn->isEnabled());
        InserterWinOther::serveRequests();
        QVERIFY(win.wordInsertBtn->isEnabled());
        QCOMPARE(win.Listbox2->selectedItems().size(), 27);
        QTest::mouseClick(win.wordInsertBtn, Qt::LeftButton);
        auto *list = qobject_cast<InserterWinOther *>(AncientInserterWindow::lastOpen());
        QVERIFY(list);
        QCOMPARE(list->vPopup, 1);
        QCOMPARE(list->windowTitle(), QStringLiteral("Greek Word List"));

        win.versionPop->setCurrentIndex(7);
        QCOMPARE(list->vPopup, 7);
        QCOMPARE(list->windowTitle(), QStringLiteral("Latin Word List"));
        QCOMPARE(win.Listbox2->selectedItems().size(), 73);
        // The Vulgate's field takes Latin only, typed or pasted.
        QTest::keyClicks(win.findField, QStringLiteral("De#us"));
        QCOMPARE(win.findField->text(), QStringLiteral("Deus"));
        QApplication::clipboard()->setText(QStringLiteral(" θεός lux"));
        QTest::keyClick(win.findField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(win.findField->text(), QStringLiteral("Deus  lux"));
        win.findField->clear();

        const QString word = list->model.words().at(1);
        list->Listbox1_CellClick(1, false);
        QCOMPARE(win.findField->text(), word);
        QVERIFY(!win.searchHits().isEmpty());
        QVERIFY(win.Label1->text().endsWith(QStringLiteral(" found")));

        QTest::mouseClick(win.wordInsertBtn, Qt::LeftButton);
        QVERIFY(!AncientInserterWindow::lastOpen());

        // A list open when the Texts page is chosen closes; there it cannot be opened.
        QTest::mouseClick(win.wordInsertBtn, Qt::LeftButton);
        QVERIFY(AncientInserterWindow::lastOpen());
        win.Toolbar31_Action(win.Toolbar31->ToolItem1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!AncientInserterWindow::lastOpen());
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        MenuBar1 &bar = *MenuBar1::barOf(&win);
        bar.prepareMenus();
        QVERIFY(!bar.item(MenuItem::utilInserter)->isEnabled());
        MenuBar1::instance().route(MenuItem::utilInserter);
        QVERIFY(!AncientInserterWindow::lastOpen());
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        bar.prepareMenus();
        QVERIFY(bar.item(MenuItem::utilInserter)->isEnabled());
        MenuBar1::instance().route(MenuItem::utilInserter);
        QVERIFY(AncientInserterWindow::lastOpen());
        Titbits::versionsSelectAllBooks = false;
    }

    // The list is a tool window of the versions window, so that it stays
    // above it when a click on a word brings the versions window forward.
    void wordListStaysAbove()
    {
        InserterWinOther::serveRequests();
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        QTest::mouseClick(win.wordInsertBtn, Qt::LeftButton);
        auto *list = qobject_cast<InserterWinOther *>(AncientInserterWindow::lastOpen());
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        QCOMPARE(list->windowHandle()->transientParent(), win.windowHandle());
        QVERIFY(list->windowFlags().testFlag(Qt::Tool));
    }

    // A book is laid out under the wait window, its columns hidden until
    // they are all filled; then the window goes and they show together.
    void bookUnderTheWaitWindow()
    {
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem1);
        struct Watch : QObject
        {
            versionsWin *win = nullptr;
            int waitPaints = 0;
            int columnsShownWhileWaiting = 0;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                auto *widget = qobject_cast<QWidget *>(watched);
                if (!widget || !winMessage::exists())
                    return false;
                if (event->type() == QEvent::Paint && widget->window() == winMessage::existing())
                    ++waitPaints;
                if (event->type() == QEvent::Paint && win->columnsOf(win->PagePanel1->currentIndex()).contains(widget->parentWidget()))
                    ++columnsShownWhileWaiting;
                return false;
            }
        } watch;
        watch.win = &win;
        qApp->installEventFilter(&watch);
        chooseBook(win, QStringLiteral("Genesis"));
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.waitPaints > 0);
        QCOMPARE(watch.columnsShownWhileWaiting, 0);
        QVERIFY(!winMessage::exists());
        QVERIFY(!QApplication::overrideCursor());
        for (QTextEdit *column : win.columnsOf(Torah)) {
            QVERIFY(column->isVisible());
            QVERIFY(!column->document()->isEmpty());
        }
    }

    // The rows of the text pop-up: the texts' short labels.
    void textPopupRows()
    {
        versionsWin &win = opened();
        QStringList rows;
        for (int i = 0; i < win.versionPop->count(); ++i)
            rows << win.versionPop->itemText(i);
        QCOMPARE(rows.mid(2), (QStringList{QStringLiteral("LXX "), QStringLiteral("Targum Onkelos "),
                                           QStringLiteral("Targum Neophiti "), QStringLiteral("Targum Jonathan "),
                                           QStringLiteral("Targum Ketuvim"), QStringLiteral("Jerome "),
                                           QStringLiteral("Peshitta ")}));
    }

    // The alphabet button draws its key with the letters of the chosen text.
    void alphabetButtonDrawn()
    {
        versionsWin &win = opened();
        win.Toolbar31_Action(win.Toolbar31->ToolItem2);
        win.versionPop->setCurrentIndex(1);
        const QImage empty = win.wordInsertBtn->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < empty.height(); ++y) {
            for (int x = 0; x < empty.width(); ++x)
                colours.insert(empty.pixel(x, y));
        }
        QVERIFY2(colours.size() > 8, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    }

    // The Search page with its hint, then after a Hebrew and a Greek search
    // with the hits coloured.
    void searchPictures()
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        Titbits::hebrewUnpointed = true;
        Titbits::versionsSelectAllBooks = false;
        for (const bool bangla : {false, true}) {
            Titbits::banglaInterface = bangla;
            for (const auto &[textId, book, query, name] :
                 {std::tuple{0, 0, QStringLiteral("ברא"), "hebrew"}, std::tuple{1, 3, QStringLiteral("λόγος"), "greek"}}) {
                versionsWin &win = opened();
                win.resize(1200, 700);
                win.Toolbar31_Action(win.Toolbar31->ToolItem2);
                win.Canvas4->mColor = QColor(0xC00000);
                win.RadioButton2[0]->click();
                win.versionPop->setCurrentIndex(textId);
                win.Listbox2->setCurrentItem(win.Listbox2->topLevelItem(book));
                // The empty field's hint first.
                QTest::qWait(50);
                const QString hintFile =
                    QStringLiteral("versions_hint_%1_%2.png").arg(QLatin1String(name), bangla ? "bn" : "en");
                QVERIFY(win.grab().save(folder.filePath(hintFile)));
                win.findField->setText(query);
                QTest::keyClick(win.findField, Qt::Key_Return);
                QVERIFY(!win.searchHits().isEmpty());
                QTest::qWait(50);
                const QString file =
                    QStringLiteral("versions_search_%1_%2.png").arg(QLatin1String(name), bangla ? "bn" : "en");
                QVERIFY(win.grab().save(folder.filePath(file)));
                closeWindow();
            }
        }
        Titbits::banglaInterface = false;
        Titbits::hebrewUnpointed = false;
    }

    void pictures()
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QPalette light = QApplication::palette();
        const auto restore = qScopeGuard([&light] {
            Titbits::banglaInterface = false;
            Localization::setSystemLanguage(QStringLiteral("en"));
            QApplication::setPalette(light);
        });
        // At 1200 pixels in both palettes, and at the window's least width,
        // where the headers have the least room.
        for (const char *language : {"en", "bn", "it"}) {
            const bool bangla = language == QLatin1String("bn");
            Titbits::banglaInterface = bangla;
            Localization::setSystemLanguage(bangla ? QStringLiteral("en") : QString::fromLatin1(language));
            for (const int look : {0, 1, 2}) {
                const bool dark = look == 1;
                const bool least = look == 2;
                QApplication::setPalette(dark ? darkPalette() : light);
                for (const auto &[testament, book, english] :
                     {std::tuple{0, 0, "genesis1"}, std::tuple{1, 3, "john1"}}) {
                    versionsWin &win = opened();
                    win.resize(least ? win.width() + versionsWin::designWidth - win.centralWidget()->width() : 1200,
                               700);
                    chooseTestament(win, testament);
                    win.Listbox1->setCurrentItem(win.Listbox1->topLevelItem(book));
                    QTest::qWait(50);
                    const QString name = QStringLiteral("versions_%1_%2_%3.png")
                                             .arg(QLatin1String(english), QLatin1String(language),
                                                  least ? "least" : dark ? "dark" : "light");
                    QVERIFY(win.grab().save(folder.filePath(name)));
                    closeWindow();
                }
            }
        }
        Titbits::versionsWidth = Titbits::versionsHeight = 0;
    }

private:
    static int FETCHED_INT(const char *name) { return *static_cast<int *>(QTest::qData(name, QMetaType::Int)); }
};

// A screen wider than the window, as the window needs.
int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<tst_VersionsWin, App>(argc, argv, QSize(1400, 900));
}
#include "tst_versionswin.moc"
