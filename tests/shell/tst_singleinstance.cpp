#include "shell/singleinstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kAnotherInstanceRuns = 3; // the peer's exit code as a later instance

QStringList received(const QSignalSpy &spy)
{
    QStringList paths;
    for (const QList<QVariant> &call : spy)
        paths << call.at(0).toString();
    return paths;
}

// What a sender that is not one of ours might write.
void sendRaw(const QString &socketPath, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    QVERIFY(socket.waitForConnected(2000));
    socket.write(bytes);
    QVERIFY(socket.waitForBytesWritten(2000));
    socket.disconnectFromServer();
}

// The stand-in program, run in a private runtime folder, read line by line.
class Peer
{
public:
    Peer(const QString &runtimeFolder, const QStringList &arguments, const QString &workingFolder = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
        process.setProcessEnvironment(environment);
        if (!workingFolder.isEmpty())
            process.setWorkingDirectory(workingFolder);
        process.start(SINGLEINSTANCE_PEER, arguments);
    }

    ~Peer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
    }

    bool waitForLine(const QString &line, int timeout = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!lines().contains(line)) {
            if (waited.elapsed() > timeout || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(50);
        }
        return true;
    }

    QStringList lines()
    {
        output += process.readAllStandardOutput();
        return QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
    }

    QProcess process;
    QByteArray output;
};
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_runtime.isValid());
        // Short, because a socket path has a small length limit; owner-only,
        // because otherwise Qt does not take it as a runtime folder.
        m_folder = m_runtime.path() + "/" + QString::number(m_tag++);
        QVERIFY(QDir().mkdir(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void secondHandsItsDocumentToFirst()
    {
        SingleInstanceChannel first(m_folder);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));
        QVERIFY(first.holdsLock());
        QVERIFY(first.isListening());
        QVERIFY(QFileInfo::exists(first.lockPath()));
        // Other users must not hand documents to us.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(first.socketPath()).permissions() & others, QFile::Permissions());

        SingleInstanceChannel second(m_folder);
        QVERIFY(!second.claim("/d/x.notelb"));
        QVERIFY(!second.holdsLock());
        QVERIFY(!second.isListening());
        QVERIFY(spy.wait(2000));
        QCOMPARE(received(spy), QStringList{"/d/x.notelb"});
    }

    // Later instances that start one after the other all get through, in the
    // order they came, whether or not the first had a chance to read in between;
    // one without a document is no message.
    void severalSendersArriveInOrder_data()
    {
        QTest::addColumn<bool>("pauseBetween");
        QTest::newRow("all at once") << false;
        QTest::newRow("one by one") << true;
    }

    void severalSendersArriveInOrder()
    {
        QFETCH(bool, pauseBetween);
        SingleInstanceChannel first(m_folder);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));

        const QStringList documents{"/d/a.introlb", "", "/d/b c.notelb", "/d/ক.theolb"};
        for (const QString &document : documents) {
            SingleInstanceChannel later(m_folder);
            QVERIFY(!later.claim(document));
            if (pauseBetween)
                QTest::qWait(50);
        }
        const QStringList expected{"/d/a.introlb", "/d/b c.notelb", "/d/ক.theolb"};
        QTRY_COMPARE(received(spy), expected);
        QTest::qWait(100);
        QCOMPARE(received(spy), expected);
    }

    // A sender that connected first comes first, even when it closes last.
    void slowEarlierSenderKeepsItsPlace()
    {
        SingleInstanceChannel first(m_folder);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));

        QLocalSocket slow;
        slow.connectToServer(first.socketPath());
        QVERIFY(slow.waitForConnected(2000));
        slow.write("/d/slow.notelb");
        QVERIFY(slow.waitForBytesWritten(2000));
        QTest::qWait(50);
        SingleInstanceChannel quick(m_folder);
        QVERIFY(!quick.claim("/d/quick.notelb"));
        QTest::qWait(100);
        QCOMPARE(spy.count(), 0);

        slow.disconnectFromServer();
        QTRY_COMPARE(received(spy), (QStringList{"/d/slow.notelb", "/d/quick.notelb"}));
    }

    // The running instance was started from another folder than the later one.
    void relativeDocumentArrivesAbsolute()
    {
        SingleInstanceChannel first(m_folder);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));
        SingleInstanceChannel second(m_folder);
        QVERIFY(!second.claim("sub/x.notelb"));
        QVERIFY(spy.wait(2000));
        QCOMPARE(received(spy), QStringList{QDir::current().absoluteFilePath("sub/x.notelb")});
    }

    // Whatever else reaches the socket is dropped, and the channel keeps serving.
    void unusableMessagesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not UTF-8") << QByteArray("/d/\xff\xfe.notelb");
        // The first two bytes of a Bangla letter: the rest is no shorter path.
        QTest::newRow("cut inside a character") << QByteArray("/d/mine\xe0\xa6");
        QTest::newRow("relative path") << QByteArray("x.notelb");
        QTest::newRow("resource path") << QByteArray(":/d/x.notelb");
        QTest::newRow("NUL inside") << QByteArray("/d/x.notelb\0/etc/passwd", 23);
        QTest::newRow("too long") << QByteArray("/") + QByteArray(SingleInstanceChannel::kMaxMessageBytes, 'a');
    }

    void unusableMessagesAreIgnored()
    {
        QFETCH(QByteArray, bytes);
        SingleInstanceChannel first(m_folder);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));
        sendRaw(first.socketPath(), bytes);
        SingleInstanceChannel later(m_folder);
        QVERIFY(!later.claim("/d/after.notelb"));
        QTRY_COMPARE(received(spy), QStringList{"/d/after.notelb"});
    }

    void senderThatNeverClosesDoesNotHoldUpOthers()
    {
        SingleInstanceChannel first(m_folder);
        first.setPeerTimeout(300);
        QSignalSpy spy(&first, &SingleInstanceChannel::msgReceived);
        QVERIFY(first.claim(QString()));

        QLocalSocket stuck;
        stuck.connectToServer(first.socketPath());
        QVERIFY(stuck.waitForConnected(2000));
        stuck.write("/d/half");
        QVERIFY(stuck.waitForBytesWritten(2000));
        SingleInstanceChannel later(m_folder);
        QVERIFY(!later.claim("/d/after.notelb"));
        QTRY_COMPARE_WITH_TIMEOUT(received(spy), QStringList{"/d/after.notelb"}, 3000);
    }

    // The lock is held for the whole run: an old lock whose holder still runs
    // is not stale.
    void oldLockOfRunningInstanceHolds()
    {
        SingleInstanceChannel first(m_folder);
        QVERIFY(first.claim(QString()));
        QFile lock(first.lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        lock.close();

        SingleInstanceChannel second(m_folder);
        QVERIFY(!second.claim(QString()));
        QVERIFY(first.holdsLock());
    }

    void releaseLetsTheNextInstanceStart()
    {
        SingleInstanceChannel first(m_folder);
        QVERIFY(first.claim(QString()));
        const QString socketPath = first.socketPath();
        first.release();
        QVERIFY(!first.holdsLock());
        QVERIFY(!first.isListening());
        QVERIFY(!QFileInfo::exists(first.lockPath()));
        QVERIFY(!QFileInfo::exists(socketPath));

        SingleInstanceChannel next(m_folder);
        QSignalSpy spy(&next, &SingleInstanceChannel::msgReceived);
        QVERIFY(next.claim(QString()));
        SingleInstanceChannel later(m_folder);
        QVERIFY(!later.claim("/d/x.theolb"));
        QVERIFY(spy.wait(2000));
        QCOMPARE(received(spy), QStringList{"/d/x.theolb"});
    }

    // A crashed run can leave its socket file; the new first instance listens anyway.
    void leftoverSocketFileIsReplaced()
    {
        SingleInstanceChannel first(m_folder);
        QFile leftover(first.socketPath());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(first.claim(QString()));
        QVERIFY(first.isListening());
    }

    // When no lock can be taken at all nobody can say whether another instance
    // runs; the program starts rather than locking the user out.
    void unusableFolderStillStarts()
    {
        QFile blocker(m_folder + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SingleInstanceChannel channel(blocker.fileName() + "/runtime");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot take the lock"));
        QVERIFY(channel.claim("/d/x.notelb"));
        QVERIFY(!channel.isListening());
    }

    // Two real processes of the stand-in program, which uses the channel as the
    // program does: the later one quits at once, its document is opened by the
    // first after start-up, after the first's own document.
    void secondProcessHandsOverAndQuits()
    {
        QTemporaryDir elsewhere;
        Peer first(m_folder, {"/d/first.introlb"});
        QVERIFY2(first.waitForLine("listening"), qPrintable(first.process.readAllStandardError()));
        QVERIFY(QFileInfo::exists(m_folder + "/" + SingleInstanceChannel::lockFileName()));
        QVERIFY(QFileInfo::exists(m_folder + "/" + SingleInstanceChannel::socketFileName()));

        Peer second(m_folder, {"sub/second.notelb"}, elsewhere.path());
        QVERIFY(second.process.waitForFinished(SingleInstanceChannel::kHandOverWaitMs));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), kAnotherInstanceRuns);
        QVERIFY(second.lines().isEmpty());
        const QString secondDocument = elsewhere.path() + "/sub/second.notelb";
        QVERIFY(first.waitForLine("received " + secondDocument));

        Peer third(m_folder, {});
        QVERIFY(third.process.waitForFinished(SingleInstanceChannel::kHandOverWaitMs));
        QCOMPARE(third.process.exitCode(), kAnotherInstanceRuns);

        // Nothing opens before start-up has finished.
        QTest::qWait(150);
        QCOMPARE(first.lines(), (QStringList{"listening", "received " + secondDocument}));
        first.process.write("ready\n");
        QVERIFY(first.waitForLine("open Notes " + secondDocument));
        QCOMPARE(first.lines(), (QStringList{"listening", "received " + secondDocument,
                                             "open Intros /d/first.introlb", "open Notes " + secondDocument}));

        first.process.closeWriteChannel();
        QVERIFY(first.process.waitForFinished(5000));
        QCOMPARE(first.process.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(m_folder + "/" + SingleInstanceChannel::lockFileName()));
        QVERIFY(!QFileInfo::exists(m_folder + "/" + SingleInstanceChannel::socketFileName()));
    }

    void lockOfCrashedProcessIsTakenOver()
    {
        {
            Peer crashed(m_folder, {});
            QVERIFY(crashed.waitForLine("listening"));
            crashed.process.kill();
            QVERIFY(crashed.process.waitForFinished(5000));
        }
        QVERIFY(QFileInfo::exists(m_folder + "/" + SingleInstanceChannel::lockFileName()));

        Peer next(m_folder, {});
        QVERIFY2(next.waitForLine("listening"), qPrintable(next.process.readAllStandardError()));
        Peer later(m_folder, {"/d/x.theolb"});
        QVERIFY(later.process.waitForFinished(SingleInstanceChannel::kHandOverWaitMs));
        QCOMPARE(later.process.exitCode(), kAnotherInstanceRuns);
        QVERIFY(next.waitForLine("received /d/x.theolb"));
    }

private:
    QTemporaryDir m_runtime;
    QString m_folder;
    int m_tag = 0;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
