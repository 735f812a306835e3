#include "mainwindowfixture.h"
#include "menuclicks.h"

#include "mainwindow/mainwin.h"
#include "settings/prefsrecord.h"
#include "settings/settings.h"
#include "shell/menubar.h"
#include "windowkit/windowrequests.h"
#include "windows/statistics/statisticwin.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <optional>

// The statistics window on a screen lower than its count page and the menu
// bar: the heights it works out from the screen are negative there.

namespace {

constexpr int countPage = 1;
constexpr int countPageMinimum = 170;
constexpr int screenHeight = 40;

bool heightInRange(int height)
{
    const PrefsRange range = prefsFieldInfo(PrefsField::statWinHeight).range;
    return height >= range.low && height <= range.high;
}

// The record as the file holds it, before a reader brings its values into range.
std::optional<PrefsRecord> recordInTheFile()
{
    QFile file(prefsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodePrefs(file.readAll());
}

} // namespace

class TestStatisticScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QString error;
        QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
        QVERIFY2(statisticWin::serve(), "the statistics request was served twice");
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), screenHeight);
    }

    // A row that failed leaves its windows open; the next starts anew.
    void cleanup()
    {
        statisticWin::closeIfOpen();
        if (mainWin::exists())
            mainWin::existing()->close();
        QTRY_VERIFY(!mainWin::exists());
    }

    // Turned to the count page, from no height kept and from one kept on a
    // taller screen, the window stores a height within the setting's range
    // and its owner announces the change; the record written at Quit holds
    // the height in force then.
    void countPageHeightInRange_data()
    {
        QTest::addColumn<int>("kept");
        QTest::newRow("nothing kept") << 0;
        QTest::newRow("kept on a taller screen") << 600;
    }

    void countPageHeightInRange()
    {
        QFETCH(int, kept);
        MainWindowFixture::remade().ReadPrefs();
        Settings::set<PrefsField::statPanelIndex>(0);
        Settings::set<PrefsField::statWinHeight>(kept);
        QList<PrefsField> announced;
        QObject listener;
        connect(&Settings::instance(), &Settings::changed, &listener,
                [&announced](PrefsField field) { announced.append(field); });

        WindowRequests::ask<WindowRequest::Statistics>();
        statisticWin *window = statisticWin::existing();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(screenHeight < countPageMinimum + MenuClicks::barOf(window)->height());
        QTest::mouseClick(window->statisticPanel[countPage], Qt::LeftButton);
        QTRY_COMPARE(window->PagePanel1->currentIndex(), countPage);
        const int stored = Titbits::statWinHeight;
        QVERIFY2(heightInRange(stored), qPrintable(QString::number(stored)));
        if (stored != kept)
            QVERIFY(announced.contains(PrefsField::statWinHeight));

        MenuBar1::instance().item(MenuItem::FileQuit)->trigger();
        QTRY_VERIFY(!mainWin::exists());
        QVERIFY(!statisticWin::exists());
        const std::optional<PrefsRecord> record = recordInTheFile();
        QVERIFY(record);
        QCOMPARE(int(record->statWinHeight), int(Titbits::statWinHeight));
        QVERIFY2(heightInRange(record->statWinHeight), qPrintable(QString::number(record->statWinHeight)));
    }
};

int main(int argc, char *argv[])
{
    return MainWindowFixture::exec<TestStatisticScreen>(argc, argv, QSize(1024, screenHeight));
}

#include "tst_statisticscreen.moc"
