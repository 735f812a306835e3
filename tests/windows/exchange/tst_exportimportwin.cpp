/*
 * Runs the export and import window against temporary databases and exchange files, and checks
 * what ends up in the file, in memory and on disk. Most tests write entries, turn them into rows,
 * open the shared window through one helper, press its buttons and compare messages and
 * dictionaries. That helper replaces the file dialog and the message box with members the tests
 * set and read, so nothing blocks. The window is a single shared instance deleted through a posted
 * event, so tests flush that event after closing it and before opening the next. Two tests go
 * through the main window's requests and menu instead, and withdraw the request when they are
 * done.
 */
#include "../../mainwindow/mainwindowfixture.h"

#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "typefaces/families.h"
#include "labelfit.h"
#include "shell/app.h"
#include "shell/documentqueue.h"
#include "shell/menucommands.h"
#include "userdata/entrysize.h"
#include "userdata/exchangefile.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"
#include "windows/exchange/exportimportwin.h"
#include "windowkit/windowrequests.h"

#include <QPlainTextEdit>
#include <QDir>
#include <QDataStream>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QStackedWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <sqlite3.h>

namespace {

using Entries = QMap<QString, QString>;

// Introductions are keyed by number, the other two kinds by text. Turning the numbers into text
// gives all three one type, so the same test body can compare any kind.
QMap<QString, QString> dictOf(EntryKind kind, const UserDatabase &db)
{
    if (kind == EntryKind::Notes)
        return db.notesDict();
    if (kind == EntryKind::Theo)
        return db.theolDict();
    Entries intros;
    for (auto it = db.introDict().cbegin(); it != db.introDict().cend(); ++it)
        intros.insert(QString::number(it.key()), it.value());
    return intros;
}

bool write(EntryKind kind, UserDatabase &db, const Entries &entries)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Keys of introductions have to be numerals here: toInt gives 0 for anything else, which
        // is itself a valid introduction.
        const bool ok = kind == EntryKind::Intros ? db.writeDBintros(it.key().toInt(), it.value())
                        : kind == EntryKind::Notes ? db.writeDBnotes(it.key(), it.value())
                                                   : db.writeDBtheo(it.key(), it.value());
        // Stops at the first refusal; entries written before it are not taken back here.
        if (!ok)
            return false;
    }
    return true;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows an import of the file offers against the database.
QList<ListedEntry> importRows(EntryKind kind, const QString &path, const UserDatabase &db)
{
    // The callback says yes to whatever the reader asks. A file that fails to read gives an empty
    // list, the same as a file with nothing new, so callers check the number of rows.
    const ExchangeFile::ReadResult read = ExchangeFile::read(path, kind, [](const QString &) { return true; });
    return read.ok() ? ExchangeListing::forImport(kind, read.records, db, QString()) : QList<ListedEntry>();
}

void tickAll(ExportImportWin &w, bool ticked)
{
    // Ticks live in column 0 of each row, and setting them here goes through the same item changes
    // as a click, so the buttons follow.
    for (int row = 0; row < w.Listbox1->topLevelItemCount(); ++row)
        w.Listbox1->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

// Finds a row by its shown text, so tests need not know how the list is sorted; -1 when there is
// none.
int rowNamed(const ExportImportWin &w, const QString &shown)
{
    for (int row = 0; row < w.Listbox1->topLevelItemCount(); ++row) {
        if (w.Listbox1->topLevelItem(row)->text(0) == shown)
            return row;
    }
    return -1;
}

} // namespace

// The slots run in declared order on one object, so the temporary folder and all files in it last
// through the whole run. Databases are therefore named after the test, and after the data row
// where there are several, to keep one case from seeing the entries of another.
class TestExportImportWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void menuItemsOfferTheWindow();
    void exportAndImportIntoEmpty_data();
    void exportAndImportIntoEmpty();
    void mergeAndReplace_data();
    void mergeAndReplace();
    void mergePastTheBoundStoresNothing();
    void ticksGreyTheButtons_data();
    void ticksGreyTheButtons();
    void endlessWordWrapsAnywhere_data();
    void endlessWordWrapsAnywhere();
    void exportTickedOrCancelled();
    void failedCommitWritesNothing();
    void countInTheDigitsOfItsMessage();
    void banglaButtons();
    void sizeIsRemembered();
    void documentWaitsForTheOpenWindow();
    void entriesPastTheBoundStayOut();
    void pictures();

