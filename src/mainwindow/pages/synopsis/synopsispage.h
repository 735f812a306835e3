#pragma once

#include "pagekit/designpage.h"

#include "passages/synopsistable.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPainter;
class QRadioButton;
class QTextEdit;
class DesignCanvas;
class ListBox;
class OverlayScrollBars;
class fullTextCanvas;
class infoCanvas;
class mImageWell;
class speechCanvas;
struct SynopsisEntry;

// Page 4: synopsis and parallels. The section menu, the rows of parallel
// passages of the chosen section, and up to four text columns.
class SynopsisPage : public DesignPage
{
    Q_OBJECT

public:
    SynopsisPage(mainWin &win, QWidget *parent);

    QGroupBox *GroupBox3 = nullptr;
    ListBox *synopsisLBox = nullptr;
    OverlayScrollBars *OverlayScrollBars4 = nullptr;
    QComboBox *synMenu = nullptr;
    std::array<QRadioButton *, 2> synopsBtn{};
    infoCanvas *helpBibleBtn11 = nullptr;
    mImageWell *ImageWell2 = nullptr;
    QCheckBox *extraLangSyn = nullptr;
    DesignCanvas *Canvas37 = nullptr;
    QCheckBox *extraLangSynAltern = nullptr;
    std::array<QTextEdit *, 4> synopsisFld{};
    fullTextCanvas *canvas31 = nullptr;
    fullTextCanvas *canvas32 = nullptr;
    fullTextCanvas *canvas33 = nullptr;
    fullTextCanvas *canvas34 = nullptr;
    speechCanvas *speechSyn = nullptr;
    speechCanvas *speechSyn1 = nullptr;
    speechCanvas *speechSyn2 = nullptr;
    speechCanvas *speechSyn3 = nullptr;

    void GroupBox3_Open();
    bool synopsisLBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void synopsisLBox_Change();
    void synopsisLBox_Open();
    void synMenu_Open();
    void synMenu_Change();
    void synopsBtn_Action(int index);
    void synopsBtn_Open(int index);
    void helpBibleBtn11_Open();
    void ImageWell2_MouseDown(int x, int y);
    void ImageWell2_MouseUp(int x, int y);
    void extraLangSyn_Action();
    void Canvas37_Paint(QPainter &g);
    void extraLangSynAltern_Action();
    void extraLangSynAltern_MouseEnter();
    void extraLangSynAltern_MouseExit();
    void synopsisFld_Open(int index);
    void canvas31_MouseUp(int x, int y);
    void canvas32_MouseUp(int x, int y);
    void canvas33_MouseUp(int x, int y);
    void canvas34_MouseUp(int x, int y);
    void speechSyn_Open();
    void speechSyn1_Open();
    void speechSyn2_Open();
    void speechSyn3_Open();

    // --- Sections, rows and columns
    // The section menu from both copies of the table; selects the first section.
    // Called again on every switch of the interface language.
    void initSynMenu();
    // The page's captions and help tags in the interface language.
    void SetLanguage();
    // The page's lists in the interface language; at start-up (restoring
    // false) their first rows are chosen, after a switch none is.
    void SetMenusLanguage(bool restoring);

    void populateSynBox();
    // The deferred step that turns the chosen row into columns.
    void TimerSyn_Action();
    bool loadSynVersions() const;
    void followAncientSettings();
    void populateSynOT(const QString &tag, int mode);
    void populateSynOTinNT(const QString &tag);
    void populateSynActs(const QString &tag);
    void populateSynopsis(const QString &tag);
    // Places the text columns and their buttons across the page for the
    // section's column count; the window's resizing calls it too.
    void placeSynopsisColumns();
    // Set while a chosen row waits for its columns; every build clears it.
    bool loadingTxt = false;
    // The column pressed last.
    int synTxtIdx = 0;
    bool fireSynBtn = false;
    // The columns show each verse's original-language text before its
    // Bangla text. Follows the page's "Original text" box.
    bool synOriginalLangs = false;
    bool pExtraSynVersions = false;
    bool synopsisEntered = false;
    // Set while the lists of the page are put back after a language switch.
    bool dontAllow = false;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Puts the map of ImageWell2->mName into the well, once the page is
    // shown: a map's thumbnail is read or drawn on first use, and at start-up
    // the page is usually made hidden.
    void showMapThumbnail();

    void connectHandlers();
    void openControls();
    Synopsis::Kind chosenKind() const;
    int columnsShown() const;
    void buildColumns(const QString &tag, Synopsis::Kind kind);
    void writePlain(int column, const QString &block);
    void writeOriginal(int column, const QList<SynopsisEntry> &entries);
    void setButtonsByContent();
    void rebuildSelectedRow();
    // The columns' names for screen readers: each by its place and, where
    // the section's kind gives the column one, its heading.
    void nameColumns();

    // The sections as the menu shows them and in Bangla, index for index.
    QList<Synopsis::Section> m_shownSections;
    QList<Synopsis::Section> m_banglaSections;
};
