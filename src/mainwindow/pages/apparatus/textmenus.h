#pragma once

#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QTextEdit;
class ScriptureStore;

// The context menus of the synopsis columns and of the introduction pane.
namespace TextMenus {

// The menu of one click: "&Copy" of the selection, the pane's reference
// groups when asked for, and "Zoom text".
class CopyZoomMenu
{
public:
    CopyZoomMenu(QTextEdit *area, bool withGroups);
    ~CopyZoomMenu();

    QMenu *menu() const { return m_menu; }
    // Carries out the chosen item; nothing chosen does nothing.
    void act(QAction *chosen);

    QAction *copyItem = nullptr;
    QAction *zoomItem = nullptr;
    QList<QAction *> groupItems;

private:
    QPointer<QTextEdit> m_area;
    QMenu *m_menu;
};

// A synopsis column: every press records its index through record (the Edit
// menu's reading follows the column pressed last), and a context click
// offers copy and zoom.
void installSynopsisColumn(QTextEdit *column, int index, std::function<void(int index)> record);

// The introduction pane: its references are links, and a context click
// offers copy, the text's reference groups and zoom; with Alt held it
// shows nothing.
void installIntroField(QTextEdit *introFld, const ScriptureStore &store);

} // namespace TextMenus
