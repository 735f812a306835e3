/*
 * Drives the editor's book, chapter and verse pop-ups through a real main window and checks what
 * they select, store and show. The helpers build expected verse keys from Latin labels and read
 * back the keys the list holds, so the tests compare keys rather than screen text. Each test opens
 * the editor, moves the pop-ups from book to chapter to verse, and then reads the chooser's key,
 * the list or the notes database. The book order preference has to be set before the editor opens.
 * Questions the editor asks are recorded and answered from two lists shared with the fixture,
 * which are emptied after every run together with the preference.
 */
#include "../../mainwindow/mainwindowfixture.h"
#include "editortests.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "scripture/store/bookorder.h"
#include "scripture/store/booktables.h"
#include "scripture/store/digits.h"
#include "settings/settings.h"
#include "typefaces/families.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windows/editor/versechooser.h"
#include "windowkit/windowrequests.h"

#include <QPlainTextEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

using EditorTests::db;
using EditorTests::openEditor;

// Zero-based canonical book indexes. In Bible order the index is also the row in the book pop-up,
// which is why revelation, 72, can be passed straight to itemText; in Hebrew order the row has to
// be looked up with bookRow.
constexpr int genesis = 0, exodus = 1, deuteronomy = 4, ruth = 7, esther = 18, psalms = 22, sirach = 27, daniel = 33,
              obadiah = 37, revelation = 72;

// A verse key from Latin labels, as the chooser's tags spell it.
QString key(int book, const QString &chapter, const QString &verse)
{
    // Chapter and verse digits are turned into Bangla digits whatever the interface language,
    // while other characters pass through. So key(genesis, "1", "1") gives আদি,১,১, and a combined
    // verse "8-9" becomes ৮-৯ with its hyphen kept.
    return Titbits::banglaBooksTags.at(book) + QLatin1Char(',') + Titbits::ReturnIndicForce(chapter) + QLatin1Char(',')
        + Titbits::ReturnIndicForce(verse);
}

// The row of the book pop-up that holds a book (canonical index), or -1.
int bookRow(const editorWin &w, int book)
{
    // Each row's data is the book's tag, an asterisk and its canonical index. Searching by data
    // instead of title finds the row in either language and either book order.
    return w.BookNotesMenu->findData(Titbits::banglaBooksTags.at(book) + QLatin1Char('*') + QString::number(book));
}

// Chooses a book as the user does: the rest of the chain follows.
void chooseBook(editorWin &w, int book)
{
    // The pop-up signals a change only when its index really changes, so choosing the book already
    // shown would not reset chapter and verse. The check returns from this helper alone: after a
    // failure the calling test carries on to its next line.
    const int row = bookRow(w, book);
    QVERIFY2(row >= 0, qPrintable(QString::number(book)));
    w.BookNotesMenu->setCurrentIndex(row);
}

