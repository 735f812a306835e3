/*
 * Drives UserDatabase against real SQLite files in temporary folders and checks each outcome from
 * several sides: its return values, its dictionaries, its reports and signals, and the file
 * itself, read through a raw connection, a second load or byte by byte. Kind maps one set of calls
 * onto introductions, notes and terms, so a data-driven test runs the same steps for all three.
 * Fixture owns the folder and gathers the reports, and must outlive the databases that report into
 * it. The helper functions build older or damaged files before the database under test opens them.
 * Where a test expects failure, it takes a snapshot first and compares afterwards.
 */
#include "damageddatabase.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "userdata/exchangelisting.h"
#include "userdata/userdatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// The file as another program sees it, without our class in between.
class RawFile
{
public:
    // There is no SQLITE_OPEN_CREATE flag, so a missing file is not made by looking at it. A
    // failed open shows up later, as an "error: " row from rows() or false from exec().
    explicit RawFile(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closing also rolls back a transaction left open, so a lock taken with "begin exclusive" is
    // gone once the object is, even when a failed check leaves the test early.
    ~RawFile() { sqlite3_close_v2(m_db); }

    // Every row as text, columns joined by '|'; NULL shows as "<null>".
    QStringList rows(const char *sql) const
    {
        QStringList result;
        sqlite3_stmt *stmt = nullptr;
        // A statement that does not compile comes back as a single row holding SQLite's message,
        // so a comparison in a test fails with the reason in its output. Only the first statement
        // in the string is run.
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return {QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // The type is asked before the value is fetched as text, so NULL stays apart from
                // an empty string. The introductions depend on it: an unused one reads "5|<null>",
                // not "5|".
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                    columns << QStringLiteral("<null>");
                else
                    columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                 sqlite3_column_bytes(stmt, c));
            }
            result << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(stmt);
        return result;
    }

    // Several statements separated by semicolons may be passed at once; SQLite stops at the first
    // that fails and the result is then false.
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_db = nullptr;
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller that needs
// a real snapshot must check that it is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The three kinds through one face, so that one test serves them all.
struct Kind
{
    // Compared by content to choose the calls in write() and dict(), and also pasted into the
    // trigger SQL of manyEntriesAllOrNone(), so it must be the exact table name.
    const char *table;
    const char *rowsSql;

    // For introductions the key has to be a decimal number as text: "47" becomes 47, while text
    // that is no number would become 0 and write to introduction 0.
    bool write(UserDatabase &db, const QString &key, const QString &text) const
    {
        if (qstrcmp(table, "LBintros") == 0)
            return db.writeDBintros(key.toInt(), text);
        if (qstrcmp(table, "LBnotes") == 0)
            return db.writeDBnotes(key, text);
        return db.writeDBtheo(key, text);
    }

    // Introduction numbers are turned into text so that all three kinds compare as the same map
    // type. The order is then that of text, with "47" after "3" but "10" before "3"; both sides of
    // a comparison are sorted alike, so this does no harm.
    QMap<QString, QString> dict(const UserDatabase &db) const
    {
        if (qstrcmp(table, "LBnotes") == 0)
            return db.notesDict();
        if (qstrcmp(table, "LBtheo") == 0)
            return db.theolDict();
        QMap<QString, QString> intros;
        for (auto it = db.introDict().cbegin(); it != db.introDict().cend(); ++it)
            intros.insert(QString::number(it.key()), it.value());
        return intros;
    }
};

// The introductions table keeps a row for each number even without a text, so the empty ones are
// filtered out here. The rows then correspond to entries, as they do for notes and terms.
const Kind intros{"LBintros", "select vID, vBody from LBintros where vBody is not null order by vID"};
const Kind notes{"LBnotes", "select vIncipit, vBody from LBnotes order by ID"};
const Kind terms{"LBtheo", "select vIncipit, vBody from LBtheo order by ID"};

// Returns one of the three constants by reference, so callers may compare addresses, as in &k ==
// &intros. A name other than "intros" or "notes" gives the terms.
const Kind &kindNamed(const QString &name)
{
    return name == QLatin1String("intros") ? intros : name == QLatin1String("notes") ? notes : terms;
}

// A database in a temporary folder that collects what it reports.
struct Fixture
{
    QTemporaryDir dir;
    // Initialised from dir, so dir must stay declared before it. The folder and all in it are
    // removed when the fixture goes.
    QString path = dir.filePath(QStringLiteral("LB database"));
    QStringList reports;

