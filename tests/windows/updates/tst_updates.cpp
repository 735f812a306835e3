/*
 * Runs the updater's connection and download window against HTTPS servers inside the test process,
 * while a DialogWatcher notes the dialogs that appear and answers them. A test first sets the
 * server's routes and the watcher's answers, then starts a check or a download and waits for the
 * outcome. init() puts back the standard config, whose launch and quit callbacks only leave a
 * trace in the test object, and empties the main server's routes, its request log and the Desktop
 * folder. cleanup() lets go of held requests and closes the download window, so the next test does
 * not inherit it.
 */
#include "windows/updates/downloadwindow.h"
#include "windows/updates/updateconfig.h"
#include "windows/updates/webconnection.h"

#include "dialogwatcher.h"
#include "localhttpsserver.h"
#include "mainwindowfixture.h"
#include "localization/localizedtext.h"
#include "signingkey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// These texts are compared whole with what the dialogs show, so the blank at the end of the second
// one matters.
const QString upToDate = QStringLiteral("The app is up to date.");
const QString newVersion = QStringLiteral("A new version of the app is available. ");
const QString notFound = QStringLiteral("Upgrade file not found on the server.");
const QString httpError = QStringLiteral("An HTTP error occurred while retrieving the upgrade file.");
const QString signatureFailed =
    QStringLiteral("The downloaded installer failed the signature check and has not been started.");

// How long a test waits for a transfer to come to what it checks: far more
// than it takes, however busy the machine.
constexpr int transferWait = 60000;

// The version follows the marker directly: page("126") gives "<!-- VersiloLB126 -->".
QByteArray page(const QByteArray &version)
{
    return "<html><body><h1>Versilo LB</h1>\n<!-- VersiloLB" + version + " -->\n</body></html>";
}

QByteArray installerBytes()
{
    // The size is part of several tests: pieces of 30000 make ten steps of 10 percent, and a stop
    // after 130000 leaves the bar at 43.
    QByteArray bytes(300000, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + 7) % 256);
    return bytes;
}

// A file that cannot be opened gives empty bytes, which then fail the comparison with the expected
// content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUpdates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void check_data();
    void check();
    void checkFailure_data();
    void checkFailure();
    void plainHttpIsNeverFetched();
    void redirectsOnlyToHttps();
    void silentOfferWaitsForOtherMessages();

    void downloadVerifyAndLaunch();
    void refusedInstaller_data();
    void refusedInstaller();
    void cancelThrowsTheFileAway();
    void failedDownload_data();
    void failedDownload();
    void stopMidTransfer_data();
    void stopMidTransfer();
    void barFollowsAStalledTransfer();
    void secondOfferBringsTheWindowForward();
    void labelsFitInEveryLanguage_data();
    void labelsFitInEveryLanguage();

    void pictures_data();
    void pictures();

private:
    UpdateConfig config();
    // Stops the open download window and waits until it has closed.
    bool stopWindow();
    QStringList desktopFiles() const { return QDir(m_desktop).entryList(QDir::Files | QDir::Hidden); }
    // Runs one check to its end, with its dialogs answered by the watcher.
    bool runCheck(bool showMsg, const QUrl &url);

    LocalHttpsServer m_server;
    // Its certificate is made out to another host than the one in its URLs, so connections to it
    // have to be refused.
    LocalHttpsServer m_otherHost;
    // One key for the whole run: config() hands out the public half, and the tests sign their
    // installers with the private one.
    SigningKey m_maker;
    QString m_desktop;
    // Filled by the launch callback of config() in place of starting a program; m_quits counts the
    // calls to quit in the same way.
    QStringList m_launched;
    int m_quits = 0;
    std::unique_ptr<DialogWatcher> m_dialogs;
};

void TestUpdates::initTestCase()
{
    const QString testHome = qEnvironmentVariable("VERSILO_TEST_HOME");
    // init() deletes every file on the Desktop, so nothing may run in a real home. When
    // initTestCase() fails, Qt Test does not go on to the test functions.
    QVERIFY2(!testHome.isEmpty() && QDir::homePath().startsWith(testHome), "needs the private home of a ctest run");
    // The running version that all the pages in these tests are measured against: 125 is the same,
    // 126 is newer.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.5"));
    // Straight to the loopback server, whatever the environment says.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(m_server.start(QStringLiteral("local")));
    QVERIFY(m_otherHost.start(QStringLiteral("other")));
    QVERIFY(m_maker.valid());
    QVERIFY(!LocalHttpsServer::authority().isEmpty());
    m_desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QVERIFY(QDir().mkpath(m_desktop));
}

