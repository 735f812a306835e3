// Start Reading chosen from a window's menu bar, as the user does, on an
// engine that lets the reading fall: before a word of it was heard the user is
// told with a box over that window, once; after words were heard the reading
// ends quietly, since the user heard it stop.

#include "fakespeechengine.h"
#include "mainwindowfixture.h"
#include "../mainwindow/menuclicks.h"

#include "appwindows.h"
#include "controls/speechcanvas.h"
#include "mainwindow/mainwin.h"
#include "pagekit/listbox.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "speech/speaker.h"
#include "windows/versions/versionswin.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScopeGuard>
#include <QScreen>
#include <QToolTip>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace {

enum class Where { MainWindow, VersionsWindow };

// How the reading the Start handed over ends.
enum class Ending {
    Refused,          // the engine fails it before it begins
    EngineGone,       // the engine goes before it begins
    RefusedAfterWords // the engine began it, then fails it
};

const QString boxText = QStringLiteral("Error: voicesM.");

mainWin &mainWindow()
{
    return mainWin::instance();
}

// The boxes showing, each with the window it stands over.
QList<QMessageBox *> shownBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

void closeBoxes()
{
    for (QMessageBox *box : shownBoxes())
        box->done(QMessageBox::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool inFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The main window's apparatus pane, which its Start Reading reads, with a
// Bangla text selected.
bool mainWindowReady()
{
    mainWin &w = mainWindow();
    QTextEdit *area = w.speechArea();
    if (!area || !inFront(&w))
        return false;
    area->setPlainText(QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।"));
    area->selectAll();
    return true;
}

// The versions window open on Genesis, its Latin column clicked last, which
// its Start Reading reads from the caret on.
versionsWin *versionsWindowReady()
{
    versionsWin::open();
    versionsWin &win = versionsWin::instance();
    if (!QTest::qWaitForWindowExposed(&win) || !inFront(&win))
        return nullptr;
    const QList<QTreeWidgetItem *> rows = win.Listbox1->findItems(QStringLiteral("Genesis"), Qt::MatchExactly);
    if (rows.isEmpty())
        return nullptr;
    win.Listbox1->setCurrentItem(rows.first());
    QTest::mouseClick(win.thoraArea[4]->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    return &win;
}

} // namespace

Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Ending)

class TestSpeechStartFailure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        const MainWindowFixture::Options options{.windowSize = QSize(1000, 700), .page = 0};
        QVERIFY2(MainWindowFixture::prepare(options, &error), qPrintable(error));
        registerWindows();
        App::instance()->takeMenus();
        QVERIFY2(MainWindowFixture::show(options, &error), qPrintable(error));
        Titbits::voiceBangla = QStringLiteral("Bengali - bn_BD");
        Titbits::voiceLatin = QStringLiteral("Latin - la_VA");
        Titbits::speechNoNumbers = false;
    }

    void cleanupTestCase() { MenuBar1::instance().setApplicationTarget(nullptr); }

    void cleanup()
    {
        closeBoxes();
        Speech::setEngine(nullptr);
        if (versionsWin *versions = versionsWin::existing())
            versions->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void toldOverTheWindowItWasChosenIn_data()
    {
        QTest::addColumn<Where>("where");
        QTest::addColumn<bool>("noDaemonYet");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("told");
        for (const Where where : {Where::MainWindow, Where::VersionsWindow}) {
            const char *window = where == Where::MainWindow ? "main window" : "versions window";
            QTest::addRow("%s: refused before a word", window) << where << false << Ending::Refused << true;
            QTest::addRow("%s: the engine gone before a word", window) << where << false << Ending::EngineGone << true;
            QTest::addRow("%s: refused after words were heard", window)
                << where << false << Ending::RefusedAfterWords << false;
            // The item is offered without voices while no daemon answered:
            // the Start tries the address again.
            QTest::addRow("%s: no daemon yet, none at the Start either", window)
                << where << true << Ending::Refused << true;
        }
    }

    void toldOverTheWindowItWasChosenIn()
    {
        QFETCH(Where, where);
        QFETCH(bool, noDaemonYet);
        QFETCH(Ending, ending);
        QFETCH(bool, told);
        auto engine = std::make_unique<FakeSpeechEngine>();
        if (noDaemonYet) {
            engine->state = SpeechEngine::Status::Unavailable;
            engine->answersLater = true;
        } else {
            engine->installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")},
                                 {QStringLiteral("Latin"), QStringLiteral("la_VA")}};
        }
        Speech::setEngine(engine.get());

        QWidget *window = nullptr;
        MenuBar1 *bar = nullptr;
        if (where == Where::MainWindow) {
            QVERIFY(mainWindowReady());
            window = &mainWindow();
            bar = &MenuBar1::instance();
        } else {
            window = versionsWindowReady();
            QVERIFY(window);
            bar = MenuClicks::barOf(window);
        }
        // A Start refused outright shows its box at once, and waits for it.
        QString refused;
        QTimer answer;
        connect(&answer, &QTimer::timeout, &answer, [&refused] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                refused = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        answer.start(0);
        using enum MenuItem;
        QVERIFY(MenuClicks::choose(bar, {EditMenu, editSpeech, StartSpeechMenu}));
        answer.stop();
        QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("the Start was refused: ") + refused));
        QTRY_COMPARE(engine->said.size(), 1);
        QVERIFY(Speaker::instance().isSpeaking());
        QVERIFY(shownBoxes().isEmpty());

        switch (ending) {
        case Ending::Refused: engine->fail(); break;
        case Ending::EngineGone: engine.reset(); break;
        case Ending::RefusedAfterWords:
            engine->begin();
            engine->fail();
            break;
        }
        QVERIFY(!Speaker::instance().isSpeaking());
        // A late second report of the same failure tells nothing more.
        if (engine)
            engine->fail();
        const QList<QMessageBox *> boxes = shownBoxes();
        if (!told) {
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->text(), boxText);
        QCOMPARE(boxes.first()->parentWidget(), window);
    }

    // Where SPEECHD_ADDRESS names an address no daemon answers at, the first
    // click on a speech button names it; the install advice is for a machine
    // without the daemon.
    void speechButtonNamesTheAddress()
    {
        qputenv("SPEECHD_ADDRESS", "inet_socket:192.0.2.7:6571");
        const auto unset = qScopeGuard([] { qunsetenv("SPEECHD_ADDRESS"); });
        FakeSpeechEngine engine;
        engine.state = SpeechEngine::Status::Unavailable;
        engine.answersLater = true;
        Speech::setEngine(&engine);
        QVERIFY(inFront(&mainWindow()));
        speechCanvas *button = nullptr;
        for (speechCanvas *each : mainWindow().findChildren<speechCanvas *>()) {
            if (each->isVisible())
                button = each;
        }
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QTRY_COMPARE(shownBoxes().size(), 1);
        QCOMPARE(shownBoxes().first()->text(),
                 QStringLiteral("No speech daemon (speech-dispatcher) answers at the address set in SPEECHD_ADDRESS, "
                                "192.0.2.7, port 6571, so nothing can be read aloud.\n\n"
                                "Start the speech daemon there, or set SPEECHD_ADDRESS to the address where it "
                                "listens."));
        closeBoxes();
    }

    // The speech button's tip and a failed Start's box, in English and in
    // Bangla, as the screen shows them: on a desktop (Xvfb, openbox) the
    // whole screen, the frames the window manager draws included.
    void pictures()
    {
        qputenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:6571");
        const auto unset = qScopeGuard([] { qunsetenv("SPEECHD_ADDRESS"); });
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const auto save = [](const QString &name) {
            QGuiApplication::processEvents();
            const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
            return screen.save(QStringLiteral(SCREENSHOT_DIR "/") + name);
        };
        for (const bool bangla : {false, true}) {
            if (Titbits::banglaInterface != bangla)
                QVERIFY(MainWindowFixture::switchLanguage());
            const QString lang = bangla ? QStringLiteral("bn") : QStringLiteral("en");
            FakeSpeechEngine engine;
            engine.state = SpeechEngine::Status::Unavailable;
            engine.answersLater = true;
            Speech::setEngine(&engine);
            QVERIFY(mainWindowReady());
            speechCanvas *button = nullptr;
            for (speechCanvas *each : mainWindow().findChildren<speechCanvas *>()) {
                if (each->isVisible())
                    button = each;
            }
            QVERIFY(button);
            QTest::mouseMove(button, button->rect().center());
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY(QToolTip::text().contains(QStringLiteral("6571")));
            QVERIFY(save(QStringLiteral("speech-note-%1.png").arg(lang)));
            QToolTip::hideText();
            QTest::mouseMove(&mainWindow(), QPoint(5, 5));

            // A daemon that listed its voices, gone by the Start.
            engine.finishListing({{QStringLiteral("Bengali"), QStringLiteral("bn_BD")}});
            QVERIFY(mainWindowReady());
            using enum MenuItem;
            QVERIFY(MenuClicks::choose(&MenuBar1::instance(), {EditMenu, editSpeech, StartSpeechMenu}));
            QTRY_COMPARE(engine.said.size(), 1);
            engine.fail();
            QTRY_COMPARE(shownBoxes().size(), 1);
            QVERIFY(QTest::qWaitForWindowExposed(shownBoxes().first()));
            QVERIFY(save(QStringLiteral("speech-start-failed-%1.png").arg(lang)));
            closeBoxes();
            Speech::setEngine(nullptr);
        }
        QVERIFY(MainWindowFixture::switchLanguage());
    }
};

int main(int argc, char *argv[])
{
    // Offscreen, a screen that takes the versions window; the pictures may be
    // taken on a desktop, whose screen is then the display's.
    const bool desktop = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb");
    return MainWindowFixture::exec<TestSpeechStartFailure, App>(argc, argv, desktop ? QSize() : QSize(1400, 900));
}

#include "tst_speechstartfailure.moc"