    // The callback keeps a pointer to this fixture, so the fixture has to be declared before the
    // database. Call this before open(), or what opening reports is missed.
    void watch(UserDatabase &db)
    {
        db.reportError = [this](const QString &message) { reports << message; };
    }
};

// A file made as before the unique keys, without them.
void makeOlderFile(const QString &path, const char *rows)
{
    sqlite3 *made = nullptr;
    // A failing QCOMPARE or QVERIFY in a helper returns from the helper alone. The failure is
    // recorded, but the calling test runs on.
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &made), SQLITE_OK);
    // No unique index is made on vIncipit or vID, so the rows passed in may hold the same key
    // twice.
    const char *setup =
        "create table LBnotes (ID integer NOT NULL PRIMARY KEY, vIncipit text, vBody text);"
        "create table LBtheo (ID integer NOT NULL PRIMARY KEY, vIncipit text, vBody text);"
        "create table LBintros (ID integer NOT NULL PRIMARY KEY, vID integer, vBody text);";
    QCOMPARE(sqlite3_exec(made, setup, nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(made, rows, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(made);
}

// Enough notes that their table spans many pages, the later ones at the end
// of the file.
void addManyNotes(const QString &path)
{
    RawFile raw(path);
    // One transaction for all 300 inserts spares a commit to disk for each. If an insert fails,
    // the helper returns and closing the connection rolls the rest back.
    QVERIFY(raw.exec("begin"));
    for (int i = 0; i < 300; ++i) {
        // The numbered keys differ, so the inserts also pass where a unique key exists. With 1500
        // bytes of text each, two notes fit on a 4096-byte page, which makes about 150 pages.
        const QByteArray sql = "insert into LBnotes (vIncipit, vBody) values ('key " + QByteArray::number(i)
                               + "', '" + QByteArray(1500, 'n') + "')";
        QVERIFY(raw.exec(sql.constData()));
    }
    QVERIFY(raw.exec("commit"));
}

// Zeroes the last third of the file, whole pages: the first rows of the notes
// still read, then a step meets a page that is no page.
void damageTail(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Integer division rounds the start down to a page boundary. With 155 pages the size is
    // 634880, two thirds of it is 423253, and that rounds down to 421888, the start of the page
    // after the first 103.
    const qint64 from = file.size() * 2 / 3 / 4096 * 4096;
    // Keeps the first page, with the file header and the schema, out of the damage. Without it the
    // file would not be recognised as a database, which is a different failure.
    QVERIFY(from > 4096);
    QVERIFY(file.seek(from));
    QCOMPARE(file.write(QByteArray(file.size() - from, '\0')), file.size() - from);
}

// Writes garbage over the first page of the notes' key index: the tables
// still read whole, so only a check of the file finds it.
void damageKeyIndex(const QString &path)
{
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        // The inner block closes this connection before the file is written to directly.
        RawFile raw(path);
        // The index is found by name, so this depends on UserDatabase having created LBnotes_key.
        // An error row or a missing index cannot slip through: the text "error: ..." converts to 0
        // and fails the range check below, and no row fails the size check.
        const QStringList root = raw.rows("select rootpage from sqlite_master where name = 'LBnotes_key'");
        const QStringList size = raw.rows("pragma page_size");
        QCOMPARE(root.size(), 1);
        QCOMPARE(size.size(), 1);
        page = root.first().toLongLong();
        pageSize = size.first().toLongLong();
    }
    // Page 1 holds the file header and the schema, and must not be the one overwritten.
    QVERIFY(page > 1 && pageSize > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1, so with 4096-byte pages page 5 starts at byte 16384.
    QVERIFY(file.seek((page - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(pageSize, '\x5a')), pageSize);
}

// The heading with a numeric code, a blank line, then a message that does not start with white
// space, for example "Database Error: 13" followed by the reason. The dot has to match line breaks
// too, as a message may run over several lines.
const QRegularExpression errorReportForm(QStringLiteral("^Database Error: \\d+\\n\\n\\S.*$"),
                                         QRegularExpression::DotMatchesEverythingOption);

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the rows for the test of the same name. Each test makes its own Fixture, so none depends on
// a file left by another.
class TestUserDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartMakesFileAndTables();
    void writeUpdateDeleteReload_data();
    void writeUpdateDeleteReload();
    void awkwardKeysAndTextsSurvive();
    void missingIntroductionRowIsAdded();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void unusableFileIsReported_data();
    void unusableFileIsReported();
    void failedReadFailsOpen_data();
    void failedReadFailsOpen();
    void damageToldInBangla_data();
    void damageToldInBangla();
    void readOnlyFileIsShownNotChanged_data();
    void readOnlyFileIsShownNotChanged();
    void olderFileWithDuplicateKeys();
    void changesReachListeners();
    void manyEntriesAllOrNone_data();
    void manyEntriesAllOrNone();
    void closeCompactsOnlyAfterDeletion();
};

// Opening a path with no file must create it with the tables ready and count as a normal start,
// without a report.
void TestUserDatabase::firstStartMakesFileAndTables()
{
    Fixture fx;
    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QVERIFY(db.isOpen());
    QVERIFY(fx.reports.isEmpty());
    QVERIFY(db.introDict().isEmpty() && db.notesDict().isEmpty() && db.theolDict().isEmpty());
    db.close();

    RawFile raw(fx.path);
    const QStringList introRows = raw.rows("select vID, vBody from LBintros order by ID");
    // The introductions table is filled in advance with one row per number, in order from 0 and
    // without a text. Such rows count as no entry, which is why introDict() was empty above.
    QCOMPARE(introRows.size(), UserDatabase::introCount);
    for (int i = 0; i < introRows.size(); ++i)
        QCOMPARE(introRows.at(i), QStringLiteral("%1|<null>").arg(i));
    QCOMPARE(raw.rows("select count(*) from LBnotes"), QStringList{"0"});
    QCOMPARE(raw.rows("select count(*) from LBtheo"), QStringList{"0"});
}

void TestUserDatabase::writeUpdateDeleteReload_data()
{
    // Keys are text for all kinds, and Kind::write() converts them for introductions. The Bangla
    // keys show that text outside ASCII is found again on update and deletion.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key1");
    QTest::addColumn<QString>("key2");
    QTest::newRow("introductions") << "intros" << "3" << "47";
    QTest::newRow("notes") << "notes" << "মথি,১,১" << "ওবাদিয়া,০,৫";
    QTest::newRow("terms") << "terms" << "grace" << "আশীর্বাদ";
}

void TestUserDatabase::writeUpdateDeleteReload()
{
    QFETCH(QString, kind);
    QFETCH(QString, key1);
    QFETCH(QString, key2);
    const Kind &k = kindNamed(kind);
    Fixture fx;

    // Each step is checked in the file by a fresh load, not only in memory.
    auto reloaded = [&fx, &k] {
        UserDatabase again;
        // The second database reports into the same fixture. This matters after clearing: a failed
        // open would also give an empty dictionary, and only the report would tell the two apart.
        fx.watch(again);
        again.open(fx.path);
        return k.dict(again);
    };
    // Opens a new raw connection for each call, so it reads what has been committed and holds no
    // lock afterwards.
    auto storedRows = [&fx, &k] { return RawFile(fx.path).rows(k.rowsSql); };

    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QVERIFY(k.write(db, key1, QStringLiteral("first")));
    QVERIFY(k.write(db, key2, QStringLiteral("second")));
    const QMap<QString, QString> written{{key1, "first"}, {key2, "second"}};
    QCOMPARE(k.dict(db), written);
    QCOMPARE(reloaded(), written);

    QVERIFY(k.write(db, key1, QStringLiteral("changed")));
    const QMap<QString, QString> updated{{key1, "changed"}, {key2, "second"}};
    QCOMPARE(k.dict(db), updated);
    QCOMPARE(reloaded(), updated);
    // An update never adds a row.
    QCOMPARE(storedRows().size(), 2);

    const QMap<QString, QString> afterDelete{{key1, "changed"}};
    if (&k == &intros) {
        // Introductions are emptied, never deleted: the row stays, the entry goes.
        QVERIFY(db.writeDBintros(key2.toInt(), QString()));
        // All 75 rows are still there after the text of key2 was emptied.
        QCOMPARE(RawFile(fx.path).rows("select count(*) from LBintros"), QStringList{"75"});
        QCOMPARE(k.dict(db), afterDelete);
        QCOMPARE(reloaded(), afterDelete);
        // Emptying an introduction removes no row, so it must not ask for compaction at close.
        QVERIFY(!db.doDBvacuum);
    } else {
        QVERIFY(&k == &notes ? db.deleteDBnotes(key2) : db.deleteDBtheo(key2));
        QCOMPARE(k.dict(db), afterDelete);
        QCOMPARE(reloaded(), afterDelete);
        QCOMPARE(storedRows().size(), 1);
        // Removing a row sets the flag; closeCompactsOnlyAfterDeletion() shows its effect when the
        // database is closed.
        QVERIFY(db.doDBvacuum);

        QVERIFY(&k == &notes ? db.clearDBnotes() : db.clearDBtheo());
        QVERIFY(k.dict(db).isEmpty());
        QVERIFY(reloaded().isEmpty());
        // A cleared table takes new entries as before.
        QVERIFY(k.write(db, key2, QString()));
        // For notes and terms an entry with an empty text is still an entry, unlike an
        // introduction, where empty text takes the entry out of the dictionary.
        QCOMPARE(reloaded(), (QMap<QString, QString>{{key2, QString()}}));
    }
    QVERIFY(fx.reports.isEmpty());
}

// Keys and texts must come back character for character, whatever quotes, line breaks or SQL they
// contain.
void TestUserDatabase::awkwardKeysAndTextsSurvive()
{
    Fixture fx;
    // Pasted into a statement, the first apostrophe would end the string literal and the rest
    // would be read as SQL. The term has to be stored as plain data.
    const QString term = QStringLiteral("O'Neil's \"word\"\nনতুন নিয়ম'); drop table LBtheo; --");
    // Mixes a lone line feed, a carriage return with line feed, and a lone carriage return at the
    // end. Any tidying of line ends on the way in or out would fail the comparison.
    const QString text = QStringLiteral("প্রথম লাইন\nদ্বিতীয় 'x' \"y\"\r\nতৃতীয়\r");
    const QString noteKey = QStringLiteral("১ শামু,৩,৪");
    {
        // The first database is destroyed at the end of the block, so what the next one shows was
        // read from the file.
        UserDatabase db;
        fx.watch(db);
        QVERIFY(db.open(fx.path));
        QVERIFY(db.writeDBtheo(term, text));
        QVERIFY(db.writeDBnotes(noteKey, text));
    }
    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QCOMPARE(db.theolDict(), (QMap<QString, QString>{{term, text}}));
    QCOMPARE(db.notesDict(), (QMap<QString, QString>{{noteKey, text}}));

    // The same term is found again: updated in its one row, not added.
    QVERIFY(db.writeDBtheo(term, QStringLiteral("নতুন")));
    // The expected list has exactly one row, so a second row for the same term would fail here as
    // well as a wrong text.
    const QStringList rows = RawFile(fx.path).rows("select vIncipit, vBody from LBtheo");
    QCOMPARE(rows, QStringList{term + QStringLiteral("|নতুন")});
    QVERIFY(fx.reports.isEmpty());
}

void TestUserDatabase::missingIntroductionRowIsAdded()
{
    Fixture fx;
    {
        UserDatabase db;
        QVERIFY(db.open(fx.path));
    }
    // Takes away one of the rows made at first start, so that an update alone would find nothing
    // to change. The temporary connection closes with this statement and leaves no lock behind.
    QVERIFY(RawFile(fx.path).exec("delete from LBintros where vID = 10"));

    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QVERIFY(db.writeDBintros(10, QStringLiteral("Tobit")));
    QCOMPARE(RawFile(fx.path).rows("select vBody from LBintros where vID = 10"), QStringList{"Tobit"});

    // A number outside the list is refused, and nothing is stored for it.
    QVERIFY(!db.writeDBintros(75, QStringLiteral("none")));
    // Valid numbers run from 0 to 74, so 75 and -1 are the nearest values outside on either side.
    QVERIFY(!db.writeDBintros(-1, QStringLiteral("none")));
    QCOMPARE(RawFile(fx.path).rows("select count(*) from LBintros where vID < 0 or vID > 74"), QStringList{"0"});
    // The accepted write is the one entry, so the two refused numbers did not reach the dictionary
    // either.
    QCOMPARE(db.introDict(), (QMap<int, QString>{{10, "Tobit"}}));
}

void TestUserDatabase::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("failure");
    // Two failures times five cases give ten rows. The keys of the "changed" rows match entries
    // stored at the start of the test; those of the "new" rows do not. Introduction 5 is new only
    // as an entry, since its row already exists without a text.
    for (const char *failure : {"disk full", "locked by another program"}) {
        QTest::addRow("new note, %s", failure) << "notes" << "যোহন,৩,১৬" << failure;
        QTest::addRow("changed note, %s", failure) << "notes" << "মথি,১,১" << failure;
        QTest::addRow("changed introduction, %s", failure) << "intros" << "3" << failure;
        QTest::addRow("new introduction, %s", failure) << "intros" << "5" << failure;
        QTest::addRow("new term, %s", failure) << "terms" << "কৃপা" << failure;
    }
}

// A write that fails must leave file and dictionary exactly as they were, make one report, and not
// spoil the connection for the next write.
void TestUserDatabase::failedWriteChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, failure);
    const Kind &k = kindNamed(kind);
    Fixture fx;
    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("old note")));
    QVERIFY(db.writeDBintros(3, QStringLiteral("old introduction")));
    QVERIFY(db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("old term")));
    // Both snapshots are taken after the three old entries are stored, so they show the state the
    // failed write must return to.
    const QMap<QString, QString> dictBefore = k.dict(db);
    const QByteArray fileBefore = readAll(fx.path);
    QVERIFY(!fileBefore.isEmpty());

    // Large enough to need pages beyond the end of the file.
    const QString text = QStringLiteral("নতুন লেখা ").repeated(20000);
    // The text comes to 520,000 bytes in UTF-8: ten characters, eight of them Bangla at three
    // bytes each, make 26 bytes, repeated 20,000 times.
    bool written = true;
    if (failure == QLatin1String("disk full")) {
        // The file may not grow, as on a full disk; this stops the superuser too.
        rlimit saved{};
        // The limit holds for the whole process, so the old one is kept to be put back.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write call returns an error instead, and SQLite can handle it as a
        // failed write.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, since a process may raise that again up to the hard
        // limit without special rights. Set to the present size, it still lets existing pages be
        // rewritten, but no new ones be added.
        small.rlim_cur = rlim_t(fileBefore.size());
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        written = k.write(db, key, text);
        // Both settings are restored before any check, because a failing check returns from the
        // test and would leave the limit on for those that follow. The limit goes first: with the
        // default handler back and the limit still low, a large write would end the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        RawFile other(fx.path);
        // In SQLite's rollback journal mode an exclusive transaction keeps other connections from
        // reading and writing, so the write below cannot get its lock.
        QVERIFY(other.exec("begin exclusive"));
        written = k.write(db, key, text);
        // Releases the lock before the file is opened again further down.
        QVERIFY(other.exec("rollback"));
    }

    QVERIFY(!written);
    QCOMPARE(fx.reports.size(), 1);
    QVERIFY2(errorReportForm.match(fx.reports.first()).hasMatch(), qPrintable(fx.reports.first()));
    QCOMPARE(k.dict(db), dictBefore);
    // Comparing bytes is stricter than comparing entries: pages added or rewritten without any
    // change to an entry would show too.
    QCOMPARE(readAll(fx.path), fileBefore);
    // SQLite keeps the old pages in this journal during a write. One left behind would mean the
    // rollback was not finished.
    QVERIFY(!QFile::exists(fx.path + QStringLiteral("-journal")));

    // The connection is still usable, and the file loads as it was.
    UserDatabase again;
    QVERIFY(again.open(fx.path));
    QCOMPARE(k.dict(again), dictBefore);
    // The same key now takes a short text. The second database is still open, so this also needs
    // its load to have left no read lock on the file.
    QVERIFY(k.write(db, key, QStringLiteral("fits")));
    QCOMPARE(k.dict(db).value(key), QStringLiteral("fits"));
}

