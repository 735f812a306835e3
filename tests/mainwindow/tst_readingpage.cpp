#include "mainwindowfixture.h"
#include "menuclicks.h"
#include "zoomwindow.h"
#include "../speech/fakespeechengine.h"
#include "controls/iconbuttons.h"
#include "controls/speechcanvas.h"
#include "controls/swatches.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "pagekit/anchorlayout.h"
#include "pagekit/booklistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/apparatus/apparatustext.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "pagekit/speechmenus.h"
#include "speech/speaker.h"
#include "speech/voices.h"
#include "windowkit/windowrequests.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <numeric>

namespace {

mainWin &window()
{
    return mainWin::instance();
}

ReadingPage &page()
{
    return window().reading();
}

// One choice of the page: a book by canonical index, the "from" and "to"
// chapter and verse rows (-1 the last row), then the row of the list to select.
struct Choice
{
    int book;
    int fromChapter;
    int fromVerse;
    int toChapter;
    int toVerse;
};

} // namespace

Q_DECLARE_METATYPE(Choice)

namespace {

int rowOrLast(int row, int count)
{
    return row < 0 ? count - 1 : row;
}

bool choose(const Choice &choice)
{
    ReadingPage &p = page();
    if (!p.selectBook(choice.book))
        return false;
    if (!QTest::qWaitFor([&p] { return p.booksReady; }, 2000))
        return false;
    p.selectChapterRow(0, choice.fromChapter);
    p.selectVerseRow(0, rowOrLast(choice.fromVerse, p.versePop[0]->count()));
    p.selectChapterRow(1, rowOrLast(choice.toChapter, p.ChapterPop[1]->count()));
    p.selectVerseRow(1, rowOrLast(choice.toVerse, p.versePop[1]->count()));
    QTest::mouseClick(p.searchBtn, Qt::LeftButton);
    return QTest::qWaitFor([&p] { return !window().TimerSearchNormal.isActive() && p.RefList->topLevelItemCount() > 0; }, 2000);
}

// The whole of Psalms through the "entire book" button, its list made.
bool showWholePsalms()
{
    ReadingPage &p = page();
    if (!p.selectBook(22) || !QTest::qWaitFor([&p] { return p.booksReady; }, 2000))
        return false;
    p.entireBtn->click();
    return QTest::qWaitFor([&p] { return !window().TimerSearchNormal.isActive() && p.RefList->topLevelItemCount() > 2000; }, 2000);
}

QTextCursor verseCursor(int row)
{
    const ReadingPage &p = page();
    QTextCursor cursor(p.bibleFld->document());
    cursor.setPosition(p.passage.verseStart.at(row) + 1);
    return cursor;
}

QString paneLine(int row)
{
    return page().bibleFld->document()->findBlockByNumber(row).text();
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2B2B2B));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1E1E1E));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x3A3A3A));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

} // namespace

class TestReadingPage : public QObject
{
    Q_OBJECT