UpdateConfig TestUpdates::config()
{
    UpdateConfig c;
    c.pageUrl = m_server.url(QStringLiteral("/page.html"));
    c.installerUrl = m_server.url(QStringLiteral("/dl/VersiloLB-setup.run"));
    c.contact = QStringLiteral("maker@example.org");
    // Matches the signatures made with m_maker. Tests that need a missing or broken key change
    // their own copy of the config.
    c.publicKey = m_maker.publicKey();
    c.caCertificates = LocalHttpsServer::authority();
    // Never reached, however busy the machine: the one test of the timeout
    // gives a server that never answers a short one of its own.
    c.transferTimeoutMs = 120000;
    // Returning true reports a successful start. The config is stored outside this object but
    // calls back into it, so the test object has to outlive its use.
    c.launch = [this](const QString &path) {
        m_launched.append(path);
        return true;
    };
    // Closes the windows as a real quit would, so that a test can check that the download window
    // is gone.
    c.quit = [this] {
        ++m_quits;
        QApplication::closeAllWindows();
    };
    return c;
}

void TestUpdates::init()
{
    // Undoes what an earlier test replaced, such as the short timeout or a removed key.
    UpdateConfig::replaceForTests(config());
    m_server.routes.clear();
    m_server.requested.clear();
    m_launched.clear();
    m_quits = 0;
    // A new watcher has seen nothing and has no answers prepared, so an offer in a test that sets
    // none is declined.
    m_dialogs = std::make_unique<DialogWatcher>();
    // A file left over from an earlier test would push the next download to a name with "(2)" in
    // it.
    for (const QString &name : desktopFiles())
        QFile::remove(QDir(m_desktop).filePath(name));
}

void TestUpdates::cleanup()
{
    m_server.closeHeld();
    if (DownloadWindow::exists())
        QVERIFY(stopWindow());
    // Goes last, so that a dialog appearing while the window closes still has someone to answer
    // it.
    m_dialogs.reset();
}

bool TestUpdates::stopWindow()
{
    DownloadWindow *window = DownloadWindow::existing();
    if (!window)
        return true;
    // The window may be deleted on closing, which would leave a plain pointer dangling. Either
    // gone or merely hidden counts as closed.
    QPointer<DownloadWindow> watched(window);
    // Closing is not immediate: "Stop" starts a timer of three seconds, which is why the result is
    // waited for.
    window->cancelBtn->click();
    return QTest::qWaitFor([&] { return watched.isNull() || !watched->isVisible(); }, transferWait);
}

bool TestUpdates::runCheck(bool showMsg, const QUrl &url)
{
    // Nobody deletes the connection here; it removes itself, and the QPointer turning null is the
    // sign that it is done. False means that this did not happen in time.
    QPointer<WebConnection> connection(new WebConnection(showMsg));
    connection->send(url);
    // The connection goes once its answer has been handled, dialogs and all.
    return QTest::qWaitFor([&] { return connection.isNull(); }, transferWait);
}

void TestUpdates::check_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("showMsg");
    // The dialogs expected, in order. A silent check keeps quiet only when there is nothing new: a
    // new version and a page without a marker are shown either way.
    QTest::addColumn<QStringList>("shown");

    const QString noMarker =
        QStringLiteral("Sorry, something went wrong.\nPlease tell developer (maker@example.org) that WebConnection got error 101.");
    QTest::newRow("same, reporting") << page("125") << true << QStringList{upToDate};
    QTest::newRow("same, silent") << page("125") << false << QStringList{};
    QTest::newRow("older, reporting") << page("124") << true << QStringList{upToDate};
    QTest::newRow("older, silent") << page("124") << false << QStringList{};
    QTest::newRow("newer, reporting") << page("126") << true << QStringList{newVersion};
    QTest::newRow("newer, silent") << page("126") << false << QStringList{newVersion};
    QTest::newRow("longer digits, newer") << page("1251") << false << QStringList{newVersion};
    QTest::newRow("dotted, newer") << page("2.0.0") << false << QStringList{newVersion};
    QTest::newRow("dotted two-digit part, newer") << page("1.2.10") << false << QStringList{newVersion};
    QTest::newRow("marker without digits") << page("") << true << QStringList{upToDate};
    // Unlike a failed transfer, a page that arrives without its marker is reported even by the
    // silent check.
    QTest::newRow("no marker, reporting") << QByteArray("<html>Moved</html>") << true << QStringList{noMarker};
    QTest::newRow("no marker, silent") << QByteArray("<html>Moved</html>") << false << QStringList{noMarker};
}