private:
    // Opens the shared window on the rows, answering its dialogs itself.
    ExportImportWin &open(EntryKind kind, bool isExport, const QList<ListedEntry> &rows, UserDatabase *db);
    // Opens or creates a database file in the temporary folder. Calling it twice with one name
    // gives a second view of the same file, which is how tests check what really reached the disk.
    bool openDb(UserDatabase &db, const QString &name);

    QTemporaryDir m_dir;
    // The path the replaced file dialog returns; an empty one stands for a cancelled dialog.
    QString m_destination;
    // Filled in step with m_explanations: the same position in both lists belongs to one message.
    QStringList m_messages;
    QStringList m_explanations;
    // Errors the databases report, kept apart from what the window tells the user.
    QStringList m_reports;
};

void TestExportImportWin::initTestCase()
{
    QString error;
    QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
}

void TestExportImportWin::cleanup()
{
    ExportImportWin::closeIfOpen();
    // A window given to deleteLater would otherwise live on until control returns to the event
    // loop. Sending the posted deletions now makes sure the next test starts without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_messages.clear();
    m_explanations.clear();
    m_reports.clear();
}

ExportImportWin &TestExportImportWin::open(EntryKind kind, bool isExport, const QList<ListedEntry> &rows,
                                           UserDatabase *db)
{
    // The two hooks are set before the rows are shown and again on every call, since a window that
    // was closed and deleted loses them. The returned reference is good only until the window is
    // closed and its deletion flushed.
    ExportImportWin &w = ExportImportWin::instance();
    w.chooseDestination = [this](const QString &) { return m_destination; };
    // Collects the text instead of opening a modal box, which would halt the test until someone
    // answered it.
    w.tell = [this](const QString &message, const QString &explanation) {
        m_messages << message;
        m_explanations << explanation;
    };
    w.open(ExchangeRows{kind, isExport, rows}, {nullptr, db});
    return w;
}

bool TestExportImportWin::openDb(UserDatabase &db, const QString &name)
{
    // Set before open, so that an error while opening is collected too.
    db.reportError = [this](const QString &report) { m_reports << report; };
    return db.open(m_dir.filePath(name));
}

void TestExportImportWin::menuItemsOfferTheWindow()
{
    // The six import and export items are offered once the window serves them.
    mainWin *win = mainWin::existing();
    QVERIFY(win);
    const MenuItem items[] = {MenuItem::subImportIntro, MenuItem::subImportNotes, MenuItem::subImportTheo,
                              MenuItem::subExpIntro,    MenuItem::subExpNotes,    MenuItem::subExpTheo};
    // The menu offers an item of the main window while its bindings take it.
    WindowRequests::withdraw(WindowRequest::ExportImport);
    for (MenuItem item : items)
        QVERIFY(!win->menuBindings().binds(item));
    // An empty host is enough, since the test only asks whether the items are bound and never
    // opens the window.
    serveExportImportWin([] { return ExchangeHost{}; });
    for (MenuItem item : items)
        QVERIFY(win->menuBindings().binds(item));
    WindowRequests::withdraw(WindowRequest::ExportImport);
}

void TestExportImportWin::exportAndImportIntoEmpty_data()
{
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<Entries>("entries");
    // The texts cover what a file format easily damages: line breaks, blank lines and Bangla
    // script. Among the terms, "grace" and "Grace" have to stay two entries.
    QTest::addRow("introductions") << EntryKind::Intros
                                   << Entries{{"0", "Old Testament"}, {"3", "লেবীয় পুস্তক\nline two"},
                                              {"47", "New Testament"}, {"74", "শেষ"}};
    QTest::addRow("notes") << EntryKind::Notes
                           << Entries{{"মথি,১,১", "note one"}, {"যোহন,৩,১৬", "নোট দুই\n\nতিন"}, {"ওবাদিয়া,০,৫", "x"}};
    QTest::addRow("terms") << EntryKind::Theo << Entries{{"grace", "term"}, {"কৃপা", "পদ"}, {"Grace", "other case"}};
}

