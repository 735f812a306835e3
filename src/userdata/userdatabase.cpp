#include "userdatabase.h"

#include "fileio/fileproblem.h"
#include "localization/catalogue.h"
#include "localization/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <utility>

namespace {

// The statements of the two keyed tables. Table names are never taken from
// data, so every statement is one of these constants.
struct KeyedTable
{
    const char *upsert;
    const char *remove;
    const char *clear;
};

constexpr KeyedTable notesTable{
    "insert into LBnotes (vIncipit, vBody) values (?1, ?2) on conflict (vIncipit) do update set vBody = excluded.vBody",
    "delete from LBnotes where vIncipit = ?1",
    "delete from LBnotes"};
constexpr KeyedTable theoTable{
    "insert into LBtheo (vIncipit, vBody) values (?1, ?2) on conflict (vIncipit) do update set vBody = excluded.vBody",
    "delete from LBtheo where vIncipit = ?1",
    "delete from LBtheo"};

constexpr const char *introUpsert =
    "insert into LBintros (vID, vBody) values (?1, ?2) on conflict (vID) do update set vBody = excluded.vBody";

// The tables as the program has always made them, plus one unique key each:
// with it a note can never be stored twice and a missing introduction row is
// added by the writer instead of being silently skipped.
constexpr const char *schema[] = {
    "create table if not exists LBnotes (ID integer NOT NULL PRIMARY KEY, vIncipit text, vBody text)",
    "create table if not exists LBtheo (ID integer NOT NULL PRIMARY KEY, vIncipit text, vBody text)",
    "create table if not exists LBintros (ID integer NOT NULL PRIMARY KEY, vID integer, vBody text)",
    // Files made before the unique keys may hold a key twice. Loading shows the
    // row read last (for introductions the last one with a text), so that is
    // the row kept.
    "delete from LBnotes where ID not in (select max(ID) from LBnotes group by vIncipit)",
    "delete from LBtheo where ID not in (select max(ID) from LBtheo group by vIncipit)",
    "delete from LBintros where ID not in (select coalesce((select max(b.ID) from LBintros b"
    " where b.vID is a.vID and b.vBody <> ''), max(a.ID)) from LBintros a group by a.vID)",
    "create unique index if not exists LBnotes_key on LBnotes (vIncipit)",
    "create unique index if not exists LBtheo_key on LBtheo (vIncipit)",
    "create unique index if not exists LBintros_key on LBintros (vID)",
};

// One prepared statement, finalized on every path.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_rc == SQLITE_OK && m_stmt; }

    bool bind(int index, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        // An empty text is stored as an empty text, never as NULL.
        return sqlite3_bind_text64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8) == SQLITE_OK;
    }
    bool bind(int index, int value) { return sqlite3_bind_int(m_stmt, index, value) == SQLITE_OK; }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_stmt); }
    void reset() { sqlite3_reset(m_stmt); }

    QString text(int column) const
    {
        // The text first, then its length: SQLite converts a UTF-16 file's text
        // to UTF-8 on the first call.
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3_stmt *m_stmt = nullptr;
    int m_rc = SQLITE_ERROR;
};

} // namespace

UserDatabase::UserDatabase(QObject *parent)
    : QObject(parent)
{
}

UserDatabase::~UserDatabase()
{
    closeConnection();
}

QString UserDatabase::errorReport(int code, const QString &message)
{
    const QString lang = Titbits::interfaceLanguage();
    return txt::UserDatabase::kErrorReport(lang).arg(FileIO::shownNumber(code, lang), message);
}

QString UserDatabase::creationFailedReport()
{
    return txt::UserDatabase::kCreationFailed(Titbits::interfaceLanguage());
}

QString UserDatabase::beautifyDB(const QString &text)
{
    QString quoted = text;
    return quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
}

void UserDatabase::report(const QString &message)
{
    if (m_opening)
        m_openReports << message;
    else if (reportError)
        reportError(message);
    else
        qWarning("%s", qPrintable(message));
}

QString UserDatabase::lastErrorReport() const
{
    return errorReport(sqlite3_errcode(LBdatabase), QString::fromUtf8(sqlite3_errmsg(LBdatabase)));
}

void UserDatabase::clearDicts()
{
    m_introDict.clear();
    m_notesDict.clear();
    m_theolDict.clear();
}

