#pragma once

// The main window as every window test brings it up: English, the store built
// from the bundled resources, a home without a preferences record or user
// database of an earlier run, the window made with its start-up timers stopped
// (they would read the preferences and move the window while a test measures
// it), then shown at the size and page the test asks for.
//
//     void initTestCase()
//     {
//         QString error;
//         QVERIFY2(MainWindowFixture::prepare({}, &error), qPrintable(error));
//         ... what the test sets before the window shows ...
//         QVERIFY2(MainWindowFixture::show({.windowSize = QSize(1000, 700), .page = 0}, &error), qPrintable(error));
//     }
//
//     MAINWINDOW_TEST_MAIN(TestSomething)

#include "controls/boxlists.h"
#include "shell/app.h"

#include <QApplication>
#include <QSize>
#include <QString>
#include <QTest>

#include <memory>
#include <type_traits>

class mainWin;

namespace MainWindowFixture {

struct Options {
    // The program's own fonts from the resources, loaded before the window is
    // made, as the program loads them at start-up.
    bool privateFonts = false;
    // The system's language ("en", "it") the window is made on: the controls
    // placed by their captions at creation take its measures.
    QString systemLanguage = QStringLiteral("en");
    // The window's size before it shows; empty keeps the size it was made with.
    QSize windowSize;
    // The page shown first; -1 keeps the reading page.
    int page = -1;
    // The start-up chain's own steps before the window shows (every caption
    // and book list in the interface language, the page chosen through the
    // toolbar's switch), then a wait until the reading page has its books.
    bool startUpSteps = false;
    // The content area below the menu bar and toolbar, once shown; empty
    // leaves it as the window's size makes it.
    QSize contentSize;
};

// English, the store and the window, not yet shown. Fails, saying why, when
// the store cannot be built or the home holds files of an earlier run.
bool prepare(const Options &options, QString *error);

// Shows the window made by prepare as the options say and waits until it is
// on the screen.
bool show(const Options &options, QString *error);

// Makes the window's content area this size, whatever the menu bar and
// toolbar take above it.
bool setContentSize(QSize size);

// The main window as a start brings it up, for a test that closes it (as
// Quit does) and wants another: the one prepare made, or once that has
// closed one made anew; its start-up timers stopped, its preferences not
// yet read, shown at the given size.
mainWin &remade(QSize windowSize = QSize(1000, 700));

// The window shown, no language switch under way and none of its start-up
// or search timers pending.
bool settled();

// Closes every window shown but the main window (pop-up menus aside) and
// waits until each is gone or hidden; false when one stays.
bool closeOtherWindows();

// Switches the interface language as the menu command does and waits until
// the window has settled twice over (the switch restarts timers once).
bool switchLanguage();

// For a test whose functions each want a window made on the system of one
// language (options.systemLanguage, "en" or "it"), as the program makes it
// there: the first call of the run prepares and shows it; every call then
// switches to the Bangla interface or the system's as asked.
enum class Made {
    Ready,
    // Made on another system's language earlier in the run: the function
    // wants a run of its own.
    OnAnotherSystem,
    Failed, // the error says why
};
Made inInterface(const Options &options, bool bangla, QString *error);

// What a test run needs before its application exists: a private home when
// the run has none (started by hand rather than by ctest, which gives every
// test an emptied one), and an offscreen screen of the given size (empty: the
// platform's own). Lives as long as the run.
class RunFolders
{
public:
    RunFolders();
    ~RunFolders();
    bool prepare(QSize screen);
    // A benchmark run by hand: the folders, and the windows offscreen unless
    // DISPLAY names a display.
    bool prepareBenchmark();

private:
    struct Folders;
    std::unique_ptr<Folders> folders;
};

// The test's main: as QTEST_MAIN, over RunFolders, with the application
// object of the given class.
template <typename Test, typename Application = QApplication>
int exec(int argc, char *argv[], QSize screen = QSize())
{
    RunFolders run;
    if (!run.prepare(screen))
        return 1;
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The program's boxes, as its own application object has them.
    BoxLists::fitEveryBox();
    // Asked only for its list of functions, Qt Test ends the run by exit(),
    // which leaves the application object standing: the program's readers
    // started ahead would still be reading while the statics they use go.
    if constexpr (std::is_base_of_v<App, Application>) {
        for (int i = 1; i < argc; ++i) {
            if (qstrcmp(argv[i], "-functions") == 0 || qstrcmp(argv[i], "-datatags") == 0)
                App::waitForWorkAhead();
        }
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace MainWindowFixture

// inInterface in a test function: the function goes on in the interface
// asked for, is skipped when the run made its window on another system's
// language, and fails when the window cannot be made.
#define MAINWINDOW_IN_INTERFACE(options, bangla)                                                                       \
    do {                                                                                                               \
        QString whyNot;                                                                                                \
        const MainWindowFixture::Made made = MainWindowFixture::inInterface(options, bangla, &whyNot);                 \
        if (made == MainWindowFixture::Made::OnAnotherSystem)                                                          \
            QSKIP("the window was made on another system's language: run this function alone");                       \
        QVERIFY2(made == MainWindowFixture::Made::Ready, qPrintable(whyNot));                                          \
    } while (false)

#define MAINWINDOW_TEST_MAIN(Test)                                                                                     \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        return MainWindowFixture::exec<Test>(argc, argv);                                                              \
    }