    // The zoom buttons show the page's own state while a zoom window serves them.
    ZoomWindowServed zoomWindow;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 760), .page = 0}, &error), qPrintable(error));
        page().fillBooks();
        QCOMPARE(page().BooksBox->topLevelItemCount(), Titbits::bookCount);
        for (QCheckBox *box : {page().extraLang, page().extraRefs, page().extraNotes})
            box->setChecked(true);
        page().extraTheo->setChecked(false);
    }

    // The chosen verse is found by its row's place in the passage, coloured
    // when the list has more than one row, italic when only the Greek Bible
    // has it, and scrolled to the pane's top; the count label says how many.
    void chosenVerseShown_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Genesis 1:3") << Choice{0, 0, 0, 0, -1} << 31 << "31 verses" << 2 << "Genesis 1:3" << false;
        QTest::newRow("Psalm 23") << Choice{22, 22, 0, 22, -1} << 6 << "6 verses" << 0 << "Psalms 23:1" << false;
        QTest::newRow("Daniel 3:24") << Choice{33, 2, 0, 2, -1} << 100 << "100 verses" << 23 << "Daniel 3:24" << true;
        QTest::newRow("Daniel 3:24/91") << Choice{33, 2, 0, 2, -1} << 100 << "100 verses" << 90 << "Daniel 3:24/91" << false;
        QTest::newRow("Obadiah 5") << Choice{37, 0, 0, 0, -1} << 21 << "21 verses" << 4 << "Obadiah 5" << false;
    }
    void chosenVerseShown()
    {
        QFETCH(Choice, choice);
        QFETCH(int, rows);
        QFETCH(QString, count);
        QFETCH(int, row);
        QFETCH(QString, rowText);
        QFETCH(bool, italic);
        QVERIFY(choose(choice));
        ReadingPage &p = page();
        QCOMPARE(p.RefList->topLevelItemCount(), rows);
        QCOMPARE(p.Label1->text(), count);
        p.RefList->setCurrentItem(p.RefList->topLevelItem(row));
        QCoreApplication::processEvents();

        QCOMPARE(p.RefList->topLevelItem(row)->text(0), rowText);
        QCOMPARE(p.bibleFld->document()->blockCount(), rows);
        const ScriptureStore &store = ScriptureStore::instance();
        const qsizetype index = p.RefList->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
        const QString label = rowText.section(QLatin1Char(' '), -1);
        QCOMPARE(paneLine(row), QStringLiteral("[%1] %2").arg(label, store.arrayPair.at(index).Right.trimmed().replace(QLatin1String("  "), QLatin1String(" "))));
        const QTextCharFormat format = verseCursor(row).charFormat();
        QCOMPARE(format.foreground().color(), QColor(0x321EEA));
        QCOMPARE(format.fontItalic(), italic);
        // The bracketed label keeps the pane's colour.
        QTextCursor labelCursor(p.bibleFld->document()->findBlockByNumber(row));
        labelCursor.movePosition(QTextCursor::NextCharacter);
        QVERIFY(labelCursor.charFormat().foreground().color() != QColor(0x321EEA));
        // Scrolled into view: the verse's line stands at the top of the pane.
        const QRect at = p.bibleFld->cursorRect(verseCursor(row));
        QVERIFY2(at.top() >= 0 && at.top() < p.bibleFld->viewport()->height() / 2,
                 qPrintable(QStringLiteral("line top %1").arg(at.top())));
        QVERIFY(p.Canvas22->isEnabled());
        QVERIFY(p.Canvas24->isEnabled());
        if (italic)
            QVERIFY(p.NotesFld->toPlainText().startsWith(QStringLiteral("এপদ হিব্রু বাইবেলে নয়")));
    }

    // With its three boxes ticked, the chosen verse's apparatus stands beside
    // it: the sections the apparatus builds for that verse, references as links.
    void chosenVerseHasItsApparatus()
    {
        ReadingPage &p = page();
        for (QCheckBox *box : {p.extraRefs, p.extraNotes, p.extraTheo})
            box->setChecked(true);
        // The ancient versions would stand above the apparatus; their own test shows them.
        p.extraLang->setChecked(false);
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        const ScriptureStore &store = ScriptureStore::instance();
        const QMap<QString, QString> none;
        int found = -1;
        for (int row = 0; row < p.RefList->topLevelItemCount() && found < 0; ++row) {
            const qsizetype index = p.RefList->topLevelItem(row)->data(0, Qt::UserRole).toLongLong();
            const QString plain = Apparatus::build({store, none, none}, index, Apparatus::readingTermText(store, index),
                                                   {true, true, true}, false, QString())
                                      .plainText();
            if (plain.contains(QStringLiteral("Related texts")))
                found = row;
        }
        QVERIFY2(found >= 0, "no verse of Genesis 1 has cross-references in the sample");
        p.RefList->setCurrentItem(p.RefList->topLevelItem(found));
        QCoreApplication::processEvents();
        QVERIFY(p.NotesFld->isVisible());
        QVERIFY(p.NotesFld->toPlainText().startsWith(QStringLiteral("Related texts")));
        QVERIFY(!ReferenceLinks::linksOf(p.NotesFld).isEmpty());
        for (QCheckBox *box : {p.extraRefs, p.extraNotes, p.extraTheo})
            box->setChecked(false);
        p.extraLang->setChecked(true);
    }

    // Each passage is filled aside and handed to the pane: it takes the pane's
    // font, and the passages shown before it do not pile up behind the pane.
    void passageTakesThePanesPlace()
    {
        ReadingPage &p = page();
        for (int chapter : {0, 1, 2})
            QVERIFY(choose(Choice{0, chapter, 0, chapter, -1}));
        QCOMPARE(p.bibleFld->document()->defaultFont(), p.bibleFld->font());
        QCOMPARE(p.bibleFld->findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly).size(), 1);
    }

    // Later choices in the same list keep the earlier marks and only add theirs.
    void marksAccumulate()
    {
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        const QString built = p.bibleFld->toPlainText();
        for (int row : {3, 5, 3})
            p.RefList->setCurrentItem(p.RefList->topLevelItem(row));
        QCOMPARE(p.refListSelected, (QList<int>{0, 3, 5}));
        QCOMPARE(p.bibleFld->toPlainText(), built);
        for (int row : {0, 3, 5})
            QCOMPARE(verseCursor(row).charFormat().foreground().color(), QColor(0x321EEA));
        QVERIFY(verseCursor(1).charFormat().foreground().color() != QColor(0x321EEA));
    }

    // A list of one verse: shown, not coloured.
    void oneVerseIsNotColoured()
    {
        QVERIFY(choose(Choice{0, 0, 2, 0, 2}));
        ReadingPage &p = page();
        QCOMPARE(p.RefList->topLevelItemCount(), 1);
        QCOMPARE(p.Label1->text(), QStringLiteral("1 verse"));
        QVERIFY(paneLine(0).startsWith(QStringLiteral("[1:3] ")));
        QVERIFY(verseCursor(0).charFormat().foreground().color() != QColor(0x321EEA));
    }

    // Ticking a switch runs the list's handler again for the row already
    // selected: the apparatus is rebuilt, the passage stays.
    void switchesReselectTheRow()
    {
        QVERIFY(choose(Choice{33, 2, 0, 2, -1}));
        ReadingPage &p = page();
        p.RefList->setCurrentItem(p.RefList->topLevelItem(23));
        const QString passage = p.bibleFld->toPlainText();
        for (QCheckBox *box : {p.extraLang, p.extraRefs, p.extraNotes, p.extraTheo}) {
            if (box->isChecked())
                box->click();
        }
        QVERIFY(p.NotesFld->isHidden());
        QVERIFY(p.Label73->isHidden());
        p.extraRefs->click();
        QVERIFY(!p.NotesFld->isHidden());
        QVERIFY(!p.Label73->isHidden());
        QVERIFY(p.NotesFld->toPlainText().startsWith(QStringLiteral("এপদ")));
        QVERIFY(p.canvas25->isEnabled());
        QCOMPARE(p.bibleFld->toPlainText(), passage);
        QCOMPARE(p.refListSelected, (QList<int>{0, 23}));
    }

    // A reference pop-up belongs to the verse it was opened from: every change
    // of the list's selection closes it, also one that shows nothing new.
    void referencePopupClosesOnSelection_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another row") << "another row";
        QTest::newRow("the same row again") << "the same row again";
        QTest::newRow("while the window is built") << "while the window is built";
        QTest::newRow("another book") << "another book";
    }
    void referencePopupClosesOnSelection()
    {
        QFETCH(QString, change);
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        refsWin::instance().SetTxt(QStringLiteral("[[১:১]]"), &window(), p.NotesFld);
        QVERIFY(refsWin::exists() && refsWin::instance().isVisible());
        const QList<int> selected = p.refListSelected;
        if (change == QLatin1String("another row")) {
            p.RefList->setCurrentItem(p.RefList->topLevelItem(4));
            QCOMPARE(p.refListSelected, selected + QList<int>{4});
        } else if (change == QLatin1String("the same row again")) {
            p.reselectRefList();
        } else if (change == QLatin1String("while the window is built")) {
            window().initingStart = true;
            p.RefList->setCurrentItem(p.RefList->topLevelItem(6));
            window().initingStart = false;
            // Nothing else happens meanwhile.
            QCOMPARE(p.refListSelected, selected);
        } else {
            QVERIFY(p.selectBook(37));
        }
        QVERIFY(!refsWin::exists());
    }

    // Choosing a book empties the page at once; the chapters follow with the timer.
    void bookChangeEmptiesThePage()
    {
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        QVERIFY(p.selectBook(37));
        QCOMPARE(p.RefList->topLevelItemCount(), 0);
        QVERIFY(p.bibleFld->document()->isEmpty());
        QVERIFY(p.NotesFld->document()->isEmpty());
        QVERIFY(!p.Canvas22->isEnabled());
        QVERIFY(!p.Canvas21->isEnabled());
        QVERIFY(!p.booksReady);
        QTRY_VERIFY(p.booksReady);
        QCOMPARE(p.ChapterPop[0]->count(), 1);
        QVERIFY(!p.ChapterPop[0]->isEnabled());
        QCOMPARE(p.versePop[1]->count(), 21);
        // The map of the book, 114 high, its well 16 wider than the picture.
        const QPixmap map = p.ImageWell1->pixmap();
        QCOMPARE(map.height(), 114);
        QCOMPARE(p.ImageWell1->width(), map.width() + 16);
        // Kept by the page's next layout pass, not cropped to the design width.
        p.anchors().relayout();
        QCOMPARE(p.ImageWell1->width(), map.width() + 16);
    }

    // A change of book order re-sorts the book list at once; the chosen book
    // stays chosen and its passage stays, as no new choice was made.
    void bookListFollowsTheBookOrder()
    {
        QVERIFY(choose(Choice{22, 22, 0, 22, -1}));
        ReadingPage &p = page();
        const int shown = p.RefList->topLevelItemCount();
        const auto order = [&p] {
            QList<int> books;
            for (int r = 0; r < p.BooksBox->topLevelItemCount(); ++r)
                books.append(BookListBox::bookIndex(p.BooksBox->topLevelItem(r)));
            return books;
        };
        QList<int> bible(Titbits::bookCount);
        std::iota(bible.begin(), bible.end(), 0);
        QCOMPARE(order(), bible);
        for (const bool hebrew : {true, false}) {
            Settings::set<PrefsField::sortByBookOrder>(hebrew);
            const QList<int> listed = order();
            QCOMPARE(listed.size(), Titbits::bookCount);
            for (int r = 1; r < listed.size(); ++r) {
                QVERIFY(BookOrder::keyOf(Titbits::banglaBooksTags.at(listed.at(r - 1)), hebrew).toInt()
                        < BookOrder::keyOf(Titbits::banglaBooksTags.at(listed.at(r)), hebrew).toInt());
            }
            QCOMPARE(listed != bible, hebrew);
            QCOMPARE(p.selectedBookIndex(), 22);
            QVERIFY(p.booksReady);
            QCOMPARE(p.RefList->topLevelItemCount(), shown);
        }
    }

    // A right press in the passage offers the passage panes' menu: copy of the
    // selection, and zoom, enabled while a zoom window can be opened and
    // opening it on this pane.
    void passageMenu_data()
    {
        QTest::addColumn<bool>("zoomer");
        QTest::newRow("zoom window") << true;
        QTest::newRow("no zoom window") << false;
    }
    void passageMenu()
    {
        QFETCH(bool, zoomer);
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        p.bibleFld->selectAll();
        const QList<QTextEdit *> &zoomed = zoomWindow.zoomed;
        zoomWindow.zoomed.clear();
        const auto serveAgain = qScopeGuard([this] { zoomWindow.serve(); });
        if (!zoomer)
            zoomWindow.withdraw();
        QStringList items;
        bool zoomEnabled = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *zoom = nullptr;
            for (QAction *item : menu->actions()) {
                items << item->text();
                if (item->text() == txt::Titbits::kZoomTxt())
                    zoom = item;
            }
            zoomEnabled = zoom && zoom->isEnabled();
            if (zoomEnabled) {
                menu->setActiveAction(zoom);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QTest::mousePress(p.bibleFld->viewport(), Qt::RightButton, {}, QPoint(20, 10));
        QTest::mouseRelease(p.bibleFld->viewport(), Qt::RightButton, {}, QPoint(20, 10));
        QVERIFY2(items.contains(txt::Titbits::kCopy()), qPrintable(items.join(QLatin1Char('|'))));
        QVERIFY(items.contains(txt::Titbits::kZoomTxt()));
        QCOMPARE(zoomEnabled, zoomer);
        QCOMPARE(zoomed, zoomer ? QList<QTextEdit *>{p.bibleFld} : QList<QTextEdit *>{});
    }

    // The zoom buttons are offered while a zoom window serves them, and open
    // it on their own pane; without one they stay disabled, the page's own
    // choice kept for when one comes.
    void zoomButtonsFollowTheRegistry()
    {
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        QVERIFY(p.Canvas24->isEnabled());
        zoomWindow.zoomed.clear();
        Q_EMIT p.Canvas24->mouseUp(5, 5);
        QCOMPARE(zoomWindow.zoomed, QList<QTextEdit *>{p.bibleFld});
        QTRY_VERIFY_WITH_TIMEOUT(zoomerWin::exists() && zoomerWin::instance().isVisible(), zoomerWin::showDelayMs + 2000);
        QCOMPARE(zoomerWin::instance().TextArea1->toPlainText(), p.bibleFld->toPlainText());
        zoomerWin::instance().close();
        const auto serveAgain = qScopeGuard([this] { zoomWindow.serve(); });
        zoomWindow.withdraw();
        QVERIFY(!p.Canvas24->isEnabled());
        zoomWindow.serve();
        QVERIFY(p.Canvas24->isEnabled());
    }

    // A result row's "Create biblical note", from its context menu and from
    // the Edit menu, asks the editor for a note at the row's verse; with no
    // editor the context item is disabled and the Edit menu item unbound.
    void createNoteAtARow_data()
    {
        QTest::addColumn<bool>("editor");
        QTest::newRow("editor window") << true;
        QTest::newRow("no editor window") << false;
    }
    void createNoteAtARow()
    {
        QFETCH(bool, editor);
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        ReadingPage &p = page();
        const int row = 2;
        QTreeWidgetItem *item = p.RefList->topLevelItem(row);
        QVERIFY(item);
        const QString key =
            ScriptureStore::instance().arrayPair.at(item->data(0, Qt::UserRole).toLongLong()).Left.trimmed();
        QList<std::pair<EntryKind, QString>> asked;
        const auto withdraw = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::Editor); });
        if (editor) {
            WindowRequests::serve<WindowRequest::Editor>(
                [&asked](EntryKind kind, const QString &verseKey) { asked.append({kind, verseKey}); });
        }
        bool itemEnabled = !editor;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu->actions().isEmpty())
                return;
            QAction *create = menu->actions().first();
            itemEnabled = create->text() == txt::Titbits::kCreateNote() && create->isEnabled();
            if (itemEnabled) {
                menu->setActiveAction(create);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QTest::mousePress(p.RefList->viewport(), Qt::RightButton, {}, p.RefList->visualItemRect(item).center());
        QCOMPARE(itemEnabled, editor);
        QCOMPARE(asked.size(), editor ? 1 : 0);

        window().SetToolBar(0);
        p.RefList->setCurrentItem(item);
        const MenuBindings &menus = window().menuBindings();
        QCOMPARE(menus.binds(MenuItem::editCreateNote), editor);
        QCOMPARE(menus.run(MenuItem::editCreateNote), editor);
        QCOMPARE(asked.size(), editor ? 2 : 0);
        for (const auto &[kind, verseKey] : asked) {
            QCOMPARE(kind, EntryKind::Notes);
            QCOMPARE(verseKey, key);
        }
    }

    // A search pressed before the book's chapters are in waits for them.
    void searchWaitsForTheBook()
    {
        ReadingPage &p = page();
        QVERIFY(p.selectBook(22));
        p.searchBtn->click();
        QVERIFY(!p.booksReady);
        // The new book's first verse, both pop-ups standing on it.
        QTRY_COMPARE(p.RefList->topLevelItemCount(), 1);
        QCOMPARE(p.RefList->topLevelItem(0)->text(0), QStringLiteral("Psalms 1:1"));
    }

    // Sirach's whole book begins with the prologue's verses, shown alone.
    void entireBookOfSirach()
    {
        ReadingPage &p = page();
        QVERIFY(p.selectBook(27));
        QTRY_VERIFY(p.booksReady);
        p.entireBtn->click();
        QTRY_VERIFY(p.RefList->topLevelItemCount() > 1000);
        QCOMPARE(p.RefList->topLevelItem(0)->text(0), QStringLiteral("Ben Sira 1"));
        QCOMPARE(p.RefList->topLevelItem(1)->text(0), QStringLiteral("Ben Sira 5"));
        const qsizetype last = p.RefList->topLevelItem(p.RefList->topLevelItemCount() - 1)->data(0, Qt::UserRole).toLongLong();
        QCOMPARE(ScriptureStore::instance().arrayPair.at(last + 1).Left.section(QLatin1Char(','), 0, 0),
                 Titbits::banglaBooksTags.at(28));
    }

    // The whole of Psalms is laid out a slice at a time. The text is whole
    // from the first screen on, so a copy gets every verse; a row chosen far
    // down while the slices go is scrolled to and marked at once; at the end
    // every verse has its lines, one under the other, down to the last, which
    // the scroll bar reaches, and the chosen row is still the one selected.
    void wholeBookLaidOutInSlices()
    {
        ReadingPage &p = page();
        QVERIFY(showWholePsalms());
        const int rows = p.RefList->topLevelItemCount();
        QVERIFY(!p.passageLayout.isComplete());
        // The scroll bar a whole book needs stands from its first screen on,
        // and the pane still shows it only as needed.
        QVERIFY(p.bibleFld->verticalScrollBar()->isVisible());
        QCOMPARE(p.bibleFld->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QTextDocument *document = p.bibleFld->document();
        QCOMPARE(document->blockCount(), rows);
        p.bibleFld->selectAll();
        p.bibleFld->copy();
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), rows - 1);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(paneLine(rows - 1)));

        const int far = rows - 500;
        p.RefList->setCurrentItem(p.RefList->topLevelItem(far));
        QVERIFY(!p.passageLayout.isComplete());
        const int top = p.bibleFld->cursorRect(verseCursor(far)).top();
        QVERIFY2(top >= 0 && top < p.bibleFld->viewport()->height() / 2, qPrintable(QStringLiteral("line top %1").arg(top)));
        QCOMPARE(verseCursor(far).charFormat().foreground().color(), QColor(0x321EEA));

        QTRY_VERIFY(p.passageLayout.isComplete());
        QAbstractTextDocumentLayout *layout = document->documentLayout();
        qreal bottom = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.isVisible() && block.layout()->lineCount() > 0, qPrintable(QString::number(block.blockNumber())));
            const QRectF place = layout->blockBoundingRect(block);
            QVERIFY2(place.top() >= bottom - 0.5 && place.height() > 0, qPrintable(QString::number(block.blockNumber())));
            bottom = place.bottom();
        }
        QCOMPARE(p.bibleFld->cursorRect(verseCursor(far)).top(), top);
        QCOMPARE(p.RefList->currentItem(), p.RefList->topLevelItem(far));
        QVERIFY(p.RefList->currentItem()->isSelected());
        QCOMPARE(verseCursor(far).charFormat().foreground().color(), QColor(0x321EEA));
        QScrollBar *scroll = p.bibleFld->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        QVERIFY(p.bibleFld->viewport()->rect().contains(p.bibleFld->cursorRect(verseCursor(rows - 1)).topLeft()));
    }

    // A new choice while the slices of a whole book go ends them: the pane
    // shows the new passage, whole.
    void newChoiceWhileTheBookFills()
    {
        ReadingPage &p = page();
        QVERIFY(showWholePsalms());
        QVERIFY(!p.passageLayout.isComplete());
        QVERIFY(choose(Choice{0, 0, 0, 0, -1}));
        QTRY_VERIFY(p.passageLayout.isComplete());
        QCOMPARE(p.bibleFld->document()->blockCount(), 31);
        for (QTextBlock block = p.bibleFld->document()->begin(); block.isValid(); block = block.next())
            QVERIFY(block.isVisible() && block.layout()->lineCount() > 0);
        // One verse after them needs no scroll bar.
        QVERIFY(choose(Choice{0, 0, 2, 0, 2}));
        QTRY_VERIFY(!p.bibleFld->verticalScrollBar()->isVisible());
        QCOMPARE(p.bibleFld->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // Pictures of the page with a chapter shown, in the light and the dark look.
    // After a language switch the chain chooses the book again, then its
    // chapters and verses, repeats the search and selects the row that was
    // selected, each step starting the next.
    void restoreChainBringsTheChoiceBack()
    {
        mainWin &win = window();
        ReadingPage &p = page();
        QVERIFY(choose(Choice{22, 22, 2, 23, 3}));
        const QStringList rows = [&p] {
            QStringList texts;
            for (int row = 0; row < p.RefList->topLevelItemCount(); ++row)
                texts << p.RefList->topLevelItem(row)->text(0);
            return texts;
        }();
        QCOMPARE(rows.first(), QStringLiteral("Psalms 23:3"));
        QCOMPARE(rows.last(), QStringLiteral("Psalms 24:4"));
        p.RefList->setCurrentItem(p.RefList->topLevelItem(5));
        // The snapshot the language switch takes.
        win.prevCh = p.ChapterPop[0]->currentIndex();
        win.prevCh2 = p.ChapterPop[1]->currentIndex();
        win.prevVrs = p.versePop[0]->currentIndex();
        win.prevVrs2 = p.versePop[1]->currentIndex();
        win.prevRef = 5;
        win.bibleDirty = true;
        // The switch refills the book list and its pop-ups; the book row stays.
        QVERIFY(p.selectBook(37));
        QVERIFY(QTest::qWaitFor([&p] { return p.booksReady; }, 2000));
        QVERIFY(p.selectBook(22));
        QVERIFY(QTest::qWaitFor([&p] { return p.booksReady; }, 2000));
        QCOMPARE(p.ChapterPop[0]->currentIndex(), 0);

        QStringList steps;
        const QList<QPair<QTimer *, QString>> timers = {{&win.TimerRestore, QStringLiteral("book")},
                                                        {&win.TimerSubRestore, QStringLiteral("chapters")},
                                                        {&win.TimerRestore2, QStringLiteral("words")},
                                                        {&win.TimerRestore3, QStringLiteral("comparison")}};
        QList<QMetaObject::Connection> watches;
        for (const auto &[timer, name] : timers)
            watches << connect(timer, &QTimer::timeout, this, [&steps, name] { steps << name; });
        win.TimerRestore.start();
        QTRY_COMPARE_WITH_TIMEOUT(steps.size(), 4, 3000);
        QTest::qWait(300);
        for (const QMetaObject::Connection &watch : std::as_const(watches))
            disconnect(watch);
        QCOMPARE(steps, (QStringList{QStringLiteral("book"), QStringLiteral("chapters"), QStringLiteral("words"),
                                     QStringLiteral("comparison")}));

        QCOMPARE(p.ChapterPop[0]->currentIndex(), 22);
        QCOMPARE(p.versePop[0]->currentIndex(), 2);
        QCOMPARE(p.ChapterPop[1]->currentIndex(), 23);
        QCOMPARE(p.versePop[1]->currentIndex(), 3);
        QTRY_COMPARE(p.RefList->topLevelItemCount(), rows.size());
        QCOMPARE(p.RefList->topLevelItem(rows.size() - 1)->text(0), rows.last());
        QVERIFY(p.RefList->currentItem());
        QCOMPARE(p.RefList->currentIndex().row(), 5);
        QCOMPARE(p.RefList->currentItem()->text(0), rows.at(5));
        win.bibleDirty = false;
    }

    // A drag that selects one space in the apparatus keeps it one space while
    // the menus are worked out after the mouse is let go; the Edit menu
    // opening shows the six characters its start item reads, the item in the
    // state it had before.
    void loneSpaceWidenedOnlyByTheEditMenu()
    {
        FakeSpeechEngine engine;
        engine.installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")}};
        Speech::setEngine(&engine);
        const auto restore = qScopeGuard([] {
            while (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            Speech::setEngine(nullptr);
        });
        Titbits::voiceBangla = QStringLiteral("Bengali - bn_BD");
        // The application serves the start item, as the program's does.
        struct ApplicationItems : MenuCommandTarget
        {
            MenuBindings bindings;
            const MenuBindings &menuBindings() const override { return bindings; }
        } application;
        application.bindings.bind(MenuItem::StartSpeechMenu,
                                  [] { return SpeechMenus::_startSpeechMenu_Action(window().speechArea()); });
        MenuBar1::instance().setApplicationTarget(&application);
        const auto noApplication = qScopeGuard([] { MenuBar1::instance().setApplicationTarget(nullptr); });
        QVERIFY(choose(Choice{33, 2, 0, 2, -1}));
        ReadingPage &p = page();
        // Daniel 3:24, whose apparatus opens with a Bangla note.
        p.RefList->setCurrentItem(p.RefList->topLevelItem(23));
        QTextEdit *notes = p.NotesFld;
        QTRY_VERIFY(notes->toPlainText().startsWith(QStringLiteral("এপদ হিব্রু")));
        const int space = int(notes->toPlainText().indexOf(QLatin1Char(' ')));
        const QString sixRead = notes->toPlainText().mid(space, 6);
        QTextCursor at(notes->document());
        at.setPosition(space);
        const QPoint from = notes->cursorRect(at).center();
        at.setPosition(space + 1);
        const QPoint to = notes->cursorRect(at).center();

        QAction *start = MenuBar1::instance().item(MenuItem::StartSpeechMenu);
        start->setEnabled(false);
        QTest::mousePress(notes->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(notes->viewport(), to);
        QTest::mouseRelease(notes->viewport(), Qt::LeftButton, {}, to);
        // Worked out after the release: on, for the six characters it reads.
        QTRY_VERIFY(start->isEnabled());
        QCOMPARE(notes->textCursor().selectedText(), QStringLiteral(" "));

        QVERIFY(MenuClicks::choose(&MenuBar1::instance(), {MenuItem::EditMenu}));
        QCOMPARE(notes->textCursor().selectedText(), sixRead);
        QVERIFY(start->isEnabled());
    }

    // Every verse marked in the list takes the dark highlight when the
    // appearance turns dark, the current one through the re-selection that
    // follows.
    void darkHighlight()
    {
        QVERIFY(choose(Choice{22, 22, 0, 22, -1}));
        ReadingPage &p = page();
        p.RefList->setCurrentItem(p.RefList->topLevelItem(2));
        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        QTRY_COMPARE(verseCursor(2).charFormat().foreground().color(), QColor(0x9BC3FE));
        QCOMPARE(verseCursor(0).charFormat().foreground().color(), QColor(0x9BC3FE));
        QCOMPARE(verseCursor(1).charFormat().foreground().color(), QColor(Qt::white));
        QApplication::setPalette(light);
    }

    void screenshots()
    {
        QVERIFY(choose(Choice{22, 22, 0, 22, -1}));
        ReadingPage &p = page();
        p.RefList->setCurrentItem(p.RefList->topLevelItem(2));
        const QDir folder(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(window().grab().save(folder.filePath(QStringLiteral("reading-light.png"))));

        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        // The picture once the current verse has its dark highlight.
        QTRY_COMPARE(verseCursor(2).charFormat().foreground().color(), QColor(0x9BC3FE));
        QVERIFY(window().grab().save(folder.filePath(QStringLiteral("reading-dark.png"))));
        QApplication::setPalette(light);
    }
};

MAINWINDOW_TEST_MAIN(TestReadingPage)
#include "tst_readingpage.moc"
