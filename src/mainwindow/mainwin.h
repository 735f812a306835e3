#pragma once

#include "scripture/store/scripturestore.h"
#include "shell/menucommands.h"
#include "settings/prefsrecord.h"
#include "userdata/userdatabase.h"
#include "windowkit/sharedwindow.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class App;
class QAbstractButton;
class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class QFrame;
class QPainter;
class QStackedWidget;
class SpeechButtonHost;
class QTextEdit;
class AnchorLayout;
class DesignCanvas;
class TipsBalloon;
class Toolbar1;
class ReadingPage;
class WordPage;
class TopicsPage;
class ComparePage;
class SynopsisPage;
class ConcordancePage;
class IntroPage;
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
    // The record has been read (or made for a first run): until then the
    // values in force are not the user's, and nothing is written over theirs.
    bool prefsRead = false;
    // The start has put the saved page on show: until then the page kept is
    // the one read.
    bool startPageShown = false;
    // The window has been shown and placed at the end of the start: until
    // then the place kept is the one read.
    bool windowPlaced = false;
    // Moves a damaged record aside; what the user is told of it besides why
    // it could not be read.
    static QString keepDamagedPrefs(const QString &path, const QString &why);
    // Writes the record, telling nobody: false, with the reason, when it failed.
    bool storePrefs(QString *error);
    // Writes the record and tells the user when it could not be written.
    bool WritePrefs();
    // What the start found wrong with the record, told in one box once the
    // main window is there: each headline, and the details of each.
    struct PrefsTrouble
    {
        QStringList headlines;
        QStringList details;
    };
    PrefsTrouble m_prefsTrouble;
    void tellPrefsTrouble();

    // Builds the scripture store; the rest of the start-up follows it.
    void initWin();
    // The headline of a start that could not read what failed names.
    static QString loadFailedHeadline(ScriptureStore::Source failed, const QString &lang);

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
    // export and import window, so they are bound only while one serves them.
    bool _subImportIntro_Action();
    bool _subImportNotes_Action();
    bool _subImportTheo_Action();
    bool _subExpIntro_Action();
    bool _subExpNotes_Action();
    bool _subExpTheo_Action();

    // --- Commands that open other windows through the registry (windowitems.cpp)
    // The editor adds a note at the verse of a result row; false when the row
    // has no verse or no editor serves.
    bool createNoteAt(const QTreeWidgetItem *row);
    bool createNoteAtVerse(qsizetype verseIndex);
    bool _editCreateNote_Action();
    // The introductions page, when shown, on the user's entry of a key.
    void showUserEntry(EntryKind kind, const QString &key);
    // The key of the user's entry of a kind selected on the introductions
    // page, empty when none is; nothing when that page is not in front with
    // the user's entries of the kind.
    std::optional<QString> chosenUserEntry(EntryKind kind);
    bool _menuPreferences_Action();
    bool _utilInserter_Action();
    // Shows the Bangla word inserter for the page, on a letter row unless it is -1.
    void showInserter(int letter);
    bool _utilAlpha_Action();

    QStackedWidget *PagePanel1 = nullptr;

    // --- Page switching, title and search buttons (pageswitch.cpp)
    // Shows page n (0 to 6) and presses its toolbar button; refused while a
    // concordance output window is open. Any other n only releases the
    // buttons and sets the title again.
    void SetToolBar(int n);
    void setTitleLB();
    void enableDisableSearchBtn();
    bool _viewToolbar_Action();
    // The page the start-up shows: the saved one, or the reading page when the
    // user asked for it; a damaged saved number gives the reading page.
    static int startPage();

    // --- The interface language (languageswitch.cpp)
    // The View menu's switch between Bangla and the system's language: the
    // other windows close, the menus change, the window hides behind the
    // refresh window and the restore timer calls performRestoreLang.
    bool _subLang_Action();
    // Remembers the window's selections, applies the language under guards,
    // puts the selections back and starts the restore chain.
    void performRestoreLang();
    // Captions, help tags, toolbar and the pages' own texts in the language.
    void SetLanguage();
    // The book lists and pop-ups in the language; with restoring false (at
    // start-up) each list's first row is chosen, with true none is.
    void SetMenusLanguage(bool restoring);
    // The text sizes of the lists, pop-ups and pane headings: larger for
    // Bangla script, the design's otherwise.
    void applyTextSizes();
    // The book names of the interface language, in Bible order.
    QStringList arrayBooks;
    // Set while a switch empties and refills the lists: their handlers wait.
    bool dontAllow = false;
    // A switch is under way, from the menu command to the closing step.
    bool switchingLanguage = false;

    // --- Start-up and restore after a language switch (startupchain.cpp)
    // The language switch fills the snapshot, then starts TimerRestore; each
    // step of the chain starts the next.
    bool inserterOpen = false;
    int alphaIdx = 0;
    bool isMax = false;
    int prevCh = -1, prevCh2 = -1, prevVrs = -1, prevVrs2 = -1;
    bool bibleDirty = false;
    int prevRef = -1;
    bool BibleWordDirty = false;
    int prevOtherRef = -1;
    bool prevConcDirty = false;
    int prevParall = -1, prevParallBis = -1;
    int prevChOneMulti = -1, prevChTwoMulti = -1, prevVsOneMulti = -1, prevVsTwoMulti = -1;
    int prevChOneMultiBis = -1, prevChTwoMultiBis = -1, prevVsOneMultiBis = -1, prevVsTwoMultiBis = -1;
    bool parallOneDirty = false, parallTwoDirty = false;

    QTextEdit *speechArea() const override;

    // --- Help buttons and the tips balloon they open (helpbuttons.cpp)
    void hideTips();
    bool tipsShown() const;

    // The settings the preferences record keeps for the main window and its
    // pages live in mainWinState() (shell/settings.h).
    bool newUser = false;
    bool initingStart = false;

    QTimer TimerPrefs;
    QTimer Timer1;
    QTimer TimerTops;
    QTimer TimerCloseRefr;

    // --- The window's body: its seven pages and its own controls and timers.
    // All exist when the constructor returns.
    ReadingPage &reading() const { return *m_reading; }
    WordPage &word() const { return *m_word; }
    TopicsPage &topics() const { return *m_topics; }
    ComparePage &compare() const { return *m_compare; }
    SynopsisPage &synopsis() const { return *m_synopsis; }
    ConcordancePage &concordance() const { return *m_concordance; }
    IntroPage &intro() const { return *m_intro; }

    // The content area below the menu bar and toolbar; window coordinates of
    // the design are measured from its top-left corner.
    QWidget *contentArea = nullptr;
    // What the speech buttons ask of this window.
    std::unique_ptr<SpeechButtonHost> speechHost;
    AnchorLayout *windowAnchors = nullptr;
    Toolbar1 *Toolbar11 = nullptr;
    TipsBalloon *tipsCanvas = nullptr;
    QFrame *Separator1 = nullptr;

    QTimer TimerLoad;
    QTimer TimerSearchNormal;
    QTimer TimerRestore;
    QTimer TimerRestore2;
    QTimer TimerRestore3;
    QTimer TimerInserter;
    QTimer TimerShowInsert;
    QTimer TimerWelcome;
    QTimer TimerSubRestore;
    QTimer TimerPagePanelRefresh;
    QTimer TimerSpeakingWin32;
    QTimer TimerSyn;
    QTimer TimerCheckUpdatesWin;
    QTimer timerBibleReset;
    QTimer TimerZoomer;
    QTimer TimerLoadAudio;

    void Toolbar11_Open();
    // The page buttons' captions in the language (empty: the system's).
    void setToolbarCaptions(const QString &lang);
    void Toolbar11_Action(QAction *item);
    void PagePanel1_Change();
    void tipsCanvas_Open();
    void Separator1_Open();
    void TimerLoad_Action();
    void TimerSearchNormal_Action();
    void TimerRestore_Action();
    void TimerRestore2_Action();
    void TimerRestore3_Action();
    void TimerInserter_Action();
    void TimerShowInsert_Action();
    void TimerWelcome_Action();
    void TimerSubRestore_Action();
    void TimerPagePanelRefresh_Action();
    void TimerSpeakingWin32_Action();
    void TimerSyn_Action();
    void TimerCheckUpdatesWin_Action();
    void timerBibleReset_Action();
    void TimerZoomer_Action();
    void TimerLoadAudio_Action();

    // --- Pane layout, interface fonts, text size and bold, colours
    // (panelayout.cpp, interfacefonts.cpp, fontsize.cpp, colours.cpp)
    // The proportional pass on the page that shows; with true the final pass
    // follows at once.
    void DoResizing(bool thenResized);
    // The final pass: the page's last pane takes the rest of the width.
    void DoResized();
    void setOtherLeft(int x);
    void SetLabels();
    void setFontLB();
    void setBolds();
    // Width of a text in a font ("System", "SmallSystem" or a family) and
    // size (0: the font's usual size), plus 26 pixels.
    static double ReturnWidth(const QString &fontName, int size, const QString &text);
    bool _fontBigger_Action();
    bool _fontSmaller_Action();
    bool _fontsBold_Action();
    void setFontsizeLB();
    void setFontsBold();
    bool changingSize = false;
    bool changingBold = false;
    void resetColors();
    void SetDefaultColors();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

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
    void connectFrame();
    void bindViewMenu();
    void bindWindowItems();
    void pressSearch(QAbstractButton *button);
    // The six help buttons, the pages' own order of the page numbers.
    enum class Help { Synopsis, Concordance, Compare, Reading, Word, Intro };
    void connectHelpButtons();
    void showHelp(QWidget *button, int x, int y, Help kind);
    QString helpText(Help kind) const;
    void openLink(const QUrl &address);
    void returnMyIcon(bool dark);
    std::optional<bool> m_iconsDark;

    void openUserDatabase();
    void importCommand(EntryKind kind);
    void importEntries(EntryKind kind, const QString &path);
    void exportCommand(EntryKind kind);
    void showExchangeList(EntryKind kind, bool isExport, const QList<ListedEntry> &rows);
    void showMessage(const QString &message, const QString &explanation);

    MenuBindings m_bindings;

    // The bounds of the window while neither maximised nor minimised, the
    // latest last: what the record keeps, as a maximised window reports the
    // screen's bounds (and so does its normalGeometry on some platforms).
    void keepNormalBounds();
    QRect normalBounds() const;
    std::vector<QRect> m_normalBounds;

    // Ties the pane layout to resizes, page changes and the apparatus panes,
    // binds the Font menu and follows the appearance (panelayout.cpp).
    void installLayoutHooks();
    void bindFontMenu();
    void followAppearance();
    void layOutPage(int index, bool proportional);
    QTimer resizeEnded;

    // --- Creation of the window's body (mainwincontrols.cpp)
    // The window the application's start makes builds its pages one per turn
    // of the event loop while the splash's first timer runs, and the rest of
    // its body after them; whatever needs the body first finishes it.
    static inline bool s_bodyInTurns = false;
    const bool m_bodyInTurns = s_bodyInTurns;
    int m_bodyParts = 0;
    static constexpr int bodyPartCount = 8;
    bool bodyWhole() const { return m_bodyParts >= bodyPartCount; }
    void makeBodyPart();
    void makeBodyInTurns();
    void finishBody();
    void CreateControls();
    void finishControls();
    void createWindowControls();
    void createTimers();
    ReadingPage *m_reading = nullptr;
    WordPage *m_word = nullptr;
    TopicsPage *m_topics = nullptr;
    ComparePage *m_compare = nullptr;
    SynopsisPage *m_synopsis = nullptr;
    ConcordancePage *m_concordance = nullptr;
    IntroPage *m_intro = nullptr;
};
