#include "fileio/atomicwrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Files this process writes may grow to room bytes while it lives; beyond,
// the kernel refuses the write with EFBIG (and the signal it sends with that
// is ignored meanwhile).
struct FileSizeLimit
{
    explicit FileSizeLimit(int room)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &saved) != 0)
            return;
        rlimit limited = saved;
        limited.rlim_cur = rlim_t(room);
        active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (active)
            ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
    bool active = false;
};

} // namespace

class TestAtomicWrite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesOnlyRegularFiles_data();
    void replacesOnlyRegularFiles();
    void refusedWriteNamesItsCause_data();
    void refusedWriteNamesItsCause();
};

void TestAtomicWrite::replacesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message"); // %1 is the path
    QTest::newRow("nothing there") << "none" << true << "";
    QTest::newRow("regular file") << "file" << true << "";
    QTest::newRow("link to a regular file") << "link to file" << true << "";
    const QString notReplaced = QStringLiteral("The path “%1” leads to %2, not to a regular file, so it is not replaced.");
    QTest::newRow("folder") << "folder" << false << notReplaced.arg(QStringLiteral("%1"), QStringLiteral("a folder"));
    QTest::newRow("named pipe") << "fifo" << false << notReplaced.arg(QStringLiteral("%1"), QStringLiteral("a named pipe"));
    QTest::newRow("link to a device") << "link to device" << false
                                      << notReplaced.arg(QStringLiteral("%1"), QStringLiteral("a device"));
    QTest::newRow("a file where the folder should be") << "file in the way" << false
                                                       << "The file “%1” cannot be written: its folder could not be created.";
}

void TestAtomicWrite::replacesOnlyRegularFiles()
{
    QFETCH(QString, setup);
    QFETCH(bool, written);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
    const QString target = dir.filePath(QStringLiteral("target"));
    const QByteArray targetName = QFile::encodeName(target);
    if (setup == QLatin1String("file") || setup == QLatin1String("link to file")) {
        QFile file(setup == QLatin1String("file") ? path : target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (setup == QLatin1String("link to device")) {
        // Root may replace a device node: a private one shows whether that
        // happens, where /dev/null would be the machine's own.
        if (::geteuid() == 0)
            QCOMPARE(::mknod(targetName.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), target));
    }
    if (setup.startsWith(QLatin1String("link to")))
        QVERIFY(QFile::link(target, path));
    if (setup == QLatin1String("file in the way")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        path += QStringLiteral("/Versilo Prefs");
    }

    FileIO::WriteFailure failure;
    QCOMPARE(FileIO::writeAtomically(path, "new", &failure), written);
    if (written) {
        // Written through a link, which stays a link.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QCOMPARE(QFileInfo(path).isSymLink(), setup == QLatin1String("link to file"));
    } else {
        QCOMPARE(failure.message(path, QStringLiteral("en")), message.arg(path));
    }
    if (setup == QLatin1String("link to device") && ::geteuid() == 0) {
        struct stat info{};
        QCOMPARE(::stat(targetName.constData(), &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }
}

void TestAtomicWrite::refusedWriteNamesItsCause_data()
{
    QTest::addColumn<int>("room");
    QTest::newRow("no room at all") << 0;
    // The disk takes part of the bytes and refuses only the next write.
    QTest::newRow("room for part") << 100;
}

// A disk that fills up is played by a limit on the size of the files this
// process writes: the kernel then takes what fits and refuses the rest with
// its own error, as a full disk does with "No space left on device".
void TestAtomicWrite::refusedWriteNamesItsCause()
{
    QFETCH(int, room);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
    QVERIFY(FileIO::writeAtomically(path, "old"));

    FileIO::WriteFailure failure;
    bool written = true;
    {
        const FileSizeLimit limit(room);
        QVERIFY(limit.active);
        written = FileIO::writeAtomically(path, QByteArray(4096, 'x'), &failure);
    }
    QVERIFY(!written);
    // The system's words, as the system gives them.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    QCOMPARE(failure.reason, reason);
    QCOMPARE(failure.message(path, QStringLiteral("en")),
             QStringLiteral("The file “%1” cannot be written: %2.").arg(path, reason));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Versilo Prefs")});
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
