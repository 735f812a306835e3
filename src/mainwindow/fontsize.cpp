// The Font menu: one text size and one bold setting for every text of Bible,
// apparatus and entries, brought to the page that shows.

#include "mainwin.h"

#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"
#include "mainwindow/pages/introductions/intropage.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/synopsis/synopsispage.h"
#include "mainwindow/pages/topics/topicspage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "settings/settings.h"
#include "windowkit/windowroles.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int smallestSize = 11;
constexpr int largestSize = 48;

bool hasRows(const QTreeWidget *list)
{
    return list->topLevelItemCount() > 0;
}

bool hasSelectedRow(const QTreeWidget *list)
{
    return !list->selectedItems().isEmpty();
}

int sizeOf(const QTextEdit *area)
{
    return area->font().pointSize();
}

// The whole text takes the size, also where its builder gave a run a size of
// its own, and so does what is typed next.
void setAreaSize(QTextEdit *area, int size)
{
    QFont font = area->font();
    font.setPointSize(size);
    area->setFont(font);
    QTextCharFormat format;
    format.setFontPointSize(size);
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
}

void setAreaBold(QTextEdit *area, bool bold)
{
    QFont font = area->font();
    font.setBold(bold);
    area->setFont(font);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
}

} // namespace

void mainWin::bindFontMenu()
{
    m_bindings.bind(MenuItem::fontBigger, [this] { return _fontBigger_Action(); });
    m_bindings.bind(MenuItem::fontSmaller, [this] { return _fontSmaller_Action(); });
    m_bindings.bind(MenuItem::FontsBold, [this] { return _fontsBold_Action(); });
}

bool mainWin::_fontBigger_Action()
{
    changingSize = true;
    const int size = mainWinState().fontsizeLB;
    if (size >= largestSize) {
        QApplication::beep();
    } else {
        Settings::set<PrefsField::fontsizeLB>(size + 1);
        setFontsizeLB();
    }
    changingSize = false;
    return true;
}

bool mainWin::_fontSmaller_Action()
{
    changingSize = true;
    const int size = mainWinState().fontsizeLB;
    if (size <= smallestSize) {
        QApplication::beep();
    } else {
        Settings::set<PrefsField::fontsizeLB>(size - 1);
        setFontsizeLB();
    }
    changingSize = false;
    return true;
}

bool mainWin::_fontsBold_Action()
{
    Settings::set<PrefsField::textBold>(!Titbits::textBold);
    changingBold = true;
    setFontsBold();
    changingBold = false;
    return true;
}

void mainWin::setFontsizeLB()
{
    const int size = mainWinState().fontsizeLB;
    switch (PagePanel1->currentIndex()) {
    case 0:
        // The page builds its passage and apparatus anew at the size it reads.
        if (hasRows(reading().RefList) && sizeOf(reading().bibleFld) != size)
            reading().RefList_Change();
        break;
    case 1:
        if (word().RefOtherList->rowCount() > 0 && sizeOf(word().bibleOtherFld) != size)
            word().RefOtherList_Change();
        break;
    case 2:
        if (hasSelectedRow(topics().topicsBox) && sizeOf(topics().topicsFld) != size)
            setAreaSize(topics().topicsFld, size);
        break;
    case 3:
        if (sizeOf(compare().parallelFld[0]) != size) {
            for (QTextEdit *area : compare().parallelFld)
                setAreaSize(area, size);
        }
        break;
    case 4:
        if (hasSelectedRow(synopsis().synopsisLBox) && sizeOf(synopsis().synopsisFld[0]) != size) {
            for (QTextEdit *area : synopsis().synopsisFld)
                setAreaSize(area, size);
        }
        break;
    case 5:
        if (sizeOf(concordance().bibleConcFld) != size) {
            setAreaSize(concordance().bibleConcFld, size);
            setAreaSize(concordance().concConcFld, size);
        }
        break;
    case 6:
        // Only the menu's commands rebuild the entry; a page switch leaves it.
        if (hasSelectedRow(intro().introListBox) && changingSize)
            intro().introListBox_Change();
        break;
    default:
        break;
    }
}

void mainWin::setFontsBold()
{
    const bool bold = Titbits::textBold;
    if (auto *inserter = dynamic_cast<WordInserterWindow *>(WordInserterWindow::lastOpen()))
        inserter->setListBold(bold);
    if (changingBold) {
        if (hasRows(reading().RefList)) {
            reading().RefList_Change();
            setAreaBold(reading().bibleFld, bold);
        }
        if (word().RefOtherList->rowCount() > 0) {
            word().RefOtherList_Change();
            setAreaBold(word().bibleOtherFld, bold);
        }
        if (hasSelectedRow(synopsis().synopsisLBox))
            synopsis().synopsisLBox_Change();
    }
    switch (PagePanel1->currentIndex()) {
    case 2:
        if (hasSelectedRow(topics().topicsBox))
            setAreaBold(topics().topicsFld, bold);
        break;
    case 3:
        for (QTextEdit *area : compare().parallelFld)
            setAreaBold(area, bold);
        break;
    case 5:
        setAreaBold(concordance().bibleConcFld, bold);
        setAreaBold(concordance().concConcFld, bold);
        break;
    case 6:
        setAreaBold(intro().introFld, bold);
        break;
    default:
        break;
    }
}
