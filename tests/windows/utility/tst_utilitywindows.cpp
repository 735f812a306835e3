/*
 * Opens the utility windows in a running application by menu commands and window requests, and
 * checks what they show, store and pass on. The main window is shown once; a test then typically
 * opens a window, waits for it and works on it with clicks, keys or emitted signals. Settings, the
 * interface language, the picture folder and the maps already drawn outlive a single test, so
 * tests set the state they rely on and the map tests depend on their order. A failed check leaves
 * its test at once, which is why replaced hooks and handlers are undone by scope guards or a
 * destructor.
 */
#include "mainwindowfixture.h"

#include "controls/fieldbuttons.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "pagekit/listbox.h"
#include "refwindows/referencelinks.h"
#include "refwindows/refswindows.h"
#include "scripture/references/references.h"
#include "scripture/store/scripturestore.h"
#include "settings/folders.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "typefaces/families.h"
#include "windowkit/windowrequests.h"
#include "windowkit/windowroles.h"
#include "windows/about/aboutdialog.h"
#include "windows/books/abbrevwin.h"
#include "windows/inserter/inserterwin.h"
#include "windows/keywords/hebrewwin.h"
#include "windows/keywords/keywords.h"
#include "windows/maps/pctwin.h"
#include "windows/maps/picturefit.h"
#include "windows/months/monthswin.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The item's command as the menu bar runs it when no window in front takes it.
void choose(MenuItem item)
{
    // A failing QVERIFY returns from this helper only. The failure is recorded but the calling
    // test goes on, so it still has to check for the window itself.
    QVERIFY(App::instance());
    QVERIFY(App::instance()->menuBindings().run(item));
}

// Stands in for the system browser: keeps the addresses it is asked to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser()
    {
        // The handler is called by its name, so open() has to stay a slot taking one QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~Browser() override
    {
        // URL handlers hold for the whole process. Giving them back in the destructor also covers
        // a test that a failed check ends early.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// An editor window as the books window sees it: it takes text while an entry
// is chosen.
class FakeEditor : public QWidget, public EntryEditorWindow
{
public:
    // Cleared by a test to play an editor in which no entry is chosen.
    bool entryChosen = true;
    QStringList inserted;
    // False tells the caller that the text was not taken; nothing is recorded then.
    bool insertText(const QString &text) override
    {
        if (!entryChosen)
            return false;
        inserted << text;
        return true;
    }
};

// Gives a point in the viewport's coordinates, two pixels right of the caret at this position and
// so on the character after it in text running left to right. It does not scroll, so the position
// has to be in view already.
QPoint characterPoint(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    return area->cursorRect(cursor).center() + QPoint(2, 0);
}

// Clicks at a position that may be out of view. The caret rectangle is asked for after the
// scrolling, because scrolling moves it within the viewport.
void clickAt(QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    area->setTextCursor(cursor);
    area->ensureCursorVisible();
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(cursor).center());
}

// A row the list does not have gives an empty list, so a comparison fails instead of reading
// through a null item.
QStringList columnTexts(const QTreeWidget *list, int row)
{
    const QTreeWidgetItem *item = list->topLevelItem(row);
    return item ? QStringList{item->text(0), item->text(1)} : QStringList();
}

void setBangla(bool on)
{
    Titbits::banglaInterface = on;
}

} // namespace