void TestExportImportWin::exportAndImportIntoEmpty()
{
    QFETCH(EntryKind, kind);
    QFETCH(Entries, entries);
    UserDatabase full, empty;
    // The kind is part of the file name because each data row needs databases of its own in the
    // shared folder.
    QVERIFY(openDb(full, QStringLiteral("full %1").arg(int(kind))));
    QVERIFY(openDb(empty, QStringLiteral("empty %1").arg(int(kind))));
    QVERIFY(write(kind, full, entries));
    const Entries before = dictOf(kind, full);

    // Export of every row, ticked or not; the window stays open.
    m_destination = m_dir.filePath(QStringLiteral("all %1").arg(int(kind)));
    ExportImportWin &out = open(kind, true, ExchangeListing::forExport(kind, full, QString()), &full);
    QCOMPARE(out.Listbox1->topLevelItemCount(), entries.size());
    // One row is unticked on purpose: PushButton1 exports all rows regardless of the ticks, and
    // the count of rows offered below proves it.
    out.Listbox1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    out.PushButton1->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kExpDonePart()});
    QVERIFY(ExportImportWin::exists());
    // An export leaves the window open, so it is closed here by key; a finished import closes it
    // by itself, as checked further down.
    QTest::keyClick(&out, Qt::Key_Escape);
    QVERIFY(!ExportImportWin::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Imported into an empty database, replacing.
    m_messages.clear();
    m_explanations.clear();
    // Against an empty database no entry can be equal to a registered one, so every record of the
    // file is offered.
    const QList<ListedEntry> offered = importRows(kind, m_destination, empty);
    QCOMPARE(offered.size(), entries.size());
    ExportImportWin &in = open(kind, false, offered, &empty);
    // The import layout is the second page of the panel.
    QCOMPARE(in.PagePanel1->currentIndex(), 1);
    // In an import PushButton1 merges and PushButton2 replaces. No tick is touched here, yet the
    // count equals all entries, so rows start out ticked.
    in.PushButton2->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kImpDone()});
    QCOMPARE(m_explanations, QStringList{txt::ExportImportWin::kImpCount().arg(entries.size())});
    QVERIFY(!ExportImportWin::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(dictOf(kind, empty), before);
    // A second connection reads the file afresh, so the comparison covers what was stored and not
    // only the dictionary held in memory.
    UserDatabase reopened;
    QVERIFY(openDb(reopened, QStringLiteral("empty %1").arg(int(kind))));
    QCOMPARE(dictOf(kind, reopened), before);

    // Exported again, the file is the same to the byte.
    const QString first = m_destination;
    // Full circle: database to file to a second database to a second file. Equal bytes mean that
    // neither the order nor the content changed on the way.
    m_destination = m_dir.filePath(QStringLiteral("again %1").arg(int(kind)));
    open(kind, true, ExchangeListing::forExport(kind, empty, QString()), &empty).PushButton1->click();
    QCOMPARE(bytesOf(m_destination), bytesOf(first));
    QVERIFY(m_reports.isEmpty());
}

void TestExportImportWin::mergeAndReplace_data()
{
    QTest::addColumn<bool>("merge");
    QTest::addColumn<Entries>("after");
    const Entries unchanged{{"mercy", "old mercy"}, {"peace", "peace"}};
    // Merging puts the registered text first, then a blank line, then the incoming text. "hope"
    // has no registered text, so it is stored as it comes, without a separator. "mercy" keeps its
    // old text in both cases because its row is unticked.
    Entries merged = unchanged;
    merged.insert("grace", "Grace abounds\n\ngrace abounds");
    merged.insert("hope", "new hope");
    Entries replaced = unchanged;
    replaced.insert("grace", "grace abounds");
    replaced.insert("hope", "new hope");
    QTest::addRow("merge") << true << merged;
    QTest::addRow("replace") << false << replaced;
}

void TestExportImportWin::mergeAndReplace()
{
    QFETCH(bool, merge);
    QFETCH(Entries, after);
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("registered %1").arg(merge)));
    QVERIFY(write(EntryKind::Theo, db, {{"grace", "Grace abounds"}, {"mercy", "old mercy"}, {"peace", "peace"}}));
    // Both data rows write this same file; only the database is separate for each.
    const QString file = m_dir.filePath(QStringLiteral("incoming.theolb"));
    QString error;
    // A text differing only in letter case is a change; an equal one is not.
    QVERIFY2(ExchangeFile::write(file, EntryKind::Theo,
                                 {{"grace", "grace abounds"}, {"mercy", "new mercy"}, {"hope", "new hope"},
                                  {"peace", "peace"}},
                                 &error),
             qPrintable(error));
    ExportImportWin &w = open(EntryKind::Theo, false, importRows(EntryKind::Theo, file, db), &db);
    // Four records, three rows: "peace" is the same on both sides and is not offered.
    QCOMPARE(w.Listbox1->topLevelItemCount(), 3);
    const int mercy = rowNamed(w, QStringLiteral("mercy"));
    QVERIFY(mercy >= 0);
    // The only row unticked, so the two that remain, "grace" and "hope", make the count of 2
    // expected below.
    w.Listbox1->topLevelItem(mercy)->setCheckState(0, Qt::Unchecked);
    (merge ? w.PushButton1 : w.PushButton2)->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kImpDone()});
    QCOMPARE(m_explanations, QStringList{txt::ExportImportWin::kImpCount().arg(2)});
    QCOMPARE(db.theolDict(), after);
    UserDatabase reopened;
    QVERIFY(openDb(reopened, QStringLiteral("registered %1").arg(merge)));
    QCOMPARE(reopened.theolDict(), after);
}

