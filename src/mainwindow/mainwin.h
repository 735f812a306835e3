#pragma once

#include "shell/menucommands.h"
#include "shell/prefsrecord.h"

#include <QMainWindow>
#include <QTimer>

class QStackedWidget;
enum class ExchangeKind;

// The main window. It exists once for the whole run, is created hidden at
// start-up and carries the start-up chain on with its timers: preferences,
// loading of the Bible, closing of the splash window.
class mainWin : public QMainWindow, public MenuCommandTarget
{
    Q_OBJECT

public:
    static mainWin &instance();
    static bool exists();
    ~mainWin() override;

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

    QStackedWidget *PagePanel1 = nullptr;

    // What the preferences record keeps for the pages and windows of the
    // main window; they read and update it.
    PrefsRecord prefs;
    bool newUser = false;
    bool initingStart = false;
    int fontsizeLB = 0;
    int tempPane = 0;

    QTimer TimerPrefs;
    QTimer Timer1;
    QTimer TimerTops;
    QTimer TimerCloseRefr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    mainWin();

    void Event_Open();
    void TimerPrefs_Action();
    void Timer1_Action();
    void TimerTops_Action();
    void TimerCloseRefr_Action();
    void performLast();
    void applyPrefs(const PrefsRecord &record);
    void collectPrefs(PrefsRecord &record) const;
    void setTitle();

    MenuBindings m_bindings;
};
