#include "userdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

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

UserDatabase::~UserDatabase()
{
    closeConnection();
}

QString UserDatabase::errorReport(int code, const QString &message)
{
    return QStringLiteral("Database Error: ") + QString::number(code) + QStringLiteral("\n\n") + message;
}

QString UserDatabase::creationFailedReport()
{
    return QStringLiteral("Database Error\n\nThere was an error when creating the database.");
}

QString UserDatabase::beautifyDB(const QString &text)
{
    QString quoted = text;
    return quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
}

void UserDatabase::report(const QString &message) const
{
    if (reportError)
        reportError(message);
    else
        qWarning("%s", qPrintable(message));
}

QString UserDatabase::lastErrorReport() const
{
    return errorReport(sqlite3_errcode(LBdatabase), QString::fromUtf8(sqlite3_errmsg(LBdatabase)));
}

bool UserDatabase::open(const QString &path)
{
    closeConnection();
    m_path = path;
    m_introDict.clear();
    m_notesDict.clear();
    m_theolDict.clear();
    doDBvacuum = false;
    const bool made = QFileInfo::exists(path) ? openDB() : createNewDB();
    if (!made)
        return false;
    readDBintros();
    readDBtheo();
    readDBNotes();
    return true;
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
    if (!ensureSchema()) {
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
    const QByteArray name = m_path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &LBdatabase, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // Without memory SQLite gives no connection to ask.
        const QString message = LBdatabase ? lastErrorReport()
                                           : errorReport(SQLITE_NOMEM, QStringLiteral("out of memory"));
        closeConnection();
        report(message);
        return false;
    }
    if (!ensureSchema()) {
        closeConnection();
        return false;
    }
    return true;
}

bool UserDatabase::ensureSchema()
{
    // A file that already has its tables and keys is not written to at all,
    // so that one on a read-only medium still opens and shows its entries.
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
    if (complete)
        return true;

    const bool introsExisted = names.contains(QStringLiteral("LBintros"));
    return transaction([this, introsExisted] {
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
    });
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

void UserDatabase::readDBintros()
{
    Statement select(LBdatabase, "select vID, vBody from LBintros order by ID");
    if (!select.prepared())
        return;
    while (select.step() == SQLITE_ROW) {
        if (select.isNull(0))
            continue;
        // Numbers outside the introductions list name no introduction.
        const qint64 number = select.integer(0);
        const QString body = select.text(1);
        if (number < 0 || number >= introCount || body.isEmpty())
            continue;
        m_introDict.insert(int(number), body);
    }
}

namespace {
void readKeyed(sqlite3 *db, const char *sql, QMap<QString, QString> &dict)
{
    Statement select(db, sql);
    if (!select.prepared())
        return;
    while (select.step() == SQLITE_ROW)
        dict.insert(select.text(0), select.text(1));
}
} // namespace

void UserDatabase::readDBNotes()
{
    readKeyed(LBdatabase, "select vIncipit, vBody from LBnotes order by ID", m_notesDict);
}

void UserDatabase::readDBtheo()
{
    readKeyed(LBdatabase, "select vIncipit, vBody from LBtheo order by ID", m_theolDict);
}

bool UserDatabase::writeDBintros(int number, const QString &text)
{
    if (number < 0 || number >= introCount) {
        qWarning("There is no introduction number %d; nothing was written.", number);
        return false;
    }
    const bool written = transaction([&] {
        Statement upsert(LBdatabase,
                         "insert into LBintros (vID, vBody) values (?1, ?2)"
                         " on conflict (vID) do update set vBody = excluded.vBody");
        return upsert.prepared() && upsert.bind(1, number) && upsert.bind(2, text) && upsert.step() == SQLITE_DONE;
    });
    if (!written)
        return false;
    if (text.isEmpty())
        m_introDict.remove(number);
    else
        m_introDict.insert(number, text);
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
    return true;
}

bool UserDatabase::writeDBtheo(const QString &key, const QString &text)
{
    if (!upsertKeyed(theoTable.upsert, key, text))
        return false;
    m_theolDict.insert(key, text);
    return true;
}

bool UserDatabase::deleteDBnotes(const QString &key)
{
    if (!deleteKeyed(notesTable.remove, key))
        return false;
    m_notesDict.remove(key);
    doDBvacuum = true;
    return true;
}

bool UserDatabase::deleteDBtheo(const QString &key)
{
    if (!deleteKeyed(theoTable.remove, key))
        return false;
    m_theolDict.remove(key);
    doDBvacuum = true;
    return true;
}

bool UserDatabase::clearDBnotes()
{
    if (!transaction([this] { return exec(notesTable.clear); }))
        return false;
    m_notesDict.clear();
    doDBvacuum = true;
    return true;
}

bool UserDatabase::clearDBtheo()
{
    if (!transaction([this] { return exec(theoTable.clear); }))
        return false;
    m_theolDict.clear();
    doDBvacuum = true;
    return true;
}

bool UserDatabase::compact()
{
    if (exec("vacuum"))
        return true;
    report(QString::fromUtf8(sqlite3_errmsg(LBdatabase)));
    return false;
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
