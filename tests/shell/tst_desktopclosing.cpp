// The real program on a desktop, started in a fresh home and worked by keys:
// whenever one of its windows closes, by itself or by the user's choice, the
// keyboard is back in the window the user came from. An import by the menu's
// keys is the road where it was lost: the box that tells of the entries
// written and the import window close in one turn, and the window manager,
// left to itself, gave the keyboard at times to no window at all.

#include "localization/catalogue.h"
#include "localization/localizedtext.h"
#include "settings/prefsrecord.h"
#include "userdata/exchangefile.h"
#include "userdata/userdatabase.h"

#include "desktoptool.h"
#include "programrun.h"

#include <QKeySequence>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
constexpr int startWait = 120000;
// Where a key or a window waits on the window manager: long, for a busy
// machine; a run that passes waits a fraction of it.
constexpr int desktopWait = 20000;
// Rounds of the import in one run: at the fault's rate, one of them lost the
// keyboard in nearly every run.
constexpr int rounds = 10;

bool press(const QStringList &keys)
{
    int status = -1;
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys, &status);
    return status == 0;
}

bool typeText(const QString &text)
{
    int status = -1;
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text}, &status);
    return status == 0;
}

// The window the window manager holds active (_NET_ACTIVE_WINDOW); empty
// when none is.
QString activeWindow()
{
    return xdotool({QStringLiteral("getactivewindow")});
}

QString windowName(const QString &id)
{
    return id.isEmpty() ? QString() : xdotool({QStringLiteral("getwindowname"), id});
}

// The program's windows on show, menus included.
QStringList shownWindows(qint64 pid)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(pid), QStringLiteral("--name"), QStringLiteral(".")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int windowWidth(const QString &id)
{
    const QString shape = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString &line : shape.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WIDTH=")))
            return line.mid(6).toInt();
    }
    return 0;
}

// The main window is far wider than any box or dialog of this road.
constexpr int mainWidthFrom = 1000;

QString mainWindowOf(qint64 pid)
{
    for (const QString &id : shownWindows(pid)) {
        if (windowWidth(id) >= mainWidthFrom)
            return id;
    }
    return {};
}

// The program's active window other than the main window, once there is one.
QString activeOtherThan(qint64 pid, const QString &mainWindow)
{
    const QString active = activeWindow();
    return active != mainWindow && shownWindows(pid).contains(active) ? active : QString();
}

QString letterOf(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QChar(mnemonic[0].key()).toLower();
}

QString described(const QString &id)
{
    return id.isEmpty() ? QStringLiteral("no window") : QStringLiteral("%1 \"%2\"").arg(id, windowName(id));
}

// The two notes a round imports, each with the round's number.
QList<ExchangeRecord> notesOfRound(int round)
{
    return {{QStringLiteral("মথি,১,১"), QStringLiteral("Round %1, the first note.").arg(round)},
            {QStringLiteral("মথি,১,২"), QStringLiteral("Round %1, the second note.").arg(round)}};
}

} // namespace

class TestDesktopClosing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!xdotool({QStringLiteral("getdisplaygeometry")}).isEmpty(), "xdotool finds no display");
    }

    void englishSystem_data() { rows(); }
    void englishSystem() { importRounds(QStringLiteral("en"), QStringLiteral("C.UTF-8"), 1); }

    // The welcome, then the box on the references' Bangla form.
    void italianSystem_data() { rows(); }
    void italianSystem() { importRounds(QStringLiteral("it"), QStringLiteral("it_IT.UTF-8"), 2); }

