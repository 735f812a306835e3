#include "../../controls/controltesting.h"
#include "../../mainwindow/mainwindowfixture.h"
#include "../../mainwindow/genesisoneone.h"
#include "../../mainwindow/menuclicks.h"
#include "editortests.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "pagekit/listbox.h"
#include "refwindows/refswindows.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "shell/documentqueue.h"
#include "shell/endsignals.h"
#include "shell/menubar.h"
#include "shell/menucommands.h"
#include "userdata/entrysize.h"
#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windowkit/windowrequests.h"
#include "windows/books/abbrevwin.h"
#include "windows/editor/editorwin.h"
#include "windows/exchange/exportimportwin.h"

#include <QPlainTextEdit>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <sqlite3.h>

namespace {

using EditorTests::db;
using EditorTests::openEditor;

mainWin &window()
{
    return mainWin::instance();
}

int rowOf(const editorWin &w, const QString &key)
{
    for (int i = 0; i < w.Listbox1->topLevelItemCount(); ++i) {
        if (w.Listbox1->topLevelItem(i)->text(2) == key)
            return i;
    }
    return -1;
}

void select(editorWin &w, const QString &key)
{
    const int row = rowOf(w, key);
    QVERIFY2(row >= 0, qPrintable(key));
    w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(row));
}

bool isGrey(const editorWin &w, const QString &key)
{
    return w.Listbox1->topLevelItem(rowOf(w, key))->foreground(0).color() == editorWin::emptyEntryColour();
}

void typeInto(editorWin &w, const QString &latin)
{
    w.TextArea1->setFocus();
    w.TextArea1->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.TextArea1, latin);
}

// A menu of the main window opened and closed: the items are left as the
// main window has them, Save and Character Map disabled on the reading page.
bool menuOpenedInTheMainWindow(MenuItem menu)
{
    window().PagePanel1->setCurrentIndex(0);
    if (!MenuClicks::choose(&MenuBar1::instance(), {menu}))
        return false;
    QTest::keyClick(MenuBar1::instance().item(menu)->menu(), Qt::Key_Escape);
    return !MenuBar1::instance().item(MenuItem::fileSave)->isEnabled();
}

// The terms as the file holds them, read through a connection of its own.
QMap<QString, QString> termsInFile()
{
    QMap<QString, QString> terms;
    sqlite3 *file = nullptr;
    sqlite3_stmt *rows = nullptr;
    if (sqlite3_open_v2(db().path().toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(file, "select vIncipit, vBody from LBtheo", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto text = [rows](int column) {
                return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rows, column)));
            };
            terms.insert(text(0), text(1));
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(file);
    return terms;
}

const QString newTerm = QStringLiteral("কখগ");
// A term the term field can take, as the Latin ones of the fixture it cannot.
const QString banglaTerm = QStringLiteral("ঘঙচ");

// Another program holding the file locked: every write of the editor is
// refused until it lets go.
class FileLock
{
public:
    FileLock()
    {
        if (sqlite3_open(db().path().toUtf8().constData(), &m_other) == SQLITE_OK)
            m_held = sqlite3_exec(m_other, "begin exclusive", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~FileLock() { release(); }
    bool held() const { return m_held; }
    void release()
    {
        if (m_held)
            sqlite3_exec(m_other, "rollback", nullptr, nullptr, nullptr);
        m_held = false;
        sqlite3_close(m_other);
        m_other = nullptr;
    }

private:
    sqlite3 *m_other = nullptr;
    bool m_held = false;
};


QString genesisOneOne()
{
    return Titbits::banglaBooksTags.at(0) + QStringLiteral(",১,১");
}

} // namespace

class TestEditorWin : public QObject
{
    Q_OBJECT

