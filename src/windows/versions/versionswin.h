#pragma once

#include "shell/menucommands.h"
#include "versions/versioncolumns.h"
#include "versions/versionsearch.h"
#include "versions/versionspeech.h"
#include "versions/versiontexts.h"
#include "windowkit/inserterhosts.h"
#include "windowkit/sharedwindow.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

class AnchorLayout;
class ListBox;
class OverlayScrollBars;
class QAbstractScrollArea;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTimer;
class TipsBalloon;
class Toolbar3;
class closeCanvas;
class infoCanvas;
class mCanvas;
class pictCanvas;
class roundCanvas;
class speechCanvas;
struct LocalizedCaption;

// The window of the ancient versions: the Texts page sets the Hebrew, Aramaic,
// Greek, Latin and Syriac texts of a book side by side in columns; the Search
// page searches one ancient text, whose word inserter writes into its query
// field.
class versionsWin : public QMainWindow,
                    public SharedWindow<versionsWin>,
                    public MenuCommandTarget,
                    public AncientInserterHost
{
    Q_OBJECT
    friend SharedWindow<versionsWin>;

public:
    // The Utility menu's command: the window made or found, its texts loaded
    // anew, and brought to the front.
    static void open();

    // The design size, also the least size of the content.
    static constexpr int designWidth = 960;
    static constexpr int designHeight = 450;

    // --- Controls, by their design names ---
    QStackedWidget *PagePanel2 = nullptr;
    QWidget *textsPage = nullptr;
    QWidget *searchPage = nullptr;
    // Texts page
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
    QComboBox *PopupMenu2 = nullptr;
    QComboBox *PopupMenu1 = nullptr;
    std::array<QLabel *, 5> Label0{};
    QStackedWidget *PagePanel1 = nullptr;
    std::array<QTextEdit *, 5> thoraArea{};
    std::array<QTextEdit *, 3> ntArea{};
    std::array<QTextEdit *, 4> otArea{};
    std::array<QTextEdit *, 2> ketubArea{};
    ListBox *Listbox1 = nullptr;
    OverlayScrollBars *OverlayScrollBars1 = nullptr;
    QWidget *Canvas1 = nullptr;
    std::array<QRadioButton *, 2> RadioButton1{};
    std::array<speechCanvas *, 5> speechCanvases{}; // speechCanvas1 to speechCanvas5
    QComboBox *SyriacPop = nullptr;
    // Search page
    QComboBox *versionPop = nullptr;
    QLabel *Label1 = nullptr;
    ListBox *Listbox2 = nullptr;
    OverlayScrollBars *OverlayScrollBars2 = nullptr;
    // Thousands of verses: laid out only as far as they are shown.
    QPlainTextEdit *TextArea1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QWidget *Canvas3 = nullptr;
    std::array<QRadioButton *, 2> RadioButton2{};
    speechCanvas *speechCanvas6 = nullptr;
    QWidget *Canvas7 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    infoCanvas *infoSpelling = nullptr;
    roundCanvas *roundCanvas1 = nullptr;
    QLineEdit *findField = nullptr;
    closeCanvas *Canvas5 = nullptr;
    pictCanvas *wordInsertBtn = nullptr;
    mCanvas *Canvas4 = nullptr;
    // Window level
    QLabel *Label5 = nullptr;
    QFrame *ToolbarSeparator = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QLabel *Label11 = nullptr;
    QComboBox *SyriacPop2 = nullptr;
    QLabel *Label8 = nullptr;
    TipsBalloon *tipsCanvas = nullptr;
    Toolbar3 *Toolbar31 = nullptr;

    // --- Properties ---
    bool isMax = false;
    bool adding = false;
    bool addingSearch = false;
    bool allowSpeech = true;
    bool syrianEntered = false;
    int valueZero = 0, valueOne = 0, valueTwo = 0, valueThree = 0;
    QStringList tagsUb, tagsUbT;
    VersionSpeech::BookNames bookNames; // dictNamesLatin, dictNamesGreek, dictNamesHebrew

    // The columns of a panel, left to right.
    QList<QTextEdit *> columnsOf(int panel) const;
    // The book shown, -1 before one is chosen.
    int shownBook() const { return m_book; }

    // --- Texts page ---
    void loadOldVersions();
    void Listbox1_Change();
    void RadioButton1_Action(int index);
    void PagePanel1_Change();
    void doResing();
    void SetChapterVersions(const QString &bookTag);
    void SetVerse(int bookIndex, int chapterRow);
    void PopupMenu1_Change();
    void PopupMenu2_Change();
    void setLabel7(const QString &bookTag);
    void clearfields();
    void SyriacPop_Change(int row);
    void SyriacPop2_Change(int row);
    bool Label0_MouseDown(int index, const QPoint &globalPos);
    // The web page a header's menu item opens, or an empty address; the
    // targum and Peshitta sources first say where our texts come from.
    QString headerAddress(int index, bool source) const;

    // --- Search page ---
    void versionPop_Change(int textId);
    void Listbox2_Change();
    // The select-all button under the book list.
    void Canvas7_Paint();
    void Canvas7_MouseUp();
    // Return in the query field: at least two characters are searched.
    void findField_Enter();
    void startQuery() override;
    // The word inserter of the chosen text.
    int inserterTextId() const override;
    QLineEdit *inserterField() const override { return findField; }
    void bringToFront() override;
    void RadioButton2_Action(int index);
    // The verses found, their hits coloured or not.
    void showHits(bool coloured);
    // The verses the last search read: those of the books chosen then.
    const VersionSearch::Corpus &searchCorpus() const { return m_searchCorpus; }
    const QList<VersionSearch::Hit> &searchHits() const { return m_searchHits; }
    // The query field's hint: the keyboard layout of a text's script, in the
    // interface language.
    static QString keyboardHint(int textId);
    void setWarning(int textId);
    // The hint shows in the empty field, the clear button beside typed text.
    void findField_TextChange();
    // A key let through: the typed size.
    void findField_Typed();

    // --- Hit colour, notice and wait window ---
    // Colours the verses found again in the swatch's colour. The notice stands
    // while it works; reading aloud and copying wait until it is done.
    void setContextClr();
    // A click on the swatch picks the hit colour; with Alt it takes the
    // system's highlight colour.
    void Canvas4_MouseUp(bool alt);
    // Closes the wait window of a search.
    static void winMessageClose();
    // How long a search runs before the wait window shows (ms).
    static inline int waitWindowDelay = 250;
    // The verses are being read or searched away from the window's thread.
    bool searchRunning() const { return m_searchRunning.load(); }

    // --- Window ---
    void Toolbar31_Action(QAction *item);
    void PagePanel2_Change();
    void createToolBarVersions();
    bool loadSpeechMenusVersion(QAbstractScrollArea *area) const;
    // Start Reading: the results on the Search page, else the column last
    // clicked in the panel shown.
    bool startSpeechMenu_Action();
    QAbstractScrollArea *readAloudArea() const;
    // The column read aloud on the Texts page; the results are read by the
    // window's own Start Reading, above.
    QTextEdit *speechArea() const override;
    // The result area's text went; the count goes with it.
    void TextArea1_TextChange();
    void infoSpelling_MouseUp(int x, int y);

    const MenuBindings &menuBindings() const override { return m_bindings; }
    void Event_EnableMenuItems() override;

    // The Bangla interface is in use.
    static bool bangla();

    // A maximised window's normal bounds and state, kept for the next opening in the run.
    static inline bool reopenMaximized = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    versionsWin();
    ~versionsWin() override;

    void CreateControls();
    void createTextsPage();
    void createColumns();
    void createSearchPage();
    void createWindowLevel();
    void openControls();
    void Event_Open();
    void RadioButton1_Open();
    void Label0_Open();
    void Labels_Open();
    void areas_Open();
    void bindMenus();
    // Page Up searches as Return does; the hint follows the field's text.
    void findField_Open();
    void showEmptyLook();
    // A key or a text the chosen script refuses: the keyboard hint, and the
    // focus away, the query as it was.
    void refuseInQuery();

    void showColumnText(QTextEdit *area, const VersionColumns::Column &column);
    void finishBook(const QString &bookTag);
    void setColumnsVisible(bool visible);
    void setHeader(int index, const QString &caption);
    void nameControls();
    // Column index of every panel is named after the header above it.
    void nameColumn(int index);
    void markHeaders();
    // Each shown header reaches up to the control beside it on its row and
    // shows its whole caption there.
    void fitHeaders();
    bool area_MouseDown(QAbstractScrollArea *area, QMouseEvent *event);
    // The area's menu at a point of its viewport, asked for by the mouse or the keyboard.
    void area_Menu(QAbstractScrollArea *area, const QPoint &at);
    bool area_KeyDown(QTextEdit *area, QKeyEvent *event);
    VersionColumns::Kind kindOf(const QAbstractScrollArea *area) const;
    // The text an area reads: the selection, else from the position (-2: the
    // caret) to the end.
    QString speechText(QAbstractScrollArea *area, int position) const;
    Speech::Script scriptFor(QAbstractScrollArea *area) const;
    // The voice that reads the area's text, or nothing when none is installed
    // for its script (none may be, for now, while the engine waits for its
    // daemon) or the area is empty.
    QString speechVoice(QAbstractScrollArea *area) const;
    QString prepareSpeech(const QString &text, Speech::Script script) const;
    // Reads the text with the voice, as a speech tag of the two would be
    // read: nothing without a voice, or when either holds the tag's separator.
    // A window given is told when the reading fails before a word is heard.
    // False when the speaker could start nothing.
    static bool readAloud(const QString &voice, const QString &text, QWidget *window = nullptr);

    QWidget *m_content = nullptr;
    AnchorLayout *m_anchors = nullptr;
    AnchorLayout *m_textsAnchors = nullptr;
    AnchorLayout *m_searchAnchors = nullptr;
    std::vector<LocalizedCaption> m_captions;
    // The headers' font in the interface language, set once they have it.
    std::optional<QFont> m_headerFont;
    std::array<QWidget *, 4> m_panels{};
    MenuBindings m_bindings;
    QHash<QString, VersionColumns::BookColumns> versionsDict; // the book texts of this opening
    int m_book = -1;
    VersionSearch::Corpus m_searchCorpus;
    QList<int> m_searchBooks;
    bool m_corpusStale = true;
    QString m_queryHint;
    QList<VersionSearch::Hit> m_searchHits;
    // The search away from the window's thread, with its own file cache.
    QList<VersionSearch::Hit> searchWhileWaiting();
    // Shows the wait window over this one and has it drawn at once.
    void showWaitWindow();
    std::atomic_bool m_searchRunning = false;
    bool m_inSearch = false;
    // The results are being laid out anew: an empty moment is not an empty list.
    bool m_fillingResults = false;
    VersionColumns::Panel m_panel = VersionColumns::Torah;
};

// Serves the versions window's request.
void registerVersionsWindow();
