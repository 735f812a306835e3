#pragma once

#include "apparatustext.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QUrl>

#include <functional>

class QAction;
class QMenu;
class QTextEdit;
class QWidget;
class ScriptureStore;
class UserDatabase;

namespace Apparatus {

// The plain text of the passage and apparatus panes: the system text colour,
// white in the dark appearance, bold when the preferences ask for it.
QTextCharFormat plainFormat(const QWidget *pane);

// Writes the apparatus of the verse at verseIndex at the end of notesArea:
// cross-references, built-in notes, the user's note, the theological terms,
// the weights-and-measures table and the user's terms, as flags ask. The
// user's entries take the terms' colour and, when anything was asked for,
// every reference of the pane becomes a link (the pane must have been given
// to ReferenceLinks::install). The caller empties the pane first, and may
// have written the ancient versions into it.
void AddNotes(QTextEdit *notesArea, const ApparatusSource &source, qsizetype verseIndex, const QString &termText,
              const ApparatusFlags &flags);

// Calls rebuild whenever the user's notes or terms change in db, or db is
// loaded anew, for as long as pane lives: the pane shows them.
void rebuildOnUserChanges(QTextEdit *pane, UserDatabase &db, std::function<void()> rebuild);

// Where the reading page looks for terms: only the selected verse, though its
// Bible pane shows the whole passage.
QString readingTermText(const ScriptureStore &store, qsizetype verseIndex);

// The selected row of the page's result list, as the pane's menu reads it.
struct SelectedVerse
{
    qsizetype verseIndex = -1;
    QString rowText;        // the reference as the list shows it
    bool greekOnly = false; // the row is in italics
};

struct PaneContext
{
    SelectedVerse verse;
    bool linksShown = false;       // one of the page's three apparatus boxes is ticked
    bool clearBeforeGroup = false; // the reading page drops the selection before showing a group
};

// The context menu of an apparatus pane, built for one click.
class PaneMenu
{
public:
    PaneMenu(QTextEdit *area, const ScriptureStore &store, const PaneContext &context);
    ~PaneMenu();

    QMenu *menu() const { return m_menu; }
    // Carries out the chosen item; the result is the one the click handler gives.
    bool act(QAction *chosen);

    QAction *copyItem = nullptr;
    QAction *greekItem = nullptr;
    QAction *latinItem = nullptr;
    QAction *zoomItem = nullptr;
    QList<QAction *> groupItems;
    QList<QAction *> versePageItems;

    // The address a dictionary or verse-page item opens; empty when none.
    QUrl addressOf(const QAction *item) const;

private:
    QPointer<QTextEdit> m_area;
    const ScriptureStore &m_store;
    PaneContext m_context;
    QString m_word;
    QMenu *m_menu;
};

// Gives an apparatus pane its context menu; context tells about the page's
// selected row and boxes at the moment of the click. With no row selected the
// click shows nothing.
void installPaneMenu(QTextEdit *area, const ScriptureStore &store, std::function<PaneContext()> context);

// How an address is opened; tests put a recorder here.
inline std::function<bool(const QUrl &)> openUrl;

} // namespace Apparatus