void TestUserDatabase::unusableFileIsReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("underAFile");
    // A pattern for the part of the report after the line that names the file.
    QTest::addColumn<QString>("report");
    // Each report names the file first, then says why.
    QTest::newRow("not a database") << QByteArray("These are my notes, not an SQLite file.\n").repeated(200) << false
                                    << "^Database Error: 26\\n\\n\\S";
    // Here the heading carries no code, unlike the row above, where 26 is SQLite's code for a file
    // that is not a database. The content is not used, since no file is written at the path.
    QTest::newRow("cannot be created") << QByteArray() << true
                                       << "^Database Error\\n\\nThere was an error when creating the database\\.$";
}

// A path that cannot be opened must give one report and an object that refuses work without
// touching what is there.
void TestUserDatabase::unusableFileIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, underAFile);
    QFETCH(QString, report);
    Fixture fx;
    QString path = fx.path;
    if (underAFile) {
        // A folder that is a file cannot hold the database, whoever runs the test.
        QFile blocker(fx.dir.filePath(QStringLiteral("Versilo LB")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        path = blocker.fileName() + QStringLiteral("/LB database");
    } else {
        // The file object closes at the end of this branch, which flushes the content before the
        // database opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    UserDatabase db;
    fx.watch(db);
    QVERIFY(!db.open(path));
    QVERIFY(!db.isOpen());
    QCOMPARE(fx.reports.size(), 1);
    // The path is compared as plain text and cut off before the pattern is applied, so characters
    // in it that mean something in a pattern do not matter.
    const QString named = txt::UserDatabase::kNotOpened().arg(QDir::toNativeSeparators(path)) + QStringLiteral("\n\n");
    QVERIFY2(fx.reports.first().startsWith(named), qPrintable(fx.reports.first()));
    QVERIFY2(QRegularExpression(report).match(fx.reports.first().mid(named.size())).hasMatch(),
             qPrintable(fx.reports.first()));

    // The program runs on without a connection: nothing is loaded, writes are
    // refused and the user's file is left as it was.
    QVERIFY(db.introDict().isEmpty() && db.notesDict().isEmpty() && db.theolDict().isEmpty());
    QVERIFY(!db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("x")));
    QVERIFY(!db.writeDBintros(0, QStringLiteral("x")));
    QVERIFY(!db.deleteDBtheo(QStringLiteral("x")));
    QVERIFY(db.notesDict().isEmpty() && db.introDict().isEmpty());
    // Closing must also work when opening never succeeded.
    db.close();
    if (underAFile)
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(readAll(path), content);
}

void TestUserDatabase::failedReadFailsOpen_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("report");
    // What SQLite's check found, which the report leaves out; none where the
    // check passed and a statement failed.
    QTest::addColumn<QString>("found");
    // The message is escaped because the rows join it between ^ and $ as part of a pattern, which
    // asks for the exact text. Code 11 is SQLite's code for a damaged database.
    const QString damaged = QRegularExpression::escape(QStringLiteral("Database Error: 11\n\n")
                                                       + txt::UserDatabase::kDamaged());
    // A page the check cannot read stops it part-way, and SQLite's message is what it found.
    const QString stopped = QStringLiteral("^database disk image is malformed$");
    QTest::newRow("a step fails part-way") << "tail" << "^" + damaged + "$" << stopped;
    QTest::newRow("a step fails part-way in an older file") << "older tail" << "^" + damaged + "$" << stopped;
    QTest::newRow("a damaged page that still reads") << "key index" << "^" + damaged + "$" << stopped;
    // Each page reads well here, so the check runs to its end and lists the fault. The report
    // still shows the same text as the rows above; the finding is kept in damageFound().
    QTest::newRow("an index out of step with its table")
        << "key out of step" << "^" + damaged + "$" << "^row 1 missing from index LBnotes_key$";
    // The pattern is not tied to the start, so other text may come first. It asks for 99 findings
    // in a row, each on its own line, so a list cut short would fail.
    QTest::newRow("a leaf page with cell offsets 0")
        << "cell offsets" << "^" + damaged + "$" << "(\\nOn tree page \\d+ cell \\d+: Offset 0 out of range [^\\n]*){99}";
    // The file is whole but lacks a column, so the code is 1, SQLite's general error, and the
    // message must name vBody. The empty last value says that damageFound() stays empty.
    QTest::newRow("a select cannot be prepared") << "no column" << "^Database Error: 1\\n\\n.*vBody" << "";
    // The name of 1000 letters must come through in full, not shortened.
    QTest::newRow("a schema entry SQLite cannot read stops the check")
        << "long schema name" << "^" + damaged + "$" << "^malformed database schema \\(n{1000}\\) - [^\\n]+$";
    QTest::newRow("a user's file whose check stops part-way") << "malformed at check" << "^" + damaged + "$" << stopped;
}