QStringList listedKeys(const editorWin &w)
{
    // Column 2 of a list row holds the stored key, column 0 the text shown to the user.
    QStringList keys;
    for (int i = 0; i < w.Listbox1->topLevelItemCount(); ++i)
        keys.append(w.Listbox1->topLevelItem(i)->text(2));
    return keys;
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, and init and cleanup run around every row of that table,
// not just once per function.
class TestVerseChooser : public QObject
{
    Q_OBJECT

    QStringList m_asked;
    // Button roles with which the coming questions are answered. A test fills it just before the
    // click that asks; m_asked then holds the texts of the questions.
    QList<QMessageBox::ButtonRole> m_answers;

private Q_SLOTS:
    void initTestCase()
    {
        // If one of these steps fails, QtTest runs none of the test functions, so they may take
        // the main window for granted.
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        EditorTests::serve(m_asked, m_answers);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 620)}, &error), qPrintable(error));
    }

    void init()
    {
        // Tests compare the whole notes list and the size of the dictionary, so a note left by an
        // earlier row would make them fail.
        QVERIFY(db().clearDBnotes());
    }

    void cleanup()
    {
        // The preference goes back to Bible order for the next window, because rows such as
        // revelation in opensOnGenesisOneOne count on it.
        QVERIFY(EditorTests::closeEditor());
        Settings::set<PrefsField::sortByBookOrder>(false);
        m_asked.clear();
        m_answers.clear();
    }

    // Once the window is open a whole verse is chosen: the first book, its
    // first chapter and first verse, the books in Bible order in English.
    void opensOnGenesisOneOne()
    {
        editorWin &w = openEditor(EntryKind::Notes);
        QCOMPARE(w.BookNotesMenu->count(), Titbits::bookCount);
        QCOMPARE(w.BookNotesMenu->itemText(0), QStringLiteral("Genesis"));
        QCOMPARE(w.BookNotesMenu->itemText(revelation), QStringLiteral("Revelation"));
        // Genesis has 50 chapters, so chapter 50 stands in row 49. Its text follows the interface
        // language, but its data keeps the Bangla digits that go into the verse key.
        QCOMPARE(w.ChapterPop->count(), 50);
        QCOMPARE(w.ChapterPop->itemText(49), QStringLiteral("50"));
        QCOMPARE(w.ChapterPop->itemData(49).toString(), QStringLiteral("৫০"));
        QCOMPARE(w.ChapterPop->currentIndex(), 0);
        QCOMPARE(w.VersePop->currentIndex(), 0);
        QCOMPARE(w.verseChooser->verseKey(), QStringLiteral("আদি,১,১"));
    }

    // Choosing a book refills the chapters and verses and chooses their first
    // rows; the labels stand as the tables have them.
    void chain_data()
    {
        // The row columns are zero-based positions in the pop-ups, the text columns the labels
        // expected there. They differ by more than one wherever a book has a prologue, combined
        // verses or lettered verses.
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapterRow");
        QTest::addColumn<int>("verseRow");
        QTest::addColumn<QString>("chapterText");
        QTest::addColumn<QString>("verseText");
        QTest::addColumn<QString>("verseKey");
        // Plain case: chapter 50 is row 49 and verse 26 is row 25.
        QTest::newRow("Genesis 50:26") << genesis << 49 << 25 << "50" << "26" << key(genesis, "50", "26");
        // A book of one chapter is keyed with chapter 0, and its only chapter row shows a Bangla
        // zero even in English.
        QTest::newRow("one-chapter book") << obadiah << 0 << 4 << "০" << "5" << key(obadiah, "0", "5");
        // The prologue takes chapter row 0 with an empty label, yet its key says chapter 0.
        // Chapter 1 therefore moves to row 1, which the next case checks.
        QTest::newRow("prologue") << sirach << 0 << 0 << "" << "1" << key(sirach, "0", "1");
        QTest::newRow("after the prologue") << sirach << 1 << 0 << "1" << "1" << key(sirach, "1", "1");
        // Verses 8 and 9 share row 7, so from there on the rows fall one behind: verse 10 is in
        // row 8, not row 9.
        QTest::newRow("combined verse") << deuteronomy << 18 << 7 << "19" << "8-9" << key(deuteronomy, "19", "8-9");
        QTest::newRow("after a combined verse")
            << deuteronomy << 18 << 8 << "19" << "10" << key(deuteronomy, "19", "10");
        // Esther 1 opens with the lettered verses in rows 0 to 16, so verse 1 itself comes only in
        // row 17.
        QTest::newRow("lettered verse") << esther << 0 << 0 << "1" << "1a" << key(esther, "1", "1a");
        QTest::newRow("after the lettered verses") << esther << 0 << 17 << "1" << "1" << key(esther, "1", "1");
        // The label carries both numberings, and the whole of it, slash included, goes into the
        // key.
        QTest::newRow("double numbering") << daniel << 2 << 90 << "3" << "24/91" << key(daniel, "3", "24/91");
        QTest::newRow("Psalm 119:176") << psalms << 118 << 175 << "119" << "176" << key(psalms, "119", "176");
    }

    void chain()
    {
        QFETCH(int, book);
        QFETCH(int, chapterRow);
        QFETCH(int, verseRow);
        QFETCH(QString, chapterText);
        QFETCH(QString, verseText);
        QFETCH(QString, verseKey);

        // The editor opens on Genesis, so going through Exodus 3:4 first makes the later choice of
        // Genesis a real change and gives the chain something to reset.
        editorWin &w = openEditor(EntryKind::Notes);
        // A verse chosen in another book must not survive the change of book.
        chooseBook(w, exodus);
        w.ChapterPop->setCurrentIndex(2);
        w.VersePop->setCurrentIndex(3);
        chooseBook(w, book);
        QCOMPARE(w.ChapterPop->currentIndex(), 0);
        QCOMPARE(w.VersePop->currentIndex(), 0);
        // A new chapter has to put the verse back to its first row too, so the verse is chosen
        // last; chosen before the chapter it would be lost.
        w.ChapterPop->setCurrentIndex(chapterRow);
        QCOMPARE(w.VersePop->currentIndex(), 0);
        w.VersePop->setCurrentIndex(verseRow);
        QCOMPARE(w.ChapterPop->currentText(), chapterText);
        QCOMPARE(w.VersePop->currentText(), verseText);
        QCOMPARE(w.verseChooser->verseKey(), verseKey);
    }

    // The books follow the order chosen when the window opens; a change while
    // it is open does not reach the pop-up.
    void bookOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::newRow("Bible order") << false;
        QTest::newRow("Hebrew order") << true;
    }

    void bookOrder()
    {
        QFETCH(bool, hebrewOrder);
        // Set before the window is opened, since the pop-up is filled at that moment.
        Settings::set<PrefsField::sortByBookOrder>(hebrewOrder);
        editorWin &w = openEditor(EntryKind::Notes);
        // Ruth, index 7, changes place between the two orders, while Revelation is last in both
        // and keeps its row.
        QCOMPARE(bookRow(w, ruth), hebrewOrder ? BookOrder::hebrewPosition(ruth) : ruth);
        QCOMPARE(bookRow(w, revelation), revelation);
        QCOMPARE(w.verseChooser->verseKey(), QStringLiteral("আদি,১,১"));
        Settings::set<PrefsField::sortByBookOrder>(!hebrewOrder);
        QCOMPARE(bookRow(w, ruth), hebrewOrder ? BookOrder::hebrewPosition(ruth) : ruth);
    }

    // In the Bangla interface the pop-ups show Bangla titles and digits in
    // the Bangla font; the tags are the same.
    void banglaInterface()
    {
        // switchLanguage toggles between the two languages, so every call that goes to Bangla
        // needs a second one to come back.
        QVERIFY(MainWindowFixture::switchLanguage());
        QVERIFY(Titbits::banglaInUse());
        editorWin &w = openEditor(EntryKind::Notes);
        chooseBook(w, deuteronomy);
        w.ChapterPop->setCurrentIndex(18);
        w.VersePop->setCurrentIndex(7);
        // The titles are one text joined by asterisks in canonical order, so the book index picks
        // the piece.
        const QString bookTitle =
            txt::mainWin::booksTitle(QStringLiteral("bn")).split(QLatin1Char('*')).at(deuteronomy);
        // Everything is copied out before the window closes and the language is switched back.
        // QCOMPARE leaves the function at the first failure, and comparing earlier would leave the
        // Bangla interface on for the tests that follow.
        const QString bookText = w.BookNotesMenu->currentText();
        const QString chapterText = w.ChapterPop->currentText(), verseText = w.VersePop->currentText();
        const QString verseKey = w.verseChooser->verseKey();
        const QFont font = w.VersePop->font();
        editorWin::closeIfOpen();
        QVERIFY(MainWindowFixture::switchLanguage());
        QVERIFY(!Titbits::banglaInUse());

        QCOMPARE(bookText, bookTitle);
        QCOMPARE(chapterText, QStringLiteral("১৯"));
        QCOMPARE(verseText, QStringLiteral("৮-৯"));
        QCOMPARE(verseKey, key(deuteronomy, "19", "8-9"));
        QCOMPARE(font.family(), Titbits::banglaFamily());
        QVERIFY(font.bold());
        QCOMPARE(font.pointSize(), 16);
    }

    // The add button stores an empty note for the chosen verse and shows it;
    // a verse that has a note is reported and its note shown, nothing stored.
    void addsTheChosenVerse()
    {
        editorWin &w = openEditor(EntryKind::Notes);
        chooseBook(w, psalms);
        w.ChapterPop->setCurrentIndex(118);
        w.VersePop->setCurrentIndex(175);
        const QString psalm = key(psalms, "119", "176");
        w.alphaAdd->click();
        QVERIFY(m_asked.isEmpty());
        // contains is checked first because value also gives an empty text for a key that is
        // missing, and so could not tell an empty note from none.
        QVERIFY(db().notesDict().contains(psalm));
        QCOMPARE(db().notesDict().value(psalm), QString());
        QCOMPARE(listedKeys(w), QStringList{psalm});
        QCOMPARE(w.shownKey(), psalm);
        // The chooser stays where it was.
        QCOMPARE(w.verseChooser->verseKey(), psalm);

        // Choosing the book alone is enough: the chain goes to the first rows, which in Obadiah
        // means chapter 0, verse 1. The list then has Psalms, 22, before Obadiah, 37.
        chooseBook(w, obadiah);
        w.alphaAdd->click();
        const QString obadiahOne = key(obadiah, "0", "1");
        QCOMPARE(listedKeys(w), (QStringList{psalm, obadiahOne}));
        QCOMPARE(w.shownKey(), obadiahOne);

        chooseBook(w, psalms);
        w.ChapterPop->setCurrentIndex(118);
        w.VersePop->setCurrentIndex(175);
        w.alphaAdd->click();
        // The message is put together around the reference as readers see it, not the stored key.
        // A list of exactly one text also shows that the two earlier additions asked nothing.
        QCOMPARE(m_asked, QStringList{txt::editorWin::kDouble() + ExchangeListing::shownReference(psalm)
                                      + txt::editorWin::kDoubleTwo()});
        QCOMPARE(db().notesDict().size(), 2);
        QCOMPARE(w.shownKey(), psalm);
        QCOMPARE(w.Listbox1->currentItem()->text(2), psalm);
    }

    // A modified note is asked about before another is added: cancel adds
    // nothing and keeps the edit.
    void addAsksFirst_data()
    {
        // The role travels as an int and is cast back where it is queued. "added" says whether the
        // second verse gets a note, "stored" what the database holds for the first one afterwards.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("stored");
        QTest::newRow("save") << int(QMessageBox::AcceptRole) << true << "edited";
        QTest::newRow("don't save") << int(QMessageBox::DestructiveRole) << true << "";
        // After cancel the database still has the empty text, because the edit lives only in the
        // text area.
        QTest::newRow("cancel") << int(QMessageBox::RejectRole) << false << "";
    }

    void addAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, added);
        QFETCH(QString, stored);
        editorWin &w = openEditor(EntryKind::Notes);
        w.alphaAdd->click();
        const QString first = key(genesis, "1", "1");
        QCOMPARE(w.shownKey(), first);
        w.TextArea1->setPlainText(QStringLiteral("edited"));
        QVERIFY(w.mModified);
        // The verse changes while the note is modified. Just one question is expected over the
        // whole test, the one raised by the add button.
        w.VersePop->setCurrentIndex(1);
        m_answers = {QMessageBox::ButtonRole(answer)};
        w.alphaAdd->click();
        QCOMPARE(m_asked, QStringList{txt::Titbits::kAskModify()});
        const QString second = key(genesis, "1", "2");
        QCOMPARE(db().notesDict().contains(second), added);
        QCOMPARE(db().notesDict().value(first), stored);
        QCOMPARE(w.shownKey(), added ? second : first);
        if (!added)
            QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("edited"));
    }

    // The notes list stands in book, chapter and verse order in either book
    // order, Psalms beyond 99 and the suffixes included.
    void notesInBibleOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::addColumn<QStringList>("expected");
        // Sorting the keys as plain text would put chapters 10, 100 and 119 before 9, and verse
        // 176 before 5. Here the numbers count, and a combined verse 8-9 falls between 8 and 9.
        const QStringList psalmNotes{key(psalms, "9", "8"),  key(psalms, "9", "8-9"), key(psalms, "9", "9"),
                                     key(psalms, "10", "1"), key(psalms, "100", "1"), key(psalms, "119", "5"),
                                     key(psalms, "119", "176")};
        // The list puts 1a after 1, unlike the verse pop-up, where the lettered verses of this
        // chapter come before verse 1.
        const QStringList estherNotes{key(esther, "1", "1"), key(esther, "1", "1a"), key(esther, "1", "2")};
        QTest::newRow("Bible order") << false
                                     << (QStringList{key(ruth, "2", "3")} + estherNotes + psalmNotes
                                         + QStringList{key(revelation, "22", "21")});
        // Ruth and Esther stand among the Writings, after Psalms.
        QTest::newRow("Hebrew order") << true
                                      << (psalmNotes + QStringList{key(ruth, "2", "3")} + estherNotes
                                          + QStringList{key(revelation, "22", "21")});
    }

    void notesInBibleOrder()
    {
        QFETCH(bool, hebrewOrder);
        QFETCH(QStringList, expected);
        Settings::set<PrefsField::sortByBookOrder>(hebrewOrder);
        // Written before the editor opens, so that the window finds them when it fills its list.
        for (const QString &note : expected)
            QVERIFY(db().writeDBnotes(note, QStringLiteral("text")));
        editorWin &w = openEditor(EntryKind::Notes);
        QCOMPARE(listedKeys(w), expected);
    }

    // The introductions follow the Hebrew order when it is chosen, the
    // general ones first and between the Testaments; otherwise their numbers.
    void introductionsInBookOrder_data()
    {
        QTest::addColumn<bool>("hebrewOrder");
        QTest::newRow("by number") << false;
        QTest::newRow("Hebrew order") << true;
    }

    void introductionsInBookOrder()
    {
        QFETCH(bool, hebrewOrder);
        Settings::set<PrefsField::sortByBookOrder>(hebrewOrder);
        editorWin &w = openEditor(EntryKind::Intros);
        const QStringList keys = listedKeys(w);
        // The list has a row for every introduction number, although this test writes none.
        QCOMPARE(keys.size(), UserDatabase::introCount);
        // Number 0 is taken by the first general introduction, so an Old Testament book is
        // numbered one above its index: Ruth, 7, has introduction 8. The same shift applies to its
        // position in Hebrew order.
        const QString ruthIntro = QString::number(1 + ruth);
        QCOMPARE(keys.indexOf(ruthIntro), hebrewOrder ? 1 + BookOrder::hebrewPosition(ruth) : 1 + ruth);
        QCOMPARE(keys.first(), QStringLiteral("0"));
        // Number 47 keeps its place in both orders, since the Hebrew order rearranges only the
        // rows before it.
        QCOMPARE(keys.at(47), QStringLiteral("47"));
        QCOMPARE(keys.at(48), QStringLiteral("48"));
        QCOMPARE(w.Listbox1->topLevelItem(0)->text(0),
                 txt::mainWin::booksTitleIntrod().split(QLatin1Char('*')).first());
    }

    // The notes page with a few notes, Deuteronomy 19:8-9 chosen, in English
    // and Bangla.
    void pictures()
    {
        // Saving a picture does not create missing folders.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        for (const QString &note : {key(psalms, "100", "1"), key(psalms, "9", "8-9"), key(esther, "1", "1a"),
                                    key(obadiah, "0", "5")})
            QVERIFY(db().writeDBnotes(note, QStringLiteral("text")));
        // English comes first, so a single switch inside the loop and one after it bring the
        // interface back to where it began.
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("bn")}) {
            if (language == QLatin1String("bn"))
                QVERIFY(MainWindowFixture::switchLanguage());
            editorWin &w = openEditor(EntryKind::Notes);
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            chooseBook(w, deuteronomy);
            w.ChapterPop->setCurrentIndex(18);
            w.VersePop->setCurrentIndex(7);
            QVERIFY(w.grab().save(QStringLiteral(SCREENSHOT_DIR "/editor-versechooser-%1.png").arg(language)));
            editorWin::closeIfOpen();
            // The next pass must get a new window built in the other language, so the closed one
            // has to be gone first.
            QTRY_VERIFY(!editorWin::exists());
        }
        QVERIFY(MainWindowFixture::switchLanguage());
        QVERIFY(!Titbits::banglaInUse());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
MAINWINDOW_TEST_MAIN(TestVerseChooser)
#include "tst_versechooser.moc"