bool UserDatabase::open(const QString &path)
{
    closeConnection();
    m_path = path;
    clearDicts();
    doDBvacuum = false;
    m_readOnly = false;
    m_opening = true;
    m_openReports.clear();
    m_damageFound.clear();
    const bool opened = QFileInfo::exists(path) ? openDB() : createNewDB();
    m_opening = false;
    const QString file = QDir::toNativeSeparators(path);
    const QString lang = Titbits::interfaceLanguage();
    if (!opened) {
        closeConnection();
        clearDicts();
        m_readOnly = false;
        m_openReports.prepend(txt::UserDatabase::kNotOpened(lang).arg(file));
        report(m_openReports.join(QStringLiteral("\n\n")));
    } else if (m_readOnly) {
        report(txt::UserDatabase::kReadOnly(lang).arg(file));
    }
    m_openReports.clear();
    Q_EMIT reloaded();
    return opened;
}

bool UserDatabase::createNewDB()
{
    const QByteArray name = m_path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &LBdatabase, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        closeConnection();
        report(creationFailedReport());
        return false;
    }
    if (!prepareAndLoad()) {
        // The file is ours and holds nothing: take it away, so that the next
        // start makes it again instead of opening a file without tables.
        closeConnection();
        QFile::remove(m_path);
        return false;
    }
    return true;
}

bool UserDatabase::openDB()
{
    // A file its owner marked read-only, or one this process may not change,
    // is opened for reading: SQLite would otherwise fail on the first write
    // (or on the journal, in a folder that cannot take one).
    const QFileInfo info(m_path);
    const bool writable = info.isWritable() && info.permission(QFileDevice::WriteOwner)
                          && QFileInfo(info.absolutePath()).isWritable();
    const QByteArray name = m_path.toUtf8();
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(name.constData(), &LBdatabase, flags, nullptr) != SQLITE_OK) {
        // Without memory SQLite gives no connection to ask.
        report(LBdatabase ? lastErrorReport() : errorReport(SQLITE_NOMEM, QStringLiteral("out of memory")));
        closeConnection();
        return false;
    }
    // SQLite itself falls back to reading where writing is refused.
    m_readOnly = !writable || sqlite3_db_readonly(LBdatabase, "main") == 1;
    return checkIntegrity() && prepareAndLoad();
}

bool UserDatabase::checkIntegrity()
{
    // A damaged file that SQLite still opens can take a new entry, say it was
    // written and lose another on the next start: it is refused whole instead.
    // The full check, because the quick one never compares a key index with
    // its table, and a key the index holds for another row makes the upsert
    // write over that row. On a user's file of a few hundred kilobytes the
    // two cost the same.
    Statement check(LBdatabase, "pragma integrity_check");
    QStringList problems;
    int rc = check.prepared() ? check.step() : SQLITE_ERROR;
    for (; rc == SQLITE_ROW; rc = check.step())
        problems << check.text(0);
    if (rc != SQLITE_DONE) {
        // A schema SQLite cannot read stops the check before it begins, a
        // page it cannot read stops it part-way: either file is as damaged as
        // one the check lists, and SQLite's message, which quotes a schema
        // entry whatever its length, is kept the same way.
        if ((sqlite3_errcode(LBdatabase) & 0xff) == SQLITE_CORRUPT)
            reportDamage(QString::fromUtf8(sqlite3_errmsg(LBdatabase)));
        else
            report(lastErrorReport());
        return false;
    }
    if (problems == QStringList{QStringLiteral("ok")})
        return true;
    // SQLite's list has a line for each bad cell, up to a hundred of them.
    reportDamage(problems.join(QLatin1Char('\n')));
    return false;
}

void UserDatabase::reportDamage(const QString &found)
{
    // The report says what the damage means, in the user's language; what
    // SQLite found is kept for whoever shows it in full.
    m_damageFound = found;
    report(errorReport(SQLITE_CORRUPT, txt::UserDatabase::kDamaged(Titbits::interfaceLanguage())));
}

bool UserDatabase::prepareAndLoad()
{
    QStringList names;
    {
        // The first statement is also where a file that is no database shows itself.
        Statement probe(LBdatabase, "select name from sqlite_master where type in ('table', 'index')");
        int rc = probe.prepared() ? probe.step() : SQLITE_ERROR;
        for (; rc == SQLITE_ROW; rc = probe.step())
            names << probe.text(0);
        if (rc != SQLITE_DONE) {
            report(lastErrorReport());
            return false;
        }
    }
    const QStringList expected{QStringLiteral("LBnotes"), QStringLiteral("LBtheo"), QStringLiteral("LBintros"),
                               QStringLiteral("LBnotes_key"), QStringLiteral("LBtheo_key"),
                               QStringLiteral("LBintros_key")};
    bool complete = true;
    for (const QString &name : expected)
        complete = complete && names.contains(name);

    // A file that already has its tables and keys is not written to at all.
    // A read-only one without its keys is read as it stands: loading keeps the
    // row read last, which is the row an upgrade would keep.
    if (complete || m_readOnly) {
        if (load())
            return true;
        report(lastErrorReport());
        clearDicts();
        return false;
    }
    // The upgrade and the loading are one transaction: when a table cannot be
    // read whole, the upgrade is rolled back and the file stays as it was.
    const bool introsExisted = names.contains(QStringLiteral("LBintros"));
    if (transaction([this, introsExisted] { return upgradeSchema(introsExisted) && load(); }))
        return true;
    clearDicts();
    return false;
}