    // The question boxes the editor asked, and the answers given in turn.
    QStringList m_asked;
    QList<QMessageBox::ButtonRole> m_answers;

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        EditorTests::serve(m_asked, m_answers);
        QVERIFY2(MainWindowFixture::show({.windowSize = QSize(900, 620), .startUpSteps = true}, &error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(db().clearDBtheo());
        QVERIFY(db().clearDBnotes());
        QVERIFY(db().writeDBtheo(QStringLiteral("alpha"), QStringLiteral("first text")));
        QVERIFY(db().writeDBtheo(QStringLiteral("beta"), QStringLiteral("second text")));
        QVERIFY(db().writeDBtheo(QStringLiteral("gamma"), QString()));
    }

    void cleanup()
    {
        QVERIFY(EditorTests::closeEditor());
        m_asked.clear();
        m_answers.clear();
    }

    // An introduction edited and saved is in the database and on the
    // introductions page at once, and its row is no longer grey.
    void savesAnIntroduction()
    {
        editorWin &w = openEditor(EntryKind::Intros);
        QVERIFY(w.isVisible());
        QVERIFY(w.editorIdx[0]->isChecked());
        QCOMPARE(w.Listbox1->topLevelItemCount(), UserDatabase::introCount);
        QCOMPARE(w.shownKey(), QStringLiteral("0"));
        QVERIFY(!w.alphaRemove->isVisible());
        select(w, QStringLiteral("2"));
        QVERIFY(isGrey(w, QStringLiteral("2")));
        QVERIFY(!w.TextArea1->isReadOnly());
        typeInto(w, QStringLiteral("Exodus notes"));
        QVERIFY(w.mModified);
        QVERIFY(w.DoSave());
        QVERIFY(!w.mModified);
        QVERIFY(!isGrey(w, QStringLiteral("2")));
        QCOMPARE(db().introDict().value(2), QStringLiteral("Exodus notes"));

        window().PagePanel1->setCurrentIndex(6);
        IntroPage &p = window().intro();
        p.OtherBtn[1]->click();
        QCoreApplication::processEvents();
        p.introListBox->setCurrentItem(p.introListBox->topLevelItem(2));
        QCOMPARE(p.introFld->toPlainText(), QStringLiteral("Exodus notes"));
    }

    // Every way out of a modified entry asks first; the answer decides what
    // the database and the text area hold. "No" puts the stored text back, so
    // that an entry the editor stays on shows it unmodified.
    void savePrompt_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownKey");
        QTest::addColumn<QString>("areaText");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("stillOpen");
        enum { Row, Kind, Close, TermReturn, TermAdd, NoteOpener, TermAddShown };
        const int yes = QMessageBox::AcceptRole, no = QMessageBox::DestructiveRole,
                  cancel = QMessageBox::RejectRole;
        const QString edited = QStringLiteral("first text!");
        const QString first = QStringLiteral("first text");
        QTest::newRow("row, yes") << int(Row) << yes << edited << "beta" << "second text" << false << true;
        QTest::newRow("row, no") << int(Row) << no << first << "beta" << "second text" << false << true;
        QTest::newRow("row, cancel") << int(Row) << cancel << first << "alpha" << edited << true << true;
        QTest::newRow("kind, yes") << int(Kind) << yes << edited << "" << "" << false << true;
        QTest::newRow("kind, no") << int(Kind) << no << first << "" << "" << false << true;
        QTest::newRow("kind, cancel") << int(Kind) << cancel << first << "alpha" << edited << true << true;
        QTest::newRow("close, yes") << int(Close) << yes << edited << "" << "" << false << false;
        QTest::newRow("close, no") << int(Close) << no << first << "" << "" << false << false;
        QTest::newRow("close, cancel") << int(Close) << cancel << first << "alpha" << edited << true << true;
        const QString note = genesisOneOne();
        QTest::newRow("term return, yes") << int(TermReturn) << yes << edited << newTerm << "" << false << true;
        QTest::newRow("term return, no") << int(TermReturn) << no << first << newTerm << "" << false << true;
        QTest::newRow("term return, cancel") << int(TermReturn) << cancel << first << "alpha" << edited << true << true;
        QTest::newRow("term add, yes") << int(TermAdd) << yes << edited << newTerm << "" << false << true;
        QTest::newRow("term add, no") << int(TermAdd) << no << first << newTerm << "" << false << true;
        QTest::newRow("term add, cancel") << int(TermAdd) << cancel << first << "alpha" << edited << true << true;
        QTest::newRow("note opener, yes") << int(NoteOpener) << yes << edited << note << "" << false << true;
        QTest::newRow("note opener, no") << int(NoteOpener) << no << first << note << "" << false << true;
        QTest::newRow("note opener, cancel") << int(NoteOpener) << cancel << first << "alpha" << edited << true << true;
        // The plus button on the term shown: it exists, so the editor stays on it.
        QTest::newRow("shown term added, yes") << int(TermAddShown) << yes << edited << banglaTerm << edited << false
                                               << true;
        QTest::newRow("shown term added, no") << int(TermAddShown) << no << first << banglaTerm << first << false << true;
        QTest::newRow("shown term added, cancel") << int(TermAddShown) << cancel << first << banglaTerm << edited << true
                                                  << true;
    }

