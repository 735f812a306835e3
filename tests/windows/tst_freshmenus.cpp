// What a timer, a thread or another window puts in a window changes what the
// menus offer; the items must say so at once, with no key or click after the
// fill, as a screen reader reads them without opening the menu. Each row
// fills as the user asks for it, reads its item unopened once the turn after
// the fill is over, then opens its menu: every item of the bar must show
// what it showed unopened.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"
#include "../mainwindow/typing.h"
#include "../speech/fakespeechengine.h"

#include "appwindows.h"
#include "shell/app.h"
#include "controls/toolbars.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "speech/speaker.h"
#include "speech/voices.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/statistics/statisticwin.h"
#include "userdata/exchangefile.h"
#include "introductions/introlists.h"
#include "scripture/store/booktables.h"
#include "windows/versions/versionswin.h"
#include "windowkit/windowrequests.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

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
bool clickRow(QTreeWidget *list, QTreeWidgetItem *row)
{
    if (!row)
        return false;
    list->scrollToItem(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    return true;
}

bool clickRow(QTreeWidget *list, const QString &text)
{
    const QList<QTreeWidgetItem *> rows = list->findItems(text, Qt::MatchExactly);
    return !rows.isEmpty() && clickRow(list, rows.first());
}

QString chosenReference()
{
    const QTreeWidgetItem *row = reading().RefList->currentItem();
    return row && row->isSelected() ? row->text(0) : QString();
}

// The exchange file the import row reads.
QString importFile()
{
    static const QString path = QDir::temp().filePath(QStringLiteral("fresh-menus-%1.notelb").arg(QCoreApplication::applicationPid()));
    return path;
}

// The fills. Each is made ready by the clicks that leave the item in its
// state before the fill, then asked for as the user asks, and waited for by
// what it shows. False when a step did not come about.
enum class Fill {
    SearchByReference,
    EntireBook,
    SearchByWord,
    Topics,
    Synopsis,
    Concordance,
    Introductions,
    VersionsTexts,
    VersionsSearch,
    Statistics,
    Import,
};

// The page shown, turned to by its button on the toolbar as the user turns.
bool pageShown(int page)
{
    mainWin &w = window();
    const QList<QAction *> buttons = {w.Toolbar11->ToolItem1, w.Toolbar11->ToolItem2, w.Toolbar11->ToolItem3,
                                      w.Toolbar11->ToolItem4, w.Toolbar11->ToolItem5, w.Toolbar11->ToolItem6,
                                      w.Toolbar11->ToolItem7};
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

// Five characters of a pane selected with Shift and the arrow keys, after a
// click at its first Bangla letter.
bool partSelected(QTextEdit *pane)
{
    const qsizetype letter = pane->toPlainText().indexOf(QRegularExpression(QStringLiteral("\\p{Bengali}")));
    if (letter < 0)
        return false;
    QTextCursor at(pane->document());
    at.setPosition(int(letter));
    const QRect place = pane->cursorRect(at);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, place.center() + QPoint(1, 0));
    if (!QTest::qWaitFor([pane] { return pane->hasFocus(); }))
        return false;
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(pane, Qt::Key_Right, Qt::ShiftModifier);
    return pane->textCursor().hasSelection();
}

versionsWin *versions()
{
    return versionsWin::existing();
}

bool versionsOpen()
{
    versionsWin *win = versions();
    return win && win->isVisible() && QApplication::activeWindow() == win;
}

// The versions window opened from the main window, on the Old Testament.
versionsWin *versionsOpened()
{
    Titbits::versionsTestament = 0;
    WindowRequests::ask<WindowRequest::Versions>();
    return QTest::qWaitFor(versionsOpen) ? versions() : nullptr;
}

bool statisticsOpen()
{
    statisticWin *win = statisticWin::existing();
    return win && win->isVisible() && QApplication::activeWindow() == win;
}

bool clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    return button->isChecked() || !button->isCheckable();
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
        if (!clickRow(p.BooksWordBox, p.BooksWordBox->topLevelItem(1))
            || !QTest::qWaitFor([&p] { return p.RefOtherList->rowCount() == 0; }))
            return false;
        p.VerseFld->setFocus();
        // A Bangla word comes as text with no key of its own, as from an input method.
        QTest::sendKeyEvent(QTest::Click, p.VerseFld, Qt::Key_unknown, QStringLiteral("পথ"), Qt::NoModifier);
        QTest::keyClick(p.VerseFld, Qt::Key_Return);
        return QTest::qWaitFor([&p] { return p.wordsBox->topLevelItemCount() > 0 && p.VerseFld->text().isEmpty(); });
    }
    case Fill::Topics: {
        // A topic's passage shown, part of it selected in the pane.
        TopicsPage &p = window().topics();
        if (!pageShown(2) || !clickRow(p.TopicsMenuBox, p.TopicsMenuBox->topLevelItem(0))
            || !QTest::qWaitFor([&p] { return p.topicsBox->topLevelItemCount() > 1; }))
            return false;
        return clickRow(p.topicsBox, p.topicsBox->topLevelItem(1)) && !p.topicsFld->document()->isEmpty()
            && partSelected(p.topicsFld);
    }
    case Fill::Synopsis: {
        // Part of the first column selected, which the Edit menu reads aloud.
        SynopsisPage &p = window().synopsis();
        if (!pageShown(4) || !QTest::qWaitFor([&p] { return p.synopsisLBox->topLevelItemCount() > 2; }))
            return false;
        return clickRow(p.synopsisLBox, p.synopsisLBox->topLevelItem(1))
            && QTest::qWaitFor([&p] { return !p.synopsisFld[0]->document()->isEmpty() && p.synopsisFld[0]->isVisible(); })
            && partSelected(p.synopsisFld[0]);
    }
    case Fill::Concordance: {
        // Two words: the concordance is made a slice at a time into its own window.
        ConcordancePage &p = window().concordance();
        if (!pageShown(5))
            return false;
        for (const QString &word : {QStringLiteral("প্রভু"), QStringLiteral("ঈশ্বর")}) {
            p.concTxtFld->setFocus();
            typeText(p.concTxtFld, word);
            pressReturn(p.concTxtFld);
        }
        return p.concBox->topLevelItemCount() == 2;
    }
    // From a page that offers the word list.
    case Fill::Introductions: return pageShown(1);
    case Fill::VersionsTexts: {
        // The New Testament chosen, no book yet.
        versionsWin *win = versionsOpened();
        return win && clickButton(win->RadioButton1[1]) && win->Listbox1->selectedItems().isEmpty();
    }
    case Fill::VersionsSearch: {
        // The Greek New Testament chosen on the Search page, a word typed.
        if (!versionsOpened())
            return false;
        versionsWin &win = *versions();
        QWidget *searchButton = win.Toolbar31->widgetForAction(win.Toolbar31->ToolItem2);
        if (!searchButton)
            return false;
        QTest::mouseClick(searchButton, Qt::LeftButton);
        if (!QTest::qWaitFor([&win] { return win.PagePanel2->currentIndex() == 1; }))
            return false;
        win.versionPop->setFocus();
        QTest::keyClick(win.versionPop, Qt::Key_Down);
        if (win.versionPop->currentIndex() != 1)
            return false;
        win.findField->setFocus();
        QTest::sendKeyEvent(QTest::Click, win.findField, Qt::Key_unknown, QStringLiteral("λόγος"), Qt::NoModifier);
        return win.findField->text() == QStringLiteral("λόγος");
    }
    case Fill::Statistics: {
        // Opened on the count of one word, which offers the word list.
        Titbits::statPanelIndex = 0;
        WindowRequests::ask<WindowRequest::Statistics>();
        return QTest::qWaitFor(statisticsOpen);
    }
    case Fill::Import: {
        // The user's note on Genesis 1:1 shown, part of it selected; a file
        // that brings another text for it.
        const QString key = Titbits::banglaBooksTags.at(0) + QStringLiteral(",১,১");
        if (!window().userDatabase.writeDBnotes(key, QStringLiteral("আমার আগের টীকা, যা আমদানি বদলে দেবে")))
            return false;
        QString error;
        if (!ExchangeFile::write(importFile(), EntryKind::Notes, {{key, QStringLiteral("আমদানি করা নতুন টীকা")}}, &error))
            return false;
        IntroPage &p = window().intro();
        if (!pageShown(6) || !clickButton(p.OtherBtn[int(IntroKind::UserNotes)])
            || !QTest::qWaitFor([&p] { return p.introListBox->topLevelItemCount() > 0; }))
            return false;
        return clickRow(p.introListBox, QStringLiteral("Genesis"))
            && QTest::qWaitFor([&p] { return p.introFld->toPlainText().contains(QStringLiteral("আমার আগের টীকা")); })
            && partSelected(p.introFld);
    }
    }
    return false;
}

