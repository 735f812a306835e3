#pragma once

#include <QMap>
#include <QString>

#include <functional>

struct sqlite3;

// The user's own introductions, biblical notes and theological terms: one
// SQLite file, mirrored in three dictionaries that every reader uses. Each
// write is one transaction, and a dictionary changes only once its write has
// been committed, so the mirror never shows what the file does not hold.
class UserDatabase
{
public:
    // Introduction numbers run from 0 (Old Testament introduction) to 74.
    static constexpr int introCount = 75;

    UserDatabase() = default;
    ~UserDatabase();
    UserDatabase(const UserDatabase &) = delete;
    UserDatabase &operator=(const UserDatabase &) = delete;

    // Failures are told to the user through this; without it they go to the log.
    std::function<void(const QString &message)> reportError;

    // Creates the file with its tables when it is missing, then opens it and
    // loads the dictionaries. False, with the failure reported, when no usable
    // connection came of it; the dictionaries are then empty.
    bool open(const QString &path);
    bool isOpen() const { return LBdatabase != nullptr; }
    QString path() const { return m_path; }
    // Compacts the file first when an entry was deleted during the run.
    void close();

    const QMap<int, QString> &introDict() const { return m_introDict; }
    const QMap<QString, QString> &notesDict() const { return m_notesDict; }
    const QMap<QString, QString> &theolDict() const { return m_theolDict; }

    // Each stores one entry, adding its row when it has none, and then the
    // dictionary. False, with the failure reported, leaves file and dictionary
    // as they were. An introduction with an empty text leaves the dictionary,
    // as the next start would find it.
    bool writeDBintros(int number, const QString &text);
    bool writeDBnotes(const QString &key, const QString &text);
    bool writeDBtheo(const QString &key, const QString &text);

    // The editor's deletions: one entry, or every note or term. Introductions
    // are never deleted.
    bool deleteDBnotes(const QString &key);
    bool deleteDBtheo(const QString &key);
    bool clearDBnotes();
    bool clearDBtheo();

    // Set by a deletion; the file is compacted when it closes.
    bool doDBvacuum = false;

    // A text put inside a quoted SQL literal. Our statements bind their values
    // instead; this is for text that is shown as SQL.
    static QString beautifyDB(const QString &text);

    // The report of a failed statement: "Database Error: ", the code, a blank
    // line and SQLite's message.
    static QString errorReport(int code, const QString &message);
    // The report of a file that could not be created.
    static QString creationFailedReport();

private:
    bool createNewDB();
    bool openDB();
    bool ensureSchema();
    void readDBintros();
    void readDBNotes();
    void readDBtheo();
    bool compact();
    void closeConnection();

    // Runs the statements of one write between BEGIN and COMMIT; on any
    // failure rolls back and reports. True only once the commit succeeded.
    bool transaction(const std::function<bool()> &statements);
    bool exec(const char *sql);
    bool upsertKeyed(const char *sql, const QString &key, const QString &text);
    bool deleteKeyed(const char *sql, const QString &key);
    void report(const QString &message) const;
    QString lastErrorReport() const;

    sqlite3 *LBdatabase = nullptr;
    QString m_path;
    QMap<int, QString> m_introDict;
    QMap<QString, QString> m_notesDict;
    QMap<QString, QString> m_theolDict;
};
