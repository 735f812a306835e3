/*
 * Uses reference links as a reader would: it marks a text, clicks in it or picks a menu entry,
 * then looks at the colours, the pop-up window and the message dialogs. The tests share a window
 * with one text area, set up once in initTestCase, and init refills the area and closes the pop-up
 * before each test. A timer accepts message boxes and stores their text in messages, so a click
 * that opens one does not block the run. Placement, palette and the last marked groups are global
 * state that outlives a single test.
 */
#include "fixturebible.h"

#include "localization/language.h"
#include "localization/localizedtext.h"
#include "refwindows/referencelinks.h"
#include "scripture/references/references.h"
#include "refwindows/refswindows.h"
#include "settings/settings.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A cursor's charFormat() describes the character before it, so the cursor goes one past the
// wanted position. The mask drops the alpha byte, which rgb() sets, to allow comparison with plain
// RGB constants.
QRgb colourAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color().rgb() & 0xFFFFFF;
}

// cursorRect() is given in viewport coordinates, so the click must go to the viewport and not to
// the text edit itself. The point lies on the left edge of the character at the position.
void clickAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    const QPoint point = area->cursorRect(cursor).center();
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, point);
}
} // namespace

// A window with one marked text area, as the pages that show notes will have.
class TestReferenceLinks : public QObject
{
    Q_OBJECT

    const ScriptureStore bible{fixtureVerses()};
    // Declared after the store, so it is destroyed first, together with the area it owns as
    // parent.
    QWidget window;
    QTextEdit *area = nullptr;
    // Filled by the timer of initTestCase and emptied before each test.
    QStringList messages;
    const QString text = QStringLiteral("Read (Jn 3:16; Mt 5:3-5) and (Gn 99:1).");

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        window.setGeometry(100, 120, 700, 500);
        auto *layout = new QVBoxLayout(&window);
        // The left margin of 40 sets the area apart from the window's edge, so clickShowsTheVerses
        // can tell which of the two the pop-up lines up with.
        layout->setContentsMargins(40, 10, 10, 10);
        area = new QTextEdit(&window);
        area->setReadOnly(true);
        layout->addWidget(area);
        ReferenceLinks::install(area, bible);
        window.show();
        // Clicks and positions mean something only once the window is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Answers the message dialogs and remembers what they said.
        auto *answer = new QTimer(this);
        // Timers keep firing inside a dialog's own event loop, so a box can be accepted from here
        // even while the code that opened it waits. Other modal widgets are left alone.
        connect(answer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        // Shorter than the waits of 50 ms in the tests that expect no dialog, so an unexpected box
        // has time to be recorded.
        answer->start(20);
    }

    // Runs before each test function. Setting the text anew discards the links and colours of the
    // test before; the last line keeps the event loop going until the old pop-up is really gone,
    // as the tests ask whether one exists.
    void init()
    {
        area->setPlainText(text);
        messages.clear();
        if (refsWin::exists())
            refsWin::instance().close();
        QTRY_VERIFY(!refsWin::exists());
    }

    void linksAreColoured()
    {
        Titbits::createRefs(area);
        QCOMPARE(colourAt(area, text.indexOf(QStringLiteral("Jn 3:16"))), QRgb(Titbits::referenceLinkColor));
        // Three characters on is the "5" after the book, so the colour is seen to reach beyond the
        // book name.
        QCOMPARE(colourAt(area, text.indexOf(QStringLiteral("Mt 5:3-5")) + 3), QRgb(Titbits::referenceLinkColor));
        QVERIFY(colourAt(area, text.indexOf(QStringLiteral("Read"))) != Titbits::referenceLinkColor);
        QCOMPARE(area->textCursor().position(), 0);
        // One group per pair of parentheses. "Gn 99:1" counts as well, although the text has no
        // such verse: marking does not look the verse up.
        QCOMPARE(Titbits::groupsOf(area).size(), 2);
    }

