#pragma once

#include "shell/menucommands.h"
#include "shell/prefsrecord.h"
#include "userdata/userdatabase.h"
#include "windowkit/sharedwindow.h"

#include <QMainWindow>
#include <QTimer>

class App;
class QStackedWidget;
enum class ExchangeKind;
enum class EntryKind;
struct ListedEntry;

// The main window. It exists once for the whole run, is created hidden at
// start-up and carries the start-up chain on with its timers: preferences,
// loading of the Bible, closing of the splash window.
class mainWin : public QMainWindow, public MenuCommandTarget, public SharedWindow<mainWin>
{
    Q_OBJECT

public:
    ~mainWin() override;

    // Answers the application's start-up requests: the private fonts, the
    // main window made hidden, the restore timer and handed-over documents.
    // The program wires it once, before the application's open event.
    static void serve(App &app);

    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

    // The restore timer's hand-over: at start-up it starts the loading timer.
    void splashIniter_Action(bool atStartUp);

    void ReadPrefs();
    bool WritePrefs();

    // Builds the scripture store; the rest of the start-up follows it.
    void initWin();

    // An exchange file handed to the program.
    void importExchangeFile(ExchangeKind kind, const QString &path);

    // --- The user's introductions, notes and terms ---
    // Opened by the open event, closed when the window closes; its
    // dictionaries are what every reader of the user's entries looks at.
    UserDatabase userDatabase;
    void displayDBerror(const QString &report);
    // Read an exchange file and offer its new and changed entries.
    void importIntros(const QString &path);
    void importNotes(const QString &path);
    void importTheo(const QString &path);
    // The File menu's import and export commands. They hand their rows to the
    // export and import window, so they stay unbound until it exists.
    bool _subImportIntro_Action();
    bool _subImportNotes_Action();
    bool _subImportTheo_Action();
    bool _subExpIntro_Action();
    bool _subExpNotes_Action();
    bool _subExpTheo_Action();

    QStackedWidget *PagePanel1 = nullptr;

    // The settings the preferences record keeps for the main window and its
    // pages live in mainWinState() (shell/settings.h).
    bool newUser = false;
    bool initingStart = false;

    QTimer TimerPrefs;
    QTimer Timer1;
    QTimer TimerTops;
    QTimer TimerCloseRefr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend SharedWindow<mainWin>;
    mainWin();

    void Event_Open();
    void TimerPrefs_Action();
    void Timer1_Action();
    void TimerTops_Action();
    void TimerCloseRefr_Action();
    void performLast();
    void setTitle();

    void openUserDatabase();
    void importCommand(EntryKind kind);
    void importEntries(EntryKind kind, const QString &path);
    void exportCommand(EntryKind kind);
    void showExchangeList(EntryKind kind, bool isExport, const QList<ListedEntry> &rows);
    void showMessage(const QString &message, const QString &explanation);

    MenuBindings m_bindings;
};
