// The Search page of the versions window around its results: the swatch that
// picks the colour of the hits (and Alt-click for the system highlight), the
// notice that stands while the hits are coloured, and the wait window of a
// search.

#include "mainwindowfixture.h"
#include "../../speech/fakespeechengine.h"

#include "controls/fieldbuttons.h"
#include "controls/swatches.h"
#include "controls/toolbars.h"
#include "shell/menubar.h"
#include "shell/splashwindow.h"
#include "settings/settings.h"
#include "speech/speaker.h"
#include "pagekit/inserterlist.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/versions/versionswin.h"
#include "windowkit/windowroles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int hebrewOT = 0;
const QString word = QStringLiteral("ברא"); // "created": Genesis has it in many verses

versionsWin &searchPageOf(int textId)
{
    versionsWin::open();
    versionsWin &win = versionsWin::instance();
    if (!QTest::qWaitForWindowExposed(&win))
        qWarning("The versions window did not show.");
    win.Toolbar31_Action(win.Toolbar31->ToolItem2);
    win.versionPop->setCurrentIndex(textId);
    return win;
}

void closeWindow()
{
    if (versionsWin *win = versionsWin::existing())
        win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void search(versionsWin &win, const QString &query)
{
    win.findField->setText(query);
    QTest::keyClick(win.findField, Qt::Key_Return);
}

// The colours of the verse texts in the results (the references are never coloured).
QSet<QRgb> verseColours(const QPlainTextEdit *area)
{
    QSet<QRgb> colours;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            colours.insert(it.fragment().charFormat().foreground().color().rgb());
    }
    return colours;
}

QRgb systemHighlight()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
}

// Watches one widget for its showing and hiding, and takes a note of the
// window's state each time.
class ShowWatch : public QObject
{
public:
    ShowWatch(QObject *watched, std::function<QString()> note) : m_note(std::move(note))
    {
        watched->installEventFilter(this);
    }
    QStringList events;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            events << QStringLiteral("show ") + m_note();
        else if (event->type() == QEvent::Hide)
            events << QStringLiteral("hide ") + m_note();
        return false;
    }

private:
    std::function<QString()> m_note;
};

// Calls seen with each widget painted while it is installed.
struct PaintWatch : QObject
{
    std::function<void(QObject *)> seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen(watched);
        return false;
    }
};

// Right-clicks the area at a point and answers its context menu: the
// captions it offered (separators as "-"), the item of the caption given
// chosen, or the menu dismissed when none is given.
QStringList contextMenuOf(QPlainTextEdit *area, QPoint at, const QString &choose = {})
{
    QStringList offered;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        answer.stop();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            offered << (action->isSeparator() ? QStringLiteral("-")
                                              : action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
            if (!choose.isEmpty() && action->text() == choose)
                chosen = action;
        }
        if (chosen)
            menu->setActiveAction(chosen), QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
    answer.start();
    QTest::mouseClick(area->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::qWait(30);
    return offered;
}

} // namespace