// Answers the windows an import asks through, as the user does: the file
// named in the file dialog, the entries taken in place of those stored, the
// message that tells it acknowledged.
class ImportAnswers : public QObject
{
public:
    ImportAnswers()
    {
        m_since.start();
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }

private:
    void answer()
    {
        // A window that never takes its answer fails the row, not the run.
        if (m_since.hasExpired(60000)) {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                modal->reject();
            return;
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            // Asked again at each tick until the dialog takes it: the dialog
            // may still put a name of its own in the field as its folder
            // loads, and a completer's list may take a Return.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name || !name->isVisible())
                return;
            QWidget *list = name->completer() ? name->completer()->popup() : nullptr;
            if (list && list->isVisible()) {
                QTest::keyClick(list, Qt::Key_Escape);
            } else if (name->text() != importFile()) {
                name->setFocus();
                QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, importFile());
            } else {
                QTest::keyClick(name, Qt::Key_Return);
            }
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        ExportImportWin *list = ExportImportWin::existing();
        if (list && list->isVisible() && !m_listAnswered && list->PushButton2->isEnabled()) {
            m_listAnswered = true;
            // Outside this timer's turn: the message the click brings waits in
            // a loop of its own, where the timer would not come again.
            QTimer::singleShot(0, list, [list] { QTest::mouseClick(list->PushButton2, Qt::LeftButton); });
        }
    }

