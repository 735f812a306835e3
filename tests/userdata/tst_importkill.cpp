#include "killtexts.h"

#include "userdata/exchangefile.h"
#include "userdata/userdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

// Enough entries that their one transaction takes a while to write, so that
// the kills land at different points inside it.
constexpr int entryCount = KillTexts::termCount;

QList<ExchangeRecord> largeImport()
{
    QList<ExchangeRecord> records;
    for (int i = 0; i < entryCount; ++i)
        records.append({KillTexts::termKey(i), KillTexts::text(i)});
    return records;
}

QStringList pragma(const QString &path, const char *sql)
{
    QStringList result;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, sql, [](void *out, int, char **values, char **) {
            static_cast<QStringList *>(out)->append(QString::fromUtf8(values[0] ? values[0] : "<null>"));
            return 0;
        }, &result, nullptr);
    }
    sqlite3_close_v2(db);
    return result;
}

// Opens the file as the program opens it at its next start: it must open
// without a report and whole.
void openAsAtStart(UserDatabase &db, const QString &database)
{
    QStringList reports;
    db.reportError = [&reports](const QString &message) { reports << message; };
    const bool opened = db.open(database);
    db.reportError = {};
    QVERIFY(opened);
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
    QCOMPARE(pragma(database, "pragma integrity_check"), QStringList{"ok"});
    QCOMPARE(pragma(database, "select count(*) from LBintros"), QStringList{"75"});
}

// The helper's lines as they come.
class Importer
{
public:
    Importer(const QString &database, const QString &file) : Importer(QStringList{database, file}) {}
    explicit Importer(const QStringList &arguments)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(IMPORT_HELPER), arguments);
    }

    // Reads until the entries are listed (or, with delayUs below 0, until the
    // helper ends), then kills it after delayUs: the delays of the runs
    // differ, so the kills land at different points of the write.
    void killAfter(int delayUs)
    {
        QElapsedTimer waited;
        waited.start();
        const auto waiting = [&] { return delayUs < 0 ? !done : listed < 0; };
        while (process.state() != QProcess::NotRunning && waiting() && waited.elapsed() < 60000) {
            if (!process.canReadLine() && !process.waitForReadyRead(1000))
                continue;
            while (process.canReadLine())
                take(QString::fromUtf8(process.readLine()).trimmed());
        }
        QThread::usleep(std::max(delayUs, 0));
        if (process.state() != QProcess::NotRunning) {
            process.kill(); // SIGKILL: no handler, no clean-up of any kind
            process.waitForFinished(5000);
        }
        while (process.canReadLine())
            take(QString::fromUtf8(process.readLine()).trimmed());
    }

    QProcess process;
    int listed = -1;
    int stored = 0;
    int committed = 0; // the editor's actions said to be committed
    bool done = false;
    QStringList errors;

private:
    void take(const QString &line)
    {
        if (line.startsWith(QLatin1String("listed ")))
            listed = line.mid(7).toInt();
        else if (line.startsWith(QLatin1String("stored ")))
            stored = line.mid(7).toInt();
        else if (line.startsWith(QLatin1String("committed ")))
            committed = line.mid(10).toInt() + 1;
        else if (line == QLatin1String("done"))
            done = true;
        else if (line.startsWith(QLatin1String("error")))
            errors << line;
    }
};

} // namespace

class TestImportKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedImportLeavesAllOrNone();
    void killedEditKeepsCommittedEntries_data();
    void killedEditKeepsCommittedEntries();
};

void TestImportKill::killedImportLeavesAllOrNone()
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("LB database"));
    const QString file = dir.filePath(QStringLiteral("large.theolb"));
    const QList<ExchangeRecord> records = largeImport();
    QString error;
    QVERIFY2(ExchangeFile::write(file, EntryKind::Theo, records, &error), qPrintable(error));
    QMap<QString, QString> expected;
    for (const ExchangeRecord &r : records)
        expected.insert(r.key, r.text);

    const QString journal = database + QStringLiteral("-journal");
    int killedInsideAWrite = 0;
    // Each run goes on with what the killed one left; the last is let finish.
    // Per run: the microseconds between the listing and the kill.
    const int runs[] = {0, 1000, 3000, 6000, 10000, 15000, 25000, 40000, -1};
    for (const int delayUs : runs) {
        Importer importer(database, file);
        QVERIFY(importer.process.waitForStarted());
        importer.killAfter(delayUs);
        QVERIFY2(importer.errors.isEmpty(), qPrintable(importer.errors.join(QLatin1Char('\n'))));
        const bool lastRun = delayUs < 0;
        if (lastRun)
            QVERIFY(importer.done);

        // A journal left behind means the kill came inside the write; the open
        // below must then roll it back.
        if (QFile::exists(journal))
            ++killedInsideAWrite;

        UserDatabase db;
        openAsAtStart(db, database);
        if (QTest::currentTestFailed())
            return;

        // The file's entries are all there or none is, and the file holds what
        // was loaded.
        const QMap<QString, QString> &loaded = db.theolDict();
        QVERIFY2(loaded.isEmpty() || loaded == expected,
                 qPrintable(QStringLiteral("%1 of %2 entries after a kill").arg(loaded.size()).arg(entryCount)));
        QCOMPARE(pragma(database, "select count(*) from LBtheo"), QStringList{QString::number(loaded.size())});
        // What the helper reported committed is there.
        if (importer.stored > 0)
            QCOMPARE(loaded, expected);
        if (lastRun)
            QCOMPARE(loaded, expected);
        db.close();
    }
    // Kills outside the write prove little; some must land inside it.
    QVERIFY(killedInsideAWrite > 0);
}

