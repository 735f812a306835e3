// The real program's first start, on desktops of the sizes of small and
// middling screens: the main window opens with its frame, title bar included,
// at the top of the screen's area, and a Quit and a new start bring it back
// where it was, stored as it was.

#include "settings/prefsrecord.h"

#include "programrun.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {
constexpr int startWait = 120000;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

// The desktop a run has, as the X server and its window manager tell it.
class Desktop
{
public:
    explicit Desktop(const QByteArray &display)
        : m_x(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(m_x))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        m_clientList = atom("_NET_CLIENT_LIST");
        m_pid = atom("_NET_WM_PID");
        m_workArea = atom("_NET_WORKAREA");
        m_active = atom("_NET_ACTIVE_WINDOW");
    }
    ~Desktop() { xcb_disconnect(m_x); }
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool connected() const { return m_root != XCB_NONE; }

    // The area the window manager leaves to windows on the first desktop.
    QRect workArea() const
    {
        const QList<quint32> values = cardinals(m_root, m_workArea);
        return values.size() >= 4 ? QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3])) : QRect();
    }

    // The process's main window, once it is mapped: the widest of its
    // windows that the window manager holds.
    xcb_window_t mainWindow(qint64 pid) const
    {
        xcb_window_t widest = XCB_NONE;
        int width = 0;
        for (const xcb_window_t window : windowsOf(pid)) {
            const QRect shape = content(window);
            if (shape.width() > width) {
                widest = window;
                width = shape.width();
            }
        }
        return widest;
    }

    QList<xcb_window_t> windowsOf(qint64 pid) const
    {
        QList<xcb_window_t> found;
        for (const quint32 window : cardinals(m_root, m_clientList)) {
            const QList<quint32> owner = cardinals(window, m_pid);
            if (!owner.isEmpty() && owner.first() == pid)
                found.append(window);
        }
        return found;
    }

    xcb_window_t activeWindow() const
    {
        const QList<quint32> values = cardinals(m_root, m_active);
        return values.isEmpty() ? XCB_NONE : values.first();
    }

    // The window's content on the screen, its frame left out.
    QRect content(xcb_window_t window) const
    {
        const auto shape = owned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, window), nullptr));
        const auto place = owned(
            xcb_translate_coordinates_reply(m_x, xcb_translate_coordinates(m_x, window, m_root, 0, 0), nullptr));
        if (!shape || !place)
            return {};
        return {place->dst_x, place->dst_y, shape->width, shape->height};
    }

    // The frame the window manager put round the window: the window's
    // ancestor among the root's children, as the X server has it. Empty while
    // the window has none.
    QRect frame(xcb_window_t window) const
    {
        xcb_window_t frame = window;
        for (;;) {
            const auto tree = owned(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, frame), nullptr));
            if (!tree)
                return {};
            if (tree->parent == m_root || tree->parent == XCB_NONE)
                break;
            frame = tree->parent;
        }
        if (frame == window)
            return {};
        const auto shape = owned(xcb_get_geometry_reply(m_x, xcb_get_geometry(m_x, frame), nullptr));
        if (!shape)
            return {};
        const int border = shape->border_width;
        return {shape->x, shape->y, shape->width + 2 * border, shape->height + 2 * border};
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        const auto reply = owned(
            xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, 1, uint16_t(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    }

    QList<quint32> cardinals(xcb_window_t window, xcb_atom_t property) const
    {
        const auto reply = owned(xcb_get_property_reply(
            m_x, xcb_get_property(m_x, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        return QList<quint32>(values, values + count);
    }

    xcb_connection_t *m_x;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_clientList = XCB_NONE;
    xcb_atom_t m_pid = XCB_NONE;
    xcb_atom_t m_workArea = XCB_NONE;
    xcb_atom_t m_active = XCB_NONE;
};

// The program on a desktop of its own of the given size, as the test
// harness makes one: Xvfb with openbox. The shell that starts it tells the
// desktop's display and the program's process number, which it keeps.
struct DesktopStart
{
    DesktopStart(ProgramRun &run, const QString &size)
        : run(run)
    {
        run.logStartUp();
        run.process.start(QStringLiteral(PYTHON_EXECUTABLE),
                          {QStringLiteral(DESKTOP_SCRIPT), size, QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("echo \"desktop $DISPLAY $$\"; exec \"$0\""), ProgramRun::programPath()});
    }

    // A case that ends early ends the program, and so its desktop.
    ~DesktopStart()
    {
        if (run.process.state() == QProcess::NotRunning)
            return;
        if (pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        if (!run.process.waitForFinished(30000)) {
            run.process.kill();
            run.process.waitForFinished();
        }
    }
    DesktopStart(const DesktopStart &) = delete;
    DesktopStart &operator=(const DesktopStart &) = delete;

    // Waits until the program says its main window is ready.
    bool ready()
    {
        const QDeadlineTimer deadline(startWait);
        static const QRegularExpression told(QStringLiteral("desktop (\\S+) (\\d+)\n"));
        while (!run.output.contains("main window ready")) {
            if (!run.process.waitForReadyRead(int(deadline.remainingTime())))
                return false;
            run.output += run.process.readAll();
        }
        const QRegularExpressionMatch match = told.match(QString::fromLocal8Bit(run.output));
        if (!match.hasMatch())
            return false;
        display = match.captured(1).toLocal8Bit();
        pid = match.captured(2).toLongLong();
        return true;
    }

    // Keys typed on the program's desktop.
    bool type(const QString &keys) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(display));
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    // Quits by the desktop's Quit keys and waits for the run, desktop and
    // all, to end; the record it wrote, when it ended well.
    std::optional<PrefsRecord> quit()
    {
        if (!type(QStringLiteral("ctrl+q")) || !run.process.waitForFinished(60000))
            return std::nullopt;
        run.output += run.process.readAll();
        if (run.process.exitStatus() != QProcess::NormalExit || run.process.exitCode() != 0)
            return std::nullopt;
        const PrefsFileResult written = readPrefsFile(run.prefsPath);
        if (written.state != PrefsFileResult::Read)
            return std::nullopt;
        return written.record;
    }

    ProgramRun &run;
    QByteArray display;
    qint64 pid = 0;
};

QRect storedBounds(const PrefsRecord &record)
{
    return {record.mainWinLeft, record.mainWinTop, record.mainWinWidth, record.mainWinHeight};
}

QString shown(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDesktopFirstPlace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartAtTheTop_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("1024x600") << QStringLiteral("1024x600");
        QTest::newRow("1280x800") << QStringLiteral("1280x800");
    }

    void firstStartAtTheTop()
    {
        QFETCH(QString, screen);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        // A fresh home: no record and no folder of the program's data.
        ProgramRun first(dir, PrefsRecord{});
        QVERIFY(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
        DesktopStart start(first, screen);
        QVERIFY2(start.ready(), first.output.constData());
        Desktop desktop(start.display);
        QVERIFY(desktop.connected());
        const QRect area = desktop.workArea();
        QVERIFY(!area.isEmpty());

        // Placed by its frame once the window manager has framed it.
        xcb_window_t main = XCB_NONE;
        QTRY_VERIFY_WITH_TIMEOUT((main = desktop.mainWindow(start.pid)) != XCB_NONE
                                     && !desktop.frame(main).isEmpty(),
                                 startWait);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.frame(main).top(), area.top(), 20000);
        const QRect frame = desktop.frame(main);
        const QRect content = desktop.content(main);
        QVERIFY2(area.contains(frame), qPrintable(shown(frame) + QStringLiteral(" on ") + shown(area)));
        // The first-run size and left, from the screen: only the top moved,
        // to make room for the title bar.
        QCOMPARE(content.left(), area.left() + 8);
        QCOMPARE(content.size(), QSize(area.width() - 16, area.height() - 136));

        // The welcome message answered as a user would, then Quit.
        QTRY_VERIFY_WITH_TIMEOUT(desktop.activeWindow() != XCB_NONE && desktop.activeWindow() != main
                                     && desktop.windowsOf(start.pid).contains(desktop.activeWindow()),
                                 startWait);
        QVERIFY(start.type(QStringLiteral("Return")));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.activeWindow(), main, 30000);
        const std::optional<PrefsRecord> written = start.quit();
        QVERIFY2(written, first.output.constData());
        QCOMPARE(storedBounds(*written), content);

        // A second start puts the window where the first left it, and its
        // Quit stores the same place.
        ProgramRun second(dir, *written);
        QVERIFY(second.saved);
        DesktopStart again(second, screen);
        QVERIFY2(again.ready(), second.output.constData());
        Desktop secondDesktop(again.display);
        QVERIFY(secondDesktop.connected());
        QTRY_VERIFY_WITH_TIMEOUT((main = secondDesktop.mainWindow(again.pid)) != XCB_NONE
                                     && secondDesktop.activeWindow() == main,
                                 startWait);
        QTRY_COMPARE_WITH_TIMEOUT(secondDesktop.frame(main), frame, 20000);
        QCOMPARE(secondDesktop.content(main), content);
        const std::optional<PrefsRecord> rewritten = again.quit();
        QVERIFY2(rewritten, second.output.constData());
        QCOMPARE(storedBounds(*rewritten), storedBounds(*written));
    }
};

QTEST_GUILESS_MAIN(TestDesktopFirstPlace)
#include "tst_desktopfirstplace.moc"
