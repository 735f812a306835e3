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
    QTest::newRow("nothing there") << "none" << true;
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("link to a device") << "link to device" << false;
}

void TestAtomicWrite::replacesOnlyRegularFiles()
{
    QFETCH(QString, setup);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Versilo Prefs"));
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

    QString why;
    QCOMPARE(FileIO::writeAtomically(path, "new", &why), written);
    if (written) {
        // Written through a link, which stays a link.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QCOMPARE(QFileInfo(path).isSymLink(), setup == QLatin1String("link to file"));
    } else {
        QVERIFY2(why.contains(QLatin1String("not a regular file")), qPrintable(why));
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

    QString why;
    bool written = true;
    {
        const FileSizeLimit limit(room);
        QVERIFY(limit.active);
        written = FileIO::writeAtomically(path, QByteArray(4096, 'x'), &why);
    }
    QVERIFY(!written);
    QCOMPARE(why, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Versilo Prefs")});
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