// Two texts within the bound may pass it once joined: the merge then stores
// nothing and names them, while replacing stays possible.
void TestExportImportWin::mergePastTheBoundStoresNothing()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("merged past the bound")));
    // Each line is 63 letters and a line break, 64 bytes, repeated maxBytes / 128 times, which
    // comes to half the bound; one more letter follows. With the bound at 1048576 that is 8192
    // lines, 524288 bytes, plus 1.
    const QString half = (QString(63, QLatin1Char('r')) + QLatin1Char('\n')).repeated(EntrySize::maxBytes / 128) + QLatin1Char('r');
    QVERIFY(write(EntryKind::Theo, db, {{"grace", half}, {"peace", "peace"}}));
    const QString file = m_dir.filePath(QStringLiteral("halves.theolb"));
    // Exactly half the bound, 524288 bytes. Joined with the registered 524289 the sum is 1048577,
    // already one too many before the blank line between them is counted, although each text fits
    // by itself.
    const QString incoming = (QString(63, QLatin1Char('i')) + QLatin1Char('\n')).repeated(EntrySize::maxBytes / 128);
    QString error;
    QVERIFY2(ExchangeFile::write(file, EntryKind::Theo, {{"grace", incoming}, {"peace", "more peace"}}, &error),
             qPrintable(error));
    const Entries before = db.theolDict();
    ExportImportWin &w = open(EntryKind::Theo, false, importRows(EntryKind::Theo, file, db), &db);
    QCOMPARE(w.Listbox1->topLevelItemCount(), 2);
    // "peace" would fit when merged, but one entry too large stops the whole merge, so the
    // dictionary has to equal the copy taken before.
    w.PushButton1->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kMergeTooLarge()});
    QCOMPARE(m_explanations, QStringList{"grace"});
    QCOMPARE(db.theolDict(), before);
    // The window must stay, since the user can still choose to replace.
    QVERIFY(w.isVisible());

    // Replacing stores the incoming text alone, which is within the bound.
    w.PushButton2->click();
    QCOMPARE(m_messages.last(), txt::ExportImportWin::kImpDone());
    QCOMPARE(db.theolDict().value(QStringLiteral("grace")), incoming);
}

void TestExportImportWin::ticksGreyTheButtons_data()
{
    QTest::addColumn<bool>("isExport");
    QTest::addRow("export") << true;
    QTest::addRow("import") << false;
}

void TestExportImportWin::ticksGreyTheButtons()
{
    QFETCH(bool, isExport);
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("ticks %1").arg(isExport)));
    QVERIFY(write(EntryKind::Theo, db, {{"grace", "registered"}}));
    // The fields of a row are, in order, the text shown in the list, the incoming text, the
    // registered text and the stored key. An empty registered text marks an entry the database
    // does not have.
    QList<ListedEntry> rows(2);
    rows[0] = {QStringLiteral("grace"), QStringLiteral("incoming"), QStringLiteral("registered"), QStringLiteral("grace")};
    rows[1] = {QStringLiteral("hope"), QStringLiteral("new hope"), QString(), QStringLiteral("hope")};
    ExportImportWin &w = open(EntryKind::Theo, isExport, rows, &db);
    QVERIFY(w.PushButton1->isEnabled() && w.PushButton2->isEnabled());
    // isVisibleTo asks whether the label would show if the window did, so the answer does not
    // depend on the window being on screen.
    QCOMPARE(w.Label3->isVisibleTo(&w), !isExport);

    tickAll(w, false);
    // With nothing ticked, an export can still write all rows through PushButton1, so that one
    // stays enabled; an import has nothing to do, so both its buttons go grey.
    QCOMPARE(w.PushButton1->isEnabled(), isExport);
    QVERIFY(!w.PushButton2->isEnabled());
    // A single ticked row is enough to bring both buttons back in either mode.
    w.Listbox1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    QVERIFY(w.PushButton1->isEnabled() && w.PushButton2->isEnabled());

    // The selected row's texts: in an import the registered one beside the incoming one.
    w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(1));
    // An export shows the entry in TextArea1. An import puts the registered text in TextArea2,
    // empty for a new entry, and the incoming one in TextArea3.
    if (isExport) {
        QCOMPARE(w.TextArea1->toPlainText(), QStringLiteral("new hope"));
    } else {
        QCOMPARE(w.TextArea2->toPlainText(), QString());
        QCOMPARE(w.TextArea3->toPlainText(), QStringLiteral("new hope"));
        w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(0));
        QCOMPARE(w.TextArea2->toPlainText(), QStringLiteral("registered"));
        QCOMPARE(w.TextArea3->toPlainText(), QStringLiteral("incoming"));
        // Nothing ticked, run all the same: reported as such, nothing stored.
        tickAll(w, false);
        // Called directly because click does nothing on a disabled button, and the action has to
        // hold its ground by itself.
        w.PushButton2_Action();
        QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kImpNone()});
        QCOMPARE(db.theolDict(), (Entries{{"grace", "registered"}}));
    }
}