    void darkAppearanceColour()
    {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(0x202020));
        QApplication::setPalette(dark);
        Titbits::createRefs(area);
        // Put back before the comparison, because a failing QCOMPARE leaves the function at once
        // and would hand the dark palette to the next tests.
        QApplication::setPalette(light);
        QCOMPARE(colourAt(area, text.indexOf(QStringLiteral("Jn 3:16"))), QRgb(Titbits::referenceLinkColorDark));
    }

    void clickShowsTheVerses()
    {
        Titbits::createRefs(area);
        clickAt(area, text.indexOf(QStringLiteral("5:3")));
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        refsWin &popup = refsWin::instance();
        // The title is in Bangla although the text says "Mt 5:3-5".
        QCOMPARE(popup.windowTitle(), QStringLiteral("মথি ৫:৩-৫"));
        const QStringList lines = popup.TextArea1->toPlainText().split(QLatin1Char('\n'));
        // Verses 3, 4 and 5, one line for each.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("[[মথি ৫:৩]] text of মথি,৫,৩"));
        // First use: level with the text area, its bottom on the window's bottom.
        QCOMPARE(popup.width(), 414);
        // The expected edge is worked out from the real geometry, since the window system may not
        // place the window where it was asked to. With the window at 100 and the margin of 40 it
        // is 140.
        QCOMPARE(popup.geometry().left(), window.geometry().left() + area->mapTo(&window, QPoint(0, 0)).x());
        QCOMPARE(popup.geometry().bottom(), window.geometry().bottom());
        // The click fell on "5:3", yet the whole reference is selected.
        QCOMPARE(area->textCursor().selectedText(), QStringLiteral("Mt 5:3-5"));
        QVERIFY(messages.isEmpty());
    }

    // A link is a place in the text, not a colour: text that merely has the
    // link colour is no link.
    void textOfTheLinkColourIsNoLink()
    {
        Titbits::createRefs(area);
        const int at = text.indexOf(QStringLiteral("and"));
        QTextCursor cursor(area->document());
        cursor.setPosition(at);
        cursor.setPosition(at + 3, QTextCursor::KeepAnchor);
        QTextCharFormat linkColour;
        linkColour.setForeground(QColor(Titbits::referenceLinkColor));
        cursor.mergeCharFormat(linkColour);
        clickAt(area, at + 1);
        // That nothing opens can be seen only after giving it time to open.
        QTest::qWait(50);
        QVERIFY(!refsWin::exists());
        QVERIFY(messages.isEmpty());
    }

    // ... and a link stays one after the appearance changed and its text took
    // the new palette's colour, as a page that restyles its text gives it.
    void linkWorksInAnyColour()
    {
        Titbits::createRefs(area);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(0x202020));
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        // Recolours the whole document, links included, so no trace of the link colour is left to
        // recognise them by.
        QTextCursor all(area->document());
        all.select(QTextCursor::Document);
        QTextCharFormat plain;
        plain.setForeground(dark.color(QPalette::Text));
        all.mergeCharFormat(plain);
        clickAt(area, text.indexOf(QStringLiteral("5:3")));
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QApplication::setPalette(light);
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("মথি ৫:৩-৫"));
        QVERIFY(messages.isEmpty());
    }

    // The links move with the text typed before them; colours set on the
    // text move nothing, and a new text has none until it is marked.
    void linksFollowTheText()
    {
        QTextEdit editor;
        ReferenceLinks::install(&editor, bible);
        editor.setPlainText(text);
        Titbits::createRefs(&editor);
        const QList<References::Link> marked = ReferenceLinks::linksOf(&editor);
        // "Jn 3:16", "Mt 5:3-5" and "Gn 99:1".
        QCOMPARE(marked.size(), 3);
        QTextCursor cursor(editor.document());
        cursor.insertText(QStringLiteral("Now "));
        QList<References::Link> moved = marked;
        // "Now " is four characters long and stands before the links, so their starts move by four
        // and their lengths stay.
        for (auto &link : moved)
            link.first += 4;
        QCOMPARE(ReferenceLinks::linksOf(&editor), moved);
        QVERIFY(ReferenceLinks::isLinkAt(&editor, int(moved.at(0).first)));
        // The first link began at 6 and now begins at 10, so its old start lies on plain text.
        QVERIFY(!ReferenceLinks::isLinkAt(&editor, int(marked.at(0).first)));
        cursor.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Qt signals a contents change for formatting too. A format laid over the whole document
        // must not be taken for a replacement of its text, which would drop the links.
        cursor.mergeCharFormat(bold);
        QCOMPARE(ReferenceLinks::linksOf(&editor), moved);
        editor.setPlainText(text);
        QVERIFY(ReferenceLinks::linksOf(&editor).isEmpty());
    }

    void unknownAreaIsNotMarked()
    {
        QTextEdit stranger;
        stranger.setPlainText(text);
        // Has to be announced before the call that prints it. The test also fails if the warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never given to ReferenceLinks::install")));
        Titbits::createRefs(&stranger);
        QVERIFY(ReferenceLinks::linksOf(&stranger).isEmpty());
        QVERIFY(!ReferenceLinks::isLinkAt(&stranger, text.indexOf(QStringLiteral("Jn"))));
    }

    void clickOnPlainTextDoesNothing()
    {
        Titbits::createRefs(area);
        clickAt(area, text.indexOf(QStringLiteral("and")));
        QTest::qWait(50);
        QVERIFY(!refsWin::exists());
    }

    void missingVerseIsReported()
    {
        Titbits::createRefs(area);
        clickAt(area, text.indexOf(QStringLiteral("99:1")));
        // Waits until the timer has read and accepted the box. The sentence follows the interface
        // language, while the reference in it is Bangla.
        QTRY_COMPARE(messages, QStringList{QStringLiteral("আদি ৯৯:১ could not be found.")});
        QVERIFY(!refsWin::exists());
        // The text is marked again, the caret back at the start.
        QCOMPARE(area->textCursor().position(), 0);
        QCOMPARE(colourAt(area, text.indexOf(QStringLiteral("Gn 99:1"))), QRgb(Titbits::referenceLinkColor));
    }

    void groupFromTheContextMenu()
    {
        Titbits::createRefs(area);
        QMenu menu;
        ReferenceLinks::addGroupItems(&menu, area);
        QList<QAction *> items;
        // Separators are skipped so that the indexes below count groups only.
        for (QAction *action : menu.actions()) {
            if (!action->isSeparator())
                items << action;
        }
        QCOMPARE(items.size(), 2);
        items.at(0)->trigger();
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("যোহন ৩:১৬; মথি ৫:৩-৫"));
        // One verse of John and three of Matthew.
        QCOMPARE(refsWin::instance().TextArea1->toPlainText().split(QLatin1Char('\n')).size(), 4);
    }

    // The groups offered belong to the area they came from, even after another
    // text was marked.
    void groupsStayWithTheirArea()
    {
        Titbits::createRefs(area);
        QTextEdit other;
        ReferenceLinks::install(&other, bible);
        other.setPlainText(QStringLiteral("(Gn 1:1)"));
        Titbits::createRefs(&other);
        // Titbits::groupRefs holds the groups of the area marked last, whereas groupsOf() answers
        // for the area it is asked about.
        QCOMPARE(Titbits::groupRefs, QStringList{QStringLiteral("আদি,১:১")});
        QCOMPARE(Titbits::groupsOf(area).size(), 2);
        other.clear();
        // Marking an empty text also empties the global lists, so nothing of the earlier text
        // lingers there.
        Titbits::createRefs(&other);
        QVERIFY(Titbits::groupRefs.isEmpty());
        QVERIFY(Titbits::refArray.isEmpty());
    }

    void placementIsRemembered()
    {
        Titbits::createRefs(area);
        clickAt(area, text.indexOf(QStringLiteral("3:16")));
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        refsWin::instance().setGeometry(300, 200, 500, 120);
        // Closing is what stores the placement in the Titbits values compared next.
        refsWin::instance().close();
        QCOMPARE(Titbits::refsWinLeft, 300);
        QCOMPARE(Titbits::refsWinTop, 200);
        QCOMPARE(Titbits::refsWinWidth, 500);
        // Without this pause the second click could count as the second half of a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        clickAt(area, text.indexOf(QStringLiteral("Jn 3")));
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().geometry().left(), 300);
        QCOMPARE(refsWin::instance().geometry().top(), 200);
        QCOMPARE(refsWin::instance().width(), 500);
        Titbits::refsWinLeft = Titbits::refsWinTop = Titbits::refsWinWidth = 0;
    }

    void helpWindowPanes()
    {
        // Set before instance(), because the window takes its first pane from this value and
        // corrects it.
        Titbits::refsHelpWinPane = 2; // out of range: the first pane
        refsHelpWin &help = refsHelpWin::instance();
        QCOMPARE(Titbits::refsHelpWinPane, 0);
        QCOMPARE(help.windowTitle(), QStringLiteral("Info"));
        QVERIFY(help.TextArea1->toPlainText().startsWith(QStringLiteral("• Introductions:")));
        QCOMPARE(help.geometry().left(), 3);
        // A click on the button changes the title, the stored pane number and the text together.
        help.RadioButton1[1]->click();
        QCOMPARE(help.windowTitle(), QStringLiteral("References"));
        QCOMPARE(Titbits::refsHelpWinPane, 1);
        QVERIFY(help.TextArea1->toPlainText().startsWith(QStringLiteral("When writing your own entries")));
        help.close();
    }
};

// Widgets, palettes and mouse events need a full QApplication, not just a core one.
QTEST_MAIN(TestReferenceLinks)
#include "tst_referencelinks.moc"
