#pragma once

#include "menucommands.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

class SingleInstanceChannel;
class initTimer;
enum class ExchangeKind;

// The restore timer: armed by the preferences reading at start-up (mainIniter
// true) and by a switch of interface language (false); fires once 100 ms later.
class splashIniter : public QTimer
{
    Q_OBJECT

public:
    explicit splashIniter(QObject *parent = nullptr);
    bool mainIniter = false;
    void arm(bool atStartUp);
};

namespace Titbits {
inline bool appReady = false;     // start-up finished; documents may open
inline QString prefsCaption;      // the Options caption in the system's language
inline QStringList mEvang;        // evangelist abbreviations in Bangla
inline QStringList LatinEvang;    // the same in the system's language
inline bool pictFromMenu = false; // the pictures window is opened from the menu
} // namespace Titbits

// The application object: start-up and quit, the single-instance lock, the
// application timers and the menu commands that belong to no window. It knows
// the main window only by the signals below, which the program wires to it
// before the open event.
class App : public QApplication, public MenuCommandTarget
{
    Q_OBJECT

public:
    App(int &argc, char **argv);
    ~App() override;

    static App *instance();
    // The readers started ahead by the constructor, finished; a run that ends
    // by exit() instead of leaving main has to wait for them itself, or they
    // would outlive what they read with.
    static void waitForWorkAhead();

    // The start-up work before the main window exists. False when this process
    // must end at once: run from a wrong folder, or another instance runs.
    bool Event_Open();

    // The application's part of the menus: every bar asks it after the front
    // window, and its commands (reading aloud, closing) are bound. Start-up
    // does it once the splash is up.
    void takeMenus();
    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

    // Opens a handed-over document by the kind of exchange file it is.
    void launchItem(const QString &path);
    // Whether a waiting document may open now: once start-up has finished and
    // while no modal window is open (an import's own list among them), so
    // that each document opens its own window afterwards.
    static bool documentsMayOpen();

    splashIniter *initerSplash = nullptr;
    initTimer *timerInit = nullptr;
    SingleInstanceChannel *ipcLock = nullptr;

    // The folder test of start-up: the program's own folder name holds a "1".
    static bool folderNameRefused(const QString &programFolder);

Q_SIGNALS:
    // The program's private fonts are wanted for the run (true, at start-up)
    // or given back (false, at quit).
    void privateFontsWanted(bool activate);
    // Start-up has come to the making of the main window, hidden.
    void mainWindowWanted();
    // The restore timer fired: at start-up (true) or after a switch of
    // interface language (false).
    void restoreDue(bool atStartUp);
    // A handed-over exchange file is due to be opened.
    void documentDue(ExchangeKind kind, const QString &path);
    // The system switched between the light and the dark appearance.
    void appearanceChanged();
    // The program is ending on a signal: the windows store their places and
    // the preferences are written, without a question to the user, before
    // the event loop ends.
    void endRequested();

protected:
    bool event(QEvent *event) override;

private:
    void Event_CancelClose();
    void endOnSignal();
    void endNow();
    void Event_AppearanceChanged();
    void trimMenus();
    void bindMenus();
    // The items of the windows reached through the registry.
    void bindWindowItems();
    static void emptyHelpFolder();
    bool _fileclose_Action() { return false; }

    MenuBindings m_bindings;
};