// An entry may be one word as long as the bound allows (a pasted file, a
// stuck key). Looking for its end on every line of the narrow panes took
// minutes, so such a text breaks anywhere; prose keeps its words whole, and
// the next entry shown wraps by its own text.
void TestExportImportWin::endlessWordWrapsAnywhere_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    // Long in total but made of short words, which shows that the length of the text alone does
    // not decide the wrapping.
    const QString prose = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন। ").repeated(400);
    QTest::addRow("one word of 64 KB") << QString(64 * 1024, QLatin1Char('r')) << true;
    // One run of 4096 letters is enough, even with ordinary prose on both sides of it.
    QTest::addRow("a long word within prose") << prose + QString(4096, QLatin1Char('x')) + prose << true;
    QTest::addRow("Bangla prose") << prose << false;
    // The longest word here has 220 characters and still counts as prose, so the limit lies
    // somewhere between 220 and 4096.
    QTest::addRow("a web address in a line")
        << QStringLiteral("see https://example.org/%1 and more").arg(QString(200, QLatin1Char('a'))) << false;
}

void TestExportImportWin::endlessWordWrapsAnywhere()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("wrap %1").arg(QTest::currentDataTag())));
    QList<ListedEntry> rows(2);
    // The same text stands as incoming and registered, so one selection tests both panes.
    rows[0] = {QStringLiteral("grace"), text, text, QStringLiteral("grace")};
    rows[1] = {QStringLiteral("hope"), QStringLiteral("new hope"), QStringLiteral("old hope"), QStringLiteral("hope")};
    ExportImportWin &w = open(EntryKind::Theo, false, rows, &db);
    const QTextOption::WrapMode expected = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(rowNamed(w, QStringLiteral("grace"))));
    QCOMPARE(w.TextArea3->toPlainText(), text);
    QCOMPARE(w.TextArea2->wordWrapMode(), expected);
    QCOMPARE(w.TextArea3->wordWrapMode(), expected);
    // Selecting an ordinary entry has to bring the normal wrapping back; a mode left over from the
    // row before would break its words.
    w.Listbox1->setCurrentItem(w.Listbox1->topLevelItem(rowNamed(w, QStringLiteral("hope"))));
    QCOMPARE(w.TextArea3->toPlainText(), QStringLiteral("new hope"));
    QCOMPARE(w.TextArea3->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestExportImportWin::exportTickedOrCancelled()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("ticked")));
    QVERIFY(write(EntryKind::Theo, db, {{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    ExportImportWin &w = open(EntryKind::Theo, true, ExchangeListing::forExport(EntryKind::Theo, db, QString()), &db);
    // Row 1 is "b", so the file read back below must hold "a" and "c" only.
    w.Listbox1->topLevelItem(1)->setCheckState(0, Qt::Unchecked);

    // A cancelled dialog writes nothing and says nothing.
    m_destination.clear();
    // PushButton2 exports the ticked rows. With an empty destination it has to return before
    // writing or telling anything.
    w.PushButton2->click();
    QVERIFY(m_messages.isEmpty());

    m_destination = m_dir.filePath(QStringLiteral("ticked.theolb"));
    // The export must replace a file already there. Any remains of the old content would spoil the
    // records read back.
    QFile old(m_destination);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older file of that name") > 0);
    old.close();
    w.PushButton2->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kExpDonePart()});
    const ExchangeFile::ReadResult read = ExchangeFile::read(m_destination, EntryKind::Theo, {});
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.records, (QList<ExchangeRecord>{{"a", "1"}, {"c", "3"}}));

    // A file that cannot be written is reported, never as exported.
    m_messages.clear();
    // A regular file stands where its folder should be.
    m_destination = m_dir.filePath(QStringLiteral("ticked.theolb/x.theolb"));
    w.PushButton1->click();
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kExpFailed()});
    QVERIFY(ExportImportWin::exists());
}

