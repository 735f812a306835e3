#include "localization/catalogue.h"
#include "localization/language.h"
#include "localization/localizedtext.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/concordance/concwin.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/menubar.h"
#include "shell/singleinstance.h"
#include "shell/splashwindow.h"
#include "pagekit/speechmenus.h"
#include "speech/speaker.h"
#include "userdata/exchangelisting.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/updates/downloadwindow.h"
#include "windows/updates/updateconfig.h"
#include "windows/updates/updates.h"

#include "localhttpsserver.h"
#include "offscreenscreen.h"

#include <QAction>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <future>
#include <optional>
#include <utility>

#include <sys/stat.h>

// A box that tells of a failure speaks the interface's language from its
// headline to its last detail: only the path and the system's own reason may
// stay as they are. In English each line of it is one whole sentence.

namespace {

// How long a case waits for its box: far more than a start takes, however
// busy the machine.
constexpr int boxWait = 120000;

struct Box
{
    QString text;
    QString details;
    QString title;
};

// Reads each message box as it comes and answers it, as a user would.
class BoxReader
{
public:
    BoxReader()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            seen.append({box->text(), box->informativeText(), box->windowTitle()});
            QTimer::singleShot(0, box, &QDialog::accept);
        });
        m_timer.start(20);
    }
    QList<Box> seen;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Pieces of English no Bangla or Italian box may hold: every catalogue
// entry's English cut at its placeholders and line ends, where a piece is a
// phrase of three words or more, and the English the file helpers and the
// download window wrote before they took their texts from the catalogue.
const QStringList &englishPhrases()
{
    static const QStringList phrases = [] {
        QStringList all{
            QStringLiteral("not a regular file, so it is not read"),
            QStringLiteral("not a regular file, so it is not replaced"),
            QStringLiteral("the file is missing"),
            QStringLiteral("the file cannot be opened"),
            QStringLiteral("the file cannot be read"),
            QStringLiteral("more than the"),
            QStringLiteral("the folder could not be created"),
            QStringLiteral("The preferences could not be saved in"),
            QStringLiteral("The damaged preferences could not be kept"),
            QStringLiteral("cannot be written"),
            QStringLiteral("no free name"),
            QStringLiteral("no plain file name"),
        };
        static const QRegularExpression cut(QStringLiteral("%\\d+|[\\r\\n]"));
        for (const LocalizedConstant *constant : txt::all()) {
            for (const QString &piece : QString::fromUtf8(constant->english).split(cut, Qt::SkipEmptyParts)) {
                const QString phrase = piece.trimmed();
                if (phrase.count(QLatin1Char(' ')) >= 2)
                    all.append(phrase);
            }
        }
        all.removeDuplicates();
        return all;
    }();
    return phrases;
}

void useLanguage(const QString &lang)
{
    Localization::setSystemLanguage(lang);
    Titbits::systemIsBangla = lang == QLatin1String("bn");
    Titbits::systemIsItalian = lang == QLatin1String("it");
    Titbits::banglaInterface = false;
}

// A named pipe at path: what the system may keep there besides a file.
bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace

class TestBoxLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Straight to the loopback server, whatever the environment says.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(m_server.start(QStringLiteral("local")));
        UpdateConfig config;
        config.caCertificates = LocalHttpsServer::authority();
        config.transferTimeoutMs = boxWait;
        UpdateConfig::replaceForTests(config);
        m_config = config;
        // Help's check for updates, as the program serves it.
        Updates::registerWindow();
    }

    void init() { m_boxes = std::make_unique<BoxReader>(); }

    // Every window a case opened goes, the boxes that come meanwhile (the
    // first run's welcome) answered.
    void cleanup()
    {
        concWin::closeIfOpen();
        ExportImportWin::closeIfOpen();
        m_download.reset();
        refreshWin::closeIfOpen();
        mainWin::closeIfOpen();
        QTRY_VERIFY_WITH_TIMEOUT(!mainWin::exists() && !refreshWin::exists() && !concWin::exists(), boxWait);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_boxes.reset();
        m_server.closeHeld();
        m_server.routes.clear();
        UpdateConfig::replaceForTests(m_config);
        if (!m_remove.isEmpty())
            QFile::remove(m_remove);
        m_remove.clear();
        useLanguage(QStringLiteral("en"));
    }

    void failureBoxes_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("shows"); // what the box must hold in its language
        for (const QString lang : {QStringLiteral("en"), QStringLiteral("bn"), QStringLiteral("it")}) {
            const QString pipe = txt::FileIO::kNamedPipe(lang);
            const auto row = [&lang](const char *road) {
                return &(QTest::addRow("%s, %s", road, qPrintable(lang)) << QString::fromLatin1(road) << lang);
            };
            *row("preferences a named pipe") << pipe;
            *row("preferences a link to /dev/zero") << txt::FileIO::kDevice(lang);
            *row("export to a named pipe") << pipe;
            *row("concordance saved to a named pipe") << pipe;
            *row("download not found") << txt::DownloadWindow::kNotFound(lang);
            *row("download refused by the server") << txt::DownloadWindow::kHttpError(lang);
            *row("reading aloud with no voice left") << txt::Titbits::kNoVoiceFound(lang);
        }
    }

    void failureBoxes()
    {
        QFETCH(QString, road);
        QFETCH(QString, lang);
        QFETCH(QString, shows);
        useLanguage(lang);
        const QList<Box> &seen = m_boxes->seen;
        QString path;
        if (road.startsWith(QLatin1String("preferences")))
            startOverOddPreferences(road.endsWith(QLatin1String("pipe")), &path);
        else if (road.startsWith(QLatin1String("export")))
            exportToPipe(&path);
        else if (road.startsWith(QLatin1String("concordance")))
            saveConcordanceToPipe(&path);
        else if (road.startsWith(QLatin1String("reading")))
            readWithoutVoice();
        else
            download(road.endsWith(QLatin1String("found")) ? 404 : 500);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), boxWait);

        const Box box = seen.first();
        const QString all = box.text + QLatin1Char('\n') + box.details;
        QVERIFY2(all.contains(shows), qPrintable(all));
        // Whichever window it speaks for, a box carries the one title of its language.
        QCOMPARE(box.title, programTitle(lang));
        // The path as it is, in its own separators.
        if (!path.isEmpty())
            QVERIFY2(all.contains(QDir::toNativeSeparators(path)), qPrintable(all));
        if (lang == QLatin1String("en")) {
            for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                QVERIFY2(line.front().isUpper(), qPrintable(line));
                QVERIFY2(line.endsWith(QLatin1Char('.')), qPrintable(line));
            }
            // Said once, in the headline; the details say why.
            QVERIFY2(all.count(QStringLiteral("saved")) <= 1, qPrintable(all));
            return;
        }
        QString shown = all;
        if (!path.isEmpty())
            shown.remove(QDir::toNativeSeparators(path));
        for (const QString &phrase : englishPhrases())
            QVERIFY2(!shown.contains(phrase, Qt::CaseInsensitive), qPrintable(phrase + QStringLiteral(" in: ") + all));
    }

    // A number in a box is written in the digits of the box's language, the
    // program's own numbers as well as those it counts or measures: Bangla
    // digits in Bangla, while English and Italian keep theirs.
    void numbersInTheirDigits_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("opening"); // the box's text up to its number
        QTest::addColumn<QString>("shows");   // the number in its sentence
        const auto row = [](const char *road, const char *lang, const LocalizedConstant &text, const char *shows) {
            const QString code = QString::fromLatin1(lang);
            QTest::addRow("%s, %s", road, lang) << QString::fromLatin1(road) << code
                                                << text(code).section(QStringLiteral("%1"), 0, 0) << QString::fromUtf8(shows);
        };
        row("update check unanswered", "bn", txt::WebConnection::kTimedOut, "সার্ভার ১.৫ সেকেন্ড ধরে");
        row("update page too large", "bn", txt::WebConnection::kPageTooLarge, "(৪ মেগাবাইটের বেশি)");
        row("update page without marker", "bn", txt::WebConnection::kNoMarker, "ত্রুটি ১০১ ঘটেছে");
        row("export of an overlong key", "bn", txt::ExchangeFile::kKeyTooLong, "৩২৭৬৭ বাইটের");
        row("import of a count below none", "bn", txt::ExchangeFile::kCountBelow, "সূচক -২, যা -১-এর");
        row("update check unanswered", "en", txt::WebConnection::kTimedOut, "The server did not answer for 1.5 seconds.");
        row("update check unanswered", "it", txt::WebConnection::kTimedOut, "Il server non ha risposto per 1,5 secondi.");
    }

    void numbersInTheirDigits()
    {
        QFETCH(QString, road);
        QFETCH(QString, lang);
        QFETCH(QString, opening);
        QFETCH(QString, shows);
        useLanguage(lang);
        QString path;
        if (road.startsWith(QLatin1String("update")))
            checkForUpdates(road);
        else if (road.startsWith(QLatin1String("export")))
            exportOverlongKey();
        else
            openFileCountingBelowNone(&path);
        if (QTest::currentTestFailed())
            return;
        // Other boxes may come first (the first run's welcome).
        const auto boxOfRoad = [this, &opening]() -> QString {
            for (const Box &box : m_boxes->seen) {
                const QString all = box.text + QLatin1Char('\n') + box.details;
                if (all.contains(opening))
                    return all;
            }
            return {};
        };
        QTRY_VERIFY_WITH_TIMEOUT(!boxOfRoad().isEmpty(), boxWait);
        const QString all = boxOfRoad();
        QVERIFY2(all.contains(shows), qPrintable(all));
        if (lang != QLatin1String("bn"))
            return;
        QString shown = all;
        if (!path.isEmpty())
            shown.remove(QDir::toNativeSeparators(path));
        static const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
        QVERIFY2(!shown.contains(latinDigit), qPrintable(all));
    }

    // The boxes of the updates carry the program's name in the interface's
    // language, as the boxes of the other windows do.
    void boxTitles_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        for (const char *lang : {"en", "bn", "it"}) {
            for (const char *road : {"update check unanswered", "download not found"})
                QTest::addRow("%s, %s", road, lang) << QString::fromLatin1(road) << QString::fromLatin1(lang)
                                                    << programTitle(QString::fromLatin1(lang));
        }
    }

    void boxTitles()
    {
        QFETCH(QString, road);
        QFETCH(QString, lang);
        QFETCH(QString, title);
        useLanguage(lang);
        const bool update = road.startsWith(QLatin1String("update"));
        if (update)
            checkForUpdates(road);
        else
            download(404);
        if (QTest::currentTestFailed())
            return;
        // The box of the road, whatever came before it (the first run's welcome).
        const QString told = update ? txt::WebConnection::kTimedOut(lang).section(QStringLiteral("%1"), 0, 0)
                                    : txt::DownloadWindow::kNotFound(lang);
        const auto boxOfRoad = [this, &told]() -> std::optional<Box> {
            for (const Box &box : m_boxes->seen) {
                if ((box.text + QLatin1Char('\n') + box.details).contains(told))
                    return box;
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(boxOfRoad().has_value(), boxWait);
        QCOMPARE(boxOfRoad()->title, title);
    }

private:
    static QString programTitle(const QString &lang)
    {
        if (lang == QLatin1String("bn"))
            return QStringLiteral("ভার্সিলো");
        return lang == QLatin1String("it") ? QStringLiteral("Versilina LB") : QStringLiteral("Versilo LB");
    }

    // The first start of the run is the application's own open event;
    // later ones come back through the splash, as after a restart.
    void startProgram()
    {
        static bool opened = false;
        if (!opened) {
            opened = true;
            QVERIFY(App::instance()->Event_Open());
            QApplication::setQuitOnLastWindowClosed(false);
            return;
        }
        refreshWin::instance().show();
        mainWin::instance();
    }

    // Help's "Check for Updates" while the program runs, against a page
    // that never answers, one past the size limit or one without the marker.
    void checkForUpdates(const QString &road)
    {
        LocalHttpsServer::Route page{200, "<html>No marker here</html>"};
        UpdateConfig config = m_config;
        if (road.endsWith(QLatin1String("unanswered"))) {
            page.answer = false;
            config.transferTimeoutMs = 1500;
        } else if (road.endsWith(QLatin1String("large"))) {
            page.body = QByteArray((4 << 20) + 1, 'x');
        }
        m_server.routes.insert("/page.html", page);
        config.pageUrl = m_server.url(QStringLiteral("/page.html"));
        config.contact = QStringLiteral("maker@example.org");
        UpdateConfig::replaceForTests(config);
        startProgram();
        if (QTest::currentTestFailed())
            return;
        // The menu is chosen once the window is up and its start is over.
        QTRY_VERIFY_WITH_TIMEOUT(mainWin::existing() && mainWin::existing()->isVisible() && Titbits::appReady, boxWait);
        MenuBar1 &bar = MenuBar1::instance();
        bar.prepareMenus();
        QAction *check = bar.item(MenuItem::appleUpdate);
        QVERIFY(check && check->isEnabled());
        check->trigger();
    }

    // An export whose term is longer than an exchange file's key may be.
    void exportOverlongKey()
    {
        const QString path = m_dir.filePath(QStringLiteral("long.theolb"));
        m_remove = path;
        // Three bytes a letter: past the 32767 bytes a key may take.
        const QString term(12000, u'ক');
        ExportImportWin &w = ExportImportWin::instance();
        w.chooseDestination = [path](const QString &) { return path; };
        w.open(ExchangeRows{EntryKind::Theo, true, {{term, QStringLiteral("first"), {}, term}}}, {});
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    }

    // A terms file whose header announces a last record below -1, opened
    // from the desktop while the program runs: a second start hands it over.
    void openFileCountingBelowNone(QString *made)
    {
        const QString path = m_dir.filePath(QStringLiteral("count below.theolb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray("\xfe\xff\xff\xff", 4)) == 4); // -2, little-endian
        file.close();
        m_remove = *made = path;
        startProgram();
        if (QTest::currentTestFailed())
            return;
        // The second start waits for the running one, which answers only
        // while this thread goes on taking events.
        auto second = std::async(std::launch::async, [path] { return SingleInstanceChannel().claim(path); });
        QTRY_VERIFY_WITH_TIMEOUT(second.wait_for(std::chrono::seconds(0)) == std::future_status::ready, boxWait);
        QVERIFY2(!second.get(), "the second start took the lock");
    }

    // Starts the program over a pipe or a link to /dev/zero at the
    // preferences' path, which it can neither read nor replace.
    void startOverOddPreferences(bool pipe, QString *made)
    {
        const QString path = prefsFilePath();
        QFile::remove(path);
        QVERIFY(pipe ? makePipe(path) : QFile::link(QStringLiteral("/dev/zero"), path));
        m_remove = *made = path;
        // The first-run values the start falls back on speak the system's language.
        applyPrefs(PrefsRecord{});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) + QStringLiteral(": ")));
        startProgram();
    }

    void exportToPipe(QString *made)
    {
        const QString path = m_dir.filePath(QStringLiteral("terms.theolb"));
        QVERIFY(makePipe(path));
        m_remove = *made = path;
        ExportImportWin &w = ExportImportWin::instance();
        w.chooseDestination = [path](const QString &) { return path; };
        w.open(ExchangeRows{EntryKind::Theo, true, {{QStringLiteral("কৃপা"), QStringLiteral("first"), {}, QStringLiteral("কৃপা")}}},
               {});
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    }

    void saveConcordanceToPipe(QString *made)
    {
        const QString path = m_dir.filePath(QStringLiteral("conc.txt"));
        QVERIFY(makePipe(path));
        m_remove = *made = path;
        concWin &output = concWin::instance();
        output.TextArea1->setPlainText(QStringLiteral("ঈশ্বর: Mt 1:1, 5"));
        output.chooseSaveFile = [path](QWidget *, const QString &, const QString &) { return path; };
        output.askSave = [](QWidget *) { return int(QMessageBox::No); };
        output.show();
        output.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&output));
        QTest::keyClick(output.TextArea1, Qt::Key_S, Qt::ControlModifier);
    }

    // Start Reading chosen after the voice the menu found went away: no
    // engine, so no voice is installed.
    void readWithoutVoice()
    {
        Speech::setEngine(nullptr);
        QTextEdit area;
        area.setPlainText(QStringLiteral("আদিতে ঈশ্বর"));
        area.selectAll();
        QVERIFY(!SpeechMenus::_startSpeechMenu_Action(&area, nullptr));
    }

    void download(int status)
    {
        m_server.routes.insert("/dl/VersiloLB-setup.run", {status, "<html>The server's own words</html>"});
        DownloadWindow &window = DownloadWindow::instance();
        m_download.reset(&window);
        window.Download(m_server.url(QStringLiteral("/dl/VersiloLB-setup.run")).toString());
        window.show();
    }

    QTemporaryDir m_dir;
    LocalHttpsServer m_server;
    std::unique_ptr<BoxReader> m_boxes;
    std::unique_ptr<DownloadWindow> m_download;
    QString m_remove; // the pipe or link a case made
    UpdateConfig m_config;
};

int main(int argc, char *argv[])
{
    // A desktop-sized offscreen screen: the default one is narrower than the
    // main window's minimum width.
    const QTemporaryDir folder;
    if (!useOffscreenScreen(folder, 1600, 1000))
        return 1;
    App app(argc, argv);
    mainWin::serve(app);
    TestBoxLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxlanguage.moc"