// A file that opens but cannot be read whole must count as not opened, rather than show the part
// that could be read.
void TestUserDatabase::failedReadFailsOpen()
{
    QFETCH(QString, damage);
    QFETCH(QString, report);
    QFETCH(QString, found);
    Fixture fx;
    // The helper answers with a value when it knows the kind of damage, and the value says whether
    // the file was made. Without a value, one of the branches below builds the file.
    if (const std::optional<bool> made = DamagedDatabase::make(damage, fx.path)) {
        QVERIFY(*made);
    } else if (damage == QLatin1String("no column")) {
        // Tables and keys all there, so nothing is upgraded; one table lacks its text.
        {
            UserDatabase db;
            QVERIFY(db.open(fx.path));
            QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("a note")));
        }
        // The new table keeps its name and its unique key, and only vBody is called something
        // else. The failure therefore comes from selecting the texts.
        QVERIFY(RawFile(fx.path).exec("drop table LBtheo;"
                                      "create table LBtheo (ID integer NOT NULL PRIMARY KEY, vIncipit text, body text);"
                                      "create unique index LBtheo_key on LBtheo (vIncipit)"));
    } else if (damage == QLatin1String("key index")) {
        // A temporary database creates the file with its key index and is gone at the end of the
        // statement, before the raw connection adds the notes.
        QVERIFY(UserDatabase().open(fx.path));
        addManyNotes(fx.path);
        damageKeyIndex(fx.path);
    } else {
        // The two remaining kinds differ only in how the file starts out: made by UserDatabase
        // with its keys, or made in the older form without them. The damage is the same.
        if (damage == QLatin1String("tail")) {
            UserDatabase db;
            QVERIFY(db.open(fx.path));
        } else {
            makeOlderFile(fx.path, "insert into LBintros (vID) values (0)");
        }
        addManyNotes(fx.path);
        damageTail(fx.path);
    }
    // Taken after the damage, as this is the state in which opening must leave the file.
    const QByteArray before = readAll(fx.path);

    UserDatabase db;
    fx.watch(db);
    QVERIFY(!db.open(fx.path));
    QVERIFY(!db.isOpen());
    QCOMPARE(fx.reports.size(), 1);
    const QString named = txt::UserDatabase::kNotOpened().arg(QDir::toNativeSeparators(fx.path)) + QStringLiteral("\n\n");
    QVERIFY2(fx.reports.first().startsWith(named), qPrintable(fx.reports.first()));
    QVERIFY2(QRegularExpression(report, QRegularExpression::DotMatchesEverythingOption)
                 .match(fx.reports.first().mid(named.size())).hasMatch(),
             qPrintable(fx.reports.first()));
    // An empty pattern would match any text, so the case without findings needs a check of its
    // own.
    if (found.isEmpty())
        QVERIFY2(db.damageFound().isEmpty(), qPrintable(db.damageFound()));
    else
        QVERIFY2(QRegularExpression(found).match(db.damageFound()).hasMatch(), qPrintable(db.damageFound()));
    // Nothing half read is shown, and nothing is written over.
    QVERIFY(db.introDict().isEmpty() && db.notesDict().isEmpty() && db.theolDict().isEmpty());
    QVERIFY(!db.writeDBnotes(QStringLiteral("মথি,১,২"), QStringLiteral("x")));
    QVERIFY(!db.writeDBnotes(QStringLiteral("আদি,১,১"), QStringLiteral("x")));
    db.close();
    // For the older file this also means that no part of an upgrade stays behind when opening
    // fails.
    QCOMPARE(readAll(fx.path), before);
    QVERIFY(!QFile::exists(fx.path + QStringLiteral("-journal")));
}