void TestExportImportWin::failedCommitWritesNothing()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("refusing")));
    QVERIFY(write(EntryKind::Notes, db, {{"মথি,১,১", "registered"}}));
    {
        // The file refuses the last entry of the import, as a full disk would.
        sqlite3 *raw = nullptr;
        // A second connection puts a trigger into the database file. Triggers belong to the
        // schema, so the window's own connection meets it too, and abort makes that single insert
        // fail.
        QCOMPARE(sqlite3_open(m_dir.filePath(QStringLiteral("refusing")).toUtf8().constData(), &raw), SQLITE_OK);
        QCOMPARE(sqlite3_exec(raw,
                              "create trigger refuse before insert on LBnotes when new.vBody = 'refused'"
                              " begin select raise(abort, 'refused'); end",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(raw);
    }
    // One change, one new entry and then the refused one. With the refusal last, two writes have
    // already gone through when the import fails, so they have to be rolled back.
    QList<ListedEntry> rows(3);
    rows[0] = {"মথি ১:১", "changed", "registered", "মথি,১,১"};
    rows[1] = {"মথি ১:২", "new", QString(), "মথি,১,২"};
    rows[2] = {"মথি ১:৩", "refused", QString(), "মথি,১,৩"};
    ExportImportWin &w = open(EntryKind::Notes, false, rows, &db);
    w.PushButton2->click();
    // One failure gives one report from the database and one message from the window, with a count
    // of 0 and not 2.
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kImpFailed()});
    QCOMPARE(m_explanations, QStringList{txt::ExportImportWin::kImpCount().arg(0)});
    // The dictionary in memory must go back as well as the file; the reopened database below
    // checks the file.
    QCOMPARE(db.notesDict(), (Entries{{"মথি,১,১", "registered"}}));
    UserDatabase reopened;
    QVERIFY(openDb(reopened, QStringLiteral("refusing")));
    QCOMPARE(reopened.notesDict(), (Entries{{"মথি,১,১", "registered"}}));
    // The rows stay for another try.
    QVERIFY(ExportImportWin::exists());
    QCOMPARE(w.Listbox1->topLevelItemCount(), 3);
}

// On a Bangla system the count under the message is in Bangla digits.
void TestExportImportWin::countInTheDigitsOfItsMessage()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("digits")));
    QList<ListedEntry> rows(2);
    rows[0] = {"কৃপা", "first", QString(), "কৃপা"};
    rows[1] = {"করুণা", "second", QString(), "করুণা"};
    // Kept so that it can be put back after the click.
    const QString system = Localization::systemLanguage();
    Localization::setSystemLanguage(QStringLiteral("bn"));
    Titbits::systemIsBangla = true;
    ExportImportWin &w = open(EntryKind::Theo, false, rows, &db);
    // Neither term is registered, so the merge simply stores both. The message is made during this
    // click, which is why the Bangla settings are undone right after it and before the
    // comparisons, any of which may leave the function.
    w.PushButton1->click();
    Localization::setSystemLanguage(system);
    Titbits::systemIsBangla = false;
    QCOMPARE(m_messages, QStringList{txt::ExportImportWin::kImpDone(QStringLiteral("bn"))});
    // The expected count is 2, written with the Bangla digit.
    QCOMPARE(m_explanations, QStringList{txt::ExportImportWin::kImpCount(QStringLiteral("bn")).arg(QStringLiteral("২"))});
}