private:
    static void rows()
    {
        QTest::addColumn<bool>("merge");
        QTest::newRow("Merge") << true;
        QTest::newRow("Replace") << false;
    }

    // A first start, its boxes answered; then rounds of File › Import ›
    // Biblical Notes… by keys, a file of two notes, the row's button and
    // Return on the box that counts the entries written. After each, the main
    // window is active and takes the keys: F10 opens its first menu.
    void importRounds(const QString &system, const QString &locale, int startBoxes)
    {
        QFETCH(bool, merge);
        Localization::setSystemLanguage(system);
        QTemporaryDir dir(QStringLiteral("/tmp/vlbXXXXXX"));
        QVERIFY(dir.isValid());
        ProgramRun run(dir, firstRunPrefs(QRect(0, 0, 1280, 800), 0x3399ff));
        // A fresh home: no record, and so the first run's welcome.
        QVERIFY(QFile::remove(run.prefsPath));
        QProcessEnvironment env = run.process.processEnvironment();
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        run.process.setProcessEnvironment(env);
        const auto ending = killedAtTheEnd(run);
        QVERIFY2(run.startUntilMainWindowReady(startWait), run.output.constData());
        const qint64 pid = run.process.processId();

        QString mainWindow;
        QTRY_VERIFY_WITH_TIMEOUT(!(mainWindow = mainWindowOf(pid)).isEmpty(), startWait);
        for (int box = 0; box < startBoxes; ++box) {
            QString shown;
            QTRY_VERIFY_WITH_TIMEOUT(!(shown = activeOtherThan(pid, mainWindow)).isEmpty(), startWait);
            QVERIFY(press({QStringLiteral("Return")}));
            QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(pid).contains(shown), desktopWait);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(activeWindow() == mainWindow,
                                  qPrintable(QStringLiteral("after the start: active is %1").arg(described(activeWindow()))),
                                  desktopWait);

        const QString fileKey = QStringLiteral("alt+") + letterOf(txt::Titbits::kFile());
        const QString dialogTitle = txt::mainWin::kSelImp();
        const QString importTitle = txt::Titbits::kImport();
        // The list has the keyboard when the window opens; the buttons are
        // behind it, the last first.
        const int backTabs = merge ? 3 : 2;
        for (int round = 1; round <= rounds; ++round) {
            const QString path = dir.filePath(QStringLiteral("round %1.notelb").arg(round));
            QString error;
            QVERIFY2(ExchangeFile::write(path, EntryKind::Notes, notesOfRound(round), &error), qPrintable(error));

            // File, its Import item (the one the menu opens on), the
            // submenu's second item.
            QVERIFY(press({fileKey, QStringLiteral("Right"), QStringLiteral("Down"), QStringLiteral("Return")}));
            QTRY_COMPARE_WITH_TIMEOUT(windowName(activeWindow()), dialogTitle, desktopWait);
            const QString dialog = activeWindow();
            QVERIFY(typeText(path));
            QVERIFY(press({QStringLiteral("Return")}));
            QTRY_VERIFY_WITH_TIMEOUT(activeWindow() != dialog && windowName(activeWindow()) == importTitle,
                                     desktopWait);
            const QString importWindow = activeWindow();
            QVERIFY(press(QStringList(backTabs, QStringLiteral("shift+Tab")) << QStringLiteral("space")));
            QString box;
            QTRY_VERIFY_WITH_TIMEOUT(!(box = activeOtherThan(pid, mainWindow)).isEmpty() && box != importWindow,
                                     desktopWait);
            QVERIFY(press({QStringLiteral("Return")}));
            QTRY_VERIFY_WITH_TIMEOUT(!shownWindows(pid).contains(box) && !shownWindows(pid).contains(importWindow),
                                     desktopWait);

            QTRY_VERIFY2_WITH_TIMEOUT(activeWindow() == mainWindow,
                                      qPrintable(QStringLiteral("round %1: active is %2")
                                                     .arg(round)
                                                     .arg(described(activeWindow()))),
                                      desktopWait);
            const qsizetype before = shownWindows(pid).size();
            QVERIFY(press({QStringLiteral("F10")}));
            QTRY_VERIFY2_WITH_TIMEOUT(shownWindows(pid).size() > before,
                                      qPrintable(QStringLiteral("round %1: F10 opened no menu").arg(round)),
                                      desktopWait);
            QVERIFY(press({QStringLiteral("Escape")}));
            QTRY_COMPARE_WITH_TIMEOUT(shownWindows(pid).size(), before, desktopWait);
        }

        QCOMPARE(::kill(pid_t(run.process.processId()), SIGTERM), 0);
        QVERIFY(run.process.waitForFinished(startWait));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);

        // Every round was written as its button says.
        UserDatabase db;
        QVERIFY(db.open(QFileInfo(run.prefsPath).dir().filePath(QStringLiteral("LB database"))));
        for (const ExchangeRecord &note : notesOfRound(rounds)) {
            const QString stored = db.notesDict().value(note.key);
            if (!merge) {
                QCOMPARE(stored, note.text);
                continue;
            }
            for (int round = 1; round <= rounds; ++round) {
                QString text = note.text;
                text.replace(QStringLiteral("Round %1").arg(rounds), QStringLiteral("Round %1").arg(round));
                QVERIFY2(stored.contains(text), qPrintable(stored));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDesktopClosing)
#include "tst_desktopclosing.moc"