void TestUserDatabase::damageToldInBangla_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("found");
    QTest::newRow("what the check lists") << "key out of step" << "^row 1 missing from index LBnotes_key$";
    QTest::newRow("a schema that stops the check")
        << "long schema name" << "^malformed database schema \\(n{1000}\\) - [^\\n]+$";
    QTest::newRow("a page that stops the check part-way") << "malformed at check" << "^database disk image is malformed$";
}

// The Bangla interface tells of a damaged file in Bangla, its code in Bangla
// digits; what SQLite found stays as SQLite gives it.
void TestUserDatabase::damageToldInBangla()
{
    QFETCH(QString, damage);
    QFETCH(QString, found);
    Fixture fx;
    // There is no fallback here: a kind the helper does not know counts as a failure.
    QVERIFY(DamagedDatabase::make(damage, fx.path).value_or(false));
    UserDatabase db;
    fx.watch(db);
    // The switch is shared by the whole program, so it is turned back right after opening and
    // before the first check. A failing check returns at once and would leave the tests that
    // follow in Bangla.
    Titbits::banglaInterface = true;
    const bool opened = db.open(fx.path);
    Titbits::banglaInterface = false;
    QVERIFY(!opened);
    const QString bn = QStringLiteral("bn");
    // The switch is off again by now, so the expected texts are asked for in Bangla by name. The
    // code ১১ is 11 in Bangla digits.
    QCOMPARE(fx.reports, QStringList{txt::UserDatabase::kNotOpened(bn).arg(QDir::toNativeSeparators(fx.path))
                                     + QStringLiteral("\n\nডেটাবেস ত্রুটি: ১১\n\n")
                                     + txt::UserDatabase::kDamaged(bn)});
    // The comparison above takes its text from the same catalogue, so it would also pass if the
    // Bangla entry held the English words. This rules that out.
    QVERIFY(txt::UserDatabase::kDamaged(bn) != txt::UserDatabase::kDamaged());
    QVERIFY2(QRegularExpression(found).match(db.damageFound()).hasMatch(), qPrintable(db.damageFound()));
}

