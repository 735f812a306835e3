#include "mainwindowfixture.h"
#include "typing.h"
#include "zoomwindow.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "scripture/references/references.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/bookranges.h"
#include "search/resultline.h"
#include "search/wordentry.h"
#include "search/wordsearch.h"
#include "settings/settings.h"
#include "windowkit/windowrequests.h"

#include "controls/fieldbuttons.h"
#include "controls/overlayscrollbars.h"
#include "controls/iconbuttons.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextEdit>

#include <map>

namespace {

WordPage &page()
{
    return mainWin::instance().word();
}

const ScriptureStore &store()
{
    return ScriptureStore::instance();
}

void pressKey(QWidget *target, int key, const QString &text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
}

void clearWords()
{
    WordPage &p = page();
    p.wordsBox->selectAll();
    pressKey(p.wordsBox, Qt::Key_Backspace, QStringLiteral("\b"));
    p.VerseFld->clear();
}

// The word field with the keyboard, so that its editing keys reach it
// rather than the menu's shortcuts.
bool focusField()
{
    mainWin::instance().activateWindow();
    if (!QTest::qWaitForWindowActive(&mainWin::instance()))
        return false;
    page().VerseFld->setFocus();
    return QTest::qWaitFor([] { return page().VerseFld->hasFocus(); });
}

void addWord(const QString &word)
{
    WordPage &p = page();
    typeText(p.VerseFld, word, true);
    pressKey(p.VerseFld, Qt::Key_Return, QStringLiteral("\r"));
}

void chooseBookRow(int row)
{
    WordPage &p = page();
    p.BooksWordBox->setCurrentItem(p.BooksWordBox->topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect);
}

int bookRowOf(int bookIndex)
{
    WordPage &p = page();
    for (int row = 0; row < p.BooksWordBox->topLevelItemCount(); ++row) {
        if (p.BooksWordBox->topLevelItem(row)->data(0, Qt::UserRole).toString() == Titbits::banglaBooksTags.at(bookIndex))
            return row;
    }
    return -1;
}

// What the result list's rows hold, as its view reads them.
QModelIndex hitIndex(int row)
{
    return page().RefOtherList->model()->index(row, 0);
}

int hitCount()
{
    return page().RefOtherList->model()->rowCount();
}

QList<int> listedVerses()
{
    QList<int> verses;
    for (int row = 0; row < hitCount(); ++row)
        verses.append(hitIndex(row).data(HitListModel::VerseRole).toInt());
    return verses;
}

void chooseHit(int row)
{
    page().RefOtherList->selectionModel()->setCurrentIndex(hitIndex(row), QItemSelectionModel::ClearAndSelect
                                                                              | QItemSelectionModel::Rows);
}

QList<int> chosenHits()
{
    QList<int> rows;
    for (const QModelIndex &index : page().RefOtherList->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<WordSearch::VerseRange> pageRanges()
{
    QList<WordSearch::VerseRange> ranges;
    for (qsizetype r = 0; r < page().beginWordAt.size(); ++r)
        ranges.append({page().beginWordAt.at(r), page().endWordAt.at(r)});
    return ranges;
}

// Words of the sample text by the number of verses whose search form holds
// them as whole words, so that the tests pick a rare and a common one.
std::map<QString, int> wordCounts()
{
    std::map<QString, int> counts;
    for (qsizetype v = 0; v < store().searchPair.size(); v += 7) {
        QStringList words = store().searchPair.at(v).Right.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        words.removeDuplicates();
        for (const QString &word : std::as_const(words))
            ++counts[word];
    }
    return counts;
}

QString pickWord(bool common)
{
    static const std::map<QString, int> counts = wordCounts();
    QString best;
    int bestCount = common ? 0 : std::numeric_limits<int>::max();
    for (const auto &[word, count] : counts) {
        if (word.size() < 3 || !WordSearch::filterEntry(word).text.size() || WordSearch::filterEntry(word).refused)
            continue;
        if (common ? count > bestCount : (count >= 2 && count < bestCount)) {
            best = word;
            bestCount = count;
        }
    }
    return best;
}

// Another word of a verse that holds word, for a query both must answer.
QString companionOf(const QString &word)
{
    for (const Pair &verse : store().searchPair) {
        if (!verse.Right.contains(QLatin1Char(' ') + word + QLatin1Char(' ')))
            continue;
        for (const QString &other : verse.Right.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (other != word && other.size() >= 3 && !WordSearch::filterEntry(other).refused)
                return other;
        }
    }
    return QString();
}

QColor colourAt(const QTextEdit *area, int position)
{
    QTextCursor cursor(area->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

} // namespace

// Counts the paints the watched widgets receive.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(const QList<QWidget *> &watched)
    {
        for (QWidget *widget : watched)
            widget->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class TestWordPage : public QObject
{
    Q_OBJECT

    // The zoom buttons show the page's own state while a zoom window serves them.
    ZoomWindowServed zoomWindow;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        mainWin &win = mainWin::instance();
        win.initingStart = false;
        // The window's language routines fill the page's lists; here the page
        // fills them itself, as those routines will ask it to.
        page().SetLanguage();
        page().SetMenusLanguage(false);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1100, 700), .page = 1}, &error), qPrintable(error));
    }

