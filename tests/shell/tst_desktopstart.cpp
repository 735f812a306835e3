#include "damageddatabase.h"
#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "settings/prefsrecord.h"

#include "desktoptool.h"
#include "programrun.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/stat.h>

// A start whose preferences path holds no record that can be read or written
// tells the user so; whatever way the box is answered, by keys or by a
// screen reader, the main window stays and the program runs on.

namespace {
constexpr int startWait = 120000;

// ---------------------------------------------------------------------------
// The display, as xdotool sees it.

// The program's windows on show, with their widths.
QHash<QString, int> shownWindows(qint64 pid)
{
    QHash<QString, int> windows;
    const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")});
    for (const QString &id : found.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        for (const QString &line : shape.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                windows.insert(id, line.mid(6).toInt());
        }
    }
    return windows;
}

// A window's place and size as the X server has them, its frame left out.
QRect windowShape(const QString &id)
{
    QHash<QString, int> values;
    const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString &line : shape.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1).toInt());
    }
    return {values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")), values.value(QStringLiteral("WIDTH")),
            values.value(QStringLiteral("HEIGHT"))};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window is far wider than any box.
constexpr int boxWidthBelow = 800;

bool mainWindowShown(qint64 pid)
{
    const QHash<QString, int> windows = shownWindows(pid);
    return std::any_of(windows.cbegin(), windows.cend(), [](int width) { return width >= boxWidthBelow; });
}

// The box in front, once one is: active, the program's and not its main window.
QString activeBox(qint64 pid)
{
    const QString active = xdotool({QStringLiteral("getactivewindow")});
    const QHash<QString, int> windows = shownWindows(pid);
    return windows.contains(active) && windows.value(active) < boxWidthBelow ? active : QString();
}

// ---------------------------------------------------------------------------
// The accessibility bus, as a screen reader uses it.

struct Reference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Reference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Reference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}
} // namespace

Q_DECLARE_METATYPE(Reference)

namespace {
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
constexpr uint rolePushButton = 43;

class ScreenReader
{
public:
    // Says on the session bus that a screen reader runs (or no longer does),
    // as one does when it starts, so that programs started afterwards take part.
    static bool announce(bool running)
    {
        qDBusRegisterMetaType<Reference>();
        qDBusRegisterMetaType<QList<Reference>>();
        QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
            << QVariant::fromValue(QDBusVariant(running));
        return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
    }

    ScreenReader() : m_bus(connect()) {}

    bool connected() const { return m_bus.isConnected(); }

    // The application object of the process, once it has joined the bus.
    std::optional<Reference> application(qint64 pid) const
    {
        const Reference desktop{QStringLiteral("org.a11y.atspi.Registry"),
                                QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Reference &app : children(desktop)) {
            const QDBusReply<uint> owner = m_bus.interface()->servicePid(app.service);
            if (owner.isValid() && owner.value() == pid)
                return app;
        }
        return std::nullopt;
    }

    // The push button named button in a window whose texts hold every one of
    // texts, searched through the whole tree of the application.
    std::optional<Reference> buttonBeside(const Reference &application, const QStringList &texts,
                                          const QString &button) const
    {
        for (const Reference &window : children(application)) {
            QStringList names;
            std::optional<Reference> found;
            walk(window, [&](const Reference &node, const QString &name, uint role) {
                names << name;
                if (role == rolePushButton && name == button)
                    found = node;
            });
            const QString all = names.join(QLatin1Char('\n'));
            if (found && std::all_of(texts.cbegin(), texts.cend(), [&all](const QString &t) { return all.contains(t); }))
                return found;
        }
        return std::nullopt;
    }

    // The first action of the object, which for a button is its press.
    bool press(const Reference &button) const
    {
        QDBusMessage call = QDBusMessage::createMethodCall(button.service, button.path.path(),
                                                           QStringLiteral("org.a11y.atspi.Action"),
                                                           QStringLiteral("DoAction"));
        call << 0;
        const QDBusReply<bool> reply = m_bus.call(call);
        return reply.isValid() && reply.value();
    }

private:
    static QDBusConnection connect()
    {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        return QDBusConnection::connectToBus(address.isValid() ? address.value() : QString(),
                                             QStringLiteral("screen reader"));
    }

    QList<Reference> children(const Reference &node) const
    {
        const QDBusMessage reply = m_bus.call(QDBusMessage::createMethodCall(
            node.service, node.path.path(), accessibleInterface, QStringLiteral("GetChildren")));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qdbus_cast<QList<Reference>>(reply.arguments().first());
    }

