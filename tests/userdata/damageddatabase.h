#pragma once

#include "userdata/userdatabase.h"

#include <QFile>
#include <QList>
#include <QString>

#include <optional>

#include <sqlite3.h>

// User databases damaged as a failing disk or a fuzzer leaves them: SQLite
// still opens each one, and only a check of the file finds what is wrong.
namespace DamagedDatabase {

inline qint64 pageSizeAndRoot(const QString &path, const char *table, qint64 *root)
{
    sqlite3 *db = nullptr;
    qint64 size = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "select rootpage, (select page_size from pragma_page_size) from sqlite_master"
                                   " where name = ?1", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            *root = sqlite3_column_int64(stmt, 0);
            size = sqlite3_column_int64(stmt, 1);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return size;
}

// The notes of আদি ১:১ and ১:২, and then the first one's key in the table
// changed by one byte to "আদ\u09ff,১,১" while the key index still holds
// the old key for that row. A write to আদি ১:১ finds the row through the
// index and replaces the text of the note stored under the other key.
inline bool keyOutOfStep(const QString &path)
{
    {
        UserDatabase db;
        if (!db.open(path) || !db.writeDBnotes(QStringLiteral("আদি,১,১"), QStringLiteral("the first verse"))
            || !db.writeDBnotes(QStringLiteral("আদি,১,২"), QStringLiteral("the second verse")))
            return false;
    }
    qint64 root = 0;
    const qint64 pageSize = pageSizeAndRoot(path, "LBnotes", &root);
    QFile file(path);
    if (pageSize <= 0 || root < 2 || !file.open(QIODevice::ReadWrite) || !file.seek((root - 1) * pageSize))
        return false;
    QByteArray page = file.read(pageSize);
    const QByteArray key = QStringLiteral("আদি,১,১").toUtf8();
    const qsizetype at = page.indexOf(key);
    if (at < 0 || page.indexOf(key, at + 1) >= 0)
        return false;
    page.replace(at, key.size(), QStringLiteral("আদ\u09ff,১,১").toUtf8());
    return file.seek((root - 1) * pageSize) && file.write(page) == pageSize;
}

// Enough short notes that a leaf page of their table holds a hundred cells
// and more, and then that page's cell offsets all zero (fuzz case "leaf page
// with cell offsets 0"): SQLite's check gives a line for each cell, as many
// lines as it gives at most.
inline bool cellOffsetsZeroed(const QString &path)
{
    {
        UserDatabase db;
        QList<UserDatabase::Entry> notes;
        for (int i = 0; i < 2000; ++i)
            notes.append({QStringLiteral("key %1").arg(i), QStringLiteral("a short note")});
        if (!db.open(path) || !db.writeEntries(EntryKind::Notes, notes))
            return false;
    }
    qint64 root = 0;
    const qint64 pageSize = pageSizeAndRoot(path, "LBnotes", &root);
    QFile file(path);
    if (pageSize <= 0 || !file.open(QIODevice::ReadWrite))
        return false;
    // Page 1 holds the schema; a table's leaf page begins with 0x0d, then the
    // first free block, then the number of cells, the cell offsets from byte 8.
    for (qint64 number = 2; number * pageSize <= file.size(); ++number) {
        if (!file.seek((number - 1) * pageSize))
            return false;
        QByteArray page = file.read(pageSize);
        const int cells = (uchar(page.at(3)) << 8) | uchar(page.at(4));
        if (page.at(0) != '\x0d' || cells <= 100)
            continue;
        page.replace(8, 2 * cells, QByteArray(2 * cells, '\0'));
        return file.seek((number - 1) * pageSize) && file.write(page) == pageSize;
    }
    return false;
}

// A schema entry with a name of a thousand letters and a statement SQLite
// cannot read, as a fuzzer writes it: SQLite then refuses every statement,
// its own check too, with a message that quotes the whole name.
inline bool longSchemaName(const QString &path)
{
    {
        UserDatabase db;
        if (!db.open(path) || !db.writeDBnotes(QStringLiteral("আদি,১,১"), QStringLiteral("the first verse")))
            return false;
    }
    sqlite3 *db = nullptr;
    bool written = false;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "pragma writable_schema = on", nullptr, nullptr, nullptr) == SQLITE_OK) {
        const QByteArray name(1000, 'n');
        const QByteArray sql = "insert into sqlite_master values ('table', '" + name + "', '" + name + "', 0, 'create table "
                               + name + " (x')";
        written = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close_v2(db);
    return written;
}

// A user's file, kept as it came, whose check SQLite starts and then stops
// part-way with "database disk image is malformed": the check lists nothing
// and its schema reads.
inline bool malformedAtCheck(const QString &path)
{
    QFile::remove(path);
    return QFile::copy(QStringLiteral(VERSILO_SOURCE_DIR "/tests/userdata/fixtures/userdb-malformed-at-check.db"), path)
           && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The damage of the given name, as the tables of the tests call it: whether
// it was made, or nothing for a name that is none of these.
inline std::optional<bool> make(const QString &damage, const QString &path)
{
    if (damage == QLatin1String("key out of step"))
        return keyOutOfStep(path);
    if (damage == QLatin1String("cell offsets"))
        return cellOffsetsZeroed(path);
    if (damage == QLatin1String("long schema name"))
        return longSchemaName(path);
    if (damage == QLatin1String("malformed at check"))
        return malformedAtCheck(path);
    return std::nullopt;
}

} // namespace DamagedDatabase
