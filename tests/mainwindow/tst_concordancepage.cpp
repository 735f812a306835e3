/*
 * Drives the concordance page of the real main window with key events and clicks, then compares
 * what it shows with results computed directly from the scripture store. Words go from the entry
 * field into the word list, the chosen book rows become verse ranges, and a search over both fills
 * either the page's own result list (one word) or the separate output window (several words). The
 * helpers wrap these steps, so the cases read as user actions. The cases share one window, one
 * page and global settings, so the state is reset before each case and the output window must be
 * gone before a new search. Expected texts are computed with the same ranges and options the page
 * holds at that moment.
 */
#include "mainwindowfixture.h"
#include "menuclicks.h"
#include "typing.h"
#include "concordance/concordancerun.h"
#include "controls/fieldbuttons.h"
#include "controls/speechcanvas.h"
#include "concordance/concordancesearch.h"
#include "concordance/concordancetext.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "scripture/references/references.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "search/resultline.h"
#include "settings/settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

ConcordancePage &page()
{
    return mainWin::instance().concordance();
}

const ScriptureStore &store()
{
    return ScriptureStore::instance();
}

// Sends a key press alone, with no release, straight to the widget, so it needs neither focus nor
// an active window. sendEvent delivers at once: the effects can be checked on return. The text
// must be given for keys whose character matters, as with "\r" for Return.
void pressKey(QWidget *target, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// Enters a word as the user does, so the page's own checks apply. An accepted word moves to
// concBox and empties the field; a refused one stays in the field and leaves a message box open,
// which takeMessages must collect.
void addWord(const QString &word)
{
    typeText(page().concTxtFld, word);
    pressKey(page().concTxtFld, Qt::Key_Return, QStringLiteral("\r"));
}

// Empties the list through its own Backspace handling rather than by clearing the widget, so the
// page sees the removal. The field is cleared apart from that, since a refused word may still
// stand in it.
void clearWords()
{
    ConcordancePage &p = page();
    p.concBox->selectAll();
    pressKey(p.concBox, Qt::Key_Backspace, QStringLiteral("\b"));
    p.concTxtFld->clear();
}

// Selects one row in place of the whole earlier selection; plain selecting would add to it. The
// row is a top-level index that counts the group rows as well as the books, and it must exist in
// the list.
void chooseBookRow(int row)
{
    ListBox *books = page().BooksConcMenu;
    books->setCurrentItem(books->topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect);
}

// The message boxes the page opened, closed so that the next case starts clean.
QStringList takeMessages()
{
    QStringList texts;
    const QList<QMessageBox *> boxes = page().findChildren<QMessageBox *>();
    for (QMessageBox *box : boxes) {
        // A closed box can still be a child of the page, so hidden ones are skipped; otherwise an
        // old message would be reported twice.
        if (!box->isVisible())
            continue;
        texts.append(box->text());
        box->close();
    }
    // Lets the events posted by the closing run before the caller goes on.
    QCoreApplication::processEvents();
    return texts;
}

// Pairs the page's two parallel lists by index, so both must have an entry for each range. They
// follow the book selection: call this while the choice used for the search still stands.
QList<WordSearch::VerseRange> chosenRanges()
{
    QList<WordSearch::VerseRange> ranges;
    for (qsizetype i = 0; i < page().beginConcAt.size(); ++i)
        ranges.append({page().beginConcAt.at(i), page().endConcatAt.at(i)});
    return ranges;
}

void closeOutputWindow()
{
    if (concWin *output = concWin::existing()) {
        // The question about saving is replaced by a fixed No; a real message box would wait for
        // an answer and block the run.
        output->askSave = [](QWidget *) { return int(QMessageBox::No); };
        output->close();
    }
    // The window need not be gone when close returns, so the event loop runs until it is.
    QTRY_VERIFY(!concWin::exists());
}

} // namespace