void TestUpdates::check()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, showMsg);
    QFETCH(QStringList, shown);

    m_server.routes.insert("/page.html", {200, body});
    QVERIFY(runCheck(showMsg, UpdateConfig::current().pageUrl));
    QCOMPARE(m_dialogs->texts(), shown);
    // One check makes exactly one request, and declining the offer adds none.
    QCOMPARE(m_server.requested, QList<QByteArray>{"/page.html"});
    if (shown == QStringList{newVersion}) {
        const DialogWatcher::Seen &offer = m_dialogs->seen.first();
        QCOMPARE(offer.explanation, QStringLiteral("Click ‘Update’ to download and install the new version."));
        QCOMPARE(offer.defaultButton, QStringLiteral("Update"));
        QCOMPARE(offer.buttons.size(), 2);
        // Declined: nothing is fetched, nothing is written.
        QVERIFY(!DownloadWindow::exists());
        QVERIFY(desktopFiles().isEmpty());
    } else if (shown == QStringList{upToDate}) {
        QCOMPARE(m_dialogs->seen.first().explanation,
                 QStringLiteral("Doesn't appear to be any updates available at this moment."));
    }
}

void TestUpdates::checkFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("otherHost");
    // Only a part of the message, since the text around it may come from the network library.
    QTest::addColumn<QString>("reason");

    const QByteArray error("<html>Error</html>");
    QTest::newRow("404") << 404 << error << true << false << "Not Found";
    QTest::newRow("503") << 503 << error << true << false << "Service Unavailable";
    // The body announces a newer version, but the status has to win: an error page must not lead
    // to an offer.
    QTest::newRow("error page with the marker") << 503 << page("126") << true << false << "Service Unavailable";
    QTest::newRow("never answers") << 200 << page("126") << false << false
                                   << "The server did not answer for 0.5 seconds.";
    QTest::newRow("certificate of another host") << 200 << page("126") << true << true << "host name";
    // 5 << 20 is 5242880 bytes, above a limit of 4 MB however a megabyte is counted.
    QTest::newRow("page over the size limit") << 200 << QByteArray(5 << 20, 'x') << true << false
                                              << "The update page was too large (over 4 MB), so it was not read.";
}

// An error page or no answer at all: the silent check says nothing, the
// reporting one says what went wrong.
void TestUpdates::checkFailure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, answer);
    QFETCH(bool, otherHost);
    QFETCH(QString, reason);

    LocalHttpsServer &server = otherHost ? m_otherHost : m_server;
    LocalHttpsServer::Route route{status, body};
    route.answer = answer;
    server.routes.insert("/page.html", route);
    if (!answer) {
        // Whatever the load, this server never answers: the timeout always
        // comes, and its length is what the message gives.
        UpdateConfig c = config();
        c.transferTimeoutMs = 500;
        UpdateConfig::replaceForTests(c);
    }
    const QUrl url = server.url(QStringLiteral("/page.html"));

    // The silent check goes first, while the list of dialogs is still empty; the single dialog
    // counted afterwards then belongs to the reporting check.
    QVERIFY(runCheck(false, url));
    QCOMPARE(m_dialogs->texts(), QStringList{});
    QVERIFY(runCheck(true, url));
    QCOMPARE(m_dialogs->seen.size(), 1);
    const QString text = m_dialogs->seen.first().text;
    // Both success texts are ruled out as well, so a failure cannot pass for "up to date" or for
    // an offer.
    QVERIFY2(text.contains(reason) && text != upToDate && text != newVersion, qPrintable(text));
    QVERIFY(!text.isEmpty());
    // cleanup() does this for m_server only, and the server used here may be the other one.
    server.closeHeld();
}