    QString name(const Reference &node) const
    {
        const QDBusMessage reply = m_bus.call(QDBusMessage::createMethodCall(
                                                  node.service, node.path.path(),
                                                  QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
                                              << accessibleInterface << QStringLiteral("Name"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return qdbus_cast<QDBusVariant>(reply.arguments().first()).variant().toString();
    }

    uint role(const Reference &node) const
    {
        const QDBusReply<uint> reply = m_bus.call(
            QDBusMessage::createMethodCall(node.service, node.path.path(), accessibleInterface, QStringLiteral("GetRole")));
        return reply.isValid() ? reply.value() : 0;
    }

    template <typename Visit>
    void walk(const Reference &node, const Visit &visit, int depth = 0) const
    {
        visit(node, name(node), role(node));
        if (depth < 12) {
            for (const Reference &child : children(node))
                walk(child, visit, depth + 1);
        }
    }

    QDBusConnection m_bus;
};

// Puts at path what the row names, in place of the record.
bool putOddThing(const QString &thing, const QString &path)
{
    QFile::remove(path);
    if (thing == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QFile::link(QStringLiteral("/dev/zero"), path);
}
} // namespace

class TestDesktopStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Localization::setSystemLanguage(QStringLiteral("en"));
        QVERIFY2(!xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty(), "xdotool finds no display");
    }

    void oddPrefsFileToldAndTheWindowStays_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<bool>("screenReader");
        for (const char *thing : {"fifo", "zero"}) {
            QTest::addRow("%s, keys", thing) << QString::fromLatin1(thing) << false;
            QTest::addRow("%s, screen reader", thing) << QString::fromLatin1(thing) << true;
        }
    }

    void oddPrefsFileToldAndTheWindowStays()
    {
        QFETCH(QString, thing);
        QFETCH(bool, screenReader);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        ProgramRun run(dir, firstRunPrefs(QRect(0, 0, 1280, 800), 0x3399ff));
        QVERIFY(putOddThing(thing, run.prefsPath));
        if (screenReader)
            QVERIFY2(ScreenReader::announce(true), "no accessibility bus on the session bus");
        const auto readerGone = qScopeGuard([screenReader] {
            if (screenReader)
                ScreenReader::announce(false);
        });
        const auto ending = killedAtTheEnd(run);
        QVERIFY2(run.startUntilMainWindowReady(startWait), run.output.constData());
        const qint64 pid = run.process.processId();

        // The settings box, then the first run's welcome: each answered.
        const QStringList told{txt::mainWin::kPrefsReset(), txt::mainWin::kPrefsNotSaved()};
        const QStringList welcome{txt::mainWin::kWelcomeWin().split(QLatin1Char('\r')).last()};
        for (const QStringList &texts : {told, welcome}) {
            if (screenReader) {
                const ScreenReader reader;
                QVERIFY(reader.connected());
                std::optional<Reference> app;
                QTRY_VERIFY_WITH_TIMEOUT((app = reader.application(pid)).has_value(), startWait);
                std::optional<Reference> ok;
                QTRY_VERIFY2_WITH_TIMEOUT((ok = reader.buttonBeside(*app, texts, QStringLiteral("OK"))).has_value(),
                                          qPrintable(texts.first()), startWait);
                QVERIFY(reader.press(*ok));
                QTRY_VERIFY_WITH_TIMEOUT(!reader.buttonBeside(*app, texts, QStringLiteral("OK")), startWait);
            } else {
                QString box;
                QTRY_VERIFY_WITH_TIMEOUT(!(box = activeBox(pid)).isEmpty(), startWait);
                QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")})
                        == 0);
                QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(pid).contains(box), startWait);
            }
        }

        // The program runs on with its main window, which takes the keys: F10
        // opens its first menu, a window of its own.
        QCOMPARE(run.process.state(), QProcess::Running);
        QVERIFY(mainWindowShown(pid));
        const int before = int(shownWindows(pid).size());
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F10")}) == 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownWindows(pid).size() > before, startWait);
        QCOMPARE(run.process.state(), QProcess::Running);
        QVERIFY(mainWindowShown(pid));

        QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        QVERIFY(run.process.waitForFinished(startWait));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
    }

    // A signal while a box of the start is up ends the program as at any
    // other moment of the start: the box goes, the start goes no further,
    // and the user's files are as they were. Each box fits its screen, the
    // damaged database's with SQLite's hundred lines behind its details.
    void signalDuringAStartUpBox_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("damaged database") << "database" << QStringList{txt::UserDatabase::kDamaged()}
                                          << "Show Details..." << int(SIGTERM);
        QTest::newRow("preferences a named pipe")
            << "fifo" << QStringList{txt::mainWin::kPrefsReset(), txt::mainWin::kPrefsNotSaved()} << "OK"
            << int(SIGTERM);
        QTest::newRow("damaged preferences") << "cut" << QStringList{txt::mainWin::kPrefsReset()} << "OK"
                                             << int(SIGTERM);
        QTest::newRow("first run's welcome")
            << "first run" << QStringList{txt::mainWin::kWelcomeWin().split(QLatin1Char('\r')).last()} << "OK"
            << int(SIGTERM);
        // The terminal the program was started from closed.
        QTest::newRow("damaged database, SIGHUP")
            << "database" << QStringList{txt::UserDatabase::kDamaged()} << "Show Details..." << int(SIGHUP);
        QTest::newRow("damaged preferences, SIGHUP")
            << "cut" << QStringList{txt::mainWin::kPrefsReset()} << "OK" << int(SIGHUP);
    }

    void signalDuringAStartUpBox()
    {
        QFETCH(QString, trouble);
        QFETCH(QStringList, told);
        QFETCH(QString, button);
        QFETCH(int, signalNumber);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        const PrefsRecord record = firstRunPrefs(QRect(0, 0, 1280, 800), 0x3399ff);
        ProgramRun run(dir, record);
        QVERIFY(run.saved);
        const QString database = QFileInfo(run.prefsPath).dir().filePath(QStringLiteral("LB database"));
        if (trouble == QLatin1String("database")) {
            QVERIFY(DamagedDatabase::cellOffsetsZeroed(database));
        } else if (trouble == QLatin1String("fifo")) {
            QVERIFY(putOddThing(trouble, run.prefsPath));
        } else if (trouble == QLatin1String("cut")) {
            QFile file(run.prefsPath);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(57));
        } else {
            QVERIFY(QFile::remove(run.prefsPath));
        }
        QVERIFY2(ScreenReader::announce(true), "no accessibility bus on the session bus");
        const auto readerGone = qScopeGuard([] { ScreenReader::announce(false); });
        run.start();
        QVERIFY(run.process.waitForStarted());
        const qint64 pid = run.process.processId();
        const auto ending = killedAtTheEnd(run);

        const ScreenReader reader;
        QVERIFY(reader.connected());
        std::optional<Reference> app;
        QTRY_VERIFY_WITH_TIMEOUT((app = reader.application(pid)).has_value(), startWait);
        QTRY_VERIFY2_WITH_TIMEOUT(reader.buttonBeside(*app, told, button).has_value(), qPrintable(told.first()),
                                  startWait);
        QString box;
        QTRY_VERIFY_WITH_TIMEOUT(!(box = activeBox(pid)).isEmpty(), startWait);
        const QStringList display = xdotool({QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
        QCOMPARE(display.size(), 2);
        const QSize screen(display.first().toInt(), display.last().toInt());
        // The window manager puts a window that fits where all of it shows.
        const QHash<QString, int> windows = shownWindows(pid);
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            const QSize shape = windowShape(it.key()).size();
            if (shape.width() < boxWidthBelow)
                QVERIFY2(shape.height() <= screen.height(), qPrintable(QStringLiteral("a box %1 px tall on a screen of %2")
                                                                            .arg(shape.height()).arg(screen.height())));
        }
        // A named pipe would wait for a writer: it is only looked at.
        const bool pipe = trouble == QLatin1String("fifo");
        const QByteArray prefsBefore = pipe ? QByteArray() : fileBytes(run.prefsPath);
        const QByteArray databaseBefore = fileBytes(database);
        QVERIFY(!databaseBefore.isEmpty());

        QCOMPARE(::kill(pid_t(pid), signalNumber), 0);
        QVERIFY2(run.process.waitForFinished(20000), "the start went on after the signal");
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        if (pipe) {
            struct stat status{};
            QCOMPARE(::stat(QFile::encodeName(run.prefsPath).constData(), &status), 0);
            QVERIFY(S_ISFIFO(status.st_mode));
        } else if (trouble == QLatin1String("database")) {
            QCOMPARE(fileBytes(run.prefsPath), prefsBefore);
        } else {
            // Read by the start, the record is stored as at Quit: all of it as
            // it was but for the window's place, where the window manager put it.
            const std::optional<PrefsRecord> stored = decodePrefs(fileBytes(run.prefsPath));
            std::optional<PrefsRecord> expected = decodePrefs(prefsBefore);
            QVERIFY(stored && expected);
            expected->mainWinLeft = stored->mainWinLeft;
            expected->mainWinTop = stored->mainWinTop;
            expected->mainWinWidth = stored->mainWinWidth;
            expected->mainWinHeight = stored->mainWinHeight;
            QCOMPARE(encodePrefs(*stored), encodePrefs(*expected));
        }
        QCOMPARE(fileBytes(database), databaseBefore);
    }
};

QTEST_GUILESS_MAIN(TestDesktopStart)
#include "tst_desktopstart.moc"
