#pragma once

#include "userdata/entrykind.h"

#include <QList>
#include <QWidget>

// A kind of window that code on a lower floor must find without knowing the
// window's class. A window takes the role by deriving from it, after QWidget,
// so that it leaves the role's list before its widget part is torn down:
//
//     class InserterWin : public QWidget, public WordInserterWindow { ... };
//
// The list keeps the windows in the order they were made.
template <typename Role>
class WindowRole
{
public:
    // The newest visible window of the role, or null.
    static QWidget *lastOpen()
    {
        const QList<WindowRole *> &list = windows();
        for (auto it = list.crbegin(); it != list.crend(); ++it) {
            auto *window = dynamic_cast<QWidget *>(*it);
            if (window && window->isVisible())
                return window;
        }
        return nullptr;
    }

protected:
    WindowRole() { windows().append(this); }
    WindowRole(const WindowRole &) = delete;
    WindowRole &operator=(const WindowRole &) = delete;
    virtual ~WindowRole() { windows().removeOne(this); }

private:
    static QList<WindowRole *> &windows()
    {
        static QList<WindowRole *> list;
        return list;
    }
};

// The Bangla word inserter: it gives way when a document is opened or a
// command takes the user elsewhere.
class WordInserterWindow : public WindowRole<WordInserterWindow>
{
public:
    // Its list of words follows the Font menu's bold setting.
    virtual void setListBold(bool) {}
    // The row of the chosen initial letter, kept over a switch of language.
    virtual int letterRow() const { return 0; }
    virtual void chooseLetter(int) {}
};

// The word inserter of an ancient text: it follows its host's text.
class AncientInserterWindow : public WindowRole<AncientInserterWindow>
{
public:
    // Takes the host's text anew: letters, fonts, title and the first letter's words.
    virtual void initMe() = 0;
};

// The table of the books of the Bible and their abbreviations: a word
// inserter does not stay open beside it and closes it.
class BooksTableWindow : public WindowRole<BooksTableWindow>
{
};

// The editor of the user's introductions, notes and terms: asked to close,
// and so to save what it holds, before its entries are imported or exported.
class EntryEditorWindow : public WindowRole<EntryEditorWindow>
{
public:
    // Colours its entry text again for the appearance now in effect.
    virtual void resetClr() {}
    // Puts a book's name or abbreviation in place of the selection of the
    // entry being written; false, with nothing put in, while no entry is chosen.
    virtual bool insertText(const QString &) { return false; }
    // Entries of a kind were imported behind the editor's back: its list and
    // the entry it shows follow what is stored now.
    virtual void entriesImported(EntryKind) {}
};

// The concordance's output window: while it is open the main window keeps its
// page, since the output belongs to the concordance page's choices.
class ConcordanceOutputWindow : public WindowRole<ConcordanceOutputWindow>
{
public:
    // The output window's space button, useful only for a list of references.
    virtual void setSpaceButtonEnabled(bool enabled) = 0;
};