// The editor's actions, each killed at several points: every action said to
// be committed is in the file whole; the one under way is there whole or not
// at all; the file opens clean.
void TestImportKill::killedEditKeepsCommittedEntries_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("filledFirst");
    QTest::newRow("save terms") << "save" << false;
    QTest::newRow("save introductions") << "intro" << false;
    QTest::newRow("delete terms") << "delete" << true;
    QTest::newRow("clear terms") << "clear" << true;
}

void TestImportKill::killedEditKeepsCommittedEntries()
{
    QFETCH(QString, operation);
    QFETCH(bool, filledFirst);
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start"));
    {
        UserDatabase db;
        QVERIFY(db.open(start));
        QList<UserDatabase::Entry> entries;
        for (int i = 0; filledFirst && i < entryCount; ++i)
            entries.append({KillTexts::termKey(i), KillTexts::text(i)});
        QVERIFY(entries.isEmpty() || db.writeEntries(EntryKind::Theo, entries));
        db.close();
    }
    const bool intros = operation == QLatin1String("intro");
    const int count = intros ? UserDatabase::introCount : entryCount;
    int killedBeforeTheEnd = 0;
    // Per run, from the same start: the microseconds between the start of
    // the actions and the kill; the last run is let finish.
    const int runs[] = {0, 2000, 5000, 10000, 20000, 40000, -1};
    for (const int delayUs : runs) {
        const QString database = dir.filePath(QStringLiteral("LB database %1").arg(delayUs));
        QVERIFY(QFile::copy(start, database));
        Importer editor(QStringList{database, QStringLiteral("--edit"), operation});
        QVERIFY(editor.process.waitForStarted());
        editor.killAfter(delayUs);
        QVERIFY2(editor.errors.isEmpty(), qPrintable(editor.errors.join(QLatin1Char('\n'))));
        if (delayUs < 0)
            QVERIFY(editor.done);
        else if (!editor.done)
            ++killedBeforeTheEnd;

        UserDatabase db;
        openAsAtStart(db, database);
        if (QTest::currentTestFailed())
            return;

        if (operation == QLatin1String("clear")) {
            // One transaction: every term or none.
            QVERIFY2(db.theolDict().isEmpty() || db.theolDict().size() == count,
                     qPrintable(QStringLiteral("%1 terms after a kill").arg(db.theolDict().size())));
            if (editor.committed > 0)
                QVERIFY(db.theolDict().isEmpty());
            for (auto it = db.theolDict().cbegin(); it != db.theolDict().cend(); ++it)
                QCOMPARE(it.value(), KillTexts::text(it.key().mid(5).toInt()));
            db.close();
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const QString key = KillTexts::termKey(i);
            const bool present = intros ? !db.introDict().value(i).isEmpty() : db.theolDict().contains(key);
            const QString text = intros ? db.introDict().value(i) : db.theolDict().value(key);
            // An entry there at all is there whole.
            if (present)
                QVERIFY2(text == KillTexts::text(i), qPrintable(QStringLiteral("entry %1 is cut").arg(i)));
            const bool wanted = operation != QLatin1String("delete");
            if (i < editor.committed)
                QVERIFY2(present == wanted, qPrintable(QStringLiteral("committed entry %1 lost").arg(i)));
            // The actions run in order: none after the one under way has begun.
            if (i > editor.committed)
                QVERIFY2(present != wanted, qPrintable(QStringLiteral("entry %1 changed early").arg(i)));
        }
        QCOMPARE(pragma(database, "select count(*) from LBtheo"), QStringList{QString::number(db.theolDict().size())});
        db.close();
    }
    // Kills after the work was done prove little; some must land before.
    QVERIFY(killedBeforeTheEnd > 0);
}

QTEST_GUILESS_MAIN(TestImportKill)
#include "tst_importkill.moc"
