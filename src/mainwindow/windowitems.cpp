// The main window's commands that open other windows through the registry.
// Each is bound only while a window serves its request, so that its menu
// item stays disabled until then.

#include "mainwin.h"

#include "pagekit/fieldtools.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "scripture/store/scripturestore.h"
#include "shell/windowhelpers.h"
#include "windowkit/windowrequests.h"
#include "windowkit/windowroles.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

void mainWin::bindWindowItems()
{
    using enum MenuItem;
    const auto bindWhile = [this](MenuItem item, WindowRequest request, MenuBindings::Handler handler) {
        m_bindings.bind(item, std::move(handler), WindowRequests::availability(request));
    };
    constexpr WindowRequest exchange = WindowRequest::ExportImport;
    bindWhile(subImportIntro, exchange, [this] { return _subImportIntro_Action(); });
    bindWhile(subImportNotes, exchange, [this] { return _subImportNotes_Action(); });
    bindWhile(subImportTheo, exchange, [this] { return _subImportTheo_Action(); });
    bindWhile(subExpIntro, exchange, [this] { return _subExpIntro_Action(); });
    bindWhile(subExpNotes, exchange, [this] { return _subExpNotes_Action(); });
    bindWhile(subExpTheo, exchange, [this] { return _subExpTheo_Action(); });
    bindWhile(editCreateNote, WindowRequest::Editor, [this] { return _editCreateNote_Action(); });
    bindWhile(menuPreferences, WindowRequest::Preferences, [this] { return _menuPreferences_Action(); });
    bindWhile(utilInserter, WindowRequest::Inserter, [this] { return _utilInserter_Action(); });
    // The character map is a program of the desktop, not a window of ours: it
    // is bound always, and offered where the pages' keyboard button is.
    m_bindings.bind(utilAlpha, [this] { return _utilAlpha_Action(); });
}

bool mainWin::createNoteAt(const QTreeWidgetItem *row)
{
    if (!row)
        return false;
    // A result row's tag is the index of its verse.
    return createNoteAtVerse(row->data(0, Qt::UserRole).toLongLong());
}

bool mainWin::createNoteAtVerse(qsizetype index)
{
    const ScriptureStore &store = ScriptureStore::instance();
    if (index < 0 || index >= store.arrayPair.size())
        return false;
    Titbits::CloseTheWindows();
    return WindowRequests::ask<WindowRequest::Editor>(EntryKind::Notes, store.arrayPair.at(index).Left.trimmed());
}

bool mainWin::_editCreateNote_Action()
{
    const int page = PagePanel1->currentIndex();
    if (page == 1) {
        const HitListBox *list = word().RefOtherList;
        if (const int row = list->chosenCurrentRow(); row >= 0)
            createNoteAtVerse(list->hit(row).verseIndex);
        return true;
    }
    const QTreeWidgetItem *row = page == 0 ? reading().RefList->currentItem() : nullptr;
    createNoteAt(row && row->isSelected() ? row : nullptr);
    return true;
}

void mainWin::showUserEntry(EntryKind kind, const QString &key)
{
    // Only the page the user reads follows; a closing main window stays as it is.
    if (isVisible() && PagePanel1->currentIndex() == 6)
        intro().showUserEntry(kind, key);
}

std::optional<QString> mainWin::chosenUserEntry(EntryKind kind)
{
    if (!isVisible() || PagePanel1->currentIndex() != 6)
        return std::nullopt;
    IntroPage &page = intro();
    const IntroKind listed = kind == EntryKind::Intros ? IntroKind::UserIntroductions
        : kind == EntryKind::Notes                     ? IntroKind::UserNotes
                                                       : IntroKind::UserTerms;
    if (page.shownKind() != listed)
        return std::nullopt;
    const QList<QTreeWidgetItem *> selected = page.introListBox->selectedItems();
    if (selected.isEmpty())
        return QString();
    const IntroRow row = page.rowAt(page.introListBox->indexOfTopLevelItem(selected.first()));
    return kind == EntryKind::Intros ? row.cellTag1.toString() : row.text;
}

bool mainWin::_menuPreferences_Action()
{
    WindowRequests::ask<WindowRequest::Preferences>(WindowRequests::lastPane);
    return true;
}

// Offered on the word and concordance pages, like the keyboard button beside
// their word field: the picked characters are pasted into that field.
bool mainWin::_utilAlpha_Action()
{
    Titbits::showCharPalette(PagePanel1->currentIndex() == 1 ? word().VerseFld : concordance().concTxtFld);
    return true;
}

void mainWin::showInserter(int letter)
{
    WindowRequests::ask<WindowRequest::Inserter>(PagePanel1->currentIndex() == 5 ? concordance().concTxtFld
                                                                                 : word().VerseFld);
    if (letter < 0)
        return;
    if (auto *inserter = dynamic_cast<WordInserterWindow *>(WordInserterWindow::lastOpen()))
        inserter->chooseLetter(letter);
}

// The item is offered on the word and concordance pages: the inserter types
// into the page's word field.
bool mainWin::_utilInserter_Action()
{
    Titbits::toggleInserter(PagePanel1->currentIndex() == 1 ? word().VerseFld : concordance().concTxtFld, true);
    return true;
}
