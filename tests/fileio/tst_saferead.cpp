/*
 * Checks that a regular file within a size limit is read whole, and that other paths give the
 * right kind of failure, message and no data. A table row names a setup, from which the test
 * builds a file, link, folder or pipe in a temporary folder. The read then runs through
 * readWithin(), which reports a hang instead of suffering it. The hang is checked first, since the
 * result means little after one.
 */
#include "fileio/saferead.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using FileIO::ReadResult;

namespace {
// The limit itself is allowed: 64 bytes are read, 65 refused. The expected message and the Bangla
// digits below spell out both numbers, so they change with it.
constexpr qint64 limit = 64;

// Reads on a thread of its own, so that an open that waits for a named pipe's
// writer fails the test instead of stopping it. A waiting open is then set
// free by a writer, so that the thread can end.
ReadResult readWithin(const QString &path, bool *hung)
{
    // The async policy forces a real thread. A deferred call would run inside get(), on this
    // thread, and wait_for() would never find it ready.
    auto reading = std::async(std::launch::async, [path] { return FileIO::readRegularFile(path, limit); });
    *hung = reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (*hung) {
        // O_NONBLOCK keeps this open from waiting in its turn: with no reader on the pipe it fails
        // at once. If it succeeds, the waiting open returns, and closing the writer gives the
        // reader end of file.
        const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    // Waits for the thread to end, so the writer above has to come first.
    return reading.get();
}

// A short write counts as failure. With empty bytes, 0 written equals size 0, so an empty file
// succeeds.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestSafeRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyRegularFilesWithinTheLimit_data();
    void readsOnlyRegularFilesWithinTheLimit();
};

void TestSafeRead::readsOnlyRegularFilesWithinTheLimit_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("message"); // in English, %1 the path

    const QByteArray full(limit, 'x');
    const QString missing = QStringLiteral("The file “%1” is missing.");
    // Both places are filled in one arg() call, with "%1" standing in for itself, so the path can
    // be put in later. Two chained calls would replace the inserted "%1" again.
    const QString notRead = QStringLiteral("The path “%1” leads to %2, not to a regular file, so it is not read.");
    QTest::newRow("regular file") << "file" << QByteArray("Gen|1|1| \xd7\x91\n") << int(ReadResult::None) << "";
    QTest::newRow("exactly the limit") << "file" << full << int(ReadResult::None) << "";
    // No bytes is a valid answer and must not be taken for a failure.
    QTest::newRow("empty file") << "file" << QByteArray() << int(ReadResult::None) << "";
    QTest::newRow("one byte over the limit") << "file" << full + 'y' << int(ReadResult::TooLarge)
                                             << "The file “%1” has 65 bytes, more than the 64 it may have, so it is not read.";
    QTest::newRow("missing file") << "none" << QByteArray() << int(ReadResult::Missing) << missing;
    // The link exists but its target does not; opening follows the link, so it counts as missing.
    QTest::newRow("link to nothing") << "dangling" << QByteArray() << int(ReadResult::Missing) << missing;
    QTest::newRow("folder") << "folder" << QByteArray() << int(ReadResult::NotRegular)
                            << notRead.arg(QStringLiteral("%1"), QStringLiteral("a folder"));
    QTest::newRow("named pipe") << "fifo" << QByteArray() << int(ReadResult::NotRegular)
                                << notRead.arg(QStringLiteral("%1"), QStringLiteral("a named pipe"));
    // This device never reaches an end, so reading it until end of file would not stop.
    QTest::newRow("link to /dev/zero") << "zero" << QByteArray() << int(ReadResult::NotRegular)
                                       << notRead.arg(QStringLiteral("%1"), QStringLiteral("a device"));
    // The system's reason as the system gives it (the tests run in the C locale).
    QTest::newRow("unreadable file") << "unreadable" << QByteArray("secret") << int(ReadResult::CannotOpen)
                                     << "The file “%1” cannot be opened: Permission denied.";
}

void TestSafeRead::readsOnlyRegularFilesWithinTheLimit()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(int, failure);
    QFETCH(QString, message);
    // Skipped before anything is built, since the open would succeed and the expected failure
    // could not occur.
    if (setup == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("Running as root, which reads any file whatever its permissions.");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
    const QByteArray encoded = QFile::encodeName(path);
    if (setup == QLatin1String("file") || setup == QLatin1String("unreadable"))
        QVERIFY(writeFile(path, bytes));
    // Comes after the write, because the file must exist before its permissions can be cut to
    // writing alone.
    if (setup == QLatin1String("unreadable"))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    else if (setup == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), path));
    else if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (setup == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(encoded.constData(), 0600), 0);
    else if (setup == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    bool hung = false;
    const ReadResult read = readWithin(path, &hung);
    QVERIFY2(!hung, "the read waited instead of answering");
    QCOMPARE(int(read.failure), failure);
    QCOMPARE(read.ok(), failure == ReadResult::None);
    QCOMPARE(read.message(path, QStringLiteral("en")), message.isEmpty() ? QString() : message.arg(path));
    if (read.ok()) {
        QCOMPARE(read.data, bytes);
        QCOMPARE(read.size, bytes.size());
    } else {
        // A refused file hands over nothing, not even the 64 bytes that would have fitted.
        QVERIFY(read.data.isEmpty());
    }
    if (failure == ReadResult::TooLarge) {
        // The true size, 65, is still reported, because the message quotes it.
        QCOMPARE(read.size, bytes.size());
        // A Bangla sentence counts in Bangla digits.
        const QString bangla = read.message(path, QStringLiteral("bn"));
        // The digits looked for are 65, the size, and 64, the limit.
        QVERIFY2(bangla.contains(QStringLiteral("৬৫")) && bangla.contains(QStringLiteral("৬৪")), qPrintable(bangla));
    }
    if (failure == ReadResult::Missing || failure == ReadResult::CannotOpen)
        QVERIFY(!read.reason.isEmpty());
}

QTEST_GUILESS_MAIN(TestSafeRead)
#include "tst_saferead.moc"
