/*
 * Exercises the apparatus pane, its menus and the menus of other text areas on real widgets filled
 * from the sample data. The first slot builds the scripture store, shows a window with both panes
 * and picks one verse rich enough for the later tests. Before each test the references window is
 * closed and the pane refilled, so a test may overwrite the pane's text freely. Menus are built
 * directly and their items run through act(), so no popup has to be driven. Pages to be opened go
 * to a recording function that collects their addresses.
 */
#include "mainwindow/pages/apparatus/apparatus.h"
#include "mainwindow/pages/apparatus/menuentries.h"
#include "mainwindow/pages/apparatus/textmenus.h"

#include "localization/language.h"
#include "localization/catalogue.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/store/scripturestore.h"
#include "userdata/userdatabase.h"
#include "windowkit/windowrequests.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Usable only once initTestCase has built the shared instance.
const ScriptureStore &store()
{
    return ScriptureStore::instance();
}

// A cursor reports the format of the character before it, so the character at position is read
// from position + 1. The mask drops the alpha byte that rgb() fills in: 0xFF102030 compares as
// 0x102030.
QRgb colourAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color().rgb() & 0xFFFFFF;
}

// The anchor goes to start and the caret to start + length, so a length of 0 leaves no selection;
// tests use that to clear one. The cursor is a separate object and changes nothing on screen until
// it is handed back to the area.
void select(QTextEdit *area, int start, int length)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}

// Only runs styled as headings count, so the same words inside a note or a verse do not match. The
// comparison is by prefix, which lets a heading go on after the given words.
bool hasHeading(const ApparatusText &text, const QString &heading)
{
    for (const ApparatusRun &run : text.runs) {
        if (run.style == ApparatusRun::Heading && run.text.startsWith(heading))
            return true;
    }
    return false;
}

} // namespace

// A window with a Bible pane and an apparatus pane filled from the sample data,
// as the reading page has them.
class tst_ApparatusPane : public QObject
{
    Q_OBJECT

    QWidget window;
    // Both text areas are children of the window and go with it.
    QTextEdit *bible = nullptr;
    QTextEdit *pane = nullptr;
    // Empty while the verse is searched for; initTestCase adds the user's note afterwards.
    QMap<QString, QString> notesDict;
    QMap<QString, QString> theolDict;
    // The installed pane menu asks for this anew through a function, while the tests hand it, or a
    // changed copy, to the menus they build.
    Apparatus::PaneContext context;
    // Index into the store's arrayPair; -1 until initTestCase has found a verse.
    qsizetype verse = -1;
    // Addresses passed to Apparatus::openUrl since the last init().
    QList<QUrl> opened;

    // A verse of the sample data with cross-references, a note and terms.
    qsizetype fullVerse()
    {
        // Both dictionaries are still empty here, so the note heading looked for below can only
        // come from the sample data and not from a user's note.
        const ApparatusSource source{store(), notesDict, theolDict};
        for (qsizetype index = 0; index < store().arrayPair.size(); ++index) {
            // The sample's cross-references are on the first verse of each chapter.
            if (!store().arrayPair.at(index).Left.endsWith(QStringLiteral(",১")))
                continue;
            const ApparatusText text = Apparatus::build(source, index, Apparatus::readingTermText(store(), index),
                                                        {true, true, true}, false, QString());
            if (hasHeading(text, QStringLiteral("Related texts")) && hasHeading(text, QStringLiteral("Biblical notes"))
                && hasHeading(text, QStringLiteral("Theological words")))
                return index;
        }
        // No verse has all three sections; initTestCase fails on this value with a message.
        return -1;
    }

    // Needs a valid verse. Clearing first keeps text from an earlier test out of the pane, and
    // lets fullApparatus expect the first heading at position 0.
    void fill()
    {
        pane->clear();
        Apparatus::AddNotes(pane, {store(), notesDict, theolDict}, verse, Apparatus::readingTermText(store(), verse),
                            {true, true, true});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The headings are compared in English, so the language is set before any apparatus text
        // is built.
        Localization::setSystemLanguage(QStringLiteral("en"));
        QString error;
        QVERIFY2(ScriptureStore::buildInstance(QStringLiteral(VERSILO_RESOURCES), &error), qPrintable(error));
        window.resize(900, 640);
        auto *layout = new QHBoxLayout(&window);
        bible = new QTextEdit(&window);
        pane = new QTextEdit(&window);
        bible->setReadOnly(true);
        pane->setReadOnly(true);
        layout->addWidget(bible, 3);
        layout->addWidget(pane, 2);
        // The function returns the member as it is at the time of the call, so the menu can be
        // installed before the context is filled in below.
        Apparatus::installPaneMenu(pane, store(), [this] { return context; });
        // Takes the place of the real opening of a page: the address is kept for the test to
        // compare, and success is reported.
        Apparatus::openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
        window.show();
        // Clicks and caret rectangles need a window that is really up, so the tests wait for it
        // here once.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        verse = fullVerse();
        QVERIFY2(verse >= 0, "the sample data has no verse with references, a note and terms");
        const QString key = store().arrayPair.at(verse).Left;
        // Added only after the search, under the key of the chosen verse. Its reference is the one
        // that the link and click tests look for.
        notesDict.insert(key, QStringLiteral("আমার নিজের টীকা (যোহন ৩:১৬)"));
        bible->setPlainText(store().arrayPair.at(verse).Right);
        context.verse = {verse, QStringLiteral("Verse %1").arg(key), false};
        context.linksShown = true;
        context.clearBeforeGroup = true;
    }