    QElapsedTimer m_since;
    QTimer m_timer;
    bool m_listAnswered = false;
};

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
    case Fill::Topics: {
        // The other language, the pane filled anew once the switch is done.
        TopicsPage &t = window().topics();
        const QString before = t.topicsFld->toPlainText();
        // Chosen from the View menu: offscreen, a menu opened earlier in the
        // run leaves the window's shortcuts unmatched.
        if (!MenuClicks::choose(&MenuBar1::instance(), {MenuItem::ViewMenu, MenuItem::subLang}))
            return false;
        return QTest::qWaitFor([&t, before] {
            return Titbits::banglaInUse() && MainWindowFixture::settled() && t.topicsFld->toPlainText() != before;
        }, 20000);
    }
    case Fill::Synopsis: {
        // The columns emptied at the click and filled on the page's timer.
        SynopsisPage &s = window().synopsis();
        const QString before = s.synopsisFld[0]->toPlainText();
        return clickRow(s.synopsisLBox, s.synopsisLBox->topLevelItem(2)) && QTest::qWaitFor([&s, before] {
                   return !window().TimerSyn.isActive() && s.synopsisFld[0]->isVisible()
                       && !s.synopsisFld[0]->document()->isEmpty() && s.synopsisFld[0]->toPlainText() != before;
               });
    }
    case Fill::Concordance: {
        QTest::mouseClick(window().concordance().searchConcBtn, Qt::LeftButton);
        return QTest::qWaitFor([] { return concWin::existing() && QApplication::activeWindow() == concWin::existing(); },
                               30000);
    }
    case Fill::Introductions: {
        // Shown for the first time, the page lists its entries on a timer.
        IntroPage &i = window().intro();
        return pageShown(6) && QTest::qWaitFor([&i] {
                   return i.introListBox->topLevelItemCount() > 0 && !i.introFld->document()->isEmpty();
               });
    }
    case Fill::VersionsTexts: {
        versionsWin &win = *versions();
        return clickRow(win.Listbox1, QStringLiteral("John")) && QTest::qWaitFor([&win] {
                   return !win.ntArea[0]->document()->isEmpty() && win.ntArea[0]->isVisible();
               });
    }
    case Fill::VersionsSearch: {
        versionsWin &win = *versions();
        QTest::keyClick(win.findField, Qt::Key_Return);
        return QTest::qWaitFor([&win] { return !win.searchHits().isEmpty() && !win.searchRunning(); }, 30000);
    }
    case Fill::Statistics: {
        // The figures of every book, counted a book at a time on a timer.
        statisticWin &win = *statisticWin::existing();
        if (!clickButton(win.statisticPanel[1]))
            return false;
        QTest::mouseClick(win.PushButton1, Qt::LeftButton);
        return QTest::qWaitFor([&win] { return win.Listbox1->topLevelItemCount() > 70 && win.PushButton1->isEnabled(); },
                               30000);
    }
    case Fill::Import: {
        // From the File menu, through the file dialog and the list of entries.
        IntroPage &i = window().intro();
        ImportAnswers answers;
        using enum MenuItem;
        const bool chosen = MenuClicks::choose(&MenuBar1::instance(), {FileMenu, fileImpNotes, subImportNotes});
        return chosen && QTest::qWaitFor([&i] {
                   return !ExportImportWin::existing() && !QApplication::activeModalWidget()
                       && i.introFld->toPlainText().contains(QStringLiteral("আমদানি করা নতুন টীকা"));
               }, 20000);
    }
    }
    return false;
}