    void savePrompt()
    {
        QFETCH(int, path);
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(QString, shownKey);
        QFETCH(QString, areaText);
        QFETCH(bool, modified);
        QFETCH(bool, stillOpen);

        // The entry edited: a Bangla term where the term field must name it.
        const QString editedKey = path == 6 ? banglaTerm : QStringLiteral("alpha");
        if (path == 6)
            QVERIFY(db().writeDBtheo(banglaTerm, QStringLiteral("first text")));
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, editedKey);
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text"));
        typeInto(w, QStringLiteral("!"));
        QVERIFY(w.mModified);
        m_answers = {QMessageBox::ButtonRole(answer), QMessageBox::AcceptRole};
        const bool addsTerm = path == 3 || path == 4 || path == 6;
        switch (path) {
        case 0:
            select(w, QStringLiteral("beta"));
            break;
        case 1:
            w.editorIdx[0]->click();
            break;
        case 2:
            w.close();
            break;
        case 3:
            w.TextField1->setText(newTerm);
            QTest::keyClick(w.TextField1, Qt::Key_Return);
            break;
        case 5:
            openEditor(EntryKind::Notes, genesisOneOne());
            break;
        default:
            w.TextField1->setText(path == 4 ? newTerm : banglaTerm);
            w.alphaAddTheo->click();
        }
        QCoreApplication::processEvents();
        const bool cancelled = answer == QMessageBox::RejectRole;
        QStringList asked{txt::Titbits::kAskModify()};
        if (path == 6 && !cancelled)
            asked << txt::editorWin::kDouble() + banglaTerm + txt::editorWin::kDoubleTwo();
        QCOMPARE(m_asked, asked);
        QCOMPARE(db().theolDict().value(editedKey), stored);
        QCOMPARE(termsInFile(), db().theolDict());
        // Nothing is added behind a cancelled question.
        QCOMPARE(db().theolDict().contains(newTerm), (path == 3 || path == 4) && !cancelled);
        QCOMPARE(db().notesDict().contains(genesisOneOne()), path == 5 && !cancelled);
        QCOMPARE(editorWin::exists() && editorWin::instance().isVisible(), stillOpen);
        if (!stillOpen)
            return;
        QCOMPARE(w.shownKey(), shownKey);
        QCOMPARE(w.TextArea1->toPlainText(), areaText);
        QCOMPARE(w.mModified, modified);
        // The term field keeps only a term the question kept from being added.
        if (addsTerm)
            QCOMPARE(w.TextField1->text().isEmpty(), !cancelled);
        if (path == 1) {
            // Cancel keeps the terms and their button; otherwise introductions show.
            const int kind = answer == QMessageBox::RejectRole ? 2 : 0;
            QCOMPARE(w.kind(), kind);
            QVERIFY(w.editorIdx[kind]->isChecked());
        }
        if (path == 0 && answer == QMessageBox::RejectRole)
            QCOMPARE(w.Listbox1->currentItem()->text(2), QStringLiteral("alpha"));
        if (path == 5)
            QCOMPARE(w.kind(), cancelled ? 2 : 1);
    }

