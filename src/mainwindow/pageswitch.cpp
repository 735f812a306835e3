// Page switching: the toolbar, the View menu's page items, the page panel's
// change steps, the window title and the search buttons.

#include "mainwin.h"

#include "controls/toolbars.h"
#include "localization/catalogue.h"
#include "localization/language.h"
#include "shell/menubar.h"
#include "settings/settings.h"
#include "shell/windowhelpers.h"
#include "windowkit/windowroles.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "controls/boxlists.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// The position in this list is the page number: SetToolBar, Toolbar11_Action and setTitleLB all
// use it as an index of PagePanel1. Reordering the entries would check one button and show another
// page.
QList<QAction *> pageButtons(const Toolbar1 &bar)
{
    return {bar.ToolItem1, bar.ToolItem2, bar.ToolItem3, bar.ToolItem4, bar.ToolItem5, bar.ToolItem6, bar.ToolItem7};
}

// Qt keeps the current row and the selection apart, so a row can be current without being
// selected. Such a row counts as -1 here, and so does a list with no current row.
int selectedRow(const QTreeWidget *list)
{
    const QModelIndex current = list->currentIndex();
    return list->selectionModel()->isSelected(current) ? current.row() : -1;
}

} // namespace

// startOnReferencePage overrides the saved page. A saved number outside 0 to 6 falls back to page
// 0, so 6 is kept while 7 or -1 gives 0.
int mainWin::startPage()
{
    if (Titbits::startOnReferencePage)
        return 0;
    const int saved = mainWinState().tempPane;
    return saved >= 0 && saved <= 6 ? saved : 0;
}

void mainWin::SetToolBar(int n)
{
    // An open concordance output window blocks the switch. The user is told, that window comes to
    // the front, and the return leaves the page, the button checks and the title as they were.
    if (QWidget *output = ConcordanceOutputWindow::lastOpen()) {
        const QString lang = Titbits::banglaInterface ? QStringLiteral("bn") : QString();
        BoxLists::inform(this, txt::mainWin::kCloseConcWinTwo(lang));
        if (auto *role = dynamic_cast<ConcordanceOutputWindow *>(output))
            role->setSpaceButtonEnabled(concordance().concRefBtn[0]->isChecked());
        output->raise();
        output->activateWindow();
        return;
    }
    const QList<QAction *> buttons = pageButtons(*Toolbar11);
    // Clearing every button first leaves only the new page's button checked. With n out of range
    // none stays checked and the page does not change.
    for (QAction *button : buttons)
        button->setChecked(false);
    if (n >= 0 && n < buttons.size()) {
        buttons.at(n)->setChecked(true);
        PagePanel1->setCurrentIndex(n);
    }
    // The title is built from the panel's current index, so this has to follow setCurrentIndex.
    setTitleLB();
}

void mainWin::Toolbar11_Action(QAction *item)
{
    // An action that is not a page button gives -1 and is ignored.
    const int n = pageButtons(*Toolbar11).indexOf(item);
    if (n >= 0)
        SetToolBar(n);
}

bool mainWin::_viewToolbar_Action()
{
    // isHidden tells whether the toolbar itself was hidden, whereas isVisible would also be false
    // while its parent window is not shown.
    const bool visible = Toolbar11->isHidden();
    Toolbar11->setVisible(visible);
    Settings::set<PrefsField::Toolbar11Visible>(visible);
    return true;
}

void mainWin::bindViewMenu()
{
    using enum MenuItem;
    // Same order as pageButtons, since the loop index is passed to SetToolBar: viewConc at index 5
    // opens page 5.
    const MenuItem pages[] = {viewRef, viewWord, viewTopic, viewCompare, viewGospel, viewConc, viewOther};
    for (int n = 0; n < 7; ++n) {
        m_bindings.bind(pages[n], [this, n] {
            SetToolBar(n);
            return true;
        });
    }
    m_bindings.bind(viewToolbar, [this] { return _viewToolbar_Action(); });
    m_bindings.bind(subLang, [this] { return _subLang_Action(); });
    // The zoom item of the Window menu has nothing to do here.
    m_bindings.bind(windowzoom, [] { return true; });
}

void mainWin::PagePanel1_Change()
{
    const int page = PagePanel1->currentIndex();
    Titbits::closeRefsWin();
    if (tipsShown())
        hideTips();
    // The inserter adds words to the word lists of the word and concordance
    // pages; elsewhere it has nothing to add to.
    if (page != 1 && page != 5) {
        if (QWidget *inserter = WordInserterWindow::lastOpen())
            inserter->close();
    }
    enableDisableSearchBtn();
    switch (page) {
    case 0:
        reading().BooksBox->setFocus();
        break;
    case 2:
        // The topic list takes the focus only when it has a selected row; otherwise the focus goes
        // to the menu box.
        if (selectedRow(topics().topicsBox) >= 0)
            topics().topicsBox->setFocus();
        else
            topics().TopicsMenuBox->setFocus();
        break;
    case 3:
        compare().BooksBoxMulti->setFocus();
        break;
    case 4:
        synopsis().synopsisLBox->setFocus();
        break;
    case 6:
        intro().introListBox->setFocus();
        break;
    default:
        break;
    }
}

void mainWin::setTitleLB()
{
    QString prefix;
    // Bangla is tested first and so wins over an Italian system.
    if (Titbits::banglaInUse())
        prefix = QStringLiteral("ভার্সিলো - ");
    else if (Titbits::systemIsItalian)
        prefix = QStringLiteral("Versilina LB - ");
    else
        prefix = QStringLiteral("Versilo LB - ");
    const int page = PagePanel1->currentIndex();
    const QList<QAction *> buttons = pageButtons(*Toolbar11);
    setWindowTitle(prefix + (page >= 0 && page < buttons.size() ? buttons.at(page)->text() : QString()));
}

void mainWin::enableDisableSearchBtn()
{
    QPushButton *searchBtn = reading().searchBtn;
    QPushButton *searchWordBtn = word().searchWordBtn;
    QPushButton *parallFullBtn = compare().parallFullBtn;
    QPushButton *searchConcBtn = concordance().searchConcBtn;
    // Everything is switched off first, so at most the current page's button ends up enabled;
    // pages 2, 4 and 6 leave all four off.
    for (QPushButton *button : {searchBtn, searchWordBtn, parallFullBtn, searchConcBtn})
        button->setEnabled(false);
    switch (PagePanel1->currentIndex()) {
    case 0: searchBtn->setEnabled(true); break;
    // As on page 5, an empty word list keeps the button disabled.
    case 1: searchWordBtn->setEnabled(word().wordsBox->topLevelItemCount() > 0); break;
    case 3: parallFullBtn->setEnabled(true); break;
    case 5: searchConcBtn->setEnabled(concordance().concBox->topLevelItemCount() > 0); break;
    default: break;
    }
}