bool UserDatabase::upgradeSchema(bool introsExisted)
{
    for (const char *sql : schema) {
        if (!exec(sql))
            return false;
    }
    if (introsExisted)
        return true;
    // A new file gets one row per introduction, without text.
    Statement insert(LBdatabase, "insert into LBintros (vID) values (?1)");
    if (!insert.prepared())
        return false;
    for (int i = 0; i < introCount; ++i) {
        if (!insert.bind(1, i) || insert.step() != SQLITE_DONE)
            return false;
        insert.reset();
    }
    return true;
}

bool UserDatabase::exec(const char *sql)
{
    return sqlite3_exec(LBdatabase, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool UserDatabase::transaction(const std::function<bool()> &statements)
{
    if (!LBdatabase) {
        qWarning("The user database is not open; nothing was written.");
        return false;
    }
    if (m_readOnly) {
        report(txt::UserDatabase::kReadOnly(Titbits::interfaceLanguage()).arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    if (!exec("begin")) {
        report(lastErrorReport());
        return false;
    }
    if (!statements() || !exec("commit")) {
        // The report is taken before the roll-back replaces SQLite's message.
        const QString message = lastErrorReport();
        exec("rollback");
        report(message);
        return false;
    }
    return true;
}

namespace {

// Runs a select to its end. False when it could not be prepared or a step
// failed part-way: a table read in part is no mirror of the table.
bool readRows(sqlite3 *db, const char *sql, const std::function<void(const Statement &)> &row)
{
    Statement select(db, sql);
    if (!select.prepared())
        return false;
    int rc = select.step();
    for (; rc == SQLITE_ROW; rc = select.step())
        row(select);
    return rc == SQLITE_DONE;
}

} // namespace

bool UserDatabase::load()
{
    return readDBintros() && readDBtheo() && readDBNotes();
}

bool UserDatabase::readDBintros()
{
    return readRows(LBdatabase, "select vID, vBody from LBintros order by ID", [this](const Statement &select) {
        if (select.isNull(0))
            return;
        // Numbers outside the introductions list name no introduction.
        const qint64 number = select.integer(0);
        const QString body = select.text(1);
        if (number < 0 || number >= introCount || body.isEmpty())
            return;
        m_introDict.insert(int(number), body);
    });
}

bool UserDatabase::readDBNotes()
{
    return readRows(LBdatabase, "select vIncipit, vBody from LBnotes order by ID",
                    [this](const Statement &select) { m_notesDict.insert(select.text(0), select.text(1)); });
}

bool UserDatabase::readDBtheo()
{
    return readRows(LBdatabase, "select vIncipit, vBody from LBtheo order by ID",
                    [this](const Statement &select) { m_theolDict.insert(select.text(0), select.text(1)); });
}

void UserDatabase::changed(EntryKind kind, const QString &key)
{
    if (m_batchDepth > 0)
        m_batchKinds |= 1 << int(kind);
    else
        Q_EMIT entryChanged(kind, key);
}

UserDatabase::ChangeBatch::ChangeBatch(UserDatabase &db)
    : m_db(db)
{
    ++m_db.m_batchDepth;
}

UserDatabase::ChangeBatch::~ChangeBatch()
{
    if (--m_db.m_batchDepth > 0)
        return;
    const int kinds = std::exchange(m_db.m_batchKinds, 0);
    for (EntryKind kind : {EntryKind::Intros, EntryKind::Notes, EntryKind::Theo}) {
        if (kinds & (1 << int(kind)))
            Q_EMIT m_db.entriesChanged(kind);
    }
}

bool UserDatabase::writeDBintros(int number, const QString &text)
{
    if (number < 0 || number >= introCount) {
        qWarning("There is no introduction number %d; nothing was written.", number);
        return false;
    }
    const bool written = transaction([&] {
        Statement upsert(LBdatabase, introUpsert);
        return upsert.prepared() && upsert.bind(1, number) && upsert.bind(2, text) && upsert.step() == SQLITE_DONE;
    });
    if (!written)
        return false;
    if (text.isEmpty())
        m_introDict.remove(number);
    else
        m_introDict.insert(number, text);
    changed(EntryKind::Intros, QString::number(number));
    return true;
}

bool UserDatabase::upsertKeyed(const char *sql, const QString &key, const QString &text)
{
    return transaction([&] {
        Statement upsert(LBdatabase, sql);
        return upsert.prepared() && upsert.bind(1, key) && upsert.bind(2, text) && upsert.step() == SQLITE_DONE;
    });
}

bool UserDatabase::deleteKeyed(const char *sql, const QString &key)
{
    return transaction([&] {
        Statement remove(LBdatabase, sql);
        return remove.prepared() && remove.bind(1, key) && remove.step() == SQLITE_DONE;
    });
}

bool UserDatabase::writeDBnotes(const QString &key, const QString &text)
{
    if (!upsertKeyed(notesTable.upsert, key, text))
        return false;
    m_notesDict.insert(key, text);
    changed(EntryKind::Notes, key);
    return true;
}

bool UserDatabase::writeDBtheo(const QString &key, const QString &text)
{
    if (!upsertKeyed(theoTable.upsert, key, text))
        return false;
    m_theolDict.insert(key, text);
    changed(EntryKind::Theo, key);
    return true;
}

bool UserDatabase::writeEntries(EntryKind kind, const QList<Entry> &entries)
{
    QList<int> numbers;
    if (kind == EntryKind::Intros) {
        for (const Entry &entry : entries) {
            bool ok = false;
            const int number = entry.key.toInt(&ok);
            if (!ok || number < 0 || number >= introCount) {
                qWarning("There is no introduction %s; nothing was written.", qPrintable(entry.key));
                return false;
            }
            numbers.append(number);
        }
    }
    const char *sql = kind == EntryKind::Intros ? introUpsert
                      : kind == EntryKind::Notes ? notesTable.upsert : theoTable.upsert;
    const bool written = transaction([&] {
        Statement upsert(LBdatabase, sql);
        if (!upsert.prepared())
            return false;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            upsert.reset();
            const bool bound = kind == EntryKind::Intros ? upsert.bind(1, numbers.at(i)) : upsert.bind(1, entries.at(i).key);
            if (!bound || !upsert.bind(2, entries.at(i).text) || upsert.step() != SQLITE_DONE)
                return false;
        }
        return true;
    });
    if (!written)
        return false;
    // The dictionary follows only the committed file.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        switch (kind) {
        case EntryKind::Intros:
            if (entry.text.isEmpty())
                m_introDict.remove(numbers.at(i));
            else
                m_introDict.insert(numbers.at(i), entry.text);
            break;
        case EntryKind::Notes: m_notesDict.insert(entry.key, entry.text); break;
        case EntryKind::Theo: m_theolDict.insert(entry.key, entry.text); break;
        }
    }
    if (!entries.isEmpty()) {
        const ChangeBatch batch(*this);
        m_batchKinds |= 1 << int(kind);
    }
    return true;
}

bool UserDatabase::deleteDBnotes(const QString &key)
{
    if (!deleteKeyed(notesTable.remove, key))
        return false;
    m_notesDict.remove(key);
    doDBvacuum = true;
    changed(EntryKind::Notes, key);
    return true;
}

bool UserDatabase::deleteDBtheo(const QString &key)
{
    if (!deleteKeyed(theoTable.remove, key))
        return false;
    m_theolDict.remove(key);
    doDBvacuum = true;
    changed(EntryKind::Theo, key);
    return true;
}

bool UserDatabase::clearDBnotes()
{
    if (!transaction([this] { return exec(notesTable.clear); }))
        return false;
    m_notesDict.clear();
    doDBvacuum = true;
    Q_EMIT entriesChanged(EntryKind::Notes);
    return true;
}

bool UserDatabase::clearDBtheo()
{
    if (!transaction([this] { return exec(theoTable.clear); }))
        return false;
    m_theolDict.clear();
    doDBvacuum = true;
    Q_EMIT entriesChanged(EntryKind::Theo);
    return true;
}

bool UserDatabase::compact()
{
    if (exec("vacuum"))
        return true;
    report(QString::fromUtf8(sqlite3_errmsg(LBdatabase)));
    return false;
}

bool UserDatabase::compactNow()
{
    if (!LBdatabase || !compact())
        return false;
    doDBvacuum = false;
    return true;
}

void UserDatabase::close()
{
    if (LBdatabase && doDBvacuum)
        compact();
    doDBvacuum = false;
    closeConnection();
}

void UserDatabase::closeConnection()
{
    if (!LBdatabase)
        return;
    sqlite3_close_v2(LBdatabase);
    LBdatabase = nullptr;
}
