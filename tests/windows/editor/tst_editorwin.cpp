#include "../../mainwindow/mainwindowfixture.h"
#include "../../mainwindow/genesisoneone.h"
#include "../../mainwindow/menuclicks.h"
#include "editortests.h"

#include "localization/catalogue.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windows/editor/editorwin.h"
#include "windowkit/windowrequests.h"

#include <QCheckBox>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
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
        QVERIFY(w.TextArea1->isReadOnly());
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
    // the database and the text area hold.
    void savePrompt_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownKey");
        QTest::addColumn<QString>("areaText");
        QTest::addColumn<bool>("stillOpen");
        enum { Row, Kind, Close, TermReturn, TermAdd, NoteOpener };
        const int yes = QMessageBox::AcceptRole, no = QMessageBox::DestructiveRole,
                  cancel = QMessageBox::RejectRole;
        const QString edited = QStringLiteral("first text!");
        const QString first = QStringLiteral("first text");
        QTest::newRow("row, yes") << int(Row) << yes << edited << "beta" << "second text" << true;
        QTest::newRow("row, no") << int(Row) << no << first << "beta" << "second text" << true;
        QTest::newRow("row, cancel") << int(Row) << cancel << first << "alpha" << edited << true;
        QTest::newRow("kind, yes") << int(Kind) << yes << edited << "" << "" << true;
        QTest::newRow("kind, no") << int(Kind) << no << first << "" << "" << true;
        QTest::newRow("kind, cancel") << int(Kind) << cancel << first << "alpha" << edited << true;
        QTest::newRow("close, yes") << int(Close) << yes << edited << "" << "" << false;
        QTest::newRow("close, no") << int(Close) << no << first << "" << "" << false;
        QTest::newRow("close, cancel") << int(Close) << cancel << first << "alpha" << edited << true;
        const QString note = genesisOneOne();
        QTest::newRow("term return, yes") << int(TermReturn) << yes << edited << newTerm << "" << true;
        QTest::newRow("term return, no") << int(TermReturn) << no << first << newTerm << "" << true;
        QTest::newRow("term return, cancel") << int(TermReturn) << cancel << first << "alpha" << edited << true;
        QTest::newRow("term add, yes") << int(TermAdd) << yes << edited << newTerm << "" << true;
        QTest::newRow("term add, no") << int(TermAdd) << no << first << newTerm << "" << true;
        QTest::newRow("term add, cancel") << int(TermAdd) << cancel << first << "alpha" << edited << true;
        QTest::newRow("note opener, yes") << int(NoteOpener) << yes << edited << note << "" << true;
        QTest::newRow("note opener, no") << int(NoteOpener) << no << first << note << "" << true;
        QTest::newRow("note opener, cancel") << int(NoteOpener) << cancel << first << "alpha" << edited << true;
    }

    void savePrompt()
    {
        QFETCH(int, path);
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(QString, shownKey);
        QFETCH(QString, areaText);
        QFETCH(bool, stillOpen);

        editorWin &w = openEditor(EntryKind::Theo);
        select(w, QStringLiteral("alpha"));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text"));
        typeInto(w, QStringLiteral("!"));
        QVERIFY(w.mModified);
        m_answers = {QMessageBox::ButtonRole(answer)};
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
        case 4:
            w.TextField1->setText(newTerm);
            w.alphaAddTheo->click();
            break;
        default:
            openEditor(EntryKind::Notes, genesisOneOne());
        }
        QCoreApplication::processEvents();
        QCOMPARE(m_asked, QStringList{txt::Titbits::kAskModify()});
        QCOMPARE(db().theolDict().value(QStringLiteral("alpha")), stored);
        QCOMPARE(termsInFile(), db().theolDict());
        const bool cancelled = answer == QMessageBox::RejectRole;
        // Nothing is added behind a cancelled question.
        QCOMPARE(db().theolDict().contains(newTerm), path == 3 || path == 4 ? !cancelled : false);
        QCOMPARE(db().notesDict().contains(genesisOneOne()), path == 5 && !cancelled);
        QCOMPARE(editorWin::exists() && editorWin::instance().isVisible(), stillOpen);
        if (!stillOpen)
            return;
        QCOMPARE(w.shownKey(), shownKey);
        QCOMPARE(w.TextArea1->toPlainText(), areaText);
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
        editorWin &w = openEditor(EntryKind::Theo);
        QVERIFY(!w.insertText(QStringLiteral("Genesis")));
        QVERIFY(w.TextArea1->toPlainText().isEmpty());
        select(w, QStringLiteral("alpha"));
        w.TextArea1->moveCursor(QTextCursor::End);
        QVERIFY(w.insertText(QStringLiteral(" Genesis")));
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("first text Genesis"));
        QVERIFY(w.mModified);
    }
};

MAINWINDOW_TEST_MAIN(TestEditorWin)
#include "tst_editorwin.moc"