// The first run's welcome is on screen when the silent check finds a new
// version: the offer waits, so the Return meant for the welcome closes the
// welcome, and only then does the offer come, with its own default.
void TestUpdates::silentOfferWaitsForOtherMessages()
{
    m_server.routes.insert("/page.html", {200, page("126")});
    QMessageBox welcome(QMessageBox::Information, QStringLiteral("Versilo LB"), QStringLiteral("Welcome!"),
                        QMessageBox::Ok);
    // The watcher would otherwise answer the welcome itself, and the wait this test is about would
    // never happen.
    m_dialogs->leftAlone.append(&welcome);
    // open() returns at once, unlike exec(), so the test goes on with the box on screen.
    welcome.open();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));

    QPointer<WebConnection> connection(new WebConnection(false));
    connection->send(UpdateConfig::current().pageUrl);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requested, QList<QByteArray>{"/page.html"}, transferWait);
    // The answer is in once the connection waits for the welcome to close:
    // it looks again a few times and shows nothing meanwhile.
    const auto waiting = [&connection] {
        // The wait is recognised by a QTimer that is a direct child of the connection; timers
        // deeper down, such as one inside a network object, are left out. Another direct child
        // timer in WebConnection would mislead this test.
        return connection ? connection->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(waiting(), transferWait);
    // Two rounds of the timer show that the connection looked again while the welcome was open and
    // still held the offer back.
    QSignalSpy rounds(waiting(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(rounds.count() >= 2, transferWait);
    QCOMPARE(m_dialogs->texts(), QStringList{});
    QVERIFY(!connection.isNull());

    // Return presses OK in the welcome. Had the offer been on top already, the same key would have
    // accepted the update.
    QTest::keyClick(&welcome, Qt::Key_Return);
    QVERIFY(!welcome.isVisible());
    QVERIFY(!DownloadWindow::exists());
    QVERIFY(QTest::qWaitFor([&] { return connection.isNull(); }, transferWait));
    // No answer was prepared, so the offer is declined and no download window may follow.
    QCOMPARE(m_dialogs->texts(), QStringList{newVersion});
    QCOMPARE(m_dialogs->seen.first().defaultButton, QStringLiteral("Update"));
    QVERIFY(!DownloadWindow::exists());
}

void TestUpdates::plainHttpIsNeverFetched()
{
    m_server.routes.insert("/page.html", {200, page("126")});
    QUrl plain = m_server.url(QStringLiteral("/page.html"));
    plain.setScheme(QStringLiteral("http"));
    QVERIFY(runCheck(true, plain));
    QCOMPARE(m_dialogs->seen.size(), 1);
    QVERIFY(m_dialogs->seen.first().text.contains(QLatin1String("https")));
    QVERIFY(runCheck(false, plain));
    // Still the one dialog from the reporting check: the silent one is refused without a word.
    QCOMPARE(m_dialogs->seen.size(), 1);

    // Goes straight to the window, past the check, because the window has to refuse plain http by
    // itself.
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(plain.toString());
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), 2, transferWait);
    QVERIFY(m_dialogs->seen.last().text.contains(QLatin1String("https")));
    // Covers all three attempts together: none of them reached the server.
    QVERIFY(m_server.requested.isEmpty());
    QVERIFY(desktopFiles().isEmpty());
}

void TestUpdates::redirectsOnlyToHttps()
{
    m_server.routes.insert("/page.html", {200, page("126")});
    LocalHttpsServer::Route moved{302, "<html>Moved</html>"};
    moved.location = m_server.url(QStringLiteral("/page.html")).toEncoded();
    m_server.routes.insert("/moved.html", moved);
    QUrl plain = m_server.url(QStringLiteral("/page.html"));
    plain.setScheme(QStringLiteral("http"));
    // The same answer as before with the target changed to http, so the scheme is the only
    // difference between the two redirects.
    moved.location = plain.toEncoded();
    m_server.routes.insert("/plain.html", moved);

    QVERIFY(runCheck(false, m_server.url(QStringLiteral("/moved.html"))));
    QCOMPARE(m_dialogs->texts(), QStringList{newVersion});
    // The https redirect was followed, which takes two requests.
    QCOMPARE(m_server.requested, (QList<QByteArray>{"/moved.html", "/page.html"}));

    QVERIFY(runCheck(false, m_server.url(QStringLiteral("/plain.html"))));
    // The refused redirect stays unmentioned in the silent check; only the reporting one below
    // adds a dialog.
    QCOMPARE(m_dialogs->seen.size(), 1);
    QVERIFY(runCheck(true, m_server.url(QStringLiteral("/plain.html"))));
    QCOMPARE(m_dialogs->seen.size(), 2);
    QVERIFY2(m_dialogs->seen.last().text.contains(QLatin1String("redirect"), Qt::CaseInsensitive),
             qPrintable(m_dialogs->seen.last().text));
    // No "/page.html" follows either of the last two requests, so the http target was not fetched.
    QCOMPARE(m_server.requested, (QList<QByteArray>{"/moved.html", "/page.html", "/plain.html", "/plain.html"}));
}

