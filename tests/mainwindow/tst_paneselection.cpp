// Every text pane of the main window by keys, as a reader without a mouse
// uses it: a caret moved by the arrow, Home, End and Page keys, part of the
// text selected with Shift, nothing typed into it; and the pane's reference
// links, where it has them, still answer a click.

#include "mainwindowfixture.h"

#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

enum Pane {
    ReadingBible,
    ReadingApparatus,
    WordBible,
    WordApparatus,
    Topics,
    CompareFirst,
    CompareSecond,
    SynopsisFirst,
    SynopsisSecond,
    SynopsisThird,
    SynopsisFourth,
    ConcordanceBible,
    ConcordanceLines,
    Introductions,
    PaneCount
};

struct PaneRow
{
    const char *name;
    int page;
    bool links; // its references are links
};

constexpr PaneRow panes[PaneCount] = {
    {"reading, Bible", 0, false},        {"reading, apparatus", 0, true},
    {"word, Selected Verse", 1, false},  {"word, apparatus", 1, true},
    {"topics", 2, true},                 {"comparison, first", 3, true},
    {"comparison, second", 3, true},     {"synopsis, first", 4, false},
    {"synopsis, second", 4, false},      {"synopsis, third", 4, false},
    {"synopsis, fourth", 4, false},      {"concordance, Bible", 5, false},
    {"concordance, lines", 5, false},    {"introductions", 6, true},
};

// The pane on its page, shown as the page shows it: the apparatus panes with
// a switch ticked, the synopsis with a section of four columns.
QTextEdit *paneShown(Pane pane)
{
    mainWin &win = window();
    win.SetToolBar(panes[pane].page);
    switch (pane) {
    case ReadingBible: return win.reading().bibleFld;
    case ReadingApparatus:
        win.reading().extraNotes->setChecked(true);
        return win.reading().NotesFld;
    case WordBible: return win.word().bibleOtherFld;
    case WordApparatus:
        win.word().extraNotesWord->setChecked(true);
        return win.word().notesOtherFld;
    case Topics: return win.topics().topicsFld;
    case CompareFirst: return win.compare().parallelFld[0];
    case CompareSecond: return win.compare().parallelFld[1];
    case ConcordanceBible: return win.concordance().bibleConcFld;
    case ConcordanceLines: return win.concordance().concConcFld;
    case Introductions: return win.intro().introFld;
    default: break;
    }
    SynopsisPage &s = win.synopsis();
    for (int kind = 0; kind < s.synMenu->count() && s.synopsisFld[3]->isHidden(); ++kind)
        s.synMenu->setCurrentIndex(kind);
    return s.synopsisFld[pane - SynopsisFirst];
}

// Short lines, so that End ends the line and not a wrapped part of it, and
// more of them than a pane shows, so that Page Down has a page to go.
QString passage()
{
    QStringList lines;
    for (int verse = 1; verse <= 60; ++verse)
        lines << QStringLiteral("[1:%1] আদিতে ঈশ্বর").arg(verse);
    return lines.join(QLatin1Char('\n'));
}

void panesIn(const char *language, bool bangla)
{
    QTest::addColumn<bool>("bangla");
    QTest::addColumn<int>("pane");
    for (int pane = 0; pane < PaneCount; ++pane)
        QTest::addRow("%s, %s", language, panes[pane].name) << bangla << pane;
}

} // namespace

class TestPaneSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        refsWin::closeIfOpen();
    }

    void englishSystem_data()
    {
        panesIn("English", false);
        panesIn("Bangla", true);
    }
    void englishSystem() { byKeys(QStringLiteral("en")); }

    void italianSystem_data() { panesIn("Italian", false); }
    void italianSystem() { byKeys(QStringLiteral("it")); }

private:
    void byKeys(const QString &system)
    {
        QFETCH(bool, bangla);
        QFETCH(int, pane);
        MainWindowFixture::Options options{.page = 0, .startUpSteps = true, .contentSize = QSize(850, 460)};
        options.systemLanguage = system;
        MAINWINDOW_IN_INTERFACE(options, bangla);
        QTextEdit *area = paneShown(Pane(pane));
        QTRY_VERIFY(area->isVisible());
        const QString text = passage();
        area->setPlainText(text);
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        area->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->hasFocus());

        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(area->textCursor().position(), text.size());
        QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_Right);
        QCOMPARE(area->textCursor().position(), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(area->textCursor().selectedText(), QStringLiteral("1:1"));
        QTest::keyClick(area, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(area->textCursor().selectedText(), area->document()->firstBlock().text().mid(1));
        QTest::keyClick(area, Qt::Key_Down);
        QCOMPARE(area->textCursor().blockNumber(), 1);
        QTest::keyClick(area, Qt::Key_PageDown);
        QVERIFY2(area->textCursor().blockNumber() > 2, qPrintable(QString::number(area->textCursor().blockNumber())));
        QTest::keyClick(area, Qt::Key_Home);
        QTest::keyClick(area, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(area->textCursor().hasSelection());
        // Still read-only.
        QTest::keyClicks(area, QStringLiteral("x"));
        QTest::keyClick(area, Qt::Key_Delete);
        QCOMPARE(area->toPlainText(), text);

        if (!panes[pane].links)
            return;
        // A click on a reference shows its verses, the caret keys above
        // notwithstanding.
        const QString reference = QStringLiteral("যোহন ২০:৩০");
        area->setPlainText(QStringLiteral("দেখুন (") + reference + QStringLiteral(") এখানে।"));
        Titbits::createRefs(area);
        const int at = int(area->toPlainText().indexOf(reference)) + 2;
        QVERIFY(ReferenceLinks::isLinkAt(area, at));
        QTextCursor onLink(area->document());
        onLink.setPosition(at);
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(onLink).center());
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), reference);
    }
};

MAINWINDOW_TEST_MAIN(TestPaneSelection)
#include "tst_paneselection.moc"