class tst_VersionsHits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({.privateFonts = true}, &error), qPrintable(error));
        Titbits::hebrewUnpointed = true;
        Titbits::versionsSelectAllBooks = false;
    }

    void cleanup()
    {
        closeWindow();
        versionsWin::waitWindowDelay = 250;
        Speech::setEngine(nullptr);
    }

    // A click on the swatch opens the colour picker on the hit colour; Alt-click
    // takes the system highlight colour without it, or only beeps when that is
    // the colour already. The colour is kept for the next opening, and the
    // verses found take it at once when colouring is on, without a new search.
    void swatch_data()
    {
        QTest::addColumn<bool>("colouring");
        QTest::addColumn<QRgb>("start");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QRgb>("picked"); // 0: the picker is cancelled
        QTest::addColumn<bool>("pickerOpens");
        QTest::addColumn<QRgb>("expected");
        const QRgb red = qRgb(0xC0, 0, 0), blue = qRgb(0, 0x40, 0xC0);
        QTest::newRow("picked") << true << red << false << blue << true << blue;
        QTest::newRow("picker cancelled") << true << red << false << QRgb(0) << true << red;
        QTest::newRow("picked, colouring off") << false << red << false << blue << true << blue;
        QTest::newRow("Alt: the highlight colour") << true << red << true << QRgb(0) << false << systemHighlight();
        QTest::newRow("Alt on the highlight colour") << true << systemHighlight() << true << QRgb(0) << false
                                                     << systemHighlight();
    }

    void swatch()
    {
        QFETCH(bool, colouring);
        QFETCH(QRgb, start);
        QFETCH(bool, alt);
        QFETCH(QRgb, picked);
        QFETCH(bool, pickerOpens);
        QFETCH(QRgb, expected);
        Titbits::versionsFindColor = start & 0xFFFFFF;
        Titbits::versionsHighlightHits = colouring ? 0 : 1;
        versionsWin &win = searchPageOf(hebrewOT);
        QCOMPARE(win.Canvas4->mColor.rgb(), start);
        search(win, word);
        const QString results = win.TextArea1->toPlainText();
        QVERIFY(!results.isEmpty());
        const QRgb text = win.TextArea1->palette().color(QPalette::Text).rgb();
        QCOMPARE(verseColours(win.TextArea1), colouring ? QSet<QRgb>({text, start}) : QSet<QRgb>({text}));
        // Typed but not searched: the results must stay those of the search.
        win.findField->setText(QStringLiteral("אאא"));

        bool pickerOpened = false;
        QRgb pickerStart = 0;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            pickerOpened = true;
            pickerStart = picker->currentColor().rgb();
            if (picked) {
                picker->setCurrentColor(QColor(picked));
                picker->accept();
            } else {
                picker->reject();
            }
        });
        answer.start();
        QTest::mouseClick(win.Canvas4, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(20, 10));
        answer.stop();

        QCOMPARE(pickerOpened, pickerOpens);
        if (pickerOpens)
            QCOMPARE(pickerStart, start);
        QCOMPARE(win.Canvas4->mColor.rgb(), expected);
        QCOMPARE(QRgb(Titbits::versionsFindColor), expected & 0xFFFFFF);
        QCOMPARE(win.TextArea1->toPlainText(), results);
        QVERIFY(win.TextArea1->isVisible());
        QCOMPARE(verseColours(win.TextArea1), colouring ? QSet<QRgb>({text, expected}) : QSet<QRgb>({text}));

        closeWindow();
        versionsWin &again = searchPageOf(hebrewOT);
        QCOMPARE(again.Canvas4->mColor.rgb(), expected);
    }

    // While the hits are coloured the notice stands on the page in view and
    // the results cannot be read aloud; afterwards it is gone and they can.
    // With colouring off it never shows.
    void noticeWhileColouring_data()
    {
        QTest::addColumn<bool>("colouring");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void noticeWhileColouring()
    {
        QFETCH(bool, colouring);
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Hebrew"), QStringLiteral("he_IL")}};
        Speech::setEngine(&engine);
        Titbits::voiceHebrew = QStringLiteral("Hebrew - he_IL");
        Titbits::versionsHighlightHits = colouring ? 0 : 1;
        Titbits::versionsFindColor = 0xC00000;
        versionsWin &win = searchPageOf(hebrewOT);
        QAction *start = MenuBar1::instance().item(MenuItem::StartSpeechMenu);
        const QRgb hit = qRgb(0xC0, 0, 0);
        ShowWatch watch(win.Label10, [&] {
            win.Event_EnableMenuItems();
            const QRect page = win.searchPage->rect();
            const QRect notice = win.Label10->geometry();
            return QStringLiteral("speech:%1 menu:%2 inView:%3 coloured:%4")
                .arg(win.allowSpeech)
                .arg(start->isEnabled())
                .arg(page.contains(notice) && win.Label10->isVisible())
                .arg(verseColours(win.TextArea1).contains(hit));
        });
        search(win, word);
        QVERIFY(!win.searchHits().isEmpty());
        const QStringList expected = colouring ? QStringList{QStringLiteral("show speech:0 menu:0 inView:1 coloured:0"),
                                                             QStringLiteral("hide speech:0 menu:0 inView:0 coloured:1")}
                                               : QStringList{};
        QCOMPARE(watch.events, expected);
        QCOMPARE(win.Label10->text(), QStringLiteral("Read/Speech and Copy not available for a while."));
        QVERIFY(win.allowSpeech);
        win.Event_EnableMenuItems();
        QVERIFY(start->isEnabled());
        QCOMPARE(verseColours(win.TextArea1).contains(hit), colouring);
    }

    // The results' own menu: reading aloud with the text's voice, or word
    // that there is none, then Copy of a selection; nothing at all while the
    // hits are coloured. Edit › Speech › Start Reading reads the results on
    // this page, and nothing while they are coloured.
    void resultsMenu()
    {
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Hebrew"), QStringLiteral("he_IL")}};
        Speech::setEngine(&engine);
        Titbits::voiceHebrew = QStringLiteral("Hebrew - he_IL");
        Titbits::voiceGreek = QStringLiteral("Greek - el_GR");
        Titbits::speechNoNumbers = true;
        Titbits::versionsHighlightHits = 0;
        versionsWin &win = searchPageOf(hebrewOT);
        search(win, word);
        QPlainTextEdit *area = win.TextArea1;
        QVERIFY(!win.searchHits().isEmpty());
        const QPoint firstLine = area->cursorRect(QTextCursor(area->document())).center() + QPoint(0, 2);

        QCOMPARE(contextMenuOf(area, firstLine), QStringList{QStringLiteral("Start Reading")});
        contextMenuOf(area, firstLine, QStringLiteral("Start Reading"));
        QCOMPARE(engine.said.size(), 1);
        QCOMPARE(engine.said.last().voice, QStringLiteral("Hebrew - he_IL"));
        QVERIFY(engine.said.last().text.contains(word));
        QVERIFY(!engine.said.last().text.contains(QLatin1Char('[')));
        engine.begin();
        engine.end();

        QTextCursor selection(area->document());
        selection.movePosition(QTextCursor::NextBlock);
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        area->setTextCursor(selection);
        const QString selected = selection.selectedText();
        QApplication::clipboard()->clear();
        QCOMPARE(contextMenuOf(area, firstLine, QStringLiteral("&Copy")),
                 (QStringList{QStringLiteral("Start Reading"), QStringLiteral("-"), QStringLiteral("&Copy")}));
        QCOMPARE(QApplication::clipboard()->text(), selected);

        // Edit › Speech › Start Reading reads the selection of the results.
        win.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&win));
        MenuBar1::instance().route(MenuItem::StartSpeechMenu);
        QCOMPARE(engine.said.size(), 2);
        QCOMPARE(engine.said.last().voice, QStringLiteral("Hebrew - he_IL"));
        engine.begin();
        engine.end();

        // While the hits are coloured: neither the menu nor the reading.
        win.allowSpeech = false;
        QCOMPARE(contextMenuOf(area, firstLine), QStringList());
        MenuBar1::instance().route(MenuItem::StartSpeechMenu);
        QCOMPARE(engine.said.size(), 2);
        win.allowSpeech = true;

        // A text whose voice is not installed says so.
        win.versionPop->setCurrentIndex(1);
        search(win, QStringLiteral("λόγος"));
        QVERIFY(!win.searchHits().isEmpty());
        QCOMPARE(contextMenuOf(area, QPoint(20, 10)), QStringList{QStringLiteral("Voice not available (off)")});

        // Emptied, the results take their count with them; filled, they keep it.
        QVERIFY(!win.Label1->text().isEmpty());
        QTest::mouseClick(win.RadioButton2[1], Qt::LeftButton);
        QVERIFY(!win.Label1->text().isEmpty());
        win.findField->clear();
        QTest::keyClick(win.findField, Qt::Key_Return);
        QVERIFY(area->document()->isEmpty());
        QCOMPARE(win.Label1->text(), QString());
    }

    // A word found in thousands of verses: every verse is in the list with
    // its hits coloured at once, yet only the verses shown are laid out, at
    // the first showing, at the end reached with the keyboard, and again when
    // the window is made narrower. The list is one text all the same: a
    // selection dragged over three verses copies them, line by line, the
    // caret goes where it is clicked, and the keys select from there.
    void frequentWordList()
    {
        Titbits::versionsHighlightHits = 0;
        Titbits::versionsFindColor = 0xC00000;
        Titbits::versionsSelectAllBooks = true;
        versionsWin &win = searchPageOf(hebrewOT);
        win.resize(1000, 650);
        Titbits::versionsSelectAllBooks = false;
        const QString divineName = QStringLiteral("\u05D9\u05D4\u05D5\u05D4");
        const auto isLaidOut = [](const QTextBlock &block) { return block.layout() && block.layout()->lineCount() > 0; };
        const auto countLaidOut = [&] {
            int count = 0;
            for (QTextBlock block = win.TextArea1->document()->begin(); block.isValid(); block = block.next())
                count += isLaidOut(block);
            return count;
        };
        // Looked at every turn of the event loop, from the search on.
        int mostLaidOut = 0;
        QTimer watch;
        watch.setInterval(1);
        connect(&watch, &QTimer::timeout, [&] { mostLaidOut = std::max(mostLaidOut, countLaidOut()); });
        watch.start();
        search(win, divineName);
        mostLaidOut = countLaidOut(); // what the search's own turn laid out
        QPlainTextEdit *area = win.TextArea1;
        const QTextDocument *document = area->document();
        const QList<VersionSearch::Hit> hits = win.searchHits();
        QVERIFY(hits.size() > 5000);
        const int blocks = document->blockCount();
        QCOMPARE(blocks, 2 * hits.size()); // right to left: the reference on a line of its own
        QVERIFY(verseColours(area).contains(qRgb(0xC0, 0, 0)));
        QCOMPARE(document->toPlainText().count(divineName), [&] {
            qsizetype spans = 0;
            for (const VersionSearch::Hit &h : hits)
                spans += h.spans.size();
            return spans;
        }());
        QTRY_VERIFY(isLaidOut(document->firstBlock()));

        // The last verse, reached with the keyboard, is laid out as it comes
        // into view.
        area->setFocus();
        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(area->textCursor().position(), document->characterCount() - 1);
        QTRY_VERIFY(isLaidOut(document->lastBlock()));
        QVERIFY(area->viewport()->rect().contains(area->cursorRect().center()));
        const auto firstLineWidth = [](const QTextBlock &block) {
            return block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).width() : -1.0;
        };
        const qreal wide = firstLineWidth(document->lastBlock());
        QVERIFY(wide > 0);

        // Narrower, the verses in view take the new width.
        win.resize(win.width() - 200, win.height());
        QTRY_VERIFY(firstLineWidth(document->lastBlock()) > 0 && firstLineWidth(document->lastBlock()) < wide);
        mostLaidOut = std::max(mostLaidOut, countLaidOut());
        watch.stop();
        QVERIFY2(mostLaidOut < blocks / 5,
                 qPrintable(QStringLiteral("%1 of %2 blocks laid out").arg(mostLaidOut).arg(blocks)));

        // Dragged from the start of the second verse's reference to the start
        // of the fifth verse's (the marks at the ends of a verse take no room
        // to point at).
        QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(area->textCursor().position(), 0);
        const QTextCursor from(document->findBlockByNumber(2));
        const QTextCursor to(document->findBlockByNumber(8));
        const QPoint start = area->cursorRect(from).center();
        const QPoint end = area->cursorRect(to).center();
        QTest::mousePress(area->viewport(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(area->viewport(), (start + end) / 2);
        QTest::mouseMove(area->viewport(), end);
        QTest::mouseRelease(area->viewport(), Qt::LeftButton, Qt::NoModifier, end);
        QStringList lines;
        for (int v = 1; v <= 3; ++v)
            lines << hits.at(v).head << hits.at(v).text;
        QApplication::clipboard()->clear();
        contextMenuOf(area, start, QStringLiteral("&Copy"));
        QCOMPARE(QApplication::clipboard()->text(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));

        // The caret goes where the click is.
        QTextCursor inVerse(document->findBlockByNumber(3));
        inVerse.movePosition(QTextCursor::NextWord);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, Qt::NoModifier, area->cursorRect(inVerse).center());
        QCOMPARE(area->textCursor().blockNumber(), 3);
        QVERIFY(std::abs(area->textCursor().position() - inVerse.position()) <= 1); // either side of the blank
        QVERIFY(!area->textCursor().hasSelection());

        // From there the keys select, and copy what they selected.
        const int clicked = area->textCursor().position();
        QTest::keyClick(area, Qt::Key_Down, Qt::ShiftModifier);
        const QTextCursor selection = area->textCursor();
        QCOMPARE(selection.anchor(), clicked);
        QVERIFY(selection.position() > clicked);
        QApplication::clipboard()->clear();
        QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), document->toPlainText().mid(clicked, selection.position() - clicked));
    }

    // A search reads and scans the verses away from the window's thread: the
    // wait window shows and is painted while that runs, and is gone when the
    // verses are listed. A short search shows none.
    void waitWindow()
    {
        Titbits::versionsHighlightHits = 0;
        versionsWin::waitWindowDelay = 0;
        versionsWin &win = searchPageOf(hebrewOT);
        win.Canvas7_MouseUp(); // all books: the first search reads them all
        QVERIFY(!winMessage::exists());
        int paintedWhileRunning = 0;
        int paintedAfter = 0;
        PaintWatch paints;
        paints.seen = [&](QObject *watched) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (!widget || !qobject_cast<winMessage *>(widget->window()))
                return;
            ++(win.searchRunning() ? paintedWhileRunning : paintedAfter);
        };
        qApp->installEventFilter(&paints);
        search(win, word);
        qApp->removeEventFilter(&paints);
        QVERIFY(win.searchHits().size() > 10);
        QVERIFY2(paintedWhileRunning > 0, "the wait window was not painted while the search ran");
        QVERIFY(!winMessage::exists());
        QVERIFY(win.TextArea1->isEnabled());
        QVERIFY(win.TextArea1->isVisible());

        // The corpus is read now; a search over it is over before the window shows.
        versionsWin::waitWindowDelay = 2000;
        bool shown = false;
        paints.seen = [&](QObject *watched) {
            if (auto *widget = qobject_cast<QWidget *>(watched); widget && qobject_cast<winMessage *>(widget->window()))
                shown = true;
        };
        qApp->installEventFilter(&paints);
        search(win, QStringLiteral("אלהים"));
        qApp->removeEventFilter(&paints);
        QVERIFY(!win.searchHits().isEmpty());
        QVERIFY(!shown);
        QVERIFY(!winMessage::exists());
    }

    // Words clicked one after another in the word list, every search with
    // the wait window up and the list's watch of the window order due: the
    // search runs inside the click, no timer gets in meanwhile, and the list
    // stays open over its window (a list closed meanwhile was deleted under
    // its own click). A double click searches and closes it afterwards.
    void wordListClicksWhileWaiting()
    {
        InserterWinOther::serveRequests();
        Titbits::versionsHighlightHits = 0;
        versionsWin::waitWindowDelay = 0;
        versionsWin &win = searchPageOf(hebrewOT);
        win.Canvas7_MouseUp();
        QTest::mouseClick(win.wordInsertBtn, Qt::LeftButton);
        QPointer<InserterWinOther> list = qobject_cast<InserterWinOther *>(AncientInserterWindow::lastOpen());
        QVERIFY(list);
        QVERIFY(QTest::qWaitForWindowExposed(list));
        list->Timer1.setInterval(1);
        int timersDuringSearch = 0;
        QTimer probe;
        probe.setInterval(1);
        connect(&probe, &QTimer::timeout, [&] { timersDuringSearch += winMessage::exists() ? 1 : 0; });
        probe.start();
        const auto cell = [&](int row) {
            return list->Listbox1->visualRect(list->model.index(row, 0)).center();
        };
        for (const int row : {1, 2, 4, 7, 3}) {
            const QString word = list->model.words().at(row);
            QTest::mouseClick(list->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell(row));
            QVERIFY2(list, qPrintable(QStringLiteral("the list was gone after the click on row %1").arg(row)));
            QVERIFY(list->isVisible());
            QCOMPARE(win.findField->text(), word);
            QVERIFY(!win.searchHits().isEmpty());
            QVERIFY(!winMessage::exists());
            QTest::qWait(5);
        }
        QCOMPARE(timersDuringSearch, 0);
        const QString word = list->model.words().at(5);
        // The double click's first click has delivered the word.
        QTest::mouseClick(list->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell(5));
        QTest::mouseDClick(list->Listbox1->viewport(), Qt::LeftButton, Qt::NoModifier, cell(5));
        QCOMPARE(win.findField->text(), word);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!list);
        QCOMPARE(timersDuringSearch, 0);
    }

    // The screen while the first search over the whole Hebrew Old Testament
    // runs, the wait window over the versions window.
    void waitWindowPicture()
    {
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        Titbits::versionsHighlightHits = 0;
        Titbits::versionsFindColor = 0xC00000;
        versionsWin::waitWindowDelay = 0;
        versionsWin &win = searchPageOf(hebrewOT);
        win.resize(1100, 650);
        win.Canvas7_MouseUp();
        // No timer runs during the search: the screen is taken as the wait
        // window is asked to close, still standing as it was drawn.
        QPixmap during;
        struct CloseWatch : QObject
        {
            std::function<void()> closing;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Close && watched == winMessage::existing())
                    closing();
                return false;
            }
        } closes;
        closes.closing = [&] {
            if (during.isNull())
                during = QGuiApplication::primaryScreen()->grabWindow(0);
        };
        qApp->installEventFilter(&closes);
        QElapsedTimer clock;
        clock.start();
        search(win, word);
        qInfo("The first search over the whole Hebrew Old Testament took %lld ms.", clock.elapsed());
        qApp->removeEventFilter(&closes);
        QVERIFY(!during.isNull());
        QVERIFY(during.save(folder.filePath(QStringLiteral("versions_search_wait.png"))));
        QTest::qWait(100);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            folder.filePath(QStringLiteral("versions_search_after_wait.png"))));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<tst_VersionsHits>(argc, argv, QSize(1400, 900));
}
#include "tst_versionshits.moc"
