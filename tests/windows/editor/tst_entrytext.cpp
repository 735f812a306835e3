#include "../../mainwindow/mainwindowfixture.h"
#include "../../mainwindow/typing.h"
#include "editortests.h"

#include "localization/catalogue.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "pagekit/listbox.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/references/grouplabel.h"
#include "scripture/references/references.h"
#include "scripture/store/booktables.h"
#include "shell/menubar.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windowkit/windowrequests.h"

#include <QPlainTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

using EditorTests::db;
using EditorTests::openEditor;

void select(editorWin &w, const QString &key)
{
    for (int i = 0; i < w.Listbox1->topLevelItemCount(); ++i) {
        if (w.Listbox1->topLevelItem(i)->text(2) == key) {
            w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(i));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row for ") + key));
}

bool isGrey(const editorWin &w)
{
    return w.Listbox1->currentItem()->foreground(0).color() == editorWin::emptyEntryColour();
}

void typeAtEnd(editorWin &w, const QString &latin)
{
    w.TextArea1->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.TextArea1, latin);
}

// A note in a book that is not the first, so that no row index matches by chance.
QString noteKey()
{
    return Titbits::banglaBooksTags.at(5) + QStringLiteral(",২,৩");
}
const QString linkedText = QStringLiteral("Read (Jn 3:16; Mt 5:3) and (Gn 1:1) today.");

// The Utility menu's editor items as the application binds them.
class EditorItems : public MenuCommandTarget
{
public:
    EditorItems()
    {
        using enum MenuItem;
        for (MenuItem item : {utilIntro, utilNotes, utilEditor})
            m_bindings.bind(item, [] { return true; });
    }
    const MenuBindings &menuBindings() const override { return m_bindings; }

private:
    MenuBindings m_bindings;
};

} // namespace

class TestEntryText : public QObject
{
    Q_OBJECT