// The whole road: the page announces a newer version, "Update" opens the
// window, the installer arrives in pieces, its signature holds, and "Quit and
// Launch" starts it and ends the program.
void TestUpdates::downloadVerifyAndLaunch()
{
    const QByteArray installer = installerBytes();
    m_server.routes.insert("/page.html", {200, page("126")});
    LocalHttpsServer::Route slow{200, installer};
    // Ten pieces of 10 percent, so that the bar passes through values between 0 and 100 that can
    // be observed.
    slow.piece = 30000;
    m_server.routes.insert("/dl/VersiloLB-setup.run", slow);
    // The signature is looked for under the installer's address with ".sig" added.
    m_server.routes.insert("/dl/VersiloLB-setup.run.sig", {200, m_maker.sign(installer)});
    // Used in the order in which the dialogs come: first the offer, then the question after the
    // download.
    m_dialogs->answers = QStringList{QStringLiteral("Update"), QStringLiteral("Quit and Launch")};

    QList<int> progress;
    QString caption;
    // runCheck() returns only when everything is over and the window is gone. The timer fires
    // inside that wait, looks the window up anew each time and notes the value whenever it has
    // changed.
    QTimer spy;
    connect(&spy, &QTimer::timeout, this, [&] {
        if (DownloadWindow *window = DownloadWindow::existing()) {
            caption = window->Label1->text();
            if (progress.isEmpty() || progress.last() != window->DownloadProgress->value())
                progress.append(window->DownloadProgress->value());
        }
    });
    spy.start(5);
    QVERIFY(runCheck(true, UpdateConfig::current().pageUrl));

    QCOMPARE(m_dialogs->texts(),
             (QStringList{newVersion, QStringLiteral("The installer has been downloaded and is ready to be installed.")}));
    const DialogWatcher::Seen &final = m_dialogs->seen.last();
    QCOMPARE(final.buttons, (QStringList{QStringLiteral("Quit and Launch"), QStringLiteral("Cancel")}));
    QCOMPARE(final.defaultButton, QStringLiteral("Quit and Launch"));
    QCOMPARE(caption, QStringLiteral("Downloading VersiloLB-setup.run"));
    // An empty list fails here, before last() is called on it below.
    QVERIFY2(std::any_of(progress.begin(), progress.end(), [](int v) { return v > 0 && v < 100; }),
             qPrintable(QString::number(progress.size())));
    // The bar may stand still but never go back.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    QCOMPARE(progress.last(), 100);

    const QString path = QDir(m_desktop).filePath(QStringLiteral("VersiloLB-setup.run"));
    // The Desktop was empty at the start, so the file keeps its plain name, without a number.
    QCOMPARE(m_launched, QStringList{path});
    QCOMPARE(m_quits, 1);
    QCOMPARE(readAll(path), installer);
    // The permission to run comes with a passed signature check; refusedInstaller() tests the
    // other side of this.
    QVERIFY(QFileInfo(path).isExecutable());
    QVERIFY(!DownloadWindow::exists());
}

void TestUpdates::refusedInstaller_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("flipped byte in the file") << "flip";
    QTest::newRow("no signature on the server") << "missing";
    QTest::newRow("no key in the program") << "no key";
    QTest::newRow("malformed key") << "bad key";
}