    // A text past the bound is refused at its save, with a message, whether
    // saved at once or at the question on leaving the entry: it stays in the
    // editor, modified, for the user to shorten, and the stored text stays as
    // it was. The bound counts bytes of UTF-8, not letters.
    void refusesAnEntryPastTheBound_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("extraLetters");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Latin at the bound") << QChar(u'x') << 0 << true;
        QTest::newRow("Latin one byte past") << QChar(u'x') << 1 << false;
        QTest::newRow("Bangla past in bytes, not in letters") << QChar(0x0995) << 1 << false;
    }

    void refusesAnEntryPastTheBound()
    {
        QFETCH(QChar, letter);
        QFETCH(int, extraLetters);
        QFETCH(bool, saved);
        // Lines of 64 bytes up to the bound, then the extra letters.
        const int perLine = letter.unicode() < 0x80 ? 63 : 21;
        const QString line = QString(perLine, letter) + QLatin1Char('\n');
        const QString pasted = line.repeated(EntrySize::maxBytes / 64) + QString(extraLetters, letter);

        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        w.TextArea1->setFocus();
        w.TextArea1->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(w.TextArea1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.TextArea1->toPlainText(), pasted);
        QVERIFY(w.mModified);

        QVERIFY(w.menuBindings().run(MenuItem::fileSave));
        if (saved) {
            QVERIFY(m_asked.isEmpty());
            QVERIFY(!w.mModified);
            QCOMPARE(termsInFile().value(QStringLiteral("alpha")), pasted);
            return;
        }
        QCOMPARE(m_asked, QStringList{txt::editorWin::kTooLarge()});
        QVERIFY(w.mModified);
        m_answers = {QMessageBox::AcceptRole};
        select(w, QStringLiteral("beta"));
        QCoreApplication::processEvents();
        QCOMPARE(m_asked, (QStringList{txt::editorWin::kTooLarge(), txt::Titbits::kAskModify(),
                                       txt::editorWin::kTooLarge()}));
        QCOMPARE(w.shownKey(), QStringLiteral("alpha"));
        QCOMPARE(w.TextArea1->toPlainText(), pasted);
        QVERIFY(w.mModified);
        QCOMPARE(db().theolDict().value(QStringLiteral("alpha")), QStringLiteral("first text"));
        QCOMPARE(termsInFile(), db().theolDict());
    }

    // The program ending on a signal closes the editor without its question:
    // the edit is not kept.
    void endingOnSignalDropsTheEdit()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        typeInto(w, QStringLiteral("!"));
        QVERIFY(w.mModified);
        Shell::endingOnSignal = true;
        const auto back = qScopeGuard([] { Shell::endingOnSignal = false; });
        QVERIFY(w.close());
        QCOMPARE(m_asked, QStringList{});
        QCOMPARE(db().theolDict().value(QStringLiteral("alpha")), QStringLiteral("first text"));
    }

    // The editor's own menu bar: Ctrl+S pressed in the entry stores it, as
    // File, Save does; the file holds it, read through a connection of its own.
    void savesFromTheMenuBar_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+S") << true;
        QTest::newRow("File, Save") << false;
    }
    void savesFromTheMenuBar()
    {
        QFETCH(bool, byKey);
        QVERIFY(menuOpenedInTheMainWindow(MenuItem::FileMenu));
        editorWin &w = openEditor(EntryKind::Theo);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        select(w, QStringLiteral("alpha"));
        typeInto(w, QStringLiteral(" more"));
        QVERIFY(w.mModified);
        if (byKey)
            QTest::keyClick(w.TextArea1, Qt::Key_S, Qt::ControlModifier);
        else
            QVERIFY(MenuClicks::choose(MenuClicks::barOf(&w), {MenuItem::FileMenu, MenuItem::fileSave}));
        QTRY_COMPARE(termsInFile().value(QStringLiteral("alpha")), QStringLiteral("first text more"));
        QVERIFY(!w.mModified);
        // Nothing left to save: the key finds Save disabled and does nothing.
        QTest::keyClick(w.TextArea1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!MenuClicks::barOf(&w)->item(MenuItem::fileSave)->isEnabled());
        QVERIFY(m_asked.isEmpty());
    }

    // Ctrl+Shift+B in the editor starts the desktop's character map.
    void characterMapFromTheKey()
    {
        QTemporaryDir bin;
        const QString started = bin.filePath(QStringLiteral("started"));
        QFile program(bin.filePath(QStringLiteral("gucharmap")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(QStringLiteral("#!/bin/sh\n: > '%1'\n").arg(started).toUtf8());
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
        QVERIFY(menuOpenedInTheMainWindow(MenuItem::UtilityMenu));
        QVERIFY(!MenuBar1::instance().item(MenuItem::utilAlpha)->isEnabled());
        editorWin &w = openEditor(EntryKind::Theo);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        select(w, QStringLiteral("alpha"));
        QTest::keyClick(w.TextArea1, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(QFile::exists(started));
    }

    // A text emptied by the user is saved empty and the entry stays, grey.
    void savesAnEmptiedTerm()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("beta"));
        w.TextArea1->selectAll();
        QTest::keyClick(w.TextArea1, Qt::Key_Delete);
        QVERIFY(w.mModified);
        QVERIFY(w.DoSave());
        QVERIFY(db().theolDict().contains(QStringLiteral("beta")));
        QCOMPARE(db().theolDict().value(QStringLiteral("beta")), QString());
        QVERIFY(isGrey(w, QStringLiteral("beta")));
    }

    // A new term is stored empty and selected; one that exists is only
    // selected, with its message, and compared exactly (letter case counts).
    void addsTerms()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(!w.alphaAddTheo->isEnabled());
        const QString term = QStringLiteral("কখগ");
        w.TextField1->setText(term);
        QVERIFY(w.alphaAddTheo->isEnabled());
        w.alphaAddTheo->click();
        QVERIFY(m_asked.isEmpty());
        QVERIFY(db().theolDict().contains(term));
        QCOMPARE(w.shownKey(), term);
        QVERIFY(isGrey(w, term));
        QVERIFY(w.TextField1->text().isEmpty());

        QVERIFY(w.doAdd(QStringLiteral("Alpha")));
        QVERIFY(db().theolDict().contains(QStringLiteral("Alpha")));

        w.TextField1->setText(term);
        w.alphaAddTheo->click();
        QCOMPARE(m_asked, QStringList{txt::editorWin::kDouble() + term + txt::editorWin::kDoubleTwo()});
        QCOMPARE(w.shownKey(), term);
        QCOMPARE(db().theolDict().size(), 5);
    }

    void alreadyExistsBoxTitle_data()
    {
        QTest::addColumn<bool>("bangla");
        QTest::addColumn<bool>("italian");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << false << false << "Versilo LB";
        QTest::newRow("Bangla") << true << false << "ভার্সিলো";
        QTest::newRow("Italian") << false << true << "Versilina LB";
    }

    // The box that tells of a term already there carries the program's
    // name in the interface's language, as the main window's boxes do.
    void alreadyExistsBoxTitle()
    {
        QFETCH(bool, bangla);
        QFETCH(bool, italian);
        QFETCH(QString, title);
        const bool wasBangla = Titbits::banglaInterface;
        const bool wasItalian = Titbits::systemIsItalian;
        const auto runBox = editorWin::runBox;
        const auto restore = qScopeGuard([=] {
            Titbits::banglaInterface = wasBangla;
            Titbits::systemIsItalian = wasItalian;
            editorWin::runBox = runBox;
        });
        Titbits::banglaInterface = bangla;
        Titbits::systemIsItalian = italian;
        QStringList titles;
        editorWin::runBox = [&titles](QMessageBox &box) {
            // A box is titled as it shows.
            box.show();
            titles.append(box.windowTitle());
            box.hide();
            return QMessageBox::AcceptRole;
        };
        QVERIFY(db().writeDBtheo(banglaTerm, QStringLiteral("first text")));
        editorWin &w = openEditor(EntryKind::Theo);
        w.TextField1->setText(banglaTerm);
        QVERIFY(w.alphaAddTheo->isEnabled());
        w.alphaAddTheo->click();
        QCOMPARE(titles, QStringList{title});
        QCOMPARE(w.shownKey(), banglaTerm);
    }

    // The plus button adds a term of two letters or more; Return and Page Up
    // add from three, so two letters and Return add nothing.
    void termFieldLengths_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("buttonEnabled");
        QTest::addColumn<bool>("added");
        QTest::newRow("one letter, Return") << QStringLiteral("ক") << int(Qt::Key_Return) << false << false;
        QTest::newRow("two letters, Return") << QStringLiteral("কখ") << int(Qt::Key_Return) << true << false;
        QTest::newRow("three letters, Return") << QStringLiteral("কখগ") << int(Qt::Key_Return) << true << true;
        QTest::newRow("three letters, Enter") << QStringLiteral("কখগ") << int(Qt::Key_Enter) << true << true;
        QTest::newRow("three letters, Page Up") << QStringLiteral("কখগ") << int(Qt::Key_PageUp) << true << true;
    }

    void termFieldLengths()
    {
        QFETCH(QString, term);
        QFETCH(int, key);
        QFETCH(bool, buttonEnabled);
        QFETCH(bool, added);
        editorWin &w = openEditor(EntryKind::Theo);
        w.TextField1->setText(term);
        QCOMPARE(w.alphaAddTheo->isEnabled(), buttonEnabled);
        QTest::keyClick(w.TextField1, Qt::Key(key));
        QCOMPARE(db().theolDict().contains(term), added);
        QCOMPARE(w.TextField1->text(), added ? QString() : term);
        if (buttonEnabled && !added) {
            w.alphaAddTheo->click();
            QVERIFY(db().theolDict().contains(term));
        }
    }

    // A note asked for by a verse is added once; asked again, it is reported.
    void addsNotesByVerse()
    {
        const QString key = Titbits::banglaBooksTags.at(0) + QStringLiteral(",১,১");
        editorWin &w = openEditor(EntryKind::Notes, key);
        QCOMPARE(w.kind(), 1);
        QVERIFY(db().notesDict().contains(key));
        QCOMPARE(w.shownKey(), key);
        QCOMPARE(w.Listbox1->currentItem()->text(0), ExchangeListing::shownReference(key));
        typeInto(w, QStringLiteral("note"));
        QVERIFY(w.DoSave());
        QCOMPARE(db().notesDict().value(key), QStringLiteral("note"));

        openEditor(EntryKind::Notes, key);
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(m_asked.first().contains(ExchangeListing::shownReference(key)));
        QCOMPARE(db().notesDict().value(key), QStringLiteral("note"));
    }

    // Deleting asks first; the next row is shown after it. "Delete All"
    // empties the table.
    void deletes()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        m_answers = {QMessageBox::RejectRole};
        w.alphaRemove->click();
        QVERIFY(db().theolDict().contains(QStringLiteral("alpha")));
        QCOMPARE(w.shownKey(), QStringLiteral("alpha"));

        m_answers = {QMessageBox::AcceptRole};
        w.alphaRemove->click();
        QVERIFY(!db().theolDict().contains(QStringLiteral("alpha")));
        QCOMPARE(w.Listbox1->topLevelItemCount(), 2);
        QCOMPARE(w.shownKey(), QStringLiteral("beta"));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("second text"));

        m_answers = {QMessageBox::AcceptRole};
        w.Canvas5->click();
        QVERIFY(db().theolDict().isEmpty());
        QCOMPARE(w.Listbox1->topLevelItemCount(), 0);
        QVERIFY(w.TextArea1->isReadOnly());
        QVERIFY(!db().doDBvacuum);
        // The emptied table takes new terms at once.
        QVERIFY(w.doAdd(QStringLiteral("delta")));
        QVERIFY(db().theolDict().contains(QStringLiteral("delta")));
    }

    // A write the file refuses (another program holds it locked) is told to
    // the user and leaves the file, the dictionary and the editor as they were.
    void failedCommitChangesNothing_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("save") << 0;
        QTest::newRow("delete") << 1;
        QTest::newRow("delete all") << 2;
    }

    void failedCommitChangesNothing()
    {
        QFETCH(int, operation);
        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        if (operation == 0)
            typeInto(w, QStringLiteral("!"));
        const QString area = w.TextArea1->toPlainText();
        const QMap<QString, QString> before = db().theolDict();

        QStringList reports;
        const auto tellUser = db().reportError;
        db().reportError = [&reports](const QString &message) { reports << message; };
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(db().path().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
        m_answers = {QMessageBox::AcceptRole};
        if (operation == 0)
            QVERIFY(!w.DoSave());
        else
            (operation == 1 ? static_cast<QAbstractButton *>(w.alphaRemove) : w.Canvas5)->click();
        QCoreApplication::processEvents();
        sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        db().reportError = tellUser;

        QVERIFY(!reports.isEmpty());
        QCOMPARE(db().theolDict(), before);
        QCOMPARE(termsInFile(), before);
        QCOMPARE(w.Listbox1->topLevelItemCount(), before.size());
        QCOMPARE(w.shownKey(), QStringLiteral("alpha"));
        QCOMPARE(w.TextArea1->toPlainText(), area);
        QCOMPARE(w.mModified, operation == 0);
        // Once the file is free the same save goes through.
        if (operation == 0) {
            QVERIFY(w.DoSave());
            QCOMPARE(termsInFile().value(QStringLiteral("alpha")), area);
        }
    }

    // A chosen note shows its verse's Bible text above it; a key the Bible
    // lacks (an imported note) shows an empty pane.
    void notesShowTheirVerse()
    {
        const QString lost = Titbits::banglaBooksTags.at(0) + QStringLiteral(",৯৯,৯");
        QVERIFY(db().writeDBnotes(genesisOneOne(), QStringLiteral("on the first verse")));
        QVERIFY(db().writeDBnotes(lost, QStringLiteral("on no verse")));
        editorWin &w = openEditor(EntryKind::Notes);
        select(w, genesisOneOne());
        QVERIFY(w.TextArea2->isVisible());
        QCOMPARE(w.TextArea2->toPlainText(), ScriptureStore::instance().arrayPair.at(0).Right.trimmed());
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("on the first verse"));
        QVERIFY(!w.mModified);
        select(w, lost);
        QVERIFY(w.TextArea2->toPlainText().isEmpty());
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("on no verse"));
        w.editorIdx[2]->click();
        QVERIFY(!w.TextArea2->isVisible());
    }

    // A note written in the editor stands in the reading page's apparatus as
    // soon as it is saved, and leaves it with its deletion.
    void apparatusFollowsNotes()
    {
        window().reading().extraNotes->setChecked(true);
        QVERIFY(chooseOnReadingPage());
        const QTextEdit *pane = window().reading().NotesFld;
        const QString text = QStringLiteral("fresh note");
        editorWin &w = openEditor(EntryKind::Notes, genesisOneOne());
        typeInto(w, text);
        QVERIFY(!pane->toPlainText().contains(text));
        QVERIFY(w.DoSave());
        QVERIFY2(pane->toPlainText().contains(text), qPrintable(pane->toPlainText()));
        m_answers = {QMessageBox::AcceptRole};
        w.alphaRemove->click();
        QVERIFY(!db().notesDict().contains(genesisOneOne()));
        QVERIFY(!pane->toPlainText().contains(text));
    }

    // The books window's names go into the shown entry, never into nothing.
    void insertsBookNames()
    {
        // Without notes, no entry is shown.
        editorWin &w = openEditor(EntryKind::Notes);
        QVERIFY(!w.insertText(QStringLiteral("Genesis")));
        QVERIFY(w.TextArea1->toPlainText().isEmpty());
        w.editorIdx[2]->click();
        select(w, QStringLiteral("alpha"));
        w.TextArea1->moveCursor(QTextCursor::End);
        QVERIFY(w.insertText(QStringLiteral(" Genesis")));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text Genesis"));
        QVERIFY(w.mModified);
    }

    // A new note the file refuses, at its addition or at its first save,
    // stays listed and chosen with its text, counted as unsaved: closing asks
    // and the text is saved once the file takes it again.
    void refusedNewNoteStays_data()
    {
        QTest::addColumn<bool>("refusedAtAddition");
        QTest::newRow("addition refused") << true;
        QTest::newRow("first save refused") << false;
    }

    void refusedNewNoteStays()
    {
        QFETCH(bool, refusedAtAddition);
        const QString key = Titbits::banglaBooksTags.at(1) + QStringLiteral(",২,৩");
        QStringList reports;
        const auto tellUser = db().reportError;
        db().reportError = [&reports](const QString &message) { reports << message; };
        std::optional<FileLock> lock;
        if (refusedAtAddition)
            lock.emplace();
        editorWin &w = openEditor(EntryKind::Notes, key);
        if (!lock)
            lock.emplace();
        QVERIFY(lock->held());
        typeInto(w, QStringLiteral("my note"));
        m_answers = {QMessageBox::AcceptRole};
        w.close();
        QCoreApplication::processEvents();
        QVERIFY(!reports.isEmpty());
        QCOMPARE(m_asked, QStringList{txt::Titbits::kAskModify()});
        QVERIFY(w.isVisible());
        QCOMPARE(rowOf(w, key), w.Listbox1->indexOfTopLevelItem(w.Listbox1->currentItem()));
        QCOMPARE(w.shownKey(), key);
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("my note"));
        QVERIFY(w.mModified);
        typeInto(w, QStringLiteral("!"));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("my note!"));

        lock->release();
        db().reportError = tellUser;
        m_asked.clear();
        m_answers = {QMessageBox::AcceptRole};
        w.close();
        QCoreApplication::processEvents();
        QCOMPARE(m_asked, QStringList{txt::Titbits::kAskModify()});
        QVERIFY(!editorWin::exists() || !editorWin::instance().isVisible());
        QCOMPARE(db().notesDict().value(key), QStringLiteral("my note!"));
    }

    // Each filling of the list shows an entry: the first note or term every
    // time; the introduction read on the main window's page of the user's
    // own, else the first, at the first filling only.
    void fillingSelects_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mainRow"); // -2: the main window on another page
        QTest::addColumn<bool>("refill");
        QTest::addColumn<QString>("shownKey");
        QTest::newRow("terms") << int(EntryKind::Theo) << -2 << false << "alpha";
        QTest::newRow("terms again") << int(EntryKind::Theo) << -2 << true << "alpha";
        QTest::newRow("introductions, another page") << int(EntryKind::Intros) << -2 << false << "0";
        QTest::newRow("introductions, one read there") << int(EntryKind::Intros) << 2 << false << "2";
        QTest::newRow("introductions, none read there") << int(EntryKind::Intros) << -1 << false << "";
        QTest::newRow("introductions again") << int(EntryKind::Intros) << -2 << true << "";
    }

    void fillingSelects()
    {
        QFETCH(int, kind);
        QFETCH(int, mainRow);
        QFETCH(bool, refill);
        QFETCH(QString, shownKey);
        QVERIFY(db().writeDBintros(2, QStringLiteral("Exodus")));
        IntroPage &p = window().intro();
        window().PagePanel1->setCurrentIndex(mainRow == -2 ? 0 : 6);
        if (mainRow > -2) {
            p.OtherBtn[1]->click();
            QCoreApplication::processEvents();
            if (mainRow >= 0)
                p.introListBox->setCurrentItem(p.introListBox->topLevelItem(mainRow));
            else
                p.introListBox->clearSelection();
        }
        editorWin &w = openEditor(refill ? EntryKind::Notes : EntryKind(kind));
        if (refill)
            w.editorIdx[kind]->click();
        QCOMPARE(w.shownKey(), shownKey);
        QCOMPARE(w.Listbox1->selectedItems().isEmpty(), shownKey.isEmpty());
        QCOMPARE(w.TextArea1->isReadOnly(), shownKey.isEmpty());
        if (!shownKey.isEmpty())
            QCOMPARE(w.TextArea1->toPlainText(), kind == 2 ? QStringLiteral("first text") : db().introDict().value(shownKey.toInt()));
        window().PagePanel1->setCurrentIndex(0);
        QVERIFY(db().writeDBintros(2, QString()));
    }

    // "Build references" answers to the text shown: a note with a reference
    // in parentheses offers it at once, one without offers nothing.
    void referencesButtonFollowsTheShownText()
    {
        QVERIFY(db().writeDBtheo(QStringLiteral("alpha"), QStringLiteral("see (যোহন ১:১-৩)")));
        editorWin &w = openEditor(EntryKind::Theo);
        QCOMPARE(w.shownKey(), QStringLiteral("alpha"));
        QVERIFY(w.RefBtn->isEnabled());
        select(w, QStringLiteral("beta"));
        QVERIFY(!w.RefBtn->isEnabled());
        select(w, QStringLiteral("alpha"));
        QVERIFY(w.RefBtn->isEnabled());
        w.TextField1->setText(newTerm);
        w.alphaAddTheo->click();
        QCOMPARE(w.shownKey(), newTerm);
        QVERIFY(!w.RefBtn->isEnabled());
    }

    // The windows that help write an entry close with the editor.
    void companionsCloseWithTheEditor()
    {
        editorWin &w = openEditor(EntryKind::Theo);
        w.helpBibleBtn->click();
        QVERIFY(refsHelpWin::exists() && refsHelpWin::existing()->isVisible());
        abbrevWin::instance().show();
        w.close();
        QCoreApplication::processEvents();
        QVERIFY(!refsHelpWin::exists() || !refsHelpWin::existing()->isVisible());
        QVERIFY(!abbrevWin::exists() || !abbrevWin::existing()->isVisible());
    }

    // A change of appearance colours the entry's references and the verse
    // pane for the new appearance.
    void appearanceRecoloursTheEntry()
    {
        QVERIFY(db().writeDBnotes(genesisOneOne(), QStringLiteral("see (যোহন ১:১)")));
        editorWin &w = openEditor(EntryKind::Notes);
        QCOMPARE(w.shownKey(), genesisOneOne());
        const QPalette light = QApplication::palette();
        const auto linkColour = [&w] {
            QTextCursor inside(w.TextArea1->document());
            inside.setPosition(w.TextArea1->toPlainText().indexOf(QStringLiteral("যোহন")) + 2);
            return inside.charFormat().foreground().color();
        };
        QApplication::setPalette(ControlTesting::darkPalette());
        window().resetColors();
        QCOMPARE(w.TextArea2->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(linkColour(), QColor(0x9BC3FE));
        QVERIFY(!w.mModified);
        QApplication::setPalette(light);
        window().resetColors();
        QCOMPARE(w.TextArea2->palette().color(QPalette::Base), QColor(0xFFF8DD));
        QCOMPARE(linkColour(), QColor(0x321DF4));
    }

    // Cancel at the editor's save question keeps the editor open with its
    // edit, and the export or import goes on with what is stored. Each road
    // asks once.
    void exchangeGoesOnPastACancelledQuestion_data()
    {
        QTest::addColumn<bool>("isExport");
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("export") << true << true;
        QTest::newRow("import of a handed document") << false << false;
        QTest::newRow("import from the menu") << false << true;
    }

    void exchangeGoesOnPastACancelledQuestion()
    {
        QFETCH(bool, isExport);
        QFETCH(bool, fromMenu);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.theolb"));
        QString error;
        QVERIFY2(ExchangeFile::write(file, EntryKind::Theo, {{QStringLiteral("delta"), QStringLiteral("new")}}, &error),
                 qPrintable(error));
        QList<ExchangeRows> offered;
        QVERIFY(WindowRequests::serve<WindowRequest::ExportImport>(
            [&offered](const ExchangeRows &rows) { offered << rows; }));
        editorWin &w = openEditor(EntryKind::Theo);
        typeInto(w, QStringLiteral("!"));
        m_answers = {QMessageBox::RejectRole};
        // The file dialog of the menu's import is answered as a user would:
        // the file's whole path in the name field, then Return. Only once the
        // dialog reads the name back does Return go; earlier, it would answer
        // with its own "file not found" box, which nothing here would close.
        QTimer picker;
        connect(&picker, &QTimer::timeout, this, [&file] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            if (name->text() != file)
                name->setText(file);
            else if (dialog->selectedFiles() == QStringList{file})
                QTest::keyClick(name, Qt::Key_Return);
        });
        picker.start(20);
        if (isExport) {
            QVERIFY(MenuClicks::choose(MenuClicks::barOf(&window()),
                                       {MenuItem::FileMenu, MenuItem::fileExpNotes, MenuItem::subExpTheo}));
        } else if (fromMenu) {
            QVERIFY(MenuClicks::choose(MenuClicks::barOf(&window()),
                                       {MenuItem::FileMenu, MenuItem::fileImpNotes, MenuItem::subImportTheo}));
            QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 10000);
        } else {
            window().importExchangeFile(ExchangeKind::Theo, file);
        }
        WindowRequests::withdraw(WindowRequest::ExportImport);
        QCOMPARE(m_asked, QStringList{txt::Titbits::kAskModify()});
        QVERIFY(w.isVisible());
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text!"));
        QVERIFY(w.mModified);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first().isExport, isExport);
        QCOMPARE(offered.first().rows.size(), isExport ? 2 : 1);
    }

    // An import reaches the editor left open with an edit (Cancel at its
    // save question): its list holds the added entry and the edit is kept.
    // When the import changed the entry being edited, the editor says that
    // saving replaces what was imported, which stays stored until then.
    void importReachesTheOpenEditor_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::newRow("the entry being edited") << "alpha";
        QTest::newRow("another entry") << "beta";
    }

    void importReachesTheOpenEditor()
    {
        QFETCH(QString, changed);
        const bool shownChanged = changed == QLatin1String("alpha");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.theolb"));
        QString error;
        QVERIFY2(ExchangeFile::write(file, EntryKind::Theo,
                                     {{changed, QStringLiteral("imported")}, {QStringLiteral("delta"), QStringLiteral("new")}},
                                     &error),
                 qPrintable(error));
        serveExportImportWin([] { return ExchangeHost{&window(), &db()}; });
        const auto withdraw = qScopeGuard([] {
            ExportImportWin::closeIfOpen();
            WindowRequests::withdraw(WindowRequest::ExportImport);
        });

        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        typeInto(w, QStringLiteral("!"));
        m_answers = {QMessageBox::RejectRole};
        window().importExchangeFile(ExchangeKind::Theo, file);
        QVERIFY(ExportImportWin::exists() && ExportImportWin::existing()->isVisible());
        QStringList told;
        ExportImportWin::existing()->tell = [&told](const QString &message, const QString &) { told << message; };
        QTest::mouseClick(ExportImportWin::existing()->PushButton1, Qt::LeftButton); // Merge
        QCOMPARE(told, QStringList{txt::ExportImportWin::kImpDone()});

        const QString imported = db().theolDict().value(changed);
        QVERIFY2(imported.contains(QStringLiteral("imported")), qPrintable(imported));
        QCOMPARE(termsInFile().value(changed), imported);
        QVERIFY(rowOf(w, QStringLiteral("delta")) >= 0);
        QVERIFY(w.isVisible());
        QCOMPARE(w.shownKey(), QStringLiteral("alpha"));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text!"));
        QVERIFY(w.mModified);
        QVERIFY(w.isWindowModified());
        QStringList asked{txt::Titbits::kAskModify()};
        if (shownChanged)
            asked << txt::editorWin::kChangedByImport();
        QCOMPARE(m_asked, asked);

        // Back in the editor, the user's text is stored only when saved. The
        // user goes there once the closed window has given the keyboard back.
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.TextArea1, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(termsInFile().value(QStringLiteral("alpha")), QStringLiteral("first text!"));
        QVERIFY(!w.mModified);
        if (!shownChanged)
            QCOMPARE(termsInFile().value(changed), imported);
    }
};

MAINWINDOW_TEST_MAIN(TestEditorWin)
#include "tst_editorwin.moc"
