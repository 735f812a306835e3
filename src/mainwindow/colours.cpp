// The colours set once on controls, set again when the appearance changes.

#include "mainwin.h"

#include "colours.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "shell/app.h"
#include "settings/settings.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QStackedWidget>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

void mainWin::followAppearance()
{
    // Only the program's own application object announces the appearance;
    // a test's plain one calls resetColors itself.
    if (auto *app = qobject_cast<App *>(QCoreApplication::instance()))
        connect(app, &App::appearanceChanged, this, &mainWin::resetColors);
}

void mainWin::resetColors()
{
    // The application's palette, not the window's: the window takes a new
    // palette only after the application has announced it.
    const QPalette palette = QApplication::palette(this);
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    // The word page's icon has colours of its own for the dark appearance.
    returnMyIcon(dark);
    // The text panes show their text on white in the light appearance; in the
    // dark one they take the system's dark field, or the white text set below
    // would vanish.
    for (QTextEdit *area : PagePanel1->findChildren<QTextEdit *>()) {
        if (std::find(synopsis().synopsisFld.cbegin(), synopsis().synopsisFld.cend(), area)
            != synopsis().synopsisFld.cend())
            continue;
        setRole(area, QPalette::Base, dark ? palette.color(QPalette::Base) : QColor(Qt::white));
        setRole(area, QPalette::Text, dark ? palette.color(QPalette::Text) : QColor(Qt::black));
    }
    for (int i = 0; i < 4; ++i)
        setRole(synopsis().synopsisFld[i], QPalette::Base, QColor(DesignColours::synopsisColumnColors[i].of(dark)));
    const QColor labelColour(DesignColours::infoLabelColor.of(dark));
    ReadingPage &r = reading();
    WordPage &wp = word();
    ConcordancePage &c = concordance();
    for (QLabel *label : {c.Label68, r.Label1, wp.Label25, c.Label51, wp.Label71, c.Label72, r.Label73, wp.Label74,
                          wp.Label75, c.Label76, intro().Label53})
        setRole(label, QPalette::WindowText, labelColour);

    // The reading page colours its passage and its marked verses itself.
    if (!r.RefList->selectedItems().isEmpty()) {
        r.resetColors();
        r.RefList_Change();
    }
    if (wp.RefOtherList->firstSelectedRow() >= 0)
        wp.RefOtherList_Change();
    if (!intro().introListBox->selectedItems().isEmpty())
        intro().introListBox_Change();
    if (auto *editor = dynamic_cast<EntryEditorWindow *>(EntryEditorWindow::lastOpen()))
        editor->resetClr();
}

void mainWin::SetDefaultColors()
{
    Settings::set<PrefsField::mColors>(PrefsFirstRun::colours);
}