void TestUserDatabase::readOnlyFileIsShownNotChanged_data()
{
    QTest::addColumn<bool>("older");
    QTest::newRow("current file") << false;
    QTest::newRow("older file, which opening would upgrade") << true;
}

// A read-only file must open with all entries shown, while changes are refused one by one and the
// file keeps its bytes.
void TestUserDatabase::readOnlyFileIsShownNotChanged()
{
    QFETCH(bool, older);
    Fixture fx;
    if (older) {
        // The first note is stored twice, and both rows of the test expect "newer". The later row
        // must therefore win even though the file cannot be upgraded to one row per key.
        makeOlderFile(fx.path,
                      "insert into LBnotes (vIncipit, vBody) values ('মথি,১,১', 'a note'), ('মথি,১,১', 'newer');"
                      "insert into LBtheo (vIncipit, vBody) values ('grace', 'a term');"
                      "insert into LBintros (vID, vBody) values (3, 'an introduction')");
    } else {
        UserDatabase db;
        QVERIFY(db.open(fx.path));
        QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("newer")));
        QVERIFY(db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("a term")));
        QVERIFY(db.writeDBintros(3, QStringLiteral("an introduction")));
    }
    // Marked read-only by its owner: even a process that could write it leaves it.
    QVERIFY(QFile::setPermissions(fx.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QByteArray before = readAll(fx.path);

    UserDatabase db;
    fx.watch(db);
    QSignalSpy notices(&db, &UserDatabase::entryChanged);
    QVERIFY(db.open(fx.path));
    QVERIFY(db.isReadOnly());
    QCOMPARE(db.notesDict(), (QMap<QString, QString>{{"মথি,১,১", "newer"}}));
    QCOMPARE(db.theolDict(), (QMap<QString, QString>{{"grace", "a term"}}));
    QCOMPARE(db.introDict(), (QMap<int, QString>{{3, "an introduction"}}));
    const QString readOnly = txt::UserDatabase::kReadOnly().arg(QDir::toNativeSeparators(fx.path));
    // Opening succeeds, yet says once that changes will not be kept.
    QCOMPARE(fx.reports, QStringList{readOnly});

    // Every change is refused with the same message, and nothing moves.
    QVERIFY(!db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("changed")));
    QVERIFY(!db.writeDBintros(4, QStringLiteral("new")));
    QVERIFY(!db.deleteDBtheo(QStringLiteral("grace")));
    QVERIFY(!db.clearDBnotes());
    // Five in all: one from opening and one for each of the four refused changes.
    QCOMPARE(fx.reports, QStringList(5, readOnly));
    QCOMPARE(db.notesDict().value(QStringLiteral("মথি,১,১")), QStringLiteral("newer"));
    QCOMPARE(db.theolDict().size(), 1);
    // No listener is told of a change that was refused.
    QCOMPARE(notices.size(), 0);
    db.close();
    QCOMPARE(readAll(fx.path), before);
    QFile::setPermissions(fx.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestUserDatabase::olderFileWithDuplicateKeys()
{
    // A file made without unique keys, where a key was stored twice.
    Fixture fx;
    // The introductions cover the cases that matter: 0 has no text, 1 has a text followed by a row
    // without one, and 2 has an empty text and a row without one.
    makeOlderFile(fx.path,
        "insert into LBnotes (vIncipit, vBody) values ('মথি,১,১', 'older'), ('মথি,১,২', 'only'), ('মথি,১,১', 'newer');"
        "insert into LBtheo (vIncipit, vBody) values ('grace', 'one'), ('grace', 'two');"
        "insert into LBintros (vID, vBody) values (0, null), (1, 'Genesis text'), (1, null), (2, ''), (2, null);");

    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    QVERIFY(fx.reports.isEmpty());
    // The entries read as the program always showed them: the row read last,
    // for introductions the last one with a text.
    QCOMPARE(db.notesDict(), (QMap<QString, QString>{{"মথি,১,১", "newer"}, {"মথি,১,২", "only"}}));
    QCOMPARE(db.theolDict(), (QMap<QString, QString>{{"grace", "two"}}));
    // Number 1 keeps its text although a later row has none. Number 2 gives no entry, since
    // neither of its rows holds any text.
    QCOMPARE(db.introDict(), (QMap<int, QString>{{1, "Genesis text"}}));

    // From now on one row per key, and writes find it.
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("newest")));
    QVERIFY(db.writeDBintros(1, QStringLiteral("Genesis again")));
    RawFile raw(fx.path);
    QCOMPARE(raw.rows("select vIncipit, vBody from LBnotes order by vIncipit"),
             (QStringList{"মথি,১,১|newest", "মথি,১,২|only"}));
    // One row is left for each number that was there, and the empty text of 2 has become NULL. No
    // rows are added for 3 to 74.
    QCOMPARE(raw.rows("select vID, vBody from LBintros order by vID"),
             (QStringList{"0|<null>", "1|Genesis again", "2|<null>"}));
    QCOMPARE(raw.rows("select count(*) from LBtheo"), QStringList{"1"});
}