void TestUpdates::refusedInstaller()
{
    QFETCH(QString, fault);
    QByteArray installer = installerBytes();
    const QByteArray signature = m_maker.sign(installer);
    // Changed after signing, by a single bit, so the signature belongs to a file that differs only
    // there.
    if (fault == QLatin1String("flip"))
        installer[1234] = char(installer[1234] ^ 0x01);
    m_server.routes.insert("/dl/VersiloLB-setup.run", {200, installer});
    if (fault != QLatin1String("missing"))
        m_server.routes.insert("/dl/VersiloLB-setup.run.sig", {200, signature});
    // "no key" empties the key. "bad key" keeps 20 characters, which decode to 15 bytes: still
    // valid base64, but only the beginning of a key.
    UpdateConfig c = config();
    if (fault == QLatin1String("no key"))
        c.publicKey.clear();
    else if (fault == QLatin1String("bad key"))
        c.publicKey = c.publicKey.left(20);
    UpdateConfig::replaceForTests(c);
    // The user agrees to launch, so the only thing left to stop the installer is the signature
    // check.
    m_dialogs->answers = QStringList{QStringLiteral("Quit and Launch")};

    DownloadWindow &window = DownloadWindow::instance();
    window.Download(c.installerUrl.toString());
    window.show();
    // The question comes first and the check follows its answer, so the failure is the second
    // dialog.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), 2, transferWait);
    QCOMPARE(m_dialogs->seen.last().text, signatureFailed);
    QVERIFY(!m_dialogs->seen.last().explanation.isEmpty());
    QVERIFY(m_launched.isEmpty());
    QCOMPARE(m_quits, 0);
    QVERIFY(window.isVisible());
    const QString path = QDir(m_desktop).filePath(QStringLiteral("VersiloLB-setup.run"));
    // QFileInfo also answers false for a file that no longer exists, so this holds whether or not
    // the refused file has been removed yet.
    QVERIFY(!QFileInfo(path).isExecutable());
    QVERIFY(stopWindow());
    QVERIFY(desktopFiles().isEmpty());
}

void TestUpdates::cancelThrowsTheFileAway()
{
    m_server.routes.insert("/dl/VersiloLB-setup.run", {200, installerBytes()});
    QStringList atDialog;
    // Lists the Desktop at the moment the dialog is noted, which shows that the file was there
    // before the answer and goes because of it.
    m_dialogs->onSeen = [&] { atDialog = desktopFiles(); };
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(UpdateConfig::current().installerUrl.toString());
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), 1, transferWait);
    QCOMPARE(atDialog, QStringList{QStringLiteral("VersiloLB-setup.run")});
    // No answer was prepared, so the dialog ends in "Cancel" and the downloaded file is removed.
    QTRY_VERIFY_WITH_TIMEOUT(desktopFiles().isEmpty(), transferWait);
    QVERIFY(window.isVisible());
    QCOMPARE(window.DownloadProgress->value(), 100);
    // Esc presses "Stop": the window closes three seconds later.
    QPointer<DownloadWindow> watched(&window);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent directly to the window, so the test does not depend on which window has the keyboard
    // focus.
    QApplication::sendEvent(&window, &escape);
    QVERIFY(window.isVisible());
    QVERIFY(window.Timer1.isActive());
    QCOMPARE(window.Timer1.interval(), 3000);
    // Waits for the timer itself and then for the window, so a slow machine only makes the test
    // longer.
    QSignalSpy closing(&window.Timer1, &QTimer::timeout);
    QVERIFY(closing.wait(transferWait));
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull() || !watched->isVisible(), transferWait);
    QVERIFY(m_launched.isEmpty());
}

void TestUpdates::failedDownload_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("otherHost");
    QTest::addColumn<QString>("message");
    // Where the bar stands after the failure. It is set to 40 beforehand, so 0 means that it was
    // reset and 40 that it was left alone: only the 404 resets it.
    QTest::addColumn<int>("bar");

    QTest::newRow("404") << 404 << false << notFound << 0;
    QTest::newRow("500") << 500 << false << httpError << 40;
    QTest::newRow("certificate of another host") << 200 << true << "The download failed: " << 40;
}

void TestUpdates::failedDownload()
{
    QFETCH(int, status);
    QFETCH(bool, otherHost);
    QFETCH(QString, message);
    QFETCH(int, bar);

    LocalHttpsServer &server = otherHost ? m_otherHost : m_server;
    server.routes.insert("/dl/VersiloLB-setup.run", {status, "<html>The server's own words</html>"});
    DownloadWindow &window = DownloadWindow::instance();
    window.DownloadProgress->setValue(40);
    window.Download(server.url(QStringLiteral("/dl/VersiloLB-setup.run")).toString());
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->seen.size(), 1, transferWait);
    // Only the beginning is compared, because the message about a refused certificate goes on with
    // details.
    QVERIFY2(m_dialogs->seen.first().text.startsWith(message), qPrintable(m_dialogs->seen.first().text));
    QCOMPARE(window.DownloadProgress->value(), bar);
    QVERIFY(window.isVisible());
    // Nothing of an error page, nothing from a refused server.
    QVERIFY(desktopFiles().isEmpty());
}

// "Stop" in the middle: the partial file goes, a file of the same name that
// was there before stays as it was. The server gives no length: a busy bar.
void TestUpdates::stopMidTransfer_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("Stop") << false;
    // Quit typed in the window, or a signal: the program closes every window.
    QTest::newRow("the end of the run") << true;
}