// Qt Test calls the slots in the order they are declared, with init before each of them and before
// each data row.
class TestConcordancePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        mainWin &win = mainWin::instance();
        // The start-up flag is dropped and both language calls are made before the window is
        // shown, so the captions and lists are filled when the first case reads them.
        win.initingStart = false;
        page().SetLanguage();
        page().SetMenusLanguage(false);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 700), .page = 5}, &error), qPrintable(error));
    }

    // Puts the page at a known start: no words, all books, first filter entry, references only, no
    // excerpts, Latin references. The output window goes first, because an open one makes the page
    // refuse a new search. The interface language, the sort setting and versesPerSlice are not
    // reset here, so they carry over until a case sets them.
    void init()
    {
        closeOutputWindow();
        takeMessages();
        clearWords();
        chooseBookRow(WordSearch::AllBooksRow);
        page().filterConcMenu->setCurrentIndex(0);
        page().concRefBtn[0]->click();
        page().concRefBox->setChecked(false);
        page().concOutput->setChecked(false);
    }

    void cleanupTestCase() { closeOutputWindow(); }

    // The entry field: short words refused, punctuation and Latin keys kept out.
    void wordEntry()
    {
        ConcordancePage &p = page();
        // Two characters are too few: the word is not listed and stays in the field to be
        // completed.
        addWord(QStringLiteral("আল"));
        QCOMPARE(p.concBox->topLevelItemCount(), 0);
        QCOMPARE(p.concTxtFld->text(), QStringLiteral("আল"));
        QCOMPARE(takeMessages(), QStringList{txt::mainWin::kAtLeastThree()});
        p.concTxtFld->clear();
        // Three characters are enough, and the vowel sign counts as one of them although it is no
        // letter of its own.
        addWord(QStringLiteral("আলো"));
        QCOMPARE(p.concBox->topLevelItemCount(), 1);
        QVERIFY(p.concTxtFld->text().isEmpty());
        QVERIFY(!p.Canvas1->isVisible());
        QVERIFY(p.searchConcBtn->isEnabled());
        // A refused character leaves the field empty and the reason appears as the placeholder,
        // which shows only in an empty field. The Latin key that follows must replace this reason
        // with its own.
        typeText(p.concTxtFld, QStringLiteral("।"));
        QVERIFY(p.concTxtFld->text().isEmpty());
        QCOMPARE(p.concTxtFld->placeholderText(), txt::mainWin::kPunctuationForbidden());
        typeText(p.concTxtFld, QStringLiteral("x"));
        QVERIFY(p.concTxtFld->text().isEmpty());
        QCOMPARE(p.concTxtFld->placeholderText(), txt::mainWin::kLatinForbidden());
        // The Latin digit zero is no Bangla key.
        typeText(p.concTxtFld, QStringLiteral("0"));
        QVERIFY(p.concTxtFld->text().isEmpty());
        QCOMPARE(p.concTxtFld->placeholderText(), txt::mainWin::kLatinForbidden());
        // Both the plain hyphen and the non-breaking one (U+2011) belong to a word and pass the
        // key filter.
        typeText(p.concTxtFld, QStringLiteral("ক-\u2011খ"));
        QCOMPARE(p.concTxtFld->text(), QStringLiteral("ক-\u2011খ"));
        // A paste is taken as it is; the key filter only guides typing.
        QApplication::clipboard()->setText(QStringLiteral("গ, God"));
        p.concTxtFld->paste();
        QCOMPARE(p.concTxtFld->text(), QStringLiteral("ক-\u2011খগ, God"));
        // "Always Bangla" needs a second word while references only are chosen.
        QVERIFY(!p.concOutput->isEnabled());
        // Return takes the whole field as one entry, so the list goes from one word to two, and
        // that second word is what enables concOutput.
        pressKey(p.concTxtFld, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(p.concBox->topLevelItemCount(), 2);
        QVERIFY(p.concOutput->isEnabled());
    }

    // Rows count from the top of the list: 0 is all books, 1 and 2 are the groups, and the books
    // start at 3. The groups hold 46 and 27 books, 73 together. Genesis and Exodus are neighbours
    // yet stay two ranges. With rows 1, 2 and 3 chosen the first group alone counts, giving 46 and
    // not 73. The count is text because it is compared with a part of the label.
    void bookRanges_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rangeCount");
        QTest::newRow("all books") << QList<int>{0} << "73" << 1;
        QTest::newRow("New Testament") << QList<int>{2} << "27" << 1;
        QTest::newRow("Genesis and Exodus") << QList<int>{3, 4} << "2" << 2;
        QTest::newRow("a group decides alone") << QList<int>{1, 2, 3} << "46" << 1;
    }
    void bookRanges()
    {
        QFETCH(QList<int>, rows);
        ListBox *books = page().BooksConcMenu;
        // init leaves all books chosen, and that group would decide over any row added to it.
        books->clearSelection();
        for (int row : rows)
            books->topLevelItem(row)->setSelected(true);
        // The label reads caption, colon, number; only the part after the colon is compared.
        QTEST(page().Label72->text().section(QStringLiteral(": "), 1), "count");
        QTEST(int(page().beginConcAt.size()), "rangeCount");
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        // The first two tags belong to rows 3 and 4. Here the ranges themselves are compared,
        // since a right number of ranges could still cover the wrong verses.
        if (rows == QList<int>{3, 4}) {
            QCOMPARE(chosenRanges(), (QList<WordSearch::VerseRange>{*spans.rangeOf(Titbits::banglaBooksTags.at(0)),
                                                                     *spans.rangeOf(Titbits::banglaBooksTags.at(1))}));
        }
    }

    // A Control click keeps the groups apart from the books, as on the word page.
    void bookClicksKeepGroupsApart()
    {
        ListBox *books = page().BooksConcMenu;
        auto click = [books](int row) {
            const QRect cell = books->visualItemRect(books->topLevelItem(row));
            QTest::mouseClick(books->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
        };
        // visualItemRect gives viewport coordinates, so a row scrolled out of sight could not be
        // hit by the click.
        books->scrollToTop();
        // All books is still chosen from init. A Control click would normally add the book to it;
        // here the book must replace the group, and the next click on a group must replace the
        // book.
        click(WordSearch::FirstBookRow);
        QCOMPARE(books->selectedItems(), QList<QTreeWidgetItem *>{books->topLevelItem(WordSearch::FirstBookRow)});
        QCOMPARE(page().Label72->text().section(QStringLiteral(": "), 1), QStringLiteral("1"));
        click(WordSearch::NewTestamentRow);
        QCOMPARE(books->selectedItems(), QList<QTreeWidgetItem *>{books->topLevelItem(WordSearch::NewTestamentRow)});
    }

    // One word: a row per verse, the verse shown, the chosen rows compiled.
    void singleWord()
    {
        ConcordancePage &p = page();
        chooseBookRow(WordSearch::NewTestamentRow);
        addWord(QStringLiteral("ঈশ্বর"));
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        // A search for one word is finished when the click returns, unlike the run for several
        // words, which goes on in the event loop.
        QVERIFY(!p.isRunning());
        const QList<int> expected = Concordance::findOccurrences(
            store(), Concordance::prepareWord(u"ঈশ্বর", 0), chosenRanges());
        // Makes sure the comparisons below have something to compare: rows 0 to 3 must exist, and
        // two empty lists would also be equal.
        QVERIFY(expected.size() > 100);
        QCOMPARE(p.RefConcList->topLevelItemCount(), expected.size());
        // Each row carries its verse index in UserRole; the later checks use it to tell which
        // verse a row stands for.
        QCOMPARE(p.RefConcList->topLevelItem(0)->data(0, Qt::UserRole).toInt(), expected.first());
        QVERIFY(p.RefConcList->topLevelItem(0)->isSelected());
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        QCOMPARE(p.bibleConcFld->toPlainText(),
                 WordSearch::resultLine(store(), expected.first(), spans, Titbits::latinBooksTags));
        QVERIFY(p.concBtn->isEnabled());
        QVERIFY(p.Canvas5->isEnabled());

        // Rows 0, 1 and 3 chosen: grouped as if they stood together.
        p.RefConcList->clearSelection();
        for (int row : {0, 1, 3})
            p.RefConcList->topLevelItem(row)->setSelected(true);
        QTest::mouseClick(p.concBtn, Qt::LeftButton);
        const Concordance::ReferenceWriter writer(store(), spans);
        const QString grouped = writer.groupedReferences({expected.at(0), expected.at(1), expected.at(3)},
                                                         Concordance::ReferenceStyle::latin()).text;
        QCOMPARE(p.concConcFld->toPlainText(), grouped);
        QVERIFY(grouped.startsWith(QStringLiteral("Mt ")));
        QVERIFY(p.Label68->isVisibleTo(&p));
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        QVERIFY(mainWin::instance().grab().save(QStringLiteral(SCREENSHOT_DIR "/concordance-page.png")));

        // A context click in either pane offers the text menu: copy of the
        // selection and the zoom item.
        for (QTextEdit *pane : {p.bibleConcFld, p.concConcFld}) {
            pane->selectAll();
            QStringList items;
            // The timer is queued before the click because the menu's own event loop must fire it:
            // the items are checked as soon as sendEvent returns. It reads the captions and closes
            // the menu, without which the call would not come back.
            QTimer::singleShot(0, [&items] {
                if (QWidget *menu = QApplication::activePopupWidget()) {
                    for (const QAction *item : menu->actions())
                        items << item->text();
                    menu->close();
                }
            });
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), pane->viewport()->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(pane->viewport(), &click);
            QVERIFY2(items.contains(txt::Titbits::kCopy()), qPrintable(items.join(QLatin1Char('|'))));
            QVERIFY(items.contains(txt::Titbits::kZoomTxt()));
        }

        // The same rows as lines with excerpts around the word.
        p.concRefBtn[1]->click();
        // setChecked sends no clicked signal, so the action a user's click would start is called
        // directly.
        p.concRefBox->setChecked(true);
        p.concRefBox_Action();
        QTest::mouseClick(p.concBtn, Qt::LeftButton);
        Concordance::LineText line;
        line.shorten = true;
        line.word = QStringLiteral("ঈশ্বর");
        // The menus count from 1 while their indexes count from 0: the entry at index 5 reads 6.
        line.before = p.concBeforeMenu->currentIndex() + 1;
        line.after = p.concAfterMenu->currentIndex() + 1;
        const QString lines = writer.textLines({expected.at(0), expected.at(1), expected.at(3)}, line, QString()).text;
        QCOMPARE(p.concConcFld->toPlainText(), lines);
        // Three rows make three lines with two breaks between them, so no break follows the last
        // line.
        QCOMPARE(lines.count(QLatin1Char('\n')), 2);
        QVERIFY(lines.contains(QStringLiteral("  ")));

        // Backspace removes the chosen rows and shows the row that takes their place.
        pressKey(p.RefConcList, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(p.RefConcList->topLevelItemCount(), expected.size() - 3);
        // Rows 0, 1 and 3 are gone, so the verse that stood in row 2 is now first.
        QCOMPARE(p.RefConcList->topLevelItem(0)->data(0, Qt::UserRole).toInt(), expected.at(2));
        QVERIFY(p.RefConcList->topLevelItem(0)->isSelected());
        QCOMPARE(p.bibleConcFld->toPlainText(),
                 WordSearch::resultLine(store(), expected.at(2), spans, Titbits::latinBooksTags));
        // The compiled text is emptied as well, since it was made from rows that are no longer
        // listed.
        QVERIFY(p.concConcFld->toPlainText().isEmpty());
    }

    // The captions and lists follow the interface language (the switch puts
    // the chosen books back itself: tst_languageswitch).
    void banglaInterface()
    {
        ConcordancePage &p = page();
        // The flag alone changes nothing on the page; the two calls after it renew the captions
        // and refill the lists.
        Titbits::banglaInterface = true;
        p.SetLanguage();
        p.SetMenusLanguage(true);
        const QString bn = QStringLiteral("bn");
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart(bn));
        QCOMPARE(p.concRefBtn[0]->text(), txt::mainWin::kRefOnly(bn));
        QCOMPARE(p.BooksConcMenu->topLevelItem(0)->text(0), txt::mainWin::kAllBooks(bn));
        // Refilling the list drops the selection, so a row has to be chosen again before the count
        // can be read.
        QVERIFY(p.BooksConcMenu->selectedItems().isEmpty());
        chooseBookRow(WordSearch::NewTestamentRow);
        QCOMPARE(p.Label72->text(), txt::mainWin::kSelBooks(bn) + QStringLiteral("২৭টা"));
        QCOMPARE(p.concBeforeMenu->itemText(5), QStringLiteral("৬"));
        QCOMPARE(p.concBeforeMenu->currentIndex(), int(mainWinState().concBeforeMenuIndex));
        addWord(QStringLiteral("প্রভু"));
        addWord(QStringLiteral("ঈশ্বর"));
        // With one verse a slice the run cannot be finished between the two clicks, so the second
        // click meets it still running and stops it. The button carries the stop caption only
        // during a run.
        p.versesPerSlice = 1;
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QCOMPARE(p.searchConcBtn->text(), QStringLiteral("বাতিল"));
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart(bn));
        p.versesPerSlice = 3000;
        Titbits::banglaInterface = false;
        p.SetLanguage();
        p.SetMenusLanguage(true);
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart());
        QCOMPARE(p.concBeforeMenu->itemText(5), QStringLiteral("6"));
    }

    // With the Hebrew order of books, hits over all books come book by book in
    // that order (Ruth after Proverbs); a single book keeps the Bible order.
    void hebrewOrder()
    {
        ConcordancePage &p = page();
        // Must be set before the search, whose results are then put in this order.
        Settings::set<PrefsField::sortByBookOrder>(true);
        chooseBookRow(WordSearch::AllBooksRow);
        addWord(QStringLiteral("ঈশ্বর"));
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        // Goes from the row to its verse index, from there to the book and its tag, and looks up
        // the tag's place in the Hebrew order.
        auto positionOf = [&](int row) {
            const int v = p.RefConcList->topLevelItem(row)->data(0, Qt::UserRole).toInt();
            return Titbits::bookSortDict.value(spans.tagOf(spans.bookOf(v))).toInt();
        };
        const int rows = p.RefConcList->topLevelItemCount();
        QVERIFY(rows > 1000);
        bool ruthSeen = false;
        // Comparing each row with the one before is enough to prove the order of the whole list.
        // Equal places are allowed, as many hits share a book.
        for (int row = 1; row < rows; ++row) {
            QVERIFY2(positionOf(row - 1) <= positionOf(row), qPrintable(QString::number(row)));
            ruthSeen = ruthSeen || positionOf(row) == 29;
        }
        // Without a hit in Ruth the order could hold without testing the book that moves, so place
        // 29 must have occurred.
        QVERIFY(ruthSeen);
        QVERIFY(p.RefConcList->topLevelItem(0)->isSelected());
        // The setting outlives this case and would reorder the results of the following ones.
        Settings::set<PrefsField::sortByBookOrder>(false);
    }

    // An empty list is refused, and the page is left at rest.
    void emptyListRefused()
    {
        ConcordancePage &p = page();
        // With the field empty, Return adds nothing and asks for the search instead, which finds
        // no words to look for.
        pressKey(p.concTxtFld, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(takeMessages(), QStringList{txt::mainWin::kConcNoWords()});
        QVERIFY(!p.isRunning());
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart());
        QVERIFY(p.ProgressWheel1->isHidden());
        // An override cursor stays for the whole application until it is taken back, so a refused
        // start must leave none behind.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!concWin::exists());
    }

    // Several words over the New Testament into the output window, then saved.
    void multiWordSaved_data()
    {
        QTest::addColumn<bool>("referencesOnly");
        QTest::addColumn<bool>("shorten");
        QTest::addColumn<bool>("alwaysBangla");
        QTest::newRow("references") << true << false << false;
        QTest::newRow("references, always Bangla") << true << false << true;
        QTest::newRow("excerpts") << false << true << false;
        // Always Bangla speaks of references only.
        QTest::newRow("whole verses, always Bangla") << false << false << true;
    }
    void multiWordSaved()
    {
        QFETCH(bool, referencesOnly);
        QFETCH(bool, shorten);
        QFETCH(bool, alwaysBangla);
        ConcordancePage &p = page();
        chooseBookRow(WordSearch::NewTestamentRow);
        p.concRefBtn[referencesOnly ? 0 : 1]->click();
        p.concRefBox->setChecked(shorten);
        p.concOutput->setChecked(alwaysBangla);
        // Entered out of order and with a repeat on purpose: three entries must end as two,
        // sorted.
        addWord(QStringLiteral("প্রভু"));
        addWord(QStringLiteral("ঈশ্বর"));
        addWord(QStringLiteral("প্রভু"));
        // Smaller than the New Testament, so the run needs several slices and is still going when
        // the click returns.
        p.versesPerSlice = 2000;
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QVERIFY(p.isRunning());
        QCOMPARE(p.searchConcBtn->text(), QStringLiteral("Stop"));
        QVERIFY(p.ProgressWheel1->isVisible());
        // The waiting itself drives the run, since the slices are scanned from the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!p.isRunning(), 20000);
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart());
        QVERIFY(!QApplication::overrideCursor());
        // The list was tidied: sorted, the repeat gone.
        QCOMPARE(p.concBox->topLevelItemCount(), 2);

        concWin *output = concWin::existing();
        QVERIFY(output);
        QVERIFY(output->isVisible());
        Concordance::Options options;
        options.referencesOnly = referencesOnly;
        options.shorten = shorten;
        options.before = p.concBeforeMenu->currentIndex() + 1;
        options.after = p.concAfterMenu->currentIndex() + 1;
        // Always Bangla counts only together with references; for whole verses the box is checked
        // but the Latin style is still expected.
        options.style = alwaysBangla && referencesOnly ? Concordance::ReferenceStyle::bangla()
                                                       : Concordance::ReferenceStyle::latin();
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        // Compiles everything in one go with the words already sorted and free of repeats. The
        // text put together slice by slice must equal it, so no hit may be lost or doubled where
        // two slices meet.
        const QString expected = Concordance::ConcordanceRun::compileAll(
            store(), spans, {QStringLiteral("ঈশ্বর"), QStringLiteral("প্রভু")}, chosenRanges(), options);
        QCOMPARE(output->TextArea1->toPlainText(), expected);
        QVERIFY(expected.startsWith(QStringLiteral("ঈশ্বর: ")));
        // The button that toggles the space after commas is of use for lists of references only.
        QCOMPARE(output->PushButton1->isEnabled(), referencesOnly);

        if (referencesOnly)
            QVERIFY(expected.contains(alwaysBangla ? QStringLiteral("মথি ") : QStringLiteral("Mt ")));
        if (referencesOnly && !alwaysBangla) {
            QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
            QVERIFY(output->grab().save(QStringLiteral(SCREENSHOT_DIR "/concordance-output.png")));
        }

        // A new start is refused while the window is open.
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QCOMPARE(takeMessages(), QStringList{txt::mainWin::kCloseConcWin()});
        QVERIFY(!p.isRunning());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("conc.txt"));
        QString offeredFolder;
        // Stands in for the save dialog: it notes the folder offered and answers with a path in
        // the temporary folder. It holds references to local variables, so it must not be called
        // after this case ends.
        output->chooseSaveFile = [&](QWidget *, const QString &start, const QString &) {
            offeredFolder = start;
            return path;
        };
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        QVERIFY(QDir().mkpath(desktop));
        // Read now because a successful save closes the window.
        const QString shown = output->TextArea1->toPlainText();
        // The window's own menu bar: Ctrl+J makes its text bigger, and File,
        // Save saves it.
        output->activateWindow();
        // Keyboard shortcuts reach only an active window, so the key press has to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(output));
        const int size = output->TextArea1->font().pixelSize();
        QTest::keyClick(output->TextArea1, Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(output->TextArea1->font().pixelSize(), size + 1);
        QVERIFY(MenuClicks::choose(MenuClicks::barOf(output), {MenuItem::FileMenu, MenuItem::fileSave}));
        QCOMPARE(offeredFolder, desktop);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read without text translation: its bytes must be the shown text in UTF-8
        // with nothing added, such as a byte order mark.
        QCOMPARE(file.readAll(), shown.toUtf8());
        // Saving also closes the window, so output must not be used from here on.
        QTRY_VERIFY(!concWin::exists());
    }

    // A write that fails says so, and the window stays open with its text.
    // The save dialog names its file type for the user, never by the type's
    // own name ("txttext").
    void saveDialogFileType()
    {
        QCOMPARE(concWin::textFilter(), QStringLiteral("Text files (*.txt)"));
        Titbits::banglaInterface = true;
        const QString bangla = concWin::textFilter();
        // The flag is put back before the comparison, because a failing check leaves the function
        // at once and would keep Bangla on for the later cases.
        Titbits::banglaInterface = false;
        QCOMPARE(bangla, QStringLiteral("টেক্সট ফাইল (*.txt)"));
    }

    void failedSaveKeepsWindow_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("folder is a file") << false;
    }
    void failedSaveKeepsWindow()
    {
        QFETCH(bool, readOnlyFolder);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString target;
        if (readOnlyFolder) {
            const QString locked = folder.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkpath(locked));
            // Reading and entering are allowed but not writing, so no file can be created in the
            // folder.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            if (QFileInfo(locked).isWritable()) {
                // Write permission is returned before skipping, so that the temporary folder can
                // be removed.
                QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("Running as root: a read-only folder is still writable here.");
            }
            target = locked + QStringLiteral("/conc.txt");
        } else {
            // A path that leads through a plain file cannot be opened by anyone, so this row also
            // tests the failure where permissions do not stop the user.
            QFile blocker(folder.filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            target = blocker.fileName() + QStringLiteral("/conc.txt");
        }
        // instance makes the window when there is none, while existing only returns one that is
        // already there.
        concWin &output = concWin::instance();
        output.TextArea1->setPlainText(QStringLiteral("ঈশ্বর: Mt 1:1, 5"));
        output.show();
        QString reported;
        output.chooseSaveFile = [&](QWidget *, const QString &, const QString &) { return target; };
        output.reportFailure = [&](QWidget *, const QString &message) { reported = message; };
        output.SaveTheFile();
        // The message names the path with the separators of the platform, so the expected path is
        // converted too.
        QVERIFY(reported.contains(QDir::toNativeSeparators(target)));
        QVERIFY(concWin::exists());
        QVERIFY(output.isVisible());
        QVERIFY(!output.pSaved);
        QCOMPARE(output.TextArea1->toPlainText(), QStringLiteral("ঈশ্বর: Mt 1:1, 5"));
        QVERIFY(!QFileInfo::exists(target));
        // The temporary folder is removed at the end of the function, which needs write permission
        // on the locked folder.
        if (readOnlyFolder)
            QFile::setPermissions(QFileInfo(target).path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Stop ends a running concordance: the page is at rest, the window shows
    // what was compiled.
    void stopRun()
    {
        ConcordancePage &p = page();
        chooseBookRow(WordSearch::AllBooksRow);
        for (const QString &word : {QStringLiteral("ঈশ্বর"), QStringLiteral("প্রভু"), QStringLiteral("মানুষ")})
            addWord(word);
        // Small slices leave many passes of the event loop in which the run can be stopped
        // halfway.
        p.versesPerSlice = 500;
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QVERIFY(p.isRunning());
        // Each pass of the event loop scans one slice.
        for (int pass = 0; pass < 100000 && p.isRunning() && p.ProgressWheel1->value() <= 400; ++pass)
            QCoreApplication::processEvents();
        // The loop also ends when the run finishes or the passes run out; still running here means
        // there is something to stop.
        QVERIFY(p.isRunning());
        QTest::mouseClick(p.searchConcBtn, Qt::LeftButton);
        QVERIFY(!p.isRunning());
        QCOMPARE(p.searchConcBtn->text(), txt::Titbits::kStart());
        QVERIFY(p.ProgressWheel1->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        concWin *output = concWin::existing();
        QVERIFY(output);
        const QString text = output->TextArea1->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("ঈশ্বর: ")));
        // The words are compiled in sorted order, and this is the last of the three. The text must
        // have the first word's entry and not this one, which shows that the run was stopped on
        // the way.
        QVERIFY(!text.contains(QStringLiteral("মানুষ: ")));
        p.versesPerSlice = 3000;
    }

    // The comma toggle, the close question and the text size.
    void outputWindow()
    {
        concWin &output = concWin::instance();
        // The last comma has no space on purpose. The first click removes the space after the
        // other comma and leaves those after semicolons; the second puts one after both commas, so
        // the result is not the text at the start. The caption names what the next click does.
        output.TextArea1->setPlainText(QStringLiteral("Gn 1:1, 5; 2:3,7"));
        output.PushButton1->click();
        QCOMPARE(output.TextArea1->toPlainText(), QStringLiteral("Gn 1:1,5; 2:3,7"));
        QCOMPARE(output.PushButton1->text(), txt::concWin::kInsertSpace());
        output.PushButton1->click();
        QCOMPARE(output.TextArea1->toPlainText(), QStringLiteral("Gn 1:1, 5; 2:3, 7"));
        QCOMPARE(output.PushButton1->text(), txt::concWin::kRemoveSpace());

        // The loops ask for more steps than the range holds, so the size must stop at 48 and at 8
        // pixels.
        for (int i = 0; i < 40; ++i)
            output._fontbigger_Action();
        QCOMPARE(output.TextArea1->font().pixelSize(), 48);
        for (int i = 0; i < 60; ++i)
            output._fontSmaller_Action();
        QCOMPARE(output.TextArea1->font().pixelSize(), 8);

        output.show();
        int asked = 0;
        output.askSave = [&](QWidget *) {
            ++asked;
            return int(QMessageBox::Cancel);
        };
        // close returns false when the window refuses to close, as it must after Cancel, and the
        // question may come only once.
        QVERIFY(!output.close());
        QCOMPARE(asked, 1);
        QVERIFY(concWin::exists());
        // Yes, then a cancelled dialog: still open.
        output.askSave = [](QWidget *) { return int(QMessageBox::Yes); };
        // An empty path is how a cancelled dialog answers; nothing is saved, so the window must
        // not close even though the answer was Yes.
        output.chooseSaveFile = [](QWidget *, const QString &, const QString &) { return QString(); };
        QVERIFY(!output.close());
        QVERIFY(concWin::exists());
        output.askSave = [](QWidget *) { return int(QMessageBox::No); };
        // Resized just before closing, so that the size kept in Titbits can be told from the one
        // the window had before.
        output.resize(500, 300);
        QVERIFY(output.close());
        QTRY_VERIFY(!concWin::exists());
        QCOMPARE(int(Titbits::concWinWidth), 500);
        QCOMPARE(int(Titbits::concWinHeight), 300);
    }
};

MAINWINDOW_TEST_MAIN(TestConcordancePage)
#include "tst_concordancepage.moc"