// Compaction rewrites the file, so it should happen at close after a deletion and not after
// ordinary writing. File sizes show which of the two took place.
void TestUserDatabase::closeCompactsOnlyAfterDeletion()
{
    Fixture fx;
    // At one byte per character this note alone fills about 49 pages of 4096 bytes and so makes up
    // most of the file.
    const QString big = QStringLiteral("x").repeated(200000);
    UserDatabase db;
    QVERIFY(db.open(fx.path));
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), big));
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,২"), QStringLiteral("kept")));
    db.close();
    const qint64 full = QFileInfo(fx.path).size();

    // Rewriting a note frees no pages worth compacting, and no deletion asks for it.
    QVERIFY(db.open(fx.path));
    // The new text is as long as the old one, so the file needs no further pages and its size can
    // be compared exactly.
    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), big));
    QVERIFY(!db.doDBvacuum);
    db.close();
    QCOMPARE(QFileInfo(fx.path).size(), full);

    QVERIFY(db.open(fx.path));
    QVERIFY(db.deleteDBnotes(QStringLiteral("মথি,১,১")));
    QCOMPARE(QFileInfo(fx.path).size(), full); // freed pages stay in the file until it is compacted
    db.close();
    // What remains is one short note, the empty introductions and the table structure. If the full
    // file had 240,000 bytes, it would now have to be under 60,000.
    QVERIFY(QFileInfo(fx.path).size() < full / 4);
    QVERIFY(db.open(fx.path));
    QCOMPARE(db.notesDict(), (QMap<QString, QString>{{"মথি,১,২", "kept"}}));
}

// Listeners hear of single changes through entryChanged, of changes to a whole kind through
// entriesChanged, and of a load through reloaded.
void TestUserDatabase::changesReachListeners()
{
    using Notice = QPair<EntryKind, QString>;
    Fixture fx;
    UserDatabase db;
    fx.watch(db);
    // The spy has to exist before open(), as the signal is sent while opening.
    QSignalSpy reloads(&db, &UserDatabase::reloaded);
    QVERIFY(db.open(fx.path));
    QCOMPARE(reloads.size(), 1);

    QList<Notice> heard;
    QList<EntryKind> heardMany;
    // The slot runs inside the call that makes the change. After a write the note must read
    // "note", and after a deletion it must be missing; an old text still in the dictionary would
    // fail.
    connect(&db, &UserDatabase::entryChanged, this, [&](EntryKind kind, const QString &key) {
        // The dictionary already shows what the notice is about.
        QVERIFY(kind != EntryKind::Notes || db.notesDict().value(key) == QStringLiteral("note")
                || !db.notesDict().contains(key));
        heard.append({kind, key});
    });
    connect(&db, &UserDatabase::entriesChanged, this, [&](EntryKind kind) { heardMany.append(kind); });

    QVERIFY(db.writeDBnotes(QStringLiteral("মথি,১,১"), QStringLiteral("note")));
    QVERIFY(db.writeDBtheo(QStringLiteral("grace"), QStringLiteral("term")));
    QVERIFY(db.writeDBintros(47, QString()));
    QVERIFY(db.deleteDBnotes(QStringLiteral("মথি,১,১")));
    // The deletion gives the same notice as the write, so a listener has to look in the dictionary
    // to tell them apart. Introduction 47 is announced although its text is empty, with the number
    // as text.
    QCOMPARE(heard, (QList<Notice>{{EntryKind::Notes, "মথি,১,১"}, {EntryKind::Theo, "grace"},
                                   {EntryKind::Intros, "47"}, {EntryKind::Notes, "মথি,১,১"}}));

    // A write that fails tells no one.
    heard.clear();
    {
        RawFile other(fx.path);
        // The lock makes both a single write and a clearing fail, so each kind of signal is shown
        // to stay silent.
        QVERIFY(other.exec("begin exclusive"));
        QVERIFY(!db.writeDBtheo(QStringLiteral("mercy"), QStringLiteral("m")));
        QVERIFY(!db.clearDBtheo());
        QVERIFY(other.exec("rollback"));
    }
    // One report for each of the two refused calls.
    QCOMPARE(fx.reports.size(), 2);
    QVERIFY(heard.isEmpty() && heardMany.isEmpty());

    // An import is one notice for its kind, after its last entry.
    QList<ListedEntry> imported(3);
    for (int i = 0; i < imported.size(); ++i) {
        imported[i].key = QStringLiteral("term %1").arg(i);
        imported[i].text = QStringLiteral("text");
    }
    QVERIFY(ExchangeListing::store(EntryKind::Theo, imported, db));
    QVERIFY(heard.isEmpty());
    QCOMPARE(heardMany, QList<EntryKind>{EntryKind::Theo});
    // The three imported terms join "grace", which was stored earlier.
    QCOMPARE(db.theolDict().size(), 4);

    QVERIFY(db.clearDBtheo());
    // Clearing a table is also one notice for the kind. The list was not emptied, so the first
    // item is still that of the import.
    QCOMPARE(heardMany, (QList<EntryKind>{EntryKind::Theo, EntryKind::Theo}));
}