void TestUpdates::stopMidTransfer()
{
    QFETCH(bool, quit);
    const QString existing = QDir(m_desktop).filePath(QStringLiteral("VersiloLB-setup.run"));
    // Takes the installer's name, so the download has to go to "VersiloLB-setup (2).run".
    QFile mine(existing);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own file");
    mine.close();

    LocalHttpsServer::Route held{200, installerBytes()};
    held.announceLength = false;
    held.piece = 10000;
    // Five pieces of 10000 bytes and then silence, so the partial file comes to rest at exactly
    // 50000 bytes.
    held.holdAfter = 50000;
    m_server.routes.insert("/dl/VersiloLB-setup.run", held);
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(UpdateConfig::current().installerUrl.toString());
    window.show();
    const QString partial = QDir(m_desktop).filePath(QStringLiteral("VersiloLB-setup (2).run"));
    // Read without waiting: the file name is settled by the time Download() has returned.
    QCOMPARE(window.Label1->text(), QStringLiteral("Downloading VersiloLB-setup (2).run"));
    // The size is taken from the disk, so the data must be written as it arrives and not kept
    // until the end.
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(partial).size(), qint64(50000), transferWait);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, used here
    // because there is no total to measure against.
    QCOMPARE(window.DownloadProgress->maximum(), 0);

    if (quit) {
        QPointer<DownloadWindow> watched(&window);
        // Closing has to work at once, without the three seconds that follow "Stop", since the
        // program is ending.
        QVERIFY(window.close());
        QVERIFY(watched.isNull() || !watched->isVisible());
    } else {
        QVERIFY(stopWindow());
    }
    QVERIFY(!QFile::exists(partial));
    QCOMPARE(readAll(existing), QByteArray("the user's own file"));
    // Stopping is the user's own choice, so no error dialog may follow.
    QVERIFY(m_dialogs->seen.isEmpty());
}

// The server stops sending mid-way: the bar shows what came, at once, not
// when the transfer ends.
void TestUpdates::barFollowsAStalledTransfer()
{
    LocalHttpsServer::Route held{200, installerBytes()};
    // 130000 of 300000 bytes is 43.3 percent, shown as 43.
    held.holdAfter = 130000;
    m_server.routes.insert("/dl/VersiloLB-setup.run", held);
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(UpdateConfig::current().installerUrl.toString());
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.DownloadProgress->value(), 43, transferWait);
    QVERIFY(m_dialogs->seen.isEmpty());
}

// The first offer's "Update" holds this test in the window's modal loop, so
// what happens meanwhile is driven from a timer, as a user would.
void TestUpdates::secondOfferBringsTheWindowForward()
{
    LocalHttpsServer::Route held{200, installerBytes()};
    // Keeps the first transfer unfinished, so the window stays open while the second check runs.
    held.holdAfter = 1000;
    m_server.routes.insert("/dl/VersiloLB-setup.run", held);
    m_server.routes.insert("/page.html", {200, page("126")});
    // Only one answer, for the first offer. A second offer would appear in the list of texts
    // checked at the end.
    m_dialogs->answers = QStringList{QStringLiteral("Update")};
    const QUrl pageUrl = UpdateConfig::current().pageUrl;

    QPointer<WebConnection> second;
    // Steps: 0 waits for the first transfer, 1 for the second check to end, 2 gives a stray
    // transfer time to show up, 3 is done.
    int step = 0;
    // Starts at -1, so a count that was never taken cannot pass for a result.
    qsizetype transfers = -1;
    QElapsedTimer clock;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        DownloadWindow *window = DownloadWindow::existing();
        if (step == 0 && window && window->isVisible() && m_server.requested.count("/dl/VersiloLB-setup.run") == 1) {
            second = new WebConnection(true);
            second->send(pageUrl);
            step = 1;
        } else if (step == 1 && second.isNull()) {
            // Asks for the same download again while one is running, which must not start another
            // transfer.
            window->Download(UpdateConfig::current().installerUrl.toString());
            clock.start();
            step = 2;
        } else if (step == 2 && clock.elapsed() > 300) {
            transfers = m_server.requested.count("/dl/VersiloLB-setup.run");
            // Ends the window's modal loop, without which runCheck() below would not return.
            window->cancelBtn->click();
            step = 3;
        }
    });
    driver.start(10);
    QVERIFY(runCheck(false, pageUrl));
    // Shows that the timer went through all its steps and the check did not end early for some
    // other reason.
    QCOMPARE(step, 3);
    QCOMPARE(m_dialogs->texts(), QStringList{newVersion});
    // Both checks read the page, so the missing second offer is due to the open window and not to
    // a check that never ran.
    QCOMPARE(m_server.requested.count("/page.html"), 2);
    QCOMPARE(transfers, 1);
}

