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

// The helper's lines as they come.
class Importer
{
public:
    Importer(const QString &database, const QString &file)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(IMPORT_HELPER), {database, file});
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
    bool done = false;
    QStringList errors;

private:
    void take(const QString &line)
    {
        if (line.startsWith(QLatin1String("listed ")))
            listed = line.mid(7).toInt();
        else if (line.startsWith(QLatin1String("stored ")))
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
    void killedImportLeavesAllOrNone();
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

        // Opened as the program opens it at its next start.
        UserDatabase db;
        QStringList reports;
        db.reportError = [&reports](const QString &message) { reports << message; };
        QVERIFY(db.open(database));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        QCOMPARE(pragma(database, "pragma integrity_check"), QStringList{"ok"});

        // The file's entries are all there or none is, and the file holds what
        // was loaded.
        const QMap<QString, QString> &loaded = db.theolDict();
        QVERIFY2(loaded.isEmpty() || loaded == expected,
                 qPrintable(QStringLiteral("%1 of %2 entries after a kill").arg(loaded.size()).arg(entryCount)));
        QCOMPARE(pragma(database, "select count(*) from LBtheo"), QStringList{QString::number(loaded.size())});
        QCOMPARE(pragma(database, "select count(*) from LBintros"), QStringList{"75"});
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

QTEST_GUILESS_MAIN(TestImportKill)
#include "tst_importkill.moc"