void TestUserDatabase::manyEntriesAllOrNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");
    // 0 and 74 are the lowest and highest valid introduction numbers.
    QTest::addRow("introductions") << "intros" << QStringList{"0", "3", "47", "74"};
    QTest::addRow("notes") << "notes" << QStringList{"মথি,১,১", "যোহন,৩,১৬", "ওবাদিয়া,০,৫", "new note"};
    // "grace" and "GRACE" must end up as two entries, so keys that differ only in case have to
    // stay apart.
    QTest::addRow("terms") << "terms" << QStringList{"grace", "কৃপা", "GRACE", "mercy"};
}

// A batch must be stored whole or not at all, in the file as well as in memory, and be announced
// once.
void TestUserDatabase::manyEntriesAllOrNone()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);
    const Kind &k = kindNamed(kind);
    const EntryKind entryKind = kind == QLatin1String("intros")  ? EntryKind::Intros
                                : kind == QLatin1String("notes") ? EntryKind::Notes
                                                                 : EntryKind::Theo;
    Fixture fx;
    UserDatabase db;
    fx.watch(db);
    QVERIFY(db.open(fx.path));
    // The first key is registered before, so the batch mixes an update with inserts.
    QVERIFY(k.write(db, keys.first(), QStringLiteral("registered")));
    {
        // The file itself refuses one text, as a failing disk would refuse a page.
        RawFile other(fx.path);
        const QByteArray table = k.table;
        // raise(abort) undoes just the statement that fails and leaves the transaction open with
        // the earlier entries in it, so the database has to roll those back itself. Both triggers
        // are needed: the last introduction already has a row to update, while the last note or
        // term is inserted.
        QVERIFY(other.exec("create trigger refuseIns before insert on " + table
                           + " when new.vBody = 'refused' begin select raise(abort, 'refused'); end"));
        QVERIFY(other.exec("create trigger refuseUpd before update on " + table
                           + " when new.vBody = 'refused' begin select raise(abort, 'refused'); end"));
    }
    // Both snapshots are taken with one entry stored, so undoing the batch must also bring back
    // "registered" for the first key.
    const QMap<QString, QString> dictBefore = k.dict(db);
    const QStringList rowsBefore = RawFile(fx.path).rows(k.rowsSql);
    QList<EntryKind> heardMany;
    int heardOne = 0;
    connect(&db, &UserDatabase::entriesChanged, this, [&](EntryKind changed) { heardMany.append(changed); });
    connect(&db, &UserDatabase::entryChanged, this, [&] { ++heardOne; });

    QList<UserDatabase::Entry> entries;
    for (const QString &key : keys)
        entries.append({key, QStringLiteral("incoming ") + key});
    // Putting the refused text last lets all the other entries go through first, so there is
    // something to undo.
    entries.last().text = QStringLiteral("refused");

    // The last entry fails: the ones before it are undone with it.
    QVERIFY(!db.writeEntries(entryKind, entries));
    QCOMPARE(fx.reports.size(), 1);
    QCOMPARE(k.dict(db), dictBefore);
    QCOMPARE(RawFile(fx.path).rows(k.rowsSql), rowsBefore);
    QVERIFY(heardMany.isEmpty());

    // Without the refused text every entry is stored, in file and dictionary,
    // and listeners hear once.
    entries.last().text = QStringLiteral("accepted");
    QVERIFY(db.writeEntries(entryKind, entries));
    // Still the one report from the failed attempt; the successful one adds none.
    QCOMPARE(fx.reports.size(), 1);
    QCOMPARE(heardMany, QList<EntryKind>{entryKind});
    // A batch sends no notice for single entries.
    QCOMPARE(heardOne, 0);
    // Starts from the old dictionary, where inserting the first key replaces "registered" with its
    // new text.
    QMap<QString, QString> expected = dictBefore;
    for (const UserDatabase::Entry &entry : entries)
        expected.insert(entry.key, entry.text);
    QCOMPARE(k.dict(db), expected);
    UserDatabase again;
    QVERIFY(again.open(fx.path));
    QCOMPARE(k.dict(again), expected);

    // An introduction number out of range writes nothing at all.
    if (entryKind == EntryKind::Intros) {
        // Number 1 is valid and comes first, yet it must not be stored when 75 is refused after
        // it.
        QVERIFY(!db.writeEntries(entryKind, {{"1", "one"}, {"75", "out of range"}}));
        QCOMPARE(k.dict(db), expected);
    }
}

// Supplies main() with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestUserDatabase)
#include "tst_userdatabase.moc"
