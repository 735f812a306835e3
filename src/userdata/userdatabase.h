#pragma once

#include "entrykind.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

// The user's own introductions, biblical notes and theological terms: one
// SQLite file, mirrored in three dictionaries that every reader uses. Each
// write is one transaction, and a dictionary changes only once its write has
// been committed, so the mirror never shows what the file does not hold.
//
// Pages and windows that show entries listen to the change signals instead of
// being told by whoever wrote: a signal comes only after a committed change,
// when the dictionary already shows it.
class UserDatabase : public QObject
{
    Q_OBJECT

public:
    // Introduction numbers run from 0 (Old Testament introduction) to 74.
    static constexpr int introCount = 75;

    explicit UserDatabase(QObject *parent = nullptr);
    ~UserDatabase() override;

    // Failures are told to the user through this; without it they go to the log.
    std::function<void(const QString &message)> reportError;

    // Creates the file with its tables when it is missing, then opens it and
    // loads the dictionaries. False, with the failure reported, when no usable
    // connection came of it or a table could not be read whole; the
    // dictionaries are then empty and the file is left as it was.
    // A file that cannot be written is opened read-only: its entries are
    // loaded, the user is told that changes cannot be saved, and every write
    // is refused with that message.
    bool open(const QString &path);
    bool isOpen() const { return LBdatabase != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    // What SQLite's check found wrong in the file that the last open()
    // refused as damaged, a line for each problem; empty otherwise. The
    // report names the file and says that it is damaged, without the list.
    QString damageFound() const { return m_damageFound; }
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

    // Stores many entries of one kind in one transaction: all of them or, on
    // any failure (reported), none, with file and dictionary as they were.
    // Keys are as the writers above take them, introductions' numbers in
    // digits. Listeners hear of it once, by entriesChanged.
    struct Entry
    {
        QString key;
        QString text;
    };
    bool writeEntries(EntryKind kind, const QList<Entry> &entries);

    // The editor's deletions: one entry, or every note or term. Introductions
    // are never deleted.
    bool deleteDBnotes(const QString &key);
    bool deleteDBtheo(const QString &key);
    bool clearDBnotes();
    bool clearDBtheo();

    // Compacts the file now, as after clearing a table; false, with the
    // failure reported, when it could not be done.
    bool compactNow();

    // Set by a deletion; the file is compacted when it closes.
    bool doDBvacuum = false;

    // While one lives, the writes send no entryChanged each; when the last one
    // ends, each kind that changed gets one entriesChanged. An import of a
    // thousand entries is then one refresh, not a thousand.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(UserDatabase &db);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch &) = delete;
        ChangeBatch &operator=(const ChangeBatch &) = delete;

    private:
        UserDatabase &m_db;
    };

    // A text put inside a quoted SQL literal. Our statements bind their values
    // instead; this is for text that is shown as SQL.
    static QString beautifyDB(const QString &text);

    // The report of a failed statement: "Database Error: ", the code, a blank
    // line and SQLite's message, in the interface language and its digits.
    static QString errorReport(int code, const QString &message);
    // The report of a file that could not be created.
    static QString creationFailedReport();

Q_SIGNALS:
    // One entry was stored or deleted. The key is a note's verse key, a term,
    // or an introduction's number in digits.
    void entryChanged(EntryKind kind, const QString &key);
    // Any number of entries of the kind changed at once: a cleared table, or
    // the writes of a ChangeBatch.
    void entriesChanged(EntryKind kind);
    // The dictionaries were loaded anew by open(), whatever its outcome.
    void reloaded();

private:
    bool createNewDB();
    bool openDB();
    bool checkIntegrity();
    void reportDamage(const QString &found);
    bool prepareAndLoad();
    bool upgradeSchema(bool introsExisted);
    bool load();
    bool readDBintros();
    bool readDBNotes();
    bool readDBtheo();
    bool compact();
    void closeConnection();
    void clearDicts();
    void changed(EntryKind kind, const QString &key);

    // Runs the statements of one write between BEGIN and COMMIT; on any
    // failure rolls back and reports. True only once the commit succeeded.
    bool transaction(const std::function<bool()> &statements);
    bool exec(const char *sql);
    bool upsertKeyed(const char *sql, const QString &key, const QString &text);
    bool deleteKeyed(const char *sql, const QString &key);
    void report(const QString &message);
    QString lastErrorReport() const;

    sqlite3 *LBdatabase = nullptr;
    QString m_path;
    bool m_readOnly = false;
    // Reports of a running open(), told as one once it is known how it ended.
    bool m_opening = false;
    QStringList m_openReports;
    QString m_damageFound;
    int m_batchDepth = 0;
    int m_batchKinds = 0; // one bit per EntryKind
    QMap<int, QString> m_introDict;
    QMap<QString, QString> m_notesDict;
    QMap<QString, QString> m_theolDict;
};