// Qt Test runs the slots in the order they are declared, with cleanup() after each one and after
// each data row. New map tests need care: mapDrawnBesideTheOpening() and mapsClosedWhileDrawn()
// need maps not drawn before, whereas mapsFromTheMenuAndThumbnails() has the pictures of all eight
// rows made.
class TestUtilityWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here keeps Qt Test from running the tests at all, so the fixture's own error text
    // is given as the message. Each window is made to serve its requests before the main window is
    // shown.
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        aboutDialog::serve();
        abbrevWin::serve();
        monthsWin::serve();
        hebrewWin::serve();
        pctWin::serve();
        InserterWin::serveRequests();
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 760), .page = 0}, &error), qPrintable(error));
    }

    void cleanup()
    {
        setBangla(false);
        // The main window has to stay, since the tests share it; other visible windows are closed
        // so that the next test opens its own.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != &mainWin::instance() && window->isVisible())
                window->close();
        }
        // Lets the event loop run, so that windows deleted later are gone. Otherwise the next test
        // could still find one by exists().
        QTest::qWait(20);
    }

    // --- About ---

    void aboutFromTheHelpMenu_data()
    {
        // Interface language and system language are separate switches: the name follows both,
        // while the version line below stays the same in each row.
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("credits");
        QTest::newRow("English") << false << false << "Versilo LB" << 338 << "Open Scriptures Hebrew Bible";
        QTest::newRow("Italian system") << false << true << "Versilina LB" << 352 << "Open Scriptures Hebrew Bible";
        QTest::newRow("Bangla interface") << true << false << QStringLiteral("ভার্সিলো") << 328 << QStringLiteral("হিব্রু পুরাতন নিয়ম");
    }

    void aboutFromTheHelpMenu()
    {
        QFETCH(bool, bangla);
        QFETCH(bool, italian);
        setBangla(bangla);
        Titbits::systemIsItalian = italian;
        // cleanup() resets the Bangla switch but not this one, so the guard does it, also after a
        // failed check.
        const auto restore = qScopeGuard([] { Titbits::systemIsItalian = false; });
        choose(MenuItem::appleAbout);
        QTRY_VERIFY(aboutDialog::exists() && aboutDialog::instance().isVisible());
        aboutDialog &about = aboutDialog::instance();
        QTEST(about.Statics[0]->text(), "name");
        // The version reads in the system's language, whatever the interface.
        QCOMPARE(about.Statics[1]->text(), QStringLiteral("Version 1.2.5"));
        QTEST(about.height(), "height");
        QCOMPARE(about.width(), 344);
        QVERIFY(about.windowTitle().isEmpty());
        QFETCH(QString, credits);
        QVERIFY(about.HTMLViewer1->toPlainText().contains(credits));
        QVERIFY(!about.Canvas1->pixmap().isNull());
        QCOMPARE(about.Canvas1->geometry().left(), 139);
        if (bangla)
            QCOMPARE(about.Statics[0]->font().pointSize(), 18);
        // A second choice of the item shows the same window.
        choose(MenuItem::appleAbout);
        // Compares addresses: it has to be the same object, not a second window with equal
        // contents.
        QCOMPARE(&aboutDialog::instance(), &about);
    }

    // Web links go to the browser and the credits stay; nothing else is opened.
    void aboutLinks()
    {
        Browser browser;
        choose(MenuItem::appleAbout);
        QTRY_VERIFY(aboutDialog::exists());
        QTextBrowser *viewer = aboutDialog::instance().HTMLViewer1;
        // A QTextBrowser that follows a link replaces its contents, so the text is kept for
        // comparison.
        const QString before = viewer->toPlainText();
        // The signal is emitted directly, which spares finding the link's place on the screen.
        Q_EMIT viewer->anchorClicked(QUrl(QStringLiteral("https://hb.openscriptures.org")));
        QVERIFY(!aboutDialog::HTMLViewer1_CancelLoad(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!aboutDialog::HTMLViewer1_CancelLoad(QUrl(QStringLiteral("javascript:alert(1)"))));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://hb.openscriptures.org"))});
        QCOMPARE(viewer->toPlainText(), before);
    }

    void aboutEscape()
    {
        choose(MenuItem::appleAbout);
        QTRY_VERIFY(aboutDialog::exists());
        aboutDialog &about = aboutDialog::instance();
        about.activateWindow();
        // A letter key must leave the window open.
        QTest::keyClick(&about, Qt::Key_A);
        QVERIFY(about.isVisible());
        // focusWidget() can name a child that does not have the keyboard focus at the moment, so
        // hasFocus() is asked as well.
        QVERIFY(!about.focusWidget() || !about.focusWidget()->hasFocus());
        QTest::keyClick(&about, Qt::Key_Escape);
        // The window may live on for a moment after closing, so its end is waited for.
        QTRY_VERIFY(!aboutDialog::exists());
    }

    // --- Books of the Bible ---

    void booksToggleAndBounds()
    {
        Settings::set<PrefsField::abbrevSortMode>(0);
        // A stored height of 150 is too low for this window, which opens 200 high all the same.
        Settings::set<PrefsField::abbrHeight>(150);
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists() && abbrevWin::instance().isVisible());
        abbrevWin &books = abbrevWin::instance();
        QCOMPARE(books.windowTitle(), QStringLiteral("Books of the Bible"));
        QCOMPARE(books.height(), 200);
        QCOMPARE(books.width(), 200);
        QCOMPARE(books.Listbox1->topLevelItemCount(), 73);
        QCOMPARE(columnTexts(books.Listbox1, 0), (QStringList{"Genesis", "Gn"}));
        QVERIFY(books.RadioButton1[0]->isChecked());
        books.resize(200, 300);
        // The item closes an open window, which keeps its bounds.
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(!abbrevWin::exists());
        // Closing has written the height of 300 to the settings, and the next opening below reads
        // it from there.
        QCOMPARE(int(Titbits::abbrHeight), 300);
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists());
        QCOMPARE(abbrevWin::instance().height(), 300);
    }

    // The book order follows the setting while the window is open; the
    // abbreviation layout is sorted and remembered.
    void booksFollowTheOrderAndLayout()
    {
        // Settings last from one test to the next, so both that shape the table are set before the
        // window is opened.
        Settings::set<PrefsField::abbrevSortMode>(0);
        Settings::set<PrefsField::sortByBookOrder>(false);
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists());
        abbrevWin &books = abbrevWin::instance();
        QCOMPARE(columnTexts(books.Listbox1, 8), (QStringList{"1 Samuel", "1 S"}));
        Settings::set<PrefsField::sortByBookOrder>(true);
        // There is no waiting between the change of the setting and this check: the open list has
        // to be filled again before set() returns.
        QCOMPARE(columnTexts(books.Listbox1, 8), (QStringList{"2 Samuel", "2 S"}));
        QCOMPARE(columnTexts(books.Listbox1, 7), (QStringList{"1 Samuel", "1 S"}));
        books.RadioButton1[1]->click();
        // The click on the radio button also stores the layout, so the next window would open with
        // it.
        QCOMPARE(int(Titbits::abbrevSortMode), 1);
        QCOMPARE(columnTexts(books.Listbox1, 0), (QStringList{"1 Ch", "1 Chronicles"}));
        Settings::set<PrefsField::sortByBookOrder>(false);
        books.close();
        // Later tests expect titles in column 0, for example "Exodus" in booksIntoTheEditor(), so
        // the first layout is put back.
        Settings::set<PrefsField::abbrevSortMode>(0);
    }

    // The Bangla word inserter does not stay open beside the books window: it
    // closes it as it opens.
    void booksCloseWhenTheInserterOpens()
    {
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists() && abbrevWin::instance().isVisible());
        WindowRequests::ask<WindowRequest::Inserter>(nullptr);
        // Checked without waiting: the inserter has to be on screen when the request returns,
        // while the books window may take a little longer to go.
        QVERIFY(InserterWin::exists() && InserterWin::existing()->isVisible());
        // A closed window can exist until it is deleted, so a hidden one counts as closed too.
        QTRY_VERIFY(!abbrevWin::exists() || !abbrevWin::existing()->isVisible());
        InserterWin::existing()->close();
    }

    void booksInBangla()
    {
        setBangla(true);
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists());
        abbrevWin &books = abbrevWin::instance();
        QCOMPARE(books.windowTitle(), txt::Titbits::kBooksName(QStringLiteral("bn")));
        // The titles are one string divided by asterisks, and its first section is the title in
        // row 0.
        QCOMPARE(books.Listbox1->topLevelItem(0)->text(0), txt::mainWin::booksTitle(QStringLiteral("bn")).section(QLatin1Char('*'), 0, 0));
        QCOMPARE(books.Listbox1->font().family(), Titbits::banglaFamily());
    }

    // A clicked cell goes into the entry being written; without an editor
    // window, or while no window serves the editor, the click only selects.
    void booksIntoTheEditor()
    {
        choose(MenuItem::utilAbbrev);
        QTRY_VERIFY(abbrevWin::exists());
        abbrevWin &books = abbrevWin::instance();
        FakeEditor editor;
        editor.show();
        // CellClick carries row and column. The editor is on screen, but no window serves editor
        // requests yet, so nothing may reach it.
        Q_EMIT books.Listbox1->CellClick(0, 1);
        QVERIFY(editor.inserted.isEmpty());

        // A handler that does nothing is enough, because what matters here is that the request is
        // served; the text itself goes to FakeEditor::insertText().
        WindowRequests::serve<WindowRequest::Editor>([](EntryKind, const QString &) {});
        // Without this, later tests would still find the editor request served.
        const auto withdraw = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::Editor); });
        books.Listbox1->clearSelection();
        Q_EMIT books.Listbox1->CellClick(1, 0);
        // The column decides what is inserted: in row 1, column 0 gives the title "Exodus" and
        // column 1 the abbreviation "Ex".
        QCOMPARE(editor.inserted, QStringList{"Exodus"});
        Q_EMIT books.Listbox1->CellClick(1, 1);
        QCOMPARE(editor.inserted, (QStringList{"Exodus", "Ex"}));
        QVERIFY(books.Listbox1->selectedItems().isEmpty());

        editor.entryChosen = false;
        QString told;
        // The message box holds up the click until it is closed, so its reader is set up
        // beforehand. The timer fires inside the box's own event loop, reads the text and closes
        // the box; without it the test would hang.
        QTimer::singleShot(0, [&told] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                // qt_msgbox_label is the object name Qt gives to the text label of a QMessageBox.
                if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    told = label->text();
                box->close();
            }
        });
        Q_EMIT books.Listbox1->CellClick(2, 0);
        QCOMPARE(told, txt::abbrevWin::kFillField());
        // Still the two texts from before: the refused one was not recorded.
        QCOMPARE(editor.inserted.size(), 2);
    }

    // --- Months ---

    void monthsArticle_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<int>("width");
        QTest::newRow("English") << false << 650;
        QTest::newRow("Bangla interface") << true << 750;
    }

    void monthsArticle()
    {
        QFETCH(bool, bangla);
        setBangla(bangla);
        // On for both rows, so the bold check below shows that the setting acts on the Bangla
        // article and not on the English one.
        Settings::set<PrefsField::textBold>(true);
        choose(MenuItem::utilMonths);
        QTRY_VERIFY(monthsWin::exists() && monthsWin::instance().isVisible());
        monthsWin &months = monthsWin::instance();
        QTEST(months.width(), "width");
        QVERIFY(months.height() >= 480);
        QCOMPARE(months.windowTitle(), txt::Titbits::kMonthsTitle(bangla ? QStringLiteral("bn") : QString()));
        QTextEdit *area = months.TextArea1;
        QCOMPARE(area->font().bold(), bangla);
        if (bangla)
            QCOMPARE(area->font().pointSize(), int(mainWinState().fontsizeLB));
        // Every reference of the article is a link, and a click shows its verses.
        const QList<References::Link> links = ReferenceLinks::linksOf(area);
        QVERIFY2(links.size() >= 20, qPrintable(QString::number(links.size())));
        // The first is Exodus 13:4, written in the article's own language.
        const int at = int(links.first().first);
        // Two characters before the link the text has to be plain, so the marking does not begin
        // too early.
        QVERIFY(!ReferenceLinks::isLinkAt(area, at - 2));
        // One character into the link, so that the click does not fall on its edge.
        clickAt(area, at + 1);
        QTRY_VERIFY(refsWin::exists() && refsWin::instance().isVisible());
        const QString title = refsWin::instance().windowTitle();
        // The title may write the reference in Latin or in Bangla digits, and either is accepted.
        QVERIFY2(title.contains(QStringLiteral("13:4")) || title.contains(QStringLiteral("১৩:৪")), qPrintable(title));
        refsWin::instance().close();
    }

    // Each reference of the article in each language names verses the store has.
    void monthsReferencesResolve_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("English") << QString();
        QTest::newRow("Bangla") << "bn";
        QTest::newRow("Italian") << "it";
    }

    void monthsReferencesResolve()
    {
        QFETCH(QString, lang);
        QTextEdit area;
        // A bare text area is enough here: the links are made and resolved without the months
        // window.
        ReferenceLinks::install(&area, ScriptureStore::instance());
        area.setPlainText(txt::monthsWin::kMonthsExpl(lang));
        // Works on the text already in the area, so it has to come after setPlainText().
        Titbits::createRefs(&area);
        const QList<References::Link> links = ReferenceLinks::linksOf(&area);
        QVERIFY(links.size() >= 20);
        // Made from the same plain text as the links, so that its arrays fit the references
        // resolved with them below.
        const References::Marking marking = References::markText(ScriptureStore::instance(), area.toPlainText());
        for (const References::Link &link : links) {
            const QString reference = area.toPlainText().mid(link.first, link.second);
            const References::Shown shown = References::resolveReference(ScriptureStore::instance(), reference,
                                                                         marking.refArray, marking.subRefArray);
            // The message names the reference that failed, which is the quickest way to the wrong
            // place in an article.
            QVERIFY2(shown.outcome == References::Shown::Verses, qPrintable(reference));
        }
    }

    // --- Key words and sources ---

    void keyWords()
    {
        Browser browser;
        // With 0 stored, the window opens at the height of 585 checked below.
        Settings::set<PrefsField::hebrewHeight>(0);
        choose(MenuItem::utilHebrew);
        QTRY_VERIFY(hebrewWin::exists() && hebrewWin::instance().isVisible());
        hebrewWin &words = hebrewWin::instance();
        QCOMPARE(words.windowTitle(), QStringLiteral("Sources & Translation"));
        QCOMPARE(words.height(), 585);
        QCOMPARE(words.Listbox1->topLevelItemCount(), KeyWords::rows().size());
        QCOMPARE(words.Listbox1->topLevelItem(0)->text(0), QStringLiteral("אביון"));
        // Three links, so each caption was found in the English text.
        QCOMPARE(words.links.size(), 3);
        QTextEdit *area = words.TextArea1;
        const KeyWords::PlacedLink link = words.links.at(1);
        QTextCursor cursor(area->document());
        // charFormat() describes the character before the cursor, so start + 1 reads the first
        // character of the link.
        cursor.setPosition(link.start + 1);
        // rgb() carries the opacity in its top byte; the mask leaves red, green and blue, here
        // pure blue.
        QCOMPARE(cursor.charFormat().foreground().color().rgb() & 0xFFFFFF, 0x0000FFu);
        QVERIFY(cursor.charFormat().fontUnderline());
        // A click on the link opens it; a click elsewhere leaves no caret.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, characterPoint(area, link.start + 2));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(link.address)});
        // Position 3 lies outside the links, so the number of opened addresses has to stay at one.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, characterPoint(area, 3));
        QCOMPARE(browser.opened.size(), 1);
        QVERIFY(!area->textCursor().hasSelection());
        QVERIFY(!area->hasFocus());
        words.resize(words.width(), 640);
        words.close();
        // Read straight after close(), so the height has to be stored during the closing and not
        // when the window is deleted.
        QCOMPARE(int(Titbits::hebrewHeight), 640);
        setBangla(true);
        choose(MenuItem::utilHebrew);
        QTRY_VERIFY(hebrewWin::exists() && hebrewWin::instance().isVisible());
        // The title is copied while the window is open, because it is compared only after the
        // closing.
        const QString banglaTitle = hebrewWin::instance().windowTitle();
        hebrewWin::instance().close();
        setBangla(false);
        QCOMPARE(banglaTitle, QStringLiteral("উৎস & অনুবাদ"));
    }

    // --- Maps and pictures ---

    // The map is drawn away from the turn that opens the window: the window
    // stands at once, at the map's size, and the map follows, drawn at the
    // size it is shown at. Once drawn, it shows at once the next time.
    void mapDrawnBesideTheOpening()
    {
        // Without the folder the list holds the built-in pictures alone, whatever earlier tests
        // left behind.
        QDir(pctWin::userFolder()).removeRecursively();
        choose(MenuItem::utilPict);
        // Deliberately no waiting: the window has to stand when the command returns. Running the
        // event loop here could already deliver the picture, and the next check would fail.
        QVERIFY(pctWin::exists() && pctWin::instance().isVisible());
        pctWin &maps = pctWin::instance();
        QVERIFY(maps.Canvas1->pixmap().isNull());
        // Taken before the picture arrives, to show further down that its arrival does not change
        // the window's size.
        const QSize standing = maps.size();
        QTRY_VERIFY(!maps.Canvas1->pixmap().isNull());
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The expected sizes come from the same computation the window is held to, fed with the
        // map's own size and the usable part of the screen.
        const PictureFit::Fit fit = PictureFit::fit(maps.pictureOf(0).own, available);
        QCOMPARE(standing, QSize(fit.windowWidth, fit.windowHeight));
        QCOMPARE(maps.size(), standing);
        QCOMPARE(maps.Canvas1->pixmap().size(), fit.picture);
        QCOMPARE(maps.Canvas1->geometry().size(), fit.picture);
        // The picture drawn aside is the one drawn in place.
        QCOMPARE(maps.Canvas1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 maps.pictureOf(0).image.convertToFormat(QImage::Format_ARGB32));
        maps.close();
        // Waits until the old window is gone, so that the command below opens a new one and does
        // not meet this one.
        QTRY_VERIFY(!pctWin::exists());
        choose(MenuItem::utilPict);
        // Again without waiting: the drawn map has to be kept outside the window and shown during
        // the opening.
        QVERIFY(!pctWin::instance().Canvas1->pixmap().isNull());
    }

    // The window closed before its picture is drawn: the drawing ends in the
    // application, not in the window gone, and its picture is shown by the
    // window opened next, whether the drawing ended before that opening or
    // after it.
    void mapsClosedWhileDrawn_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("drawingEndsFirst");
        // Each row needs a map of its own, since the first row leaves its map drawn and the second
        // would then find nothing left to draw.
        QTest::newRow("opened again after the drawing") << "12Tribes" << true;
        QTest::newRow("opened again while drawn") << "Israel_OT" << false;
    }

    void mapsClosedWhileDrawn()
    {
        QFETCH(QString, map);
        QFETCH(bool, drawingEndsFirst);
        QDir(pctWin::userFolder()).removeRecursively();
        QVERIFY(WindowRequests::ask<WindowRequest::Maps>(map));
        // The pointer turns null when the window is deleted, so the test can wait for the end of
        // exactly this window.
        QPointer<pctWin> maps = &pctWin::instance();
        // Drawn aside: no test before this one has drawn this map.
        QVERIFY(maps->Canvas1->pixmap().isNull());
        maps->close();
        QTRY_VERIFY(maps.isNull());
        if (drawingEndsFirst) {
            // What a drawing hands over is posted once it has ended.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
        QVERIFY(WindowRequests::ask<WindowRequest::Maps>(map));
        maps = &pctWin::instance();
        // A drawing that has ended must show at once; in the other row the picture may come later,
        // and the wait below covers that.
        if (drawingEndsFirst)
            QVERIFY(!maps->Canvas1->pixmap().isNull());
        // The picture area is given its size at the opening, before the
        // picture is there.
        QTRY_VERIFY(!maps->Canvas1->pixmap().isNull());
        // Picture and area have to agree in size, or the map would be shown cut off or with a
        // margin.
        QCOMPARE(maps->Canvas1->pixmap().size(), maps->Canvas1->size());
    }

    void mapsFromTheMenuAndThumbnails()
    {
        QDir(pctWin::userFolder()).removeRecursively();
        choose(MenuItem::utilPict);
        QTRY_VERIFY(pctWin::exists() && pctWin::instance().isVisible());
        pctWin &maps = pctWin::instance();
        QCOMPARE(maps.windowTitle(), QStringLiteral("Maps & Pictures"));
        // Eight built-in pictures take rows 0 to 7, so the user's own begin at row 8 in the tests
        // below.
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 8);
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 0);
        // Built-in pictures cannot be removed; the button comes on for a picture of the user's.
        QVERIFY(!maps.pctRemove->isEnabled());
        const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
        const PictureFit::Fit fit = PictureFit::fit(maps.pictureOf(0).own, available);
        QCOMPARE(maps.size(), QSize(fit.windowWidth, fit.windowHeight));
        // The map is drawn at the size it is shown at, not drawn whole and
        // scaled down: this screen is too small for its own size.
        QVERIFY(fit.scaled);
        // pictureOf() gives the map already fitted, while its member own keeps the full size the
        // fit is computed from.
        QCOMPARE(maps.pictureOf(0).image.size(), fit.picture);
        QTRY_COMPARE(maps.Canvas1->pixmap().size(), fit.picture);
        // At 8 from the left, unless the screen's edge pulls it in.
        QVERIFY(maps.geometry().left() <= 8);
        for (int row = 0; row < 8; ++row)
            QVERIFY2(!maps.pictureOf(row).image.isNull(), qPrintable(QString::number(row)));
        // A thumbnail chooses its map in the open window.
        QVERIFY(WindowRequests::ask<WindowRequest::Maps>(QStringLiteral("Israel_NT")));
        // The same object has to answer: the request changes the row and does not open a second
        // window.
        QCOMPARE(&pctWin::instance(), &maps);
        // Row 4 is the one PictureFit::mapRow() gives for Israel_NT.
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 4);
        // From the menu again, the open window only comes forward.
        choose(MenuItem::utilPict);
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 4);
    }

    // The user's pictures: added under their own name, refused when the name
    // is taken, removed once confirmed; what is not a regular picture file in
    // the folder is passed over and left in place, a pipe included.
    void userPictures()
    {
        const QString folder = pctWin::userFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // A folder, a text file, a hidden picture and a pipe, all ending in .png: neither the
        // ending nor being there may be enough to enter the list.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/a folder.png")));
        QFile text(folder + QStringLiteral("/notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        QImage(40, 30, QImage::Format_RGB32).save(folder + QStringLiteral("/.hidden.png"));
        // Opening a pipe for reading normally waits until something writes to it, so a window that
        // tried to read this one would hang.
        QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600) == 0);

        QStringList told;
        // The three hooks take the place of dialogs that would wait for a user.
        pctWin::tell = [&told](QWidget *, const QString &text) { told << text; };
        const QString source = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).filePath(QStringLiteral("Nazareth.png"));
        QImage picture(300, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(source));
        pctWin::chooseFile = [source](QWidget *) { return source; };
        pctWin::confirmDelete = [](QWidget *) { return true; };
        // Declared after the list the message hook writes to, so it is run first and no hook is
        // left pointing at a list already gone.
        const auto reset = qScopeGuard([] {
            pctWin::tell = nullptr;
            pctWin::chooseFile = nullptr;
            pctWin::confirmDelete = nullptr;
        });

        choose(MenuItem::utilPict);
        QTRY_VERIFY(pctWin::exists());
        pctWin &maps = pctWin::instance();
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 8);
        QTest::mouseClick(maps.pctAdd, Qt::LeftButton, {}, QPoint(5, 5));
        // One row more than the built-in eight, so the picture was added and the four other
        // entries of the folder were not listed.
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 9);
        QCOMPARE(maps.Listbox1->topLevelItem(8)->text(0), QStringLiteral("Nazareth"));
        // Adding a picture does not choose it: the window stays on the map it was showing.
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 0);
        QVERIFY(told.isEmpty());
        // The same name again is refused and the list stays.
        QTest::mouseClick(maps.pctAdd, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(told, QStringList{txt::pctWin::kCopyWrong()});
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 9);

        // A low picture stands in the middle of a window 150 high.
        maps.Listbox1->setCurrentItem(maps.Listbox1->topLevelItem(8));
        QVERIFY(maps.pctRemove->isEnabled());
        QCOMPARE(maps.height(), 150);
        // The list takes 211 on the left, and (150 - 100) / 2 = 25 is left above the picture.
        QCOMPARE(maps.Canvas1->geometry(), QRect(211, 25, 300, 100));

        maps.Listbox1->setCurrentItem(maps.Listbox1->topLevelItem(8));
        QTest::mouseClick(maps.pctRemove, Qt::LeftButton, {}, QPoint(5, 5));
        // Removing deletes the file in the picture folder, not just the row.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/Nazareth.png")));
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 8);
        // The row above the removed one is chosen. Row 7 is built in, so the remove button goes
        // off again.
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 7);
        QVERIFY(!maps.pctRemove->isEnabled());
        for (const char *kept : {"/a folder.png", "/notes.png", "/.hidden.png", "/pipe.png"})
            QVERIFY2(QFileInfo::exists(folder + QLatin1String(kept)), kept);
    }

    // The picture types the add command offers open in the list: JPEG, PNG,
    // TIFF (with the set-up's image-format plugins) and BMP.
    void pictureTypes()
    {
        const QString folder = pctWin::userFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QStringList types{"jpg", "png", "tif", "bmp"};
        // QImage chooses the format by the file's ending, so writing the TIFF already needs its
        // plugin.
        for (const QString &type : types)
            QVERIFY2(picture.save(folder + QStringLiteral("/picture.") + type), qPrintable(type));
        choose(MenuItem::utilPict);
        QTRY_VERIFY(pctWin::exists());
        pctWin &maps = pctWin::instance();
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 8 + int(types.size()));
        // 40 x 30 fits the room, so the size is kept. Sizes are compared and not colours, which
        // JPEG does not keep exactly.
        for (int row = 8; row < maps.Listbox1->topLevelItemCount(); ++row)
            QCOMPARE(maps.pictureOf(row).image.size(), QSize(40, 30));
    }

    // A picture deleted behind the window's back: one message, then row 0.
    void missingPicture()
    {
        const QString folder = pctWin::userFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(folder + QStringLiteral("/gone.png")));
        QStringList told;
        pctWin::tell = [&told](QWidget *, const QString &text) { told << text; };
        const auto reset = qScopeGuard([] { pctWin::tell = nullptr; });
        choose(MenuItem::utilPict);
        QTRY_VERIFY(pctWin::exists());
        pctWin &maps = pctWin::instance();
        QCOMPARE(maps.Listbox1->topLevelItemCount(), 9);
        // Deleted after the list was filled, so the row is still there although its file is gone.
        QVERIFY(QFile::remove(folder + QStringLiteral("/gone.png")));
        maps.Listbox1->setCurrentItem(maps.Listbox1->topLevelItem(8));
        // The whole list is compared, so a second message would fail as well.
        QCOMPARE(told, QStringList{txt::pctWin::kNoPct()});
        QCOMPARE(maps.Listbox1->indexOfTopLevelItem(maps.Listbox1->currentItem()), 0);
        // Back on row 0 the window has to show its map again, not just mark the row.
        QTRY_VERIFY(!maps.Canvas1->pixmap().isNull());
    }

    // Pictures of every window in English and Bangla, for whoever looks at them.
    void screenshots()
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QDir(pctWin::userFolder()).removeRecursively();
        // Waits a little so that the window can finish its layout and drawing, then writes it as a
        // PNG. A failing QVERIFY leaves only this function, so the remaining pictures are still
        // taken.
        const auto save = [](QWidget *window, const QString &name) {
            QTest::qWait(150);
            QVERIFY(window->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
        };
        for (const bool bangla : {false, true}) {
            setBangla(bangla);
            const QString lang = bangla ? QStringLiteral("-bn") : QStringLiteral("-en");
            choose(MenuItem::appleAbout);
            QTRY_VERIFY(aboutDialog::exists());
            save(&aboutDialog::instance(), QStringLiteral("about") + lang);
            choose(MenuItem::utilAbbrev);
            QTRY_VERIFY(abbrevWin::exists());
            save(&abbrevWin::instance(), QStringLiteral("books") + lang);
            choose(MenuItem::utilMonths);
            QTRY_VERIFY(monthsWin::exists());
            save(&monthsWin::instance(), QStringLiteral("months") + lang);
            choose(MenuItem::utilHebrew);
            QTRY_VERIFY(hebrewWin::exists());
            save(&hebrewWin::instance(), QStringLiteral("keywords") + lang);
            for (int row : {0, 5, 6, 7}) {
                // Of the rows used here only 0 has its own file named; for 5, 6 and 7 the window
                // is opened with the first file and the row is then chosen in the list.
                WindowRequests::ask<WindowRequest::Maps>(PictureFit::builtInFiles().at(row <= 4 ? row : 0));
                QTRY_VERIFY(pctWin::exists());
                pctWin::instance().Listbox1->setCurrentItem(pctWin::instance().Listbox1->topLevelItem(row));
                // A map may still be in the drawing, and a picture taken too early would show an
                // empty area.
                QTRY_VERIFY(!pctWin::instance().Canvas1->pixmap().isNull());
                save(&pctWin::instance(), QStringLiteral("maps%1").arg(row) + lang);
            }
            // Closes the English windows before the Bangla round. The books item closes a window
            // already open, so without this its second use would leave nothing to picture.
            cleanup();
        }
    }
};

int main(int argc, char *argv[])
{
    // The tests need an App as their application object, since choose() runs the commands through
    // App::instance(); the fixture creates it and runs the class.
    return MainWindowFixture::exec<TestUtilityWindows, App>(argc, argv, QSize(1600, 1000));
}
#include "tst_utilitywindows.moc"
