#pragma once

#include "pagekit/designpage.h"

class QGroupBox;
class QLabel;
class QPainter;
class QTextEdit;
class ListBox;
class OverlayScrollBars;
class fullTextCanvas;
class speechCanvas;

// Page 2: topics. A book, one topic of its outline, and every passage of the
// topic in the text pane.
class TopicsPage : public DesignPage
{
    Q_OBJECT

public:
    TopicsPage(mainWin &win, QWidget *parent);

    QGroupBox *GroupBox6 = nullptr;
    QLabel *Label60 = nullptr;
    ListBox *TopicsMenuBox = nullptr;
    OverlayScrollBars *OverlayScrollBars12 = nullptr;
    ListBox *topicsBox = nullptr;
    OverlayScrollBars *OverlayScrollBars13 = nullptr;
    QTextEdit *topicsFld = nullptr;
    fullTextCanvas *canvas28 = nullptr;
    speechCanvas *Canvas3 = nullptr;

    void GroupBox6_Open();
    bool TopicsMenuBox_CompareRows(int row1, int row2, int column, int &result);
    void TopicsMenuBox_Change();
    bool TopicsMenuBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void TopicsMenuBox_Open();
    bool topicsBox_CellBackgroundPaint(QPainter &g, int row, int column, const QRect &cell);
    void topicsBox_Change();
    void topicsBox_Open();
    void topicsFld_Open();
    // The system's context-menu click in the text pane, at a place of its
    // viewport: shows the pane's menu.
    bool topicsFld_MouseDown(int x, int y);
    void canvas28_MouseUp(int x, int y);
    void Canvas3_Open();

    // The topics page's part of filling the book lists in the interface
    // language: called at start-up (the first book chosen) and on a switch
    // of language or book order (the chosen book and topic kept).
    void fillBookList(bool keepSelection);
    // The page's captions and help tags in the interface language.
    void SetLanguage();
    // The page's lists in the interface language; at start-up (restoring
    // false) their first rows are chosen, after a switch none is.
    void SetMenusLanguage(bool restoring);


private:
    // The speech and zoom buttons follow whether the text pane holds text.
    void enableTextButtons();
    // Guards the emptying of the topic list against its change handler.
    bool m_clearingTopics = false;

    void connectHandlers();
    void openControls();
};