void TestUpdates::labelsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Bangla") << "bn";
    QTest::newRow("Italian") << "it";
}

void TestUpdates::labelsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Comes before the window is asked for, so that its labels are made in this language.
    Localization::setSystemLanguage(language);
    // A failing check returns from the function at once; the guard restores the language then as
    // well.
    const auto restore = qScopeGuard([] { Localization::setSystemLanguage(QString()); });
    DownloadWindow &window = DownloadWindow::instance();
    // The window is never shown, so nothing would close it. The pointer deletes it on every way
    // out, before the language is restored.
    const std::unique_ptr<DownloadWindow> owned(&window);
    // Adds the numbered file name that a download gets when the plain one is taken, since the
    // label has to hold it next to its translated text.
    window.Label1->setText(window.Label1->text() + QStringLiteral("VersiloLB-setup (2).run"));
    for (QLabel *label : {window.Label1, window.Label2}) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
        QVERIFY(!label->text().trimmed().isEmpty());
    }
    // This label is measured by the height its text needs at the given width, not by the length of
    // one line.
    QVERIFY2(window.Label3->heightForWidth(window.Label3->width()) <= window.Label3->height(),
             qPrintable(window.Label3->text()));
}

// The download window mid-transfer and the dialogs of the check and of the
// download, in English and in Bangla, written to build/screenshots.
void TestUpdates::pictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("Bangla") << "bn";
}

void TestUpdates::pictures()
{
    QFETCH(QString, language);
    Localization::setSystemLanguage(language);
    const auto restore = qScopeGuard([] { Localization::setSystemLanguage(QString()); });
    const QString folder = QStringLiteral(SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    QStringList saved;
    // A name is added only after a successful save, so the size of the list is both the number of
    // pictures made and the index of the next name.
    auto save = [&](QWidget *widget, const QString &name) {
        const QString path = QStringLiteral("%1/updates-%2-%3.png").arg(folder, language, name);
        if (widget && widget->grab().save(path))
            saved.append(name);
    };
    // In the order in which the dialogs appear below. Past the end value() gives an empty name,
    // not an error.
    QStringList names{QStringLiteral("uptodate"), QStringLiteral("newversion"), QStringLiteral("downloaded")};
    m_dialogs->onSeen = [&] { save(QApplication::activeModalWidget(), names.value(saved.size())); };

    m_server.routes.insert("/page.html", {200, page("125")});
    QVERIFY(runCheck(true, UpdateConfig::current().pageUrl));
    m_server.routes.insert("/page.html", {200, page("126")});
    QVERIFY(runCheck(true, UpdateConfig::current().pageUrl));

    m_server.routes.insert("/dl/VersiloLB-setup.run", {200, installerBytes()});
    DownloadWindow &done = DownloadWindow::instance();
    done.Download(UpdateConfig::current().installerUrl.toString());
    done.show();
    // No signature is on the server, and none is needed: the watcher declines at the question,
    // before any check.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 3, transferWait);
    // The finished window has to go first, so that the second download starts in a window of its
    // own.
    QVERIFY(stopWindow());

    // From here on a dialog no longer saves a picture; the last one is taken of the window by
    // hand.
    m_dialogs->onSeen = nullptr;
    LocalHttpsServer::Route held{200, installerBytes()};
    held.holdAfter = 130000;
    m_server.routes.insert("/dl/VersiloLB-setup.run", held);
    DownloadWindow &window = DownloadWindow::instance();
    window.Download(UpdateConfig::current().installerUrl.toString());
    window.show();
    // The server holds the transfer at 130000 bytes, so the picture shows the bar at 43 percent in
    // every run.
    QTRY_COMPARE_WITH_TIMEOUT(window.DownloadProgress->value(), 43, transferWait);
    save(&window, QStringLiteral("downloading"));
    QCOMPARE(saved.size(), 4);
}

MAINWINDOW_TEST_MAIN(TestUpdates)
#include "tst_updates.moc"