    void init()
    {
        clearWords();
        chooseBookRow(WordSearch::AllBooksRow);
        page().AndOrBox->setChecked(false);
        page().filterWordMenu->setCurrentIndex(WordSearch::PartOfWord);
    }

    // The book list: groups first, 73 books, Bible order; each choice gives
    // the ranges the core computes, and the caption counts the books.
    void bookFilter_data()
    {
        QTest::addColumn<QList<int>>("books"); // book indexes, or -1/-2/-3 for the group rows
        QTest::addColumn<QString>("count");
        QTest::newRow("all books") << QList<int>{-3} << QStringLiteral("73");
        QTest::newRow("Old Testament") << QList<int>{-2} << QStringLiteral("46");
        QTest::newRow("New Testament") << QList<int>{-1} << QStringLiteral("27");
        QTest::newRow("Genesis") << QList<int>{0} << QStringLiteral("1");
        QTest::newRow("Genesis and Revelation") << QList<int>{0, 72} << QStringLiteral("2");
        QTest::newRow("Malachi") << QList<int>{45} << QStringLiteral("1");
    }
    void bookFilter()
    {
        QFETCH(QList<int>, books);
        WordPage &p = page();
        QCOMPARE(p.BooksWordBox->topLevelItemCount(), 76);
        p.BooksWordBox->clearSelection();
        QStringList tags;
        for (int book : books) {
            const int row = book < 0 ? book + 3 : bookRowOf(book);
            QVERIFY(row >= 0);
            p.BooksWordBox->topLevelItem(row)->setSelected(true);
            if (book >= 0)
                tags << Titbits::banglaBooksTags.at(book);
        }
        const int first = books.constFirst() < 0 ? books.constFirst() + 3 : bookRowOf(books.constFirst());
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        const WordSearch::BookRanges expected = WordSearch::bookRanges(first, tags, spans);
        QCOMPARE(pageRanges(), expected.ranges);
        QVERIFY(!expected.ranges.isEmpty());
        QVERIFY(p.skippedBooks.isEmpty());
        QFETCH(QString, count);
        QCOMPARE(p.Label71->text(), txt::mainWin::kSelBooks() + count);
    }