// The bar a window shows; the main window made here shows the application's.
MenuBar1 *barFor(const QWidget *w)
{
    if (MenuBar1 *own = MenuBar1::barOf(w))
        return own;
    return w == &window() ? &MenuBar1::instance() : nullptr;
}

// The window a row starts its fill in.
QWidget *frontBefore(Fill which)
{
    switch (which) {
    case Fill::VersionsTexts:
    case Fill::VersionsSearch: return versions();
    case Fill::Statistics: return statisticWin::existing();
    default: return &window();
    }
}

// The window whose bar a row reads after the fill: the one it works in, or
// the one it brings to the front.
QWidget *frontAfter(Fill which)
{
    switch (which) {
    case Fill::Concordance: return concWin::existing();
    case Fill::VersionsTexts:
    case Fill::VersionsSearch: return versions();
    case Fill::Statistics: return statisticWin::existing();
    default: return &window();
    }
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
        App::instance()->takeMenus();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QTRY_VERIFY(reading().booksReady);
        // Voices for the Bangla text and the Greek of the versions window.
        m_engine.installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")},
                              {QStringLiteral("Greek"), QStringLiteral("el_GR")}};
        Speech::setEngine(&m_engine);
        Titbits::voiceBangla = QStringLiteral("Bengali - bn_BD");
        Titbits::voiceGreek = QStringLiteral("Greek - el_GR");
    }

    void cleanupTestCase()
    {
        Speech::setEngine(nullptr);
        MenuBar1::instance().setApplicationTarget(nullptr);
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

    void cleanup()
    {
        closeMenus();
        if (concWin *output = concWin::existing()) {
            output->askSave = [](QWidget *) { return int(QMessageBox::No); };
            output->close();
        }
        versionsWin::closeIfOpen();
        statisticWin::closeIfOpen();
        ExportImportWin::closeIfOpen();
        QFile::remove(importFile());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Titbits::banglaInUse())
            QVERIFY(MainWindowFixture::switchLanguage());
    }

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
        // The switch of language fills the pane anew after the click, which
        // drops the part selected.
        QTest::newRow("topics") << Fill::Topics << EditMenu << EditCopy << false;
        // The part of a column the Edit menu would read goes with the columns.
        QTest::newRow("synopsis") << Fill::Synopsis << EditMenu << StartSpeechMenu << false;
        // The output window comes up when the last slice is made.
        QTest::newRow("concordance") << Fill::Concordance << FileMenu << fileSave << true;
        QTest::newRow("introductions") << Fill::Introductions << UtilityMenu << utilInserter << false;
        // A book's Greek text, which the Greek voice reads.
        QTest::newRow("versions texts") << Fill::VersionsTexts << EditMenu << StartSpeechMenu << true;
        // The hits come from a thread.
        QTest::newRow("versions search") << Fill::VersionsSearch << EditMenu << StartSpeechMenu << true;
        QTest::newRow("statistics") << Fill::Statistics << UtilityMenu << utilInserter << false;
        // The entry shown is the one imported, the part selected gone with the old.
        QTest::newRow("import") << Fill::Import << EditMenu << EditCopy << false;
    }

    void stateAfterFill()
    {
        QFETCH(Fill, fill);
        QFETCH(MenuItem, menu);
        QFETCH(MenuItem, item);
        QFETCH(bool, enabled);
        QVERIFY(ready(fill));
        // Before the fill, as it shows where the user starts it.
        MenuBar1 *before = barFor(frontBefore(fill));
        QVERIFY(before);
        QTRY_COMPARE(before->item(item)->isEnabled(), !enabled);
        QVERIFY(::fill(fill));
        QWidget *front = frontAfter(fill);
        QVERIFY(front);
        MenuBar1 *bar = barFor(front);
        QVERIFY(bar);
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

private:
    FakeSpeechEngine m_engine;
};

// The program's application object, whose part of the menus (reading aloud
// among them) every bar is prepared with.
int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestFreshMenus, App>(argc, argv);
}
#include "tst_freshmenus.moc"
