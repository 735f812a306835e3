#pragma once

#include "windowkit/sharedwindow.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

class ListBox;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class ScrollingBody;
class Toolbar2;
enum class PrefsField;

// The preferences window: four panes (General, ancient versions, speech,
// updates) chosen by its toolbar. Every control changes its setting at once
// through the settings owner; closing the window writes the preferences file.
class prefsWin : public QWidget, public SharedWindow<prefsWin>
{
    Q_OBJECT

public:
    // Offers the window to the Preferences request: the pane asked for, or
    // with WindowRequests::lastPane the pane shown last.
    static void serve();

    // The pane the Preferences command opens: the one last chosen in the
    // toolbar or by a speaker button, the General pane at first. Not saved.
    static inline int lastPrefPane = 0;

    // The system colour picker; an invalid colour means the user cancelled.
    // Tests put a picker of their own here.
    static inline std::function<QColor(const QColor &start, QWidget *parent)> pickColour;

    // Shows the pane (0 to 3, or lastPane) and brings the window to the front.
    void open(int pane);

    // --- Frame
    Toolbar2 *Toolbar21 = nullptr;
    QAction *windowsBtn = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    void Toolbar21_Action(QAction *item);
    void PagePanel1_Change();
    // The toolbar icons for the appearance now in effect.
    void createToolBar();
    void orderTabs();

    // --- General pane: start-up, Hebrew form, word colours
    QCheckBox *interfBox = nullptr;
    QCheckBox *paneBox = nullptr;
    QCheckBox *masoraBox = nullptr;
    QLabel *Label44 = nullptr;
    QLabel *Label1 = nullptr;
    std::array<QTextEdit *, 5> TextArea1{};
    std::array<QPushButton *, 5> clrBtn{};
    std::array<QColor, 5> defClrs;
    void masoraBox_Action();
    void TextArea1_MouseUp(int i);
    void clrBtn_Action(int i);
    void DoColor(int i);
    void enableBtns(int i);

    // --- General pane: Old Testament book order
    QLabel *Label9 = nullptr;
    std::array<QRadioButton *, 2> RadioButton1{};
    ListBox *Listbox1 = nullptr;
    // Label10 to Label17: the four groups of each order.
    std::array<QLabel *, 8> groupLabels{};
    QLabel *Label18 = nullptr;
    void RadioButton1_Action();
    void setSortTagsBox();
    // A click on group label k that ends inside it scrolls the list to the
    // group, for the labels of the order chosen.
    bool groupLabel_MouseDown(int k) const;
    void groupLabel_MouseUp(int k, QPoint at);

    // --- Ancient versions pane
    std::array<QCheckBox *, 8> BibleBox{};
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;

    // --- Speech pane
    QLabel *Label25 = nullptr;
    QLabel *Label26 = nullptr;
    QPushButton *PushButton3 = nullptr;
    QLabel *Label33 = nullptr;
    // Label19, Label20, Label21, Label34, Label28: Hebrew, Greek, Latin, Syriac, Bangla.
    std::array<QLabel *, 5> rowLabels{};
    std::array<QComboBox *, 5> VoicePop{};
    std::array<QPushButton *, 5> speechTestBtn{};
    QCheckBox *speechNmbBox = nullptr;
    QLabel *Label30 = nullptr;
    QLabel *Canvas2 = nullptr;
    void setVoiceLabels();
    void VoicePop_Change(int i);
    void speechTestBtn_Action(int i);
    void PushButton3_Action();

    // --- Updates pane
    QCheckBox *updateBox = nullptr;
    QPushButton *PushButton4 = nullptr;
    QLabel *Label43 = nullptr;
    void PushButton4_Action();

    // Set once the window has opened: values given to the controls while it
    // opens are no user's choice.
    bool mInited = false;
    // Set while the voice pop-ups are refilled.
    bool addingVoices = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend SharedWindow<prefsWin>;
    prefsWin();

    // The panes' frame, which scrolls on a screen too small for them.
    ScrollingBody *m_body = nullptr;

    void makeFrame();
    void makeGeneralPane(QWidget *pane);
    void makeBookOrder(QWidget *pane);
    void makeVersionsPane(QWidget *pane);
    void makeSpeechPane(QWidget *pane);
    void makeUpdatesPane(QWidget *pane);
    void settingChanged(PrefsField field);
    void showPane(int pane);
    bool writePrefs();
};