    // Runs before each test function. The references window may outlive the call to close() for a
    // while, so its end is waited for; otherwise a test could mistake the old window for the one
    // it opened.
    void init()
    {
        opened.clear();
        if (refsWin::exists())
            refsWin::instance().close();
        QTRY_VERIFY(!refsWin::exists());
        fill();
    }

    void fullApparatus()
    {
        const QString text = pane->toPlainText();
        const qsizetype refs = text.indexOf(QStringLiteral("Related texts"));
        const qsizetype notes = text.indexOf(QStringLiteral("Biblical notes"));
        const qsizetype user = text.indexOf(QStringLiteral("[* "));
        const qsizetype terms = text.indexOf(QStringLiteral("Theological words"));
        QVERIFY(refs == 0);
        // indexOf gives -1 for text that is not found. With refs fixed at 0, an absent part
        // therefore breaks the chain as surely as one out of order.
        QVERIFY(refs < notes && notes < user && user < terms);
        // The user's note and each term's marker take the terms' colour.
        QCOMPARE(colourAt(pane, int(user)), QRgb(Apparatus::termColor));
        // Searched from the terms heading on, so a "[[" earlier in the text cannot be taken for a
        // term's marker.
        const qsizetype marker = text.indexOf(QStringLiteral("[["), terms);
        QVERIFY(marker > terms);
        QCOMPARE(colourAt(pane, int(marker)), QRgb(Apparatus::termColor));
        // The headings are bold whatever the text's own weight.
        QTextCursor cursor(pane->document());
        // One past the heading's start, because the cursor reports the format of the character
        // before it.
        cursor.setPosition(int(terms) + 1);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        // References are links, in the reference section and in the user's note.
        const QList<References::Link> links = ReferenceLinks::linksOf(pane);
        QVERIFY(!links.isEmpty());
        // A first link ahead of the notes heading must lie in the reference section.
        QVERIFY(links.first().first < notes);
        // The search begins at the user's note, since the same reference might also stand among
        // the cross-references above it.
        QVERIFY(ReferenceLinks::isLinkAt(pane, int(text.indexOf(QStringLiteral("যোহন ৩:১৬"), user))));
        QCOMPARE(colourAt(pane, int(links.first().first)), QRgb(Titbits::referenceLinkColor));
        QVERIFY(!Titbits::groupsOf(pane).isEmpty());
    }