    QStringList m_asked;
    // What the context menu offered, one line per item ("-" a separator,
    // "> " before the items of a submenu), and the caption to choose.
    QStringList m_offered;
    QString m_choose;
    bool m_menuShown = false;
    EditorItems m_editorItems;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        editorWin::serve([] { return &window().userDatabase; });
        editorWin::runBox = [this](QMessageBox &box) {
            m_asked.append(box.text() + QLatin1Char('|') + box.informativeText());
            return QMessageBox::RejectRole;
        };
        editorWin::runMenu = [this](QMenu &menu, const QPoint &) -> QAction * {
            m_menuShown = true;
            QAction *chosen = nullptr;
            for (QAction *action : menu.actions()) {
                m_offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == m_choose)
                    chosen = action;
                if (!action->menu())
                    continue;
                for (QAction *sub : action->menu()->actions()) {
                    m_offered << QStringLiteral("> ") + sub->text();
                    if (sub->text() == m_choose)
                        chosen = sub;
                }
            }
            return chosen;
        };
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 620)}, &error), qPrintable(error));
        MenuBar1::instance().setApplicationTarget(&m_editorItems);
    }

    void cleanupTestCase() { MenuBar1::instance().setApplicationTarget(nullptr); }

    void init()
    {
        QVERIFY(db().clearDBtheo());
        QVERIFY(db().clearDBnotes());
        QVERIFY(db().writeDBtheo(QStringLiteral("alpha"), QStringLiteral("first text")));
        QVERIFY(db().writeDBtheo(QStringLiteral("beta"), linkedText));
        QVERIFY(db().writeDBnotes(noteKey(), QStringLiteral("a note")));
    }

    void cleanup()
    {
        if (editorWin *w = editorWin::existing())
            w->mModified = false;
        editorWin::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editorWin::exists());
        if (refsWin::exists())
            refsWin::instance().close();
        m_asked.clear();
        m_offered.clear();
        m_choose.clear();
        m_menuShown = false;
    }

    // The term field takes Bangla letters however they come (typed, pasted,
    // committed by an input method) and leaves out everything else, a letter
    // with a separate nukta made one letter; a refused key says why.
    void termFilter_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        const QString latin = txt::mainWin::kLatinForbidden();
        const QString punctuation = txt::mainWin::kPunctuationForbidden();
        const QString untouched = txt::Titbits::kAlwaysTwo();
        QTest::newRow("typed letters") << "typed" << "কখগ" << "কখগ" << untouched;
        QTest::newRow("typed ellipsis") << "typed" << "কখ…" << "কখ…" << untouched;
        QTest::newRow("typed latin") << "typed" << "কa" << "ক" << latin;
        QTest::newRow("typed digit") << "typed" << "ক7" << "ক" << latin;
        QTest::newRow("typed space") << "typed" << "ক খ" << "কখ" << punctuation;
        QTest::newRow("typed comma") << "typed" << "ক," << "ক" << punctuation;
        QTest::newRow("typed hyphen") << "typed" << "ক-খ" << "কখ" << punctuation;
        QTest::newRow("typed bracket") << "typed" << "(ক" << "ক" << punctuation;
        QTest::newRow("typed nukta") << "typed" << "য\u09BC" << "\u09DF" << untouched;
        QTest::newRow("pasted mixed") << "pasted" << "ক খ,Ab-গ\u0964" << "কখগ" << untouched;
        QTest::newRow("pasted nukta") << "pasted" << "ড\u09BCঢ\u09BC" << "\u09DC\u09DD" << untouched;
        QTest::newRow("input method") << "ime" << "ক্ষ x;" << "ক্ষ" << untouched;
        QTest::newRow("input method nukta") << "ime" << "য\u09BCখ" << "\u09DFখ" << untouched;
    }

    void termFilter()
    {
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        editorWin &w = openEditor(EntryKind::Theo);
        QLineEdit *field = w.TextField1;
        field->setFocus();
        if (how == QLatin1String("typed")) {
            typeText(field, input);
        } else if (how == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(input);
            field->paste();
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QCoreApplication::sendEvent(field, &commit);
        }
        QCOMPARE(field->text(), text);
        QCOMPARE(field->placeholderText(), hint);
        // A term of two letters or more can be added.
        QCOMPARE(w.alphaAddTheo->isEnabled(), text.size() >= 2);
    }

    // A text given to the term field over a selection, by the paste keys or
    // as an input method commits it, at once or after composing it: the
    // letters kept take the selection's place, judged from what was given; a
    // text of which the field keeps no letter leaves the term, its selection
    // and cursor as they were, and the hint says why, as for a refused key;
    // an empty clipboard and a composition given up change nothing.
    void termIncoming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("choose");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("hint");
        const QString latin = txt::mainWin::kLatinForbidden();
        const QString punctuation = txt::mainWin::kPunctuationForbidden();
        const QString untouched = txt::Titbits::kAlwaysTwo();
        const QString term = QStringLiteral("কখগ");
        // "খ" chosen from its end backwards.
        const QKeySequence kha(QStringLiteral("Left, Shift+Left"));
        const QKeySequence all(QKeySequence::SelectAll);
        QTest::newRow("Latin") << term << kha << "Ctrl+V" << "Hello" << term << 1 << QStringLiteral("খ") << latin;
        QTest::newRow("marks") << term << kha << "Ctrl+V" << QStringLiteral(", - \u0964") << term << 1 << QStringLiteral("খ")
                               << punctuation;
        QTest::newRow("two words") << term << kha << "Shift+Ins" << "hello world" << term << 1 << QStringLiteral("খ")
                                   << punctuation;
        QTest::newRow("kept letter as the one chosen")
            << QStringLiteral("গ") << all << "Ctrl+V" << QStringLiteral("গx") << QStringLiteral("গ") << 1 << "" << untouched;
        QTest::newRow("commit refused over all") << term << all << "commit" << "hello" << term << 3 << term << latin;
        QTest::newRow("Latin key") << term << kha << "key" << "x" << term << 1 << QStringLiteral("খ") << latin;
        QTest::newRow("a blank") << term << kha << "Ctrl+V" << " " << term << 1 << QStringLiteral("খ") << punctuation;
        QTest::newRow("empty clipboard") << term << kha << "Ctrl+V" << "" << term << 1 << QStringLiteral("খ") << untouched;
        QTest::newRow("composed, refused") << term << kha << "compose" << "hello" << term << 1 << QStringLiteral("খ") << latin;
        QTest::newRow("composed, refused over all") << term << all << "compose" << "hello" << term << 3 << term << latin;
        QTest::newRow("composed, in part") << term << kha << "compose" << QStringLiteral("ঘx") << QStringLiteral("কঘগ") << 2 << ""
                                           << untouched;
        QTest::newRow("composition given up") << term << kha << "give up" << QStringLiteral("ঘ") << term << 1
                                              << QStringLiteral("খ") << untouched;
    }
    void termIncoming()
    {
        QFETCH(QString, typed);
        QFETCH(QKeySequence, choose);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, selected);
        QFETCH(QString, hint);
        editorWin &w = openEditor(EntryKind::Theo);
        QLineEdit *field = w.TextField1;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        typeText(field, typed);
        QTest::keySequence(field, choose);
        if (how == QLatin1String("commit")) {
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QCoreApplication::sendEvent(field, &commit);
        } else if (how == QLatin1String("compose") || how == QLatin1String("give up")) {
            composeText(field, incoming, how == QLatin1String("compose"));
        } else if (how == QLatin1String("key")) {
            typeText(field, incoming);
        } else {
            QGuiApplication::clipboard()->setText(incoming);
            QTest::keySequence(field, QKeySequence(how));
        }
        QCOMPARE(field->text(), text);
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(field->cursorPosition(), cursor);
        QCOMPARE(field->placeholderText(), hint);
        // A refusal takes the focus away, as a refused key does.
        QCOMPARE(field->hasFocus(), hint == txt::Titbits::kAlwaysTwo());
    }

    // Moving, deleting and the clipboard keys work in the term field as in
    // any other.
    void termFieldEditingKeys()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        QLineEdit *field = w.TextField1;
        typeText(field, QStringLiteral("কখগ"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("কগ"));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QStringLiteral("গ"));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("কগ"));
        QCOMPARE(field->placeholderText(), txt::Titbits::kAlwaysTwo());
    }

    // Every edit marks the entry modified and for good, and turns its row
    // grey or back at once; nothing is typed while no entry is chosen.
    void editsMarkTheEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("introduction without text") << int(EntryKind::Intros) << "2";
        QTest::newRow("note") << int(EntryKind::Notes) << noteKey();
        QTest::newRow("term") << int(EntryKind::Theo) << "alpha";
    }

    void editsMarkTheEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        // Introductions chosen after another kind come with no entry chosen.
        editorWin &w = openEditor(EntryKind::Theo);
        w.editorIdx[0]->click();
        QTest::keyClicks(w.TextArea1, QStringLiteral("lost"));
        QVERIFY(w.TextArea1->toPlainText().isEmpty());
        QVERIFY(!w.mModified);

        if (kind != 0)
            w.editorIdx[kind]->click();
        select(w, key);
        const QString shown = w.TextArea1->toPlainText();
        QVERIFY(!w.mModified);
        QVERIFY(!w.isWindowModified());
        typeAtEnd(w, QStringLiteral("x"));
        QVERIFY(w.mModified);
        QVERIFY(w.isWindowModified());
        QVERIFY(!isGrey(w));
        // The shown text typed back is still an edit.
        QTest::keyClick(w.TextArea1, Qt::Key_Backspace);
        QCOMPARE(w.TextArea1->toPlainText(), shown);
        QVERIFY(w.mModified);

        w.TextArea1->selectAll();
        QTest::keyClick(w.TextArea1, Qt::Key_Delete);
        QVERIFY(isGrey(w));
        QTest::keyClicks(w.TextArea1, QStringLiteral("y"));
        QVERIFY(!isGrey(w));
        QVERIFY(w.DoSave());
        QVERIFY(!w.mModified);
        QVERIFY(!w.isWindowModified());
        QVERIFY(!w.windowTitle().contains(QLatin1String("[*]")));
    }

    // Tab and Shift+Tab leave the entry text, with an entry shown or none,
    // and type nothing into it; every other key still stays out of no entry.
    void tabLeavesTheEntryText_data()
    {
        QTest::addColumn<bool>("entryShown");
        QTest::addColumn<bool>("back");
        QTest::newRow("entry shown, Tab") << true << false;
        QTest::newRow("entry shown, Shift+Tab") << true << true;
        QTest::newRow("no entry, Tab") << false << false;
        QTest::newRow("no entry, Shift+Tab") << false << true;
    }

    void tabLeavesTheEntryText()
    {
        QFETCH(bool, entryShown);
        QFETCH(bool, back);
        editorWin &w = openEditor(EntryKind::Theo);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (entryShown) {
            select(w, QStringLiteral("alpha"));
        } else {
            // Introductions chosen after another kind come with no entry chosen.
            w.editorIdx[0]->click();
            QVERIFY(w.TextArea1->toPlainText().isEmpty());
        }
        const QString before = w.TextArea1->toPlainText();
        w.TextArea1->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), w.TextArea1);
        QTest::keyClick(w.TextArea1, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(QApplication::focusWidget() != w.TextArea1);
        QCOMPARE(QApplication::focusWidget()->window(), &w);
        QCOMPARE(w.TextArea1->toPlainText(), before);
        QVERIFY(!w.mModified);
        if (!entryShown) {
            w.TextArea1->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w.TextArea1, QStringLiteral("lost"));
            QCOMPARE(w.TextArea1->toPlainText(), before);
            QCOMPARE(QApplication::focusWidget(), w.TextArea1);
        }
    }

    // "Build references" is offered while the text holds both parentheses,
    // in either order.
    void buildButtonFollowsParentheses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << " plain" << false;
        QTest::newRow("opening only") << " (Jn 3:16" << false;
        QTest::newRow("closing only") << " Jn 3:16)" << false;
        QTest::newRow("both") << " (Jn 3:16)" << true;
        QTest::newRow("reversed") << " )Jn 3:16(" << true;
    }

    void buildButtonFollowsParentheses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(!w.RefBtn->isEnabled());
        select(w, QStringLiteral("alpha"));
        typeAtEnd(w, typed);
        QCOMPARE(w.RefBtn->isEnabled(), enabled);
    }

    // An entry of one endless word breaks anywhere in the entry text, which
    // otherwise searched for the word's end on every line for minutes; the
    // next entry keeps whole words, and showing either changes nothing.
    void endlessWordWrapsAnywhere()
    {
        const QString word(64 * 1024, QLatin1Char('r'));
        QVERIFY(db().writeDBtheo(QStringLiteral("gamma"), word));
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("gamma"));
        QCOMPARE(w.TextArea1->toPlainText(), word);
        QCOMPARE(w.TextArea1->wordWrapMode(), QTextOption::WrapAnywhere);
        QVERIFY(!w.mModified);
        select(w, QStringLiteral("alpha"));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text"));
        QCOMPARE(w.TextArea1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(!w.mModified);
    }

    // A long entry shows at once because only the paragraphs in view are
    // laid out, at its top and after a jump to its end; a reference built
    // there takes the link colour all the same.
    void longEntryLaysOutWhatItShows()
    {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("Paragraph %1 of a long entry, long enough to wrap onto a second line "
                                   "in the entry text of the editor.\n").arg(i);
        text += QStringLiteral("At the end (Jn 3:16).");
        QVERIFY(db().writeDBtheo(QStringLiteral("gamma"), text));
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("gamma"));
        QCOMPARE(w.TextArea1->toPlainText(), text);
        QTextDocument *document = w.TextArea1->document();
        const auto laidOut = [document] {
            int blocks = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                blocks += block.layout()->lineCount() > 0 ? 1 : 0;
            return blocks;
        };
        // More than the paragraphs the area can show at once. The area lays
        // out the screen it shows and the last one, which sets the scroll
        // bar's range.
        const int screenful = w.TextArea1->viewport()->height() / w.TextArea1->fontMetrics().lineSpacing() + 2;
        QTRY_VERIFY(document->firstBlock().layout()->lineCount() > 0);
        QVERIFY2(laidOut() <= 2 * screenful, qPrintable(QStringLiteral("%1 of %2").arg(laidOut()).arg(screenful)));

        w.RefBtn->click();
        w.TextArea1->setFocus();
        QTest::keyClick(w.TextArea1, Qt::Key_End, Qt::ControlModifier);
        const QTextBlock last = document->lastBlock();
        QTRY_VERIFY(last.layout()->lineCount() > 0);
        QVERIFY2(laidOut() <= 2 * screenful, qPrintable(QStringLiteral("%1 of %2").arg(laidOut()).arg(screenful)));
        QTextCursor link(document);
        link.setPosition(last.position() + int(last.text().indexOf(QStringLiteral("Jn 3:16"))) + 1);
        const unsigned colour = Titbits::darkAppearance() ? Titbits::referenceLinkColorDark : Titbits::referenceLinkColor;
        QCOMPARE(link.charFormat().foreground().color(), QColor(QRgb(colour)));
        QVERIFY(!w.mModified);
    }

    // The button marks the references of the text as links without moving
    // the caret or modifying the entry; the first key typed afterwards drops
    // the groups found, the links stay.
    void buildReferences()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("beta"));
        typeAtEnd(w, QStringLiteral(" "));
        QTest::keyClick(w.TextArea1, Qt::Key_Backspace);
        QVERIFY(w.RefBtn->isEnabled());
        QVERIFY(w.DoSave());
        QTextCursor caret = w.TextArea1->textCursor();
        caret.setPosition(3);
        w.TextArea1->setTextCursor(caret);

        w.RefBtn->click();
        QVERIFY(m_asked.isEmpty());
        QVERIFY(ReferenceLinks::isLinkAt(w.TextArea1, int(linkedText.indexOf(QStringLiteral("Mt 5:3")))));
        QVERIFY(ReferenceLinks::isLinkAt(w.TextArea1, int(linkedText.indexOf(QStringLiteral("Gn 1:1")))));
        QVERIFY(!ReferenceLinks::isLinkAt(w.TextArea1, 1));
        QCOMPARE(w.TextArea1->textCursor().position(), 3);
        QVERIFY(!w.mModified);
        QVERIFY(!w.RefBtn->isEnabled());
        QCOMPARE(w.groupRefs().size(), 2);

        QTest::keyClick(w.TextArea1, Qt::Key_Right);
        QVERIFY(w.groupRefs().isEmpty());
        QVERIFY(Titbits::groupRefs.isEmpty());
        QVERIFY(ReferenceLinks::isLinkAt(w.TextArea1, int(linkedText.indexOf(QStringLiteral("Gn 1:1")))));
    }

    // A click into a built reference shows its verses; moving the caret
    // there by the keys shows nothing.
    void clickOnABuiltReference()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("beta"));
        w.RefBtn_Action();
        QTextCursor cursor(w.TextArea1->document());
        cursor.setPosition(int(linkedText.indexOf(QStringLiteral("Gn 1:1"))) + 1);
        w.TextArea1->setTextCursor(cursor);
        QTest::keyClick(w.TextArea1, Qt::Key_Right);
        QTest::qWait(50);
        QVERIFY(!refsWin::exists() || !refsWin::instance().isVisible());

        const QPoint point = w.TextArea1->cursorRect(w.TextArea1->textCursor()).center();
        QTest::mouseClick(w.TextArea1->viewport(), Qt::LeftButton, {}, point);
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("আদি ১:১"));
    }

    // Pressed on a text without parentheses (an emptied introduction keeps
    // nothing to mark), the button says there is nothing to build.
    void buildWithoutReferences()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        w.RefBtn->setEnabled(true);
        w.RefBtn->click();
        QCOMPARE(m_asked, QStringList{txt::Titbits::kNoRef() + QLatin1Char('|') + txt::Titbits::kNoRefExpl()});
        QVERIFY(!w.RefBtn->isEnabled());
        QVERIFY(w.groupRefs().isEmpty());
    }

    // The context menu: the copy item with a selection, the groups of the
    // last marking under "Show references"; none on an empty text.
    void contextMenu_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("selectWord");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<bool>("typeAfterMarking");
        QTest::addColumn<QStringList>("offered");
        const QString copy = txt::Titbits::kCopy();
        const QString refs = txt::Titbits::kOpenRefs();
        QTest::newRow("selection") << "alpha" << true << false << false << QStringList{copy};
        QTest::newRow("groups") << "beta" << false << true << false << QStringList{"-", refs, "> 0", "> 1"};
        QTest::newRow("both") << "beta" << true << true << false << QStringList{copy, "-", refs, "> 0", "> 1"};
        QTest::newRow("typed after marking") << "beta" << true << true << true << QStringList{copy};
        QTest::newRow("neither") << "beta" << false << false << false << QStringList{};
    }

    void contextMenu()
    {
        QFETCH(QString, key);
        QFETCH(bool, selectWord);
        QFETCH(bool, mark);
        QFETCH(bool, typeAfterMarking);
        QFETCH(QStringList, offered);
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, key);
        if (mark)
            w.RefBtn_Action();
        const QStringList groups = w.groupRefs();
        if (typeAfterMarking)
            QTest::keyClick(w.TextArea1, Qt::Key_End);
        // The group items read as their labels.
        for (QString &line : offered) {
            if (line.startsWith(QLatin1String("> ")))
                line = QStringLiteral("> ") + References::groupLabel(groups.at(line.mid(2).toInt()));
        }
        if (selectWord) {
            QTextCursor cursor = w.TextArea1->textCursor();
            cursor.setPosition(0);
            cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            w.TextArea1->setTextCursor(cursor);
        }
        w.TextArea1_ContextMenu(QPoint(5, 5));
        QCOMPARE(m_menuShown, !offered.isEmpty());
        QCOMPARE(m_offered, offered);
    }

    void contextMenuOnEmptyText()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        w.TextArea1->clear();
        w.TextArea1_ContextMenu(QPoint(5, 5));
        QVERIFY(!m_menuShown);
    }

    void contextMenuCopies()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        QTextCursor cursor = w.TextArea1->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        w.TextArea1->setTextCursor(cursor);
        QGuiApplication::clipboard()->clear();
        m_choose = txt::Titbits::kCopy();
        w.TextArea1_ContextMenu(QPoint(5, 5));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("rst t"));
    }

    // A group chosen shows its verses in the reference pop-up.
    void contextMenuShowsAGroup()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("beta"));
        w.RefBtn_Action();
        QCOMPARE(w.groupRefs().size(), 2);
        m_choose = References::groupLabel(w.groupRefs().at(1));
        w.TextArea1_ContextMenu(QPoint(5, 5));
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("আদি ১:১"));
        QVERIFY(refsWin::instance().TextArea1->toPlainText().startsWith(QStringLiteral("[[আদি ১:১]]")));
        QVERIFY(!w.TextArea1->textCursor().hasSelection());
    }

    // Closing the editor shows its entry on the introductions page, found by
    // key: the page lists a note's book, and orders the lists its own way.
    void closeSelectsTheEntryOnThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("rowText");
        const QStringList books = txt::mainWin::booksTitle().split(QLatin1Char('*'));
        const QStringList intros = txt::mainWin::booksTitleIntrod().split(QLatin1Char('*'));
        QTest::newRow("introduction") << int(EntryKind::Intros) << "40" << 1 << intros.at(40);
        QTest::newRow("note") << int(EntryKind::Notes) << noteKey() << 3 << books.at(5);
        QTest::newRow("term") << int(EntryKind::Theo) << "beta" << 5 << "beta";
        QTest::newRow("no entry") << int(EntryKind::Intros) << "" << 1 << "";
    }

    void closeSelectsTheEntryOnThePage()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(int, button);
        QFETCH(QString, rowText);
        window().PagePanel1->setCurrentIndex(6);
        IntroPage &page = window().intro();
        page.OtherBtn[0]->click();
        editorWin &w = openEditor(EntryKind(kind));
        if (key.isEmpty()) {
            // Introductions chosen again after another kind come with none chosen.
            w.editorIdx[2]->click();
            w.editorIdx[kind]->click();
        } else {
            select(w, key);
        }
        w.close();
        QVERIFY(page.OtherBtn[button]->isChecked());
        const QList<QTreeWidgetItem *> selected = page.introListBox->selectedItems();
        if (rowText.isEmpty()) {
            QVERIFY(selected.isEmpty());
            return;
        }
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first()->text(0), rowText);
    }

    // While the editor is open the Utility menu's editor items are
    // disabled, whichever window is in front; with the editor in front
    // "Save" follows its modified entry.
    void menuItemsWhileOpen()
    {
        using enum MenuItem;
        // The bar of the window in front, as its menu would show it now.
        const auto bar = [] {
            MenuBar1 *front = MenuBar1::barOf(QApplication::activeWindow());
            front->prepareMenus();
            return front;
        };
        const auto editorItemsEnabled = [&bar] {
            const MenuBar1 *front = bar();
            return front->item(utilIntro)->isEnabled() || front->item(utilNotes)->isEnabled()
                || front->item(utilEditor)->isEnabled();
        };
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(editorItemsEnabled());

        editorWin &w = openEditor(EntryKind::Theo);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!editorItemsEnabled());
        QVERIFY(bar()->item(utilAlpha)->isEnabled());
        QCOMPARE(bar()->item(fileSave)->text(), QStringLiteral("Save"));
        QVERIFY(!bar()->item(fileSave)->isEnabled());
        select(w, QStringLiteral("alpha"));
        typeAtEnd(w, QStringLiteral("!"));
        QVERIFY(bar()->item(fileSave)->isEnabled());
        MenuBar1::instance().route(fileSave);
        QCOMPARE(db().theolDict().value(QStringLiteral("alpha")), QStringLiteral("first text!"));

        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(!editorItemsEnabled());
        w.close();
        QVERIFY(editorItemsEnabled());
    }
};

MAINWINDOW_TEST_MAIN(TestEntryText)
#include "tst_entrytext.moc"