// In Bangla the buttons take the face of the main window's Bangla search
// buttons two sizes smaller, bold, and their height; the captions show whole.
void TestExportImportWin::banglaButtons()
{
    Titbits::banglaInterface = true;
    for (const bool isExport : {true, false}) {
        // No rows and no database are needed, since only the look of the buttons is checked.
        ExportImportWin &w = open(EntryKind::Theo, isExport, {}, nullptr);
        // Heights and caption widths are measured below, so the window has to be laid out on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QPushButton *button : {w.PushButton1, w.PushButton2, w.PushButton3}) {
            QCOMPARE(button->font().family(), Titbits::banglaFamily());
            QCOMPARE(button->font().pixelSize(), 16);
            QVERIFY(button->font().bold());
            QCOMPARE(button->height(), 24);
        }
        // Returns one line for each caption that does not fit, so an empty list means success and
        // a failure prints all misfits at once.
        const QStringList faults = LabelFit::misfits(&w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Titbits::banglaInterface = false;
}

void TestExportImportWin::sizeIsRemembered()
{
    // Both remembered values are too small to use. The window opens at 704 by 400 instead, and the
    // height held in Titbits is raised from 200 to 400 to match.
    Settings::set<PrefsField::impExpH>(qint16(200));
    Settings::set<PrefsField::impExpW>(qint16(0));
    ExportImportWin &w = open(EntryKind::Theo, true, {}, nullptr);
    QCOMPARE(w.size(), QSize(704, 400));
    QCOMPARE(int(Titbits::impExpH), 400);
    // Wider than designed, and still inside the test's screen of 800.
    w.resize(780, 500);
    // Closing is what stores the size. The next window is opened for an import after an export,
    // which shows that both share one remembered size.
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ExportImportWin &again = open(EntryKind::Theo, false, {}, nullptr);
    QCOMPARE(again.size(), QSize(780, 500));
    // In an import the two text areas share the width beside the list.
    QCOMPARE(again.TextArea2->width(), (780 - 166 - 6) / 2);
    // The right edge of the second area, in window coordinates, has to meet the window's own edge
    // at 780.
    QCOMPARE(again.TextArea3->mapTo(&again, QPoint(0, 0)).x() + again.TextArea3->width(), 780);
}

void TestExportImportWin::documentWaitsForTheOpenWindow()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("documents")));
    // The window opened later by request gets its database from this host; the first one below is
    // opened by the helper and is given it directly.
    serveExportImportWin([&db] { return ExchangeHost{nullptr, &db}; });
    const QString second = m_dir.filePath(QStringLiteral("second.theolb"));
    QString error;
    QVERIFY(ExchangeFile::write(second, EntryKind::Theo, {{"later", "from the second start"}}, &error));

    ListedEntry first{QStringLiteral("first"), QStringLiteral("text"), QString(), QStringLiteral("first")};
    ExportImportWin &w = open(EntryKind::Theo, false, {first}, &db);
    Titbits::appReady = true;
    initTimer documents;
    // The queue asks this check before it hands out a document, and the document stays queued as
    // long as the answer is no.
    documents.setReadyCheck(&App::documentsMayOpen);
    // Stands in for the program's own handling of a due document: read the file, compare it with
    // the database and request the window with the resulting rows.
    connect(&documents, &initTimer::itemDue, this, [&db](const QString &path) {
        WindowRequests::ask<WindowRequest::ExportImport>(
            ExchangeRows{EntryKind::Theo, false, importRows(EntryKind::Theo, path, db)});
    });
    documents.queue(second);
    // Five periods give the queue several chances to release the document too early. It must still
    // be waiting, and the open window must still show its own single row.
    QTest::qWait(5 * initTimer::kPeriodMs);
    QCOMPARE(documents.items().size(), 1);
    QCOMPARE(w.Listbox1->topLevelItemCount(), 1);

    // PushButton3 closes the window. The queue then needs the event loop to go on, so the test
    // polls until the document has been taken.
    w.PushButton3->click();
    QTRY_VERIFY(documents.items().isEmpty());
    QVERIFY(ExportImportWin::exists());
    // Fetched anew, because w referred to the window that was just closed.
    ExportImportWin &next = ExportImportWin::instance();
    QCOMPARE(next.Listbox1->topLevelItemCount(), 1);
    QCOMPARE(next.Listbox1->topLevelItem(0)->text(0), QStringLiteral("later"));
    Titbits::appReady = false;
    WindowRequests::withdraw(WindowRequest::ExportImport);
}