    void clickedReferenceShowsItsVerse()
    {
        const QString text = pane->toPlainText();
        const qsizetype user = text.indexOf(QStringLiteral("[* "));
        const qsizetype at = text.indexOf(QStringLiteral("যোহন ৩:১৬"), user);
        QTextCursor cursor(pane->document());
        // Two characters in, so that the click lands within the link and not on its edge.
        cursor.setPosition(int(at) + 2);
        // cursorRect() is in viewport coordinates, hence the click goes to the viewport and not to
        // the text area itself.
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->cursorRect(cursor).center());
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("যোহন ৩:১৬"));
        // The store's key joins book, chapter and verse with commas, where the shown reference has
        // a space and a colon.
        const QString verseText = store().arrayPair.at(store().findKey(QStringLiteral("যোহন,৩,১৬"))).Right.trimmed();
        QVERIFY(refsWin::instance().TextArea1->toPlainText().contains(verseText.left(30)));
    }

    void groupItemShowsTheGroup()
    {
        Apparatus::PaneMenu menu(pane, store(), context);
        QCOMPARE(menu.groupItems.size(), Titbits::groupsOf(pane).size());
        QCOMPARE(menu.groupItems.last()->text(), MenuEntries::groupLabel(Titbits::groupsOf(pane).last()));
        // Three characters are selected beforehand so that the check after act() proves that
        // choosing a group drops the selection.
        select(pane, 0, 3);
        QVERIFY(menu.act(menu.groupItems.last()));
        QVERIFY(!pane->textCursor().hasSelection());
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());

        // The pane still holds its reference groups; turning off linksShown alone must leave the
        // menu without group items.
        Apparatus::PaneContext unticked = context;
        unticked.linksShown = false;
        QVERIFY(Apparatus::PaneMenu(pane, store(), unticked).groupItems.isEmpty());
    }

    void versePageItems_data()
    {
        // The last row repeats the Gospel key with greekOnly set, so only that flag can account
        // for the item being disabled.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("greekOnly");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Gospel") << "যোহন,৩,১৬" << false << true;
        QTest::newRow("Tobit") << "তোবিত,১,১" << false << false;
        QTest::newRow("Wisdom") << "প্রজ্ঞা,১,১" << false << false;
        QTest::newRow("Greek-only row") << "যোহন,৩,১৬" << true << false;
    }
    void versePageItems()
    {
        QFETCH(QString, key);
        QFETCH(bool, greekOnly);
        QFETCH(bool, enabled);
        const qsizetype index = store().findKey(key);
        QVERIFY(index >= 0);
        Apparatus::PaneContext here = context;
        // The label deliberately differs from the key: the item's data must be the key of the row
        // at index.
        here.verse = {index, QStringLiteral("Row 1:1"), greekOnly};
        Apparatus::PaneMenu menu(pane, store(), here);
        // The item is there in every row of the table; what varies is whether it is enabled.
        QCOMPARE(menu.versePageItems.size(), 1);
        QAction *item = menu.versePageItems.first();
        QCOMPARE(item->isEnabled(), enabled);
        QCOMPARE(item->data().toString(), key);
        if (enabled) {
            QVERIFY(menu.act(item));
            // The key যোহন,৩,১৬ becomes text/john/3-16.htm: the book by its English name, the
            // digits in Western form.
            QCOMPARE(opened, QList<QUrl>{QUrl(MenuEntries::interlinearBase + QStringLiteral("text/john/3-16.htm"))});
        }
    }

    void dictionaryItems()
    {
        // Replaces the apparatus with plain words of several scripts; init() puts it back for the
        // next test.
        pane->setPlainText(QStringLiteral("ἐν ἀρχῇ ἦν ὁ λόγος 123 verbum"));
        const QString text = pane->toPlainText();

        // Seven characters cover both words. The dictionary item takes just the first, ὁ, while
        // the copy item keeps the whole selection.
        select(pane, int(text.indexOf(QStringLiteral("ὁ λόγος"))), 7);
        Apparatus::PaneMenu greek(pane, store(), context);
        QVERIFY(greek.greekItem && !greek.latinItem);
        QCOMPARE(greek.greekItem->text(), QStringLiteral("ὁ") + txt::mainWin::kPerseus(QString()));
        QVERIFY(greek.copyItem);
        QCOMPARE(greek.copyItem->data().toString(), QStringLiteral("ὁ λόγος"));
        QVERIFY(greek.act(greek.greekItem));
        QCOMPARE(opened.size(), 1);
        // Compared in encoded form, where ὁ is its three UTF-8 bytes, %E1%BD%81.
        QCOMPARE(opened.first().toEncoded(),
                 QUrl(MenuEntries::morphologyDictionaryBase).toEncoded() + "/hopper/morph?l=%E1%BD%81&la=greek");

        // Digits belong to neither script, so neither dictionary is offered.
        select(pane, int(text.indexOf(QStringLiteral("123"))), 3);
        Apparatus::PaneMenu digits(pane, store(), context);
        QVERIFY(!digits.greekItem && !digits.latinItem);

        select(pane, int(text.indexOf(QStringLiteral("verbum"))), 6);
        Apparatus::PaneMenu latin(pane, store(), context);
        QVERIFY(!latin.greekItem && latin.latinItem);
        QVERIFY(latin.act(latin.latinItem));
        QVERIFY(opened.last().toEncoded().endsWith("/hopper/morph?l=verbum&la=latin"));

        // With nothing selected the copy and dictionary items go, but the verse's page item stays,
        // as it depends on the context and not on the selection.
        select(pane, 0, 0);
        Apparatus::PaneMenu none(pane, store(), context);
        QVERIFY(!none.copyItem && !none.greekItem && !none.latinItem);
        QCOMPARE(none.versePageItems.size(), 1);
    }

    void copyItem()
    {
        select(pane, 0, 5);
        Apparatus::PaneMenu menu(pane, store(), context);
        QVERIFY(menu.copyItem);
        QVERIFY(menu.act(menu.copyItem));
        QCOMPARE(QApplication::clipboard()->text(), pane->toPlainText().left(5));
    }

    void synopsisColumn()
    {
        QTextEdit column(&window);
        column.setPlainText(QStringLiteral("abc"));
        column.show();
        int recorded = -1;
        // The function must receive the index given at installation, here 2; -1 would mean that it
        // was not called.
        TextMenus::installSynopsisColumn(&column, 2, [&recorded](int index) { recorded = index; });
        QTest::mousePress(column.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(column.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(recorded, 2);

        QList<QTextEdit *> zoomed;
        WindowRequests::serve<WindowRequest::Zoom>([&zoomed](QTextEdit *area) { zoomed << area; });
        // The handler refers to the local list, so it is withdrawn when the test ends, also when a
        // failed check returns early.
        const auto unset = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::Zoom); });
        select(&column, 1, 1);
        {
            TextMenus::CopyZoomMenu menu(&column, false);
            QVERIFY(menu.copyItem && menu.zoomItem);
            QCOMPARE(menu.menu()->actions().size(), 3); // copy, separator, zoom
            menu.act(menu.copyItem);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("b"));
            menu.act(menu.zoomItem);
            QCOMPARE(zoomed, QList<QTextEdit *>{&column});
            QVERIFY(!column.textCursor().hasSelection());
            // The selection ran from 1 to 2; after the zoom the caret stands at its start, not at
            // its end.
            QCOMPARE(column.textCursor().position(), 1);
        }
        select(&column, 0, 0);
        {
            TextMenus::CopyZoomMenu menu(&column, false);
            QVERIFY(!menu.copyItem);
            // Without a selection only the separator and the zoom item remain.
            QCOMPARE(menu.menu()->actions().size(), 2);
            QVERIFY(menu.menu()->actions().first()->isSeparator());
        }
        column.clear();
        QVERIFY(TextMenus::CopyZoomMenu(&column, false).menu()->isEmpty());
    }

    void introFieldGroups()
    {
        QTextEdit intro(&window);
        TextMenus::installIntroField(&intro, store());
        // Two bracketed groups, the first with two references. A semicolon does not split a group,
        // so two items are expected, and the first opens a window titled with both references.
        intro.setPlainText(QStringLiteral("দেখুন (যোহন ৩:১৬; মথি ৫:৩-৫) ও (আদি ১:১)।"));
        Titbits::createRefs(&intro);
        TextMenus::CopyZoomMenu menu(&intro, true);
        QCOMPARE(menu.groupItems.size(), 2);
        QCOMPARE(menu.groupItems.first()->text(), MenuEntries::groupLabel(Titbits::groupsOf(&intro).first()));
        menu.act(menu.groupItems.first());
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        QCOMPARE(refsWin::instance().windowTitle(), QStringLiteral("যোহন ৩:১৬; মথি ৫:৩-৫"));
    }

    void userChangesRebuildThePane()
    {
        // Declared before the database, so the folder is still there when the database is closed.
        QTemporaryDir folder;
        UserDatabase db;
        QVERIFY(db.open(folder.filePath(QStringLiteral("user.sqlite"))));
        const QString key = store().arrayPair.at(verse).Left;
        QTextEdit shown(&window);
        ReferenceLinks::install(&shown, store());
        // Reads the dictionaries from the database at each call, so a rebuild shows what has just
        // been written.
        auto rebuild = [&] {
            shown.clear();
            Apparatus::AddNotes(&shown, {store(), db.notesDict(), db.theolDict()}, verse,
                                Apparatus::readingTermText(store(), verse), {true, false, false});
        };
        // From here on a change in the database must run rebuild by itself. The checks follow each
        // write or deletion directly, with no turn of the event loop between, so the pane has to
        // be up to date when the call returns.
        Apparatus::rebuildOnUserChanges(&shown, db, rebuild);
        rebuild();
        QVERIFY(!shown.toPlainText().contains(QStringLiteral("[* ")));
        QVERIFY(db.writeDBnotes(key, QStringLiteral("নতুন টীকা")));
        QVERIFY(shown.toPlainText().contains(QStringLiteral("] নতুন টীকা")));
        QVERIFY(db.deleteDBnotes(key));
        QVERIFY(!shown.toPlainText().contains(QStringLiteral("নতুন টীকা")));
        db.close();
    }

    // Dropped into the build folder for a look at the finished pane.
    void picture()
    {
        // Saving a picture does not create its folder.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/apparatus-pane.png")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ApparatusPane)
#include "tst_apparatuspane.moc"
