// The home ctest gives each test: every folder the program or Qt may write in
// is private to the test and empty when it starts. The test leaves a file in
// each, so that a run that finds one knows its home was not emptied.

#include "settings/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace {

const char *const variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "XDG_RUNTIME_DIR"};

QString folderOf(const char *variable)
{
    return QDir::cleanPath(qEnvironmentVariable(variable));
}

bool within(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

class TestPrivateHome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("VERSILO_TEST_HOME"), "run through ctest, which makes the home");
    }

    void foldersArePrivate_data()
    {
        QTest::addColumn<QByteArray>("variable");
        for (const char *variable : variables)
            QTest::newRow(variable) << QByteArray(variable);
    }
    // Each folder lies in the test's own home and is empty: nothing of an
    // earlier run, this test's own marker included, is found.
    void foldersArePrivate()
    {
        QFETCH(QByteArray, variable);
        const QString root = folderOf("VERSILO_TEST_HOME");
        const QString folder = folderOf(variable.constData());
        QVERIFY2(within(folder, root) && folder != root, qPrintable(folder));
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        const QStringList found = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot);
        QVERIFY2(found.isEmpty(), qPrintable(folder + QLatin1String(" holds ") + found.join(QLatin1String(", "))));
        for (const char *other : variables) {
            if (other != variable)
                QVERIFY2(folderOf(other) != folder, other);
        }
    }

    // Qt refuses a runtime folder that others can enter.
    void runtimeFolderIsTheOwners()
    {
        const QFile::Permissions permissions = QFileInfo(folderOf("XDG_RUNTIME_DIR")).permissions();
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(permissions & owner, owner);
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        QCOMPARE(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)),
                 folderOf("XDG_RUNTIME_DIR"));
    }

    // Where the program and Qt write: the user database and preferences
    // record in the data folder, Qt's own settings and caches.
    void writesLandInTheHome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("program's data") << Folders::dataFolder() << QByteArray("XDG_DATA_HOME");
        QTest::newRow("data") << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              << QByteArray("XDG_DATA_HOME");
        QTest::newRow("config") << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                << QByteArray("XDG_CONFIG_HOME");
        QTest::newRow("cache") << QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                               << QByteArray("XDG_CACHE_HOME");
        QTest::newRow("home") << QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
                              << QByteArray("HOME");
    }
    void writesLandInTheHome()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, variable);
        QVERIFY2(within(QDir::cleanPath(path), folderOf(variable.constData())), qPrintable(path));
    }

    // Left on purpose for the next run to find, should its home not be emptied.
    void cleanupTestCase()
    {
        for (const char *variable : variables) {
            QFile marker(QDir(folderOf(variable)).filePath(QStringLiteral("left by tst_privatehome")));
            QVERIFY(marker.open(QIODevice::WriteOnly));
        }
    }
};

QTEST_GUILESS_MAIN(TestPrivateHome)
#include "tst_privatehome.moc"
