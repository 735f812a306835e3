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

// Enough entries for eight killed runs and a last one that finishes; each
// entry is its own transaction, so the count sets the test's time.
constexpr int entryCount = 300;

// Texts of a few pages each, so that most kills land inside a write.
QList<ExchangeRecord> largeImport()
{
    QList<ExchangeRecord> records;
    for (int i = 0; i < entryCount; ++i) {
        const QString text = QStringLiteral("পদ %1 'x' \"y\"\n").arg(i).repeated(100 + (i * 37) % 300);
        records.append({QStringLiteral("term %1").arg(i), text});
    }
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

// The helper's "stored <n>" lines as they come; the last count seen.
class Importer
{
public:
    Importer(const QString &database, const QString &file)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(IMPORT_HELPER), {database, file});
    }

    // Reads until n entries are stored or the helper ends, then kills it after
    // delayUs: the delays of the runs differ, so the kills land at different
    // points of a write.
    void killAfter(int n, int delayUs)
    {
        QElapsedTimer waited;
        waited.start();
        while (process.state() != QProcess::NotRunning && stored < n && waited.elapsed() < 60000) {
            if (!process.canReadLine() && !process.waitForReadyRead(1000))
                continue;
            while (process.canReadLine())
                take(QString::fromUtf8(process.readLine()).trimmed());
        }
        QThread::usleep(delayUs);
        if (process.state() != QProcess::NotRunning) {
            process.kill(); // SIGKILL: no handler, no clean-up of any kind
            process.waitForFinished(5000);
        }
        while (process.canReadLine())
            take(QString::fromUtf8(process.readLine()).trimmed());
    }

    QProcess process;
    int stored = 0;
    bool done = false;
    QStringList errors;

private:
    void take(const QString &line)
    {
        if (line.startsWith(QLatin1String("stored ")))
            stored = line.mid(7).toInt();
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
    void killedImportLeavesWholeEntries();
};

void TestImportKill::killedImportLeavesWholeEntries()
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
    int storedBefore = 0;
    int killedInsideAWrite = 0;
    // Each run goes on with what the killed one left; the last is let finish.
    // Per run: the entries it must have stored (counting its own only) and the
    // microseconds it is given after that before the kill.
    const std::pair<int, int> runs[] = {{1, 0}, {8, 150}, {16, 400}, {24, 650}, {32, 900}, {40, 1150},
                                        {48, 1400}, {56, 1700}, {entryCount + 1, 0}};
    for (const auto &[killAt, delayUs] : runs) {
        Importer importer(database, file);
        QVERIFY(importer.process.waitForStarted());
        importer.killAfter(killAt, delayUs);
        QVERIFY2(importer.errors.isEmpty(), qPrintable(importer.errors.join(QLatin1Char('\n'))));
        const bool lastRun = killAt > entryCount;
        QCOMPARE(importer.done, lastRun);

        // A journal left behind means the kill came inside a write; the open
        // below must then roll it back.
        if (QFile::exists(journal))
            ++killedInsideAWrite;

        // Opened as the program opens it at its next start.
        UserDatabase db;
        QStringList reports;
        db.reportError = [&reports](const QString &message) { reports << message; };
        QVERIFY(db.open(database));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        QCOMPARE(pragma(database, "pragma integrity_check"), QStringList{"ok"});

        // Every entry is whole or absent, and the file holds what was loaded.
        const QMap<QString, QString> &loaded = db.theolDict();
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
            if (expected.value(it.key()) != it.value())
                QFAIL(qPrintable(QStringLiteral("entry %1 is not whole").arg(it.key())));
        }
        QCOMPARE(pragma(database, "select count(*) from LBtheo"), QStringList{QString::number(loaded.size())});
        QCOMPARE(pragma(database, "select count(distinct vIncipit) from LBtheo"),
                 QStringList{QString::number(loaded.size())});
        QCOMPARE(pragma(database, "select count(*) from LBintros"), QStringList{"75"});

        // Whatever the helper had reported committed is there; a killed run
        // leaves the rest of the import undone.
        QVERIFY2(loaded.size() >= storedBefore + importer.stored,
                 qPrintable(QStringLiteral("%1 loaded, %2 + %3 stored").arg(loaded.size()).arg(storedBefore)
                                .arg(importer.stored)));
        if (lastRun)
            QCOMPARE(loaded, expected);
        else
            QVERIFY2(loaded.size() < entryCount, "the helper finished before it was killed");
        storedBefore = int(loaded.size());
        db.close();
    }
    // Kills between two writes prove little; the helper keeps a write open most
    // of the time, so some of the eight land inside one.
    QVERIFY(killedInsideAWrite > 0);
}

QTEST_GUILESS_MAIN(TestImportKill)
#include "tst_importkill.moc"