    // A Control click keeps the groups apart from the books, and the only
    // chosen row cannot be cleared.
    void bookClicksKeepGroupsApart()
    {
        WordPage &p = page();
        const int genesis = bookRowOf(0);
        auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
            const QRect cell = p.BooksWordBox->visualItemRect(p.BooksWordBox->topLevelItem(row));
            QTest::mouseClick(p.BooksWordBox->viewport(), Qt::LeftButton, modifiers, cell.center());
        };
        p.BooksWordBox->scrollToTop();
        click(genesis, Qt::ControlModifier);
        QCOMPARE(p.BooksWordBox->selectedItems(), QList<QTreeWidgetItem *>{p.BooksWordBox->topLevelItem(genesis)});
        QCOMPARE(p.beginWordAt, QList<int>{0});
        click(WordSearch::OldTestamentRow, Qt::ControlModifier);
        QCOMPARE(p.BooksWordBox->selectedItems(),
                 QList<QTreeWidgetItem *>{p.BooksWordBox->topLevelItem(WordSearch::OldTestamentRow)});
        click(WordSearch::OldTestamentRow, Qt::ControlModifier);
        QCOMPARE(p.BooksWordBox->selectedItems().size(), 1);
    }

    // A chosen book that the offsets table lacks is left out and named, never
    // searched from Genesis.
    void missingBookIsReported()
    {
        WordPage &p = page();
        const QHash<QString, QString> offsets = Titbits::bookOffsets;
        const QString ruth = Titbits::banglaBooksTags.at(7);
        Titbits::bookOffsets.remove(ruth);
        p.BooksWordBox->clearSelection();
        p.BooksWordBox->topLevelItem(bookRowOf(7))->setSelected(true);
        p.BooksWordBox->topLevelItem(bookRowOf(8))->setSelected(true);
        Titbits::bookOffsets = offsets;
        QCOMPARE(p.skippedBooks, QStringList{ruth});
        QCOMPARE(p.beginWordAt.size(), 1);
        QCOMPARE(p.beginWordAt.first(), offsets.value(Titbits::banglaBooksTags.at(8)).toInt());

        addWord(pickWord(true));
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QVERIFY(hitCount() > 0);
        for (int v : listedVerses())
            QVERIFY(v >= p.beginWordAt.first() && v <= p.endWordAt.first());
        QMessageBox *box = p.findChild<QMessageBox *>();
        QVERIFY(box);
        QVERIFY(box->text().contains(ruth));
        QCOMPARE(box->text(), txt::mainWin::kBooksSkipped().arg(ruth));
        delete box;
    }

    // Typing words, searching: the list and its count are what the core finds
    // for the same query over the same ranges.
    void searchMatchesCore_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("allWords");
        QTest::addColumn<int>("bookRow"); // a group row, or 10 + book index
        const QString rare = pickWord(false);
        const QString common = pickWord(true);
        QVERIFY(!rare.isEmpty() && !common.isEmpty() && rare != common);
        QTest::newRow("rare word") << QStringList{rare} << 0 << false << 0;
        QTest::newRow("common word, whole") << QStringList{common} << 2 << false << 0;
        QTest::newRow("two words, any") << QStringList{rare, common} << 1 << false << 0;
        QTest::newRow("two words, all") << QStringList{rare, companionOf(rare)} << 0 << true << 0;
        QTest::newRow("New Testament") << QStringList{common} << 0 << false << 2;
        QTest::newRow("Psalms") << QStringList{common} << 0 << false << 10 + 22;
    }
    void searchMatchesCore()
    {
        QFETCH(QStringList, words);
        QFETCH(int, filter);
        QFETCH(bool, allWords);
        QFETCH(int, bookRow);
        WordPage &p = page();
        chooseBookRow(bookRow >= 10 ? bookRowOf(bookRow - 10) : bookRow);
        for (const QString &word : std::as_const(words))
            addWord(word);
        QCOMPARE(p.searchedWords(), words);
        QVERIFY(p.VerseFld->text().isEmpty());
        p.filterWordMenu->setCurrentIndex(filter);
        p.AndOrBox->setChecked(allWords);
        QCOMPARE(p.AndOrBox->isEnabled(), words.size() > 1);
        QVERIFY(p.searchWordBtn->isEnabled());
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);

        const QList<int> expected = WordSearch::findVerses(store(), {words, filter, allWords}, pageRanges());
        QVERIFY(!expected.isEmpty());
        QCOMPARE(listedVerses(), expected);
        QCOMPARE(p.Label25->text(), WordSearch::countText(expected.size()));
        // Every row names its verse as the core does, and says so to a screen reader.
        const QStringList names = txt::mainWin::booksTitle().split(QLatin1Char('*'));
        for (int row : {0, int(expected.size()) / 2, int(expected.size()) - 1}) {
            const QString reference = References::beautify(store().arrayPair.at(expected.at(row)).Left, names);
            QCOMPARE(hitIndex(row).data().toString(), reference);
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(p.RefOtherList);
            QVERIFY(list && list->tableInterface());
            QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), reference);
        }
        // The first hit is selected and shown.
        QCOMPARE(chosenHits(), QList<int>{0});
        QCOMPARE(p.RefOtherList->currentIndex().row(), 0);
        QVERIFY(!p.bibleOtherFld->toPlainText().isEmpty());
    }

    // With all books and the Hebrew order, the Old Testament hits follow the
    // order of the Hebrew canon; a single book keeps the Bible order.
    void hebrewOrderSortsHits()
    {
        WordPage &p = page();
        Settings::set<PrefsField::sortByBookOrder>(true);
        addWord(pickWord(true));
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QList<int> expected = WordSearch::findVerses(store(), {p.searchedWords(), 0, false}, pageRanges());
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        QList<int> bibleOrder = expected;
        WordSearch::sortByBookOrder(expected, spans, Titbits::bookSortDict);
        Settings::set<PrefsField::sortByBookOrder>(false);
        QVERIFY(expected != bibleOrder);
        QCOMPARE(listedVerses(), expected);
    }

    // Selecting a hit: its line, the searched words coloured in their list
    // colours, and the apparatus of that verse with the boxes' choices.
    void selectedHitShowsVerseAndApparatus()
    {
        WordPage &p = page();
        QList<WordApparatusRequest> requests;
        p.apparatusBuilder = [&requests](QTextEdit &area, const WordApparatusRequest &request) {
            requests.append(request);
            area.insertPlainText(QStringLiteral("apparatus of %1").arg(request.verseIndex));
        };
        const QString word = pickWord(true);
        addWord(word);
        p.extraLangWord->setChecked(false);
        p.extraRefsWords->setChecked(true);
        p.extraNotesWord->setChecked(false);
        p.extraTheoWord->setChecked(true);
        requests.clear();
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QVERIFY(hitCount() > 2);

        const int verse = hitIndex(2).data(HitListModel::VerseRole).toInt();
        chooseHit(2);
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        const QString line = WordSearch::resultLine(store(), verse, spans, Titbits::latinBooksTags);
        QCOMPARE(p.bibleOtherFld->toPlainText(), line);
        QVERIFY(line.startsWith(QLatin1Char('[')));

        // Every occurrence of the word in the line takes colour 0, the rest the text colour.
        const QColor hit(QRgb(mainWinState().mColors[0]));
        const qsizetype at = line.indexOf(word);
        QVERIFY(at > 0);
        for (qsizetype i = 0; i < word.size(); ++i)
            QCOMPARE(colourAt(p.bibleOtherFld, int(at + i)), hit);
        QVERIFY(colourAt(p.bibleOtherFld, 0) != hit);

        QVERIFY(!requests.isEmpty());
        const WordApparatusRequest &last = requests.constLast();
        QCOMPARE(last.verseIndex, verse);
        QCOMPARE(last.rowText, hitIndex(2).data().toString());
        QVERIFY(!last.languages && last.crossReferences && !last.notes && last.terms);
        QCOMPARE(p.notesOtherFld->toPlainText(), QStringLiteral("apparatus of %1").arg(verse));
        QVERIFY(p.canvas27->isEnabled() && p.canvas26->isEnabled());

        // Clearing the last ticked box hides the pane and shows the hit again
        // without an apparatus.
        p.extraRefsWords->setChecked(false);
        p.extraTheoWord->setChecked(false);
        QVERIFY(p.notesOtherFld->isHidden());
        QVERIFY(p.notesOtherFld->toPlainText().isEmpty());
        QVERIFY(!p.canvas27->isEnabled());
        QCOMPARE(p.bibleOtherFld->toPlainText(), line);
        QCOMPARE(mainWinState().extraTheoWord, false);
        p.extraTheoWord->setChecked(true);
        QVERIFY(!p.notesOtherFld->isHidden());
        QCOMPARE(p.notesOtherFld->toPlainText(), QStringLiteral("apparatus of %1").arg(verse));
        p.apparatusBuilder = nullptr;
    }

    // A verse found only in the Greek Bible is listed in italics, and its
    // apparatus opens with the note that says so.
    void greekOnlyVerse()
    {
        WordPage &p = page();
        int greek = -1;
        for (qsizetype v = 0; v < store().arrayPair.size() && greek < 0; ++v) {
            if (WordSearch::isGreekOnlyKey(store().arrayPair.at(v).Left))
                greek = int(v);
        }
        QVERIFY(greek >= 0);
        const QStringList words = store().searchPair.at(greek).Right.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString word;
        for (const QString &w : words) {
            if (!WordSearch::filterEntry(w).refused && w.size() > word.size())
                word = w;
        }
        addWord(word);
        p.extraTheoWord->setChecked(true);
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        const int row = int(listedVerses().indexOf(greek));
        QVERIFY(row >= 0);
        QVERIFY(hitIndex(row).data(HitListModel::ItalicRole).toBool());
        chooseHit(row);
        QCOMPARE(p.notesOtherFld->toPlainText(), QStringLiteral("এপদ হিব্রু বাইবেলে নয়, কেবল গ্রীক বাইবেলেই উল্লিখিত।"));
        QVERIFY(p.bibleOtherFld->document()->begin().begin().fragment().charFormat().fontItalic());
    }

    // The field takes Bangla; a Latin key is refused with the hint, a paste is
    // filtered the same way, and moving and editing keys always work.
    void entryField()
    {
        WordPage &p = page();
        typeText(p.VerseFld, QStringLiteral("কথা"), true);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("কথা"));
        QCOMPARE(p.VerseFld->font().pixelSize(), 22);
        QVERIFY(p.Canvas2->isVisibleTo(&p));
        typeText(p.VerseFld, QStringLiteral("x"), true);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("কথা"));
        QCOMPARE(p.VerseFld->placeholderText(), txt::mainWin::kLatinForbidden());
        QCOMPARE(p.VerseFld->font().pixelSize(), 18);
        // The arrows move by whole letters: "থা" is one.
        pressKey(p.VerseFld, Qt::Key_Left);
        QCOMPARE(p.VerseFld->cursorPosition(), 1);
        pressKey(p.VerseFld, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(p.VerseFld->text(), QStringLiteral("থা"));
        pressKey(p.VerseFld, Qt::Key_Home);
        pressKey(p.VerseFld, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(p.VerseFld->text(), QString());
        typeText(p.VerseFld, QStringLiteral("ক"), true);

        QApplication::clipboard()->setText(QStringLiteral("abc জল 12"));
        p.VerseFld->setCursorPosition(1);
        p.VerseFld->paste();
        QCOMPARE(p.VerseFld->text(), QStringLiteral("ক জল "));

        p.VerseFld->clear();
        QVERIFY(!p.Canvas2->isVisibleTo(&p));
        QCOMPARE(p.VerseFld->placeholderText(), txt::mainWin::kAlphaHelp());
    }

    // A text given to the field over a selection, by the paste keys, as an
    // input method commits it (at once, or after composing it) or by a drop
    // (Bangla interface): what the filter keeps takes the selection's place,
    // judged from what was given; a text of which it keeps no letter, blanks
    // and marks the field takes included, leaves the field as it was, text,
    // selection and cursor, and is answered as a refused key is, which leaves
    // them too. An empty clipboard and a composition given up change nothing
    // and tell nothing.
    void incomingOverSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QKeySequence>("choose");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        const QString untouched = QStringLiteral("কথা বল");
        // Chosen from their end backwards, as Shift+Left chooses.
        const QKeySequence tha(QStringLiteral("Home, Right, Right, Shift+Left"));
        const QKeySequence bol(QStringLiteral("End, Shift+Left, Shift+Left"));
        const QKeySequence all(QKeySequence::SelectAll);
        const QKeySequence none(QStringLiteral("End"));
        QTest::newRow("Latin, Ctrl+V") << "Ctrl+V" << "Hello" << tha << untouched << 1;
        QTest::newRow("Latin and digits, Shift+Insert") << "Shift+Ins" << "x1y2" << tha << untouched << 1;
        QTest::newRow("two words") << "Ctrl+V" << "hello world" << bol << untouched << 4;
        QTest::newRow("two words, Shift+Insert") << "Shift+Ins" << "Jesus Christ" << bol << untouched << 4;
        QTest::newRow("a blank before") << "Ctrl+V" << " hello" << bol << untouched << 4;
        QTest::newRow("punctuation kept") << "Ctrl+V" << "hello, world." << bol << untouched << 4;
        QTest::newRow("a reference") << "Ctrl+V" << "John 3:16" << bol << untouched << 4;
        QTest::newRow("part taken") << "Ctrl+V" << QStringLiteral("ab জল") << tha << QStringLiteral("ক জল বল") << 4;
        QTest::newRow("all taken") << "Shift+Ins" << QStringLiteral("জল") << tha << QStringLiteral("কজল বল") << 3;
        QTest::newRow("kept letter at the start") << "Ctrl+V" << QStringLiteral("বx") << bol << QStringLiteral("কথা ব") << 5;
        QTest::newRow("kept letter at the end") << "Ctrl+V" << QStringLiteral("xল") << bol << QStringLiteral("কথা ল") << 5;
        QTest::newRow("kept letter inside") << "Shift+Ins" << QStringLiteral("xকy") << bol << QStringLiteral("কথা ক") << 5;
        QTest::newRow("a word and Latin over all") << "Ctrl+V" << QStringLiteral("কথা hello") << all << QStringLiteral("কথা ")
                                                   << 4;
        QTest::newRow("commit refused over all") << "commit" << "hello" << all << untouched << 6;
        QTest::newRow("commit refused, no selection") << "commit" << "hello" << none << untouched << 6;
        QTest::newRow("commit of two words") << "commit" << "hello world" << bol << untouched << 4;
        QTest::newRow("commit in part") << "commit" << QStringLiteral("বx") << bol << QStringLiteral("কথা ব") << 5;
        QTest::newRow("Latin key") << "key" << "x" << bol << untouched << 4;
        QTest::newRow("a blank") << "Ctrl+V" << " " << bol << untouched << 4;
        QTest::newRow("a mark") << "Ctrl+V" << "!" << bol << untouched << 4;
        QTest::newRow("blanks and marks, Shift+Insert") << "Shift+Ins" << QStringLiteral(" ।, ") << tha << untouched << 1;
        QTest::newRow("empty clipboard") << "Ctrl+V" << "" << bol << untouched << 4;
        QTest::newRow("empty clipboard, Shift+Insert") << "Shift+Ins" << "" << all << untouched << 6;
        QTest::newRow("commit of a blank") << "commit" << " " << bol << untouched << 4;
        QTest::newRow("composed, refused") << "compose" << "hello" << bol << untouched << 4;
        QTest::newRow("composed, refused over all") << "compose" << "hello" << all << untouched << 6;
        QTest::newRow("composed, a mark refused") << "compose" << "!" << tha << untouched << 1;
        QTest::newRow("composed, in part") << "compose" << QStringLiteral("বx") << bol << QStringLiteral("কথা ব") << 5;
        QTest::newRow("composed, taken") << "compose" << QStringLiteral("জল") << tha << QStringLiteral("কজল বল") << 3;
        QTest::newRow("composed, no selection") << "compose" << QStringLiteral("জল") << none << QStringLiteral("কথা বলজল") << 8;
        QTest::newRow("composition given up") << "give up" << QStringLiteral("জল") << bol << untouched << 4;
        // Dropped past the end of the text, where a drop puts it.
        QTest::newRow("drop refused") << "drop" << "hello world" << none << untouched << 6;
        QTest::newRow("drop in part") << "drop" << QStringLiteral("xল") << none << QStringLiteral("কথা বলল") << 7;
    }
    void incomingOverSelection()
    {
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QKeySequence, choose);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Titbits::banglaInterface = true;
        const auto english = qScopeGuard([] { Titbits::banglaInterface = false; });
        WordPage &p = page();
        p.VerseFld->clear();
        QVERIFY(focusField());
        typeText(p.VerseFld, QStringLiteral("কথা বল"), true);
        QTest::keySequence(p.VerseFld, choose);
        const QString chosen = p.VerseFld->selectedText();
        const QString hint = p.VerseFld->placeholderText();

        if (how == QLatin1String("commit")) {
            QInputMethodEvent commit;
            commit.setCommitString(incoming);
            QCoreApplication::sendEvent(p.VerseFld, &commit);
        } else if (how == QLatin1String("compose") || how == QLatin1String("give up")) {
            composeText(p.VerseFld, incoming, how == QLatin1String("compose"));
        } else if (how == QLatin1String("key")) {
            typeText(p.VerseFld, incoming, true);
        } else if (how == QLatin1String("drop")) {
            // A drag enters the field, which puts the cursor where it points,
            // and drops there.
            QMimeData dragged;
            dragged.setText(incoming);
            const QPoint end(p.VerseFld->width() - 4, p.VerseFld->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(p.VerseFld, &enter);
            QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(p.VerseFld, &drop);
            QCOMPARE(drop.isAccepted(), text != QStringLiteral("কথা বল"));
        } else {
            QApplication::clipboard()->setText(incoming);
            QTest::keySequence(p.VerseFld, QKeySequence(how));
        }
        QCOMPARE(p.VerseFld->text(), text);
        QCOMPARE(p.VerseFld->cursorPosition(), cursor);
        const bool untouchedText = text == QStringLiteral("কথা বল");
        const bool refused = untouchedText && !incoming.isEmpty() && how != QLatin1String("give up");
        QCOMPARE(p.VerseFld->selectedText(), untouchedText ? chosen : QString());
        QCOMPARE(p.VerseFld->placeholderText(), refused ? txt::mainWin::kLatinForbidden(QStringLiteral("bn")) : hint);
        QCOMPARE(p.VerseFld->hasFocus(), !refused);
        QCOMPARE(p.VerseFld->font().pixelSize(), refused ? 18 : 22);
        p.VerseFld->clear();
    }

    // A paste or a composed text refused whole leaves the field's undo
    // history as it was; one taken is one undo step, which brings back the
    // text and the selection it replaced, and leaves the typing before it
    // alone; redone, it is back.
    void pasteUndo_data()
    {
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QKeySequence>("choose");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<QString>("selectedUndone");
        const QKeySequence bol(QStringLiteral("End, Shift+Left, Shift+Left"));
        const QKeySequence none(QStringLiteral("End"));
        const QString typed = QStringLiteral("কথা বল");
        for (const bool composed : {false, true}) {
            const char *way = composed ? "composed, " : "pasted, ";
            QTest::addRow("%srefused whole", way) << composed << typed << bol << "hello world" << typed << "" << "";
            QTest::addRow("%spart over a selection", way)
                << composed << typed << bol << QStringLiteral("বx") << QStringLiteral("কথা ব") << typed << QStringLiteral("বল");
        }
        // A composed text after typing is typing, one undo step with it as
        // the field has it.
        QTest::newRow("pasted, part after typing") << false << QStringLiteral("কথা") << none << QStringLiteral("xবল")
                                                   << QStringLiteral("কথাবল") << QStringLiteral("কথা") << "";
        QTest::newRow("composed, taken over a selection")
            << true << typed << bol << QStringLiteral("জল") << QStringLiteral("কথা জল") << typed << QStringLiteral("বল");
    }
    void pasteUndo()
    {
        QFETCH(bool, composed);
        QFETCH(QString, typed);
        QFETCH(QKeySequence, choose);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, undone);
        QFETCH(QString, selectedUndone);
        WordPage &p = page();
        p.VerseFld->clear();
        QVERIFY(focusField());
        typeText(p.VerseFld, typed, true);
        QTest::keySequence(p.VerseFld, choose);
        if (composed) {
            composeText(p.VerseFld, pasted);
        } else {
            QApplication::clipboard()->setText(pasted);
            QTest::keySequence(p.VerseFld, QKeySequence::Paste);
        }
        QCOMPARE(p.VerseFld->text(), text);
        QVERIFY(!p.VerseFld->isRedoAvailable());
        // A refusal took the focus away; the user clicks back into the field.
        QVERIFY(focusField());
        QTest::keySequence(p.VerseFld, QKeySequence::Undo);
        QCOMPARE(p.VerseFld->text(), undone);
        QCOMPARE(p.VerseFld->selectedText(), selectedUndone);
        QTest::keySequence(p.VerseFld, QKeySequence::Redo);
        QCOMPARE(p.VerseFld->text(), text);
        p.VerseFld->clear();
    }

    // A composition over a selection that the focus cut short holds the
    // selection no longer: a later commit goes in at the cursor, and what was
    // chosen before stays.
    void compositionCutShort()
    {
        WordPage &p = page();
        p.VerseFld->clear();
        QVERIFY(focusField());
        typeText(p.VerseFld, QStringLiteral("কথা বল"), true);
        QTest::keySequence(p.VerseFld, QKeySequence(QStringLiteral("End, Shift+Left, Shift+Left")));
        QInputMethodEvent composing(QStringLiteral("জ"), {});
        QCoreApplication::sendEvent(p.VerseFld, &composing);
        p.VerseFld->clearFocus();
        QTRY_VERIFY(!p.VerseFld->hasFocus());
        QVERIFY(focusField());
        QTest::keyClick(p.VerseFld, Qt::Key_Home);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("জল"));
        QCoreApplication::sendEvent(p.VerseFld, &commit);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("জলকথা বল"));
        p.VerseFld->clear();
    }

    // A nukta typed apart from its letter joins it, in typing and in a paste,
    // and the word finds what the one-letter spelling finds.
    void nuktaTypedApart()
    {
        WordPage &p = page();
        const QString apart = QStringLiteral("হৃদয\u09BC");
        const QString joined = QStringLiteral("হৃদ\u09DF");
        typeText(p.VerseFld, apart, true);
        QCOMPARE(p.VerseFld->text(), joined);
        QCOMPARE(p.VerseFld->cursorPosition(), int(joined.size()));
        p.VerseFld->clear();
        QApplication::clipboard()->setText(QStringLiteral("ড\u09BC ") + apart);
        p.VerseFld->paste();
        QCOMPARE(p.VerseFld->text(), QStringLiteral("\u09DC ") + joined);
        p.VerseFld->clear();

        auto countOf = [&p](const QString &typed) {
            clearWords();
            addWord(typed);
            p.filterWordMenu->setCurrentIndex(0);
            QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
            return std::make_pair(p.searchedWords(), p.Label25->text());
        };
        const auto one = countOf(joined);
        const QList<int> expected = WordSearch::findVerses(store(), {{joined}, 0, false}, pageRanges());
        QVERIFY(!expected.isEmpty());
        QCOMPARE(one.second, WordSearch::countText(expected.size()));
        QCOMPARE(countOf(apart), one);
        clearWords();
    }

    // The word list: at most five entries, no repeats (an apostrophe is kept
    // as "’"), blanks alone are no word, and removing moves the colours.
    void wordList()
    {
        WordPage &p = page();
        addWord(QStringLiteral("ক'খ"));
        QCOMPARE(p.searchedWords(), QStringList{QStringLiteral("ক’খ")});
        addWord(QStringLiteral("ক’খ"));
        QCOMPARE(p.wordsBox->topLevelItemCount(), 1);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("ক’খ"));
        p.VerseFld->clear();
        addWord(QStringLiteral("   "));
        QCOMPARE(p.wordsBox->topLevelItemCount(), 1);
        p.VerseFld->clear();
        for (const QString &w : {QStringLiteral("গ"), QStringLiteral("ঘ"), QStringLiteral("চ"), QStringLiteral("ছ")})
            addWord(w);
        QCOMPARE(p.wordsBox->topLevelItemCount(), 5);
        addWord(QStringLiteral("জ"));
        QCOMPARE(p.wordsBox->topLevelItemCount(), 5);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("জ"));
        p.VerseFld->clear();
        // Page Up adds the field's word as Return does, here to a full list.
        typeText(p.VerseFld, QStringLiteral("ঝ"), true);
        pressKey(p.VerseFld, Qt::Key_PageUp);
        QCOMPARE(p.wordsBox->topLevelItemCount(), 5);
        QCOMPARE(p.VerseFld->text(), QStringLiteral("ঝ"));
        p.wordsBox->topLevelItem(4)->setSelected(true);
        pressKey(p.wordsBox, Qt::Key_Backspace, QStringLiteral("\b"));
        pressKey(p.VerseFld, Qt::Key_PageUp);
        QCOMPARE(p.searchedWords().constLast(), QStringLiteral("ঝ"));
        QVERIFY(p.VerseFld->text().isEmpty());

        p.wordsBox->clearSelection();
        p.wordsBox->topLevelItem(0)->setSelected(true);
        QVERIFY(p.alphaRemoveWord->isEnabled());
        // A release on the button's edge is outside it.
        Q_EMIT p.alphaRemoveWord->mouseUp(0, 5);
        QCOMPARE(p.wordsBox->topLevelItemCount(), 5);
        Q_EMIT p.alphaRemoveWord->mouseUp(5, 5);
        QCOMPARE(p.searchedWords(), (QStringList{QStringLiteral("গ"), QStringLiteral("ঘ"), QStringLiteral("চ"),
                                                 QStringLiteral("ঝ")}));
        p.wordsBox->selectAll();
        pressKey(p.wordsBox, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(p.wordsBox->topLevelItemCount(), 0);
        QVERIFY(!p.searchWordBtn->isEnabled());
        QVERIFY(!p.AndOrBox->isEnabled());

        // Return in the empty field searches even with an empty list: no hit.
        pressKey(p.VerseFld, Qt::Key_Return, QStringLiteral("\r"));
        QCOMPARE(hitCount(), 0);
        QCOMPARE(p.Label25->text(), WordSearch::countText(0));
    }

    // The keys move through a long list of hits as through any list: each
    // move shows the hit it comes to, a range shows its first hit.
    void keysMoveThroughHits()
    {
        WordPage &p = page();
        addWord(QStringLiteral("পথ"));
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        const QList<int> verses = listedVerses();
        const int last = int(verses.size()) - 1;
        QVERIFY(last > 5000);
        QCOMPARE(QApplication::focusWidget(), p.RefOtherList);
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        const auto shows = [&](int row) {
            return p.bibleOtherFld->toPlainText()
                == WordSearch::resultLine(store(), verses.at(row), spans, Titbits::latinBooksTags);
        };
        QVERIFY(shows(0));
        QTest::keyClick(p.RefOtherList, Qt::Key_Down);
        QCOMPARE(chosenHits(), QList<int>{1});
        QVERIFY(shows(1));
        QTest::keyClick(p.RefOtherList, Qt::Key_End);
        QCOMPARE(chosenHits(), QList<int>{last});
        QVERIFY(shows(last));
        QVERIFY(p.RefOtherList->visualRect(hitIndex(last)).intersects(p.RefOtherList->viewport()->rect()));
        QTest::keyClick(p.RefOtherList, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(chosenHits(), (QList<int>{last - 1, last}));
        QVERIFY(shows(last - 1));
        QTest::keyClick(p.RefOtherList, Qt::Key_Home);
        QCOMPARE(chosenHits(), QList<int>{0});
        QVERIFY(shows(0));
        QVERIFY(p.canvas26->isEnabled());
    }

    // Backspace in the result list removes the chosen hits and shows the one
    // that took the place of the first.
    void removingHits()
    {
        WordPage &p = page();
        addWord(pickWord(true));
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QList<int> verses = listedVerses();
        QVERIFY(verses.size() > 4);
        p.RefOtherList->clearSelection();
        for (int row : {1, 2})
            p.RefOtherList->selectionModel()->select(hitIndex(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        pressKey(p.RefOtherList, Qt::Key_Backspace, QStringLiteral("\b"));
        verses.remove(1, 2);
        QCOMPARE(listedVerses(), verses);
        QCOMPARE(chosenHits(), QList<int>{1});
        const WordSearch::BookSpans spans(int(store().arrayPair.size()));
        QCOMPARE(p.bibleOtherFld->toPlainText(), WordSearch::resultLine(store(), verses.at(1), spans, Titbits::latinBooksTags));
        pressKey(p.RefOtherList, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(listedVerses(), verses);
        p.RefOtherList->selectAll();
        pressKey(p.RefOtherList, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(hitCount(), 0);
        QVERIFY(p.bibleOtherFld->toPlainText().isEmpty());
        QVERIFY(!p.canvas26->isEnabled());
    }

    // The keyboard button starts an installed character map directly, and
    // says so when there is none.
    void characterMap()
    {
        WordPage &p = page();
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        const QRect inside(1, 1, p.cursorBtn->width() - 2, p.cursorBtn->height() - 2);
        Q_EMIT p.cursorBtn->mouseUp(inside.center().x(), inside.center().y());
        QMessageBox *box = p.findChild<QMessageBox *>();
        QVERIFY(box);
        QCOMPARE(box->text(), txt::mainWin::kNoCharMap());
        box->close();
        delete box;

        const QString marker = bin.filePath(QStringLiteral("started"));
        QFile program(bin.filePath(QStringLiteral("kcharselect")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\necho \"$#\" > \"" + QFile::encodeName(marker) + "\"\n");
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        Q_EMIT p.cursorBtn->mouseUp(0, inside.center().y()); // on the edge: nothing
        Q_EMIT p.cursorBtn->mouseUp(inside.center().x(), inside.center().y());
        qputenv("PATH", path);
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(!p.findChild<QMessageBox *>());
        // Started with no arguments, as the program names them, not through a shell line.
        auto writtenCount = [&marker] {
            QFile written(marker);
            return written.open(QIODevice::ReadOnly) ? written.readAll().trimmed() : QByteArray();
        };
        QTRY_COMPARE(writtenCount(), QByteArray("0"));
        QVERIFY(!p.wordInsertBtn->isEnabled());

        // The menu item starts the same program for the page's field.
        QVERIFY(QFile::remove(marker));
        p.VerseFld->clearFocus();
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        const bool ran = mainWin::instance().menuBindings().run(MenuItem::utilAlpha);
        qputenv("PATH", path);
        QVERIFY(ran);
        QTRY_VERIFY(QFile::exists(marker));
        QVERIFY(!p.findChild<QMessageBox *>());
    }

    // The word-list button is offered while an inserter window serves it, and
    // a release inside it asks for the inserter typing into the search field.
    void inserterButtonFollowsTheRegistry()
    {
        WordPage &p = page();
        QVERIFY(!p.wordInsertBtn->isEnabled());
        QList<QLineEdit *> fields;
        WindowRequests::serve<WindowRequest::Inserter>([&fields](QLineEdit *field) { fields << field; });
        const auto withdraw = qScopeGuard([] { WindowRequests::withdraw(WindowRequest::Inserter); });
        QVERIFY(p.wordInsertBtn->isEnabled());
        Q_EMIT p.wordInsertBtn->mouseUp(0, 5); // on the edge: nothing
        QVERIFY(fields.isEmpty());
        Q_EMIT p.wordInsertBtn->mouseUp(p.wordInsertBtn->width() / 2, p.wordInsertBtn->height() / 2);
        QCOMPARE(fields, QList<QLineEdit *>{p.VerseFld});
        WindowRequests::withdraw(WindowRequest::Inserter);
        QVERIFY(!p.wordInsertBtn->isEnabled());
    }

    // A long result list, once shown, costs nothing while nobody touches the
    // program: no list with scroll bars over it is painted again and again.
    void listsComeToRest()
    {
        WordPage &p = page();
        addWord(QStringLiteral("পথ"));
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QVERIFY(hitCount() > 5000);
        QList<QWidget *> watched;
        for (OverlayScrollBars *bars : mainWin::instance().findChildren<OverlayScrollBars *>()) {
            auto *list = qobject_cast<QAbstractItemView *>(bars->parentWidget());
            if (bars->isVisible() && list)
                watched << bars << list << list->viewport();
        }
        QVERIFY(watched.contains(p.RefOtherList) && watched.contains(p.wordsBox));
        PaintCounter paints(watched);
        QTest::qWait(200);
        QVERIFY2(paints.count > 0, "the lists were not painted at all");
        paints.count = 0;
        for (int round = 0; round < 10; ++round)
            QTest::qWait(20);
        QCOMPARE(paints.count, 0);
    }

    // A picture of the page with the hits of two words coloured.
    void screenshot()
    {
        WordPage &p = page();
        addWord(pickWord(true));
        addWord(pickWord(false));
        p.extraTheoWord->setChecked(false);
        p.extraLangWord->setChecked(false);
        p.extraRefsWords->setChecked(false);
        p.extraNotesWord->setChecked(false);
        QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
        QVERIFY(hitCount() > 0);
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString file = QStringLiteral(SCREENSHOT_DIR "/wordpage.png");
        QVERIFY(mainWin::instance().grab().save(file));
        p.extraTheoWord->setChecked(true);
        p.extraLangWord->setChecked(true);
    }
};

MAINWINDOW_TEST_MAIN(TestWordPage)
#include "tst_wordpage.moc"