// An older note past the bound is named and left out of an export; a file
// holding one is refused whole, naming it, before any list is shown, and
// nothing of it is stored.
void TestExportImportWin::entriesPastTheBoundStayOut()
{
    mainWin *win = mainWin::existing();
    QVERIFY(win);
    // The menu item and importNotes work on the main window's own database, so this test uses it
    // instead of a temporary one and has to clear its notes at the end.
    UserDatabase &db = win->userDatabase;
    QVERIFY(db.isOpen());
    serveExportImportWin([&db] { return ExchangeHost{nullptr, &db}; });
    const QString shortKey = QStringLiteral("মথি,১,১");
    QVERIFY(db.writeDBnotes(shortKey, QStringLiteral("short")));
    // One byte over the bound, as x takes a single byte in UTF-8. The database accepts it; the
    // bound is applied by export and import.
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,২"), QString(EntrySize::maxBytes + 1, QLatin1Char('x'))));

    QStringList texts, explanations;
    // The main window shows real message boxes here, which hold the test inside their own event
    // loop. The timer keeps firing in that loop, notes the texts of a visible box and accepts it,
    // so the call underneath returns. It has to be started before the first box can appear.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        const auto widgets = QApplication::topLevelWidgets();
        for (QWidget *widget : widgets) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                texts << box->text();
                explanations << box->informativeText();
                box->accept();
            }
        }
    });
    answerer.start(20);

    // The long note is named in the message, and the window then opens with the other one only.
    QVERIFY(win->menuBindings().run(MenuItem::subExpNotes));
    QCOMPARE(texts, QStringList{txt::mainWin::kExportLeftOut()});
    QCOMPARE(explanations, QStringList{"মথি ১:২"});
    QVERIFY(ExportImportWin::exists());
    const ExportImportWin &w = ExportImportWin::instance();
    QCOMPARE(w.Listbox1->topLevelItemCount(), 1);
    QCOMPARE(w.Listbox1->topLevelItem(0)->text(0), QStringLiteral("মথি ১:১"));
    ExportImportWin::closeIfOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The file is built by hand to get an entry past the bound into it. Numbers are little-endian,
    // while QDataStream writes big-endian unless told otherwise.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint32(1);
    // The first record is well within the bound and would change a note that exists. If it were
    // stored before the second is refused, the comparison with the earlier dictionary would show
    // it.
    for (const auto &[key, text] : {std::pair(shortKey, QByteArray("changed")),
                                    std::pair(QStringLiteral("মথি,১,৩"), QByteArray(EntrySize::maxBytes + 1, 'y'))}) {
        // A record is a 16-bit key length, the key, a 32-bit text length and the text. Lengths
        // count UTF-8 bytes, not characters, and writeRawData keeps the stream from adding a
        // length of its own.
        const QByteArray keyBytes = key.toUtf8();
        out << qint16(keyBytes.size());
        out.writeRawData(keyBytes.constData(), int(keyBytes.size()));
        out << qint32(text.size());
        out.writeRawData(text.constData(), int(text.size()));
    }
    const QString path = m_dir.filePath(QStringLiteral("past the bound.notelb"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closed so that all bytes are on disk before the import reads them.
    file.close();
    const QMap<QString, QString> before = db.notesDict();
    win->importNotes(path);
    // One text from the export above and one from this import, so the refusal shows a single box.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.last(), txt::mainWin::kImportFailed());
    // 1048577 is EntrySize::maxBytes + 1, so this text has to change along with the bound.
    QVERIFY2(explanations.last().contains(QStringLiteral("“মথি ১:৩” holds 1048577 bytes")), qPrintable(explanations.last()));
    QVERIFY(!ExportImportWin::exists());
    QCOMPARE(db.notesDict(), before);

    QVERIFY(db.clearDBnotes());
    WindowRequests::withdraw(WindowRequest::ExportImport);
}

// The window before an export and during an import, in English and Bangla,
// written into the screenshot folder to be looked at.
void TestExportImportWin::pictures()
{
    UserDatabase db;
    QVERIFY(openDb(db, QStringLiteral("pictures")));
    QVERIFY(write(EntryKind::Intros, db,
                  {{"0", "পুরাতন নিয়মের ভূমিকা।\nদ্বিতীয় লাইন।"}, {"1", "আদিপুস্তকের ভূমিকা।"}, {"47", "নতুন নিয়মের ভূমিকা।"}}));
    QVERIFY(write(EntryKind::Theo, db, {{"কৃপা", "নিবন্ধিত লেখা।"}}));
    QList<ListedEntry> incoming(2);
    incoming[0] = {"কৃপা", "আগত লেখা, নতুন করে লেখা।", "নিবন্ধিত লেখা।", "কৃপা"};
    incoming[1] = {"grace", "An incoming term.", QString(), "grace"};
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    // The flag is set before each window opens, so that its captions and fonts are made for that
    // language.
    for (const bool bangla : {false, true}) {
        Titbits::banglaInterface = bangla;
        const QString lang = bangla ? QStringLiteral("bn") : QStringLiteral("en");
        ExportImportWin &out = open(EntryKind::Intros, true, ExchangeListing::forExport(EntryKind::Intros, db, lang), &db);
        out.Listbox1->setCurrentItem(out.Listbox1->topLevelItem(0));
        QVERIFY(out.grab().save(QStringLiteral(SCREENSHOT_DIR "/exchange-export-%1.png").arg(lang)));
        out.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ExportImportWin &in = open(EntryKind::Theo, false, incoming, &db);
        // No row is selected by the test here: an import opens with its first row already shown.
        QCOMPARE(in.TextArea3->toPlainText(), incoming[0].text);
        QVERIFY(in.grab().save(QStringLiteral(SCREENSHOT_DIR "/exchange-import-%1.png").arg(lang)));
        in.close();
        // Flushed at the end of each pass, so the next one builds a new window in the other
        // language.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Titbits::banglaInterface = false;
}

MAINWINDOW_TEST_MAIN(TestExportImportWin)
#include "tst_exportimportwin.moc"
