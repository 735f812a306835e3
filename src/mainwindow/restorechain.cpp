// The restore chain that ends a switch of the interface language: the book,
// its chapters and verses, then the searches that had results. Each step
// starts the next one, so the order does not rest on racing timers; the
// delays stay, since the reading page fills its chapter pop-ups from its own
// 100 ms timer after the book is chosen again.

#include "mainwin.h"

#include "pagekit/listbox.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "mainwindow/pages/compare/comparepage.h"
#include "mainwindow/pages/concordance/concordancepage.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Qt is silent when the row chosen is the one already chosen; the handler
// must run as a user's choice would run it.
template<typename Handler>
void setPopRow(QComboBox *pop, int row, Handler handler)
{
    if (pop->currentIndex() == row)
        handler();
    else
        pop->setCurrentIndex(row);
}

template<typename Handler>
void setListRow(QTreeWidget *list, int row, Handler handler)
{
    QTreeWidgetItem *item = row >= 0 ? list->topLevelItem(row) : nullptr;
    if (list->currentItem() == item && (!item || item->isSelected())) {
        handler();
        return;
    }
    if (item)
        list->setCurrentItem(item);
    else
        list->clearSelection();
}

} // namespace

// A search repeated from code starts even where its button is disabled, and
// leaves the button as it was.
void mainWin::pressSearch(QAbstractButton *button)
{
    const bool enabled = button->isEnabled();
    button->setEnabled(true);
    button->click();
    button->setEnabled(enabled);
}

void mainWin::TimerRestore_Action()
{
    ReadingPage &page = reading();
    if (QTreeWidgetItem *book = page.BooksBox->currentItem(); book && book->isSelected())
        page.BooksBox_Change();
    TimerSubRestore.start();
}

void mainWin::TimerSubRestore_Action()
{
    ReadingPage &page = reading();
    setPopRow(page.ChapterPop[0], prevCh, [&] { page.ChapterPop_Change(0); });
    setPopRow(page.ChapterPop[1], prevCh2, [&] { page.ChapterPop_Change(1); });
    setPopRow(page.versePop[0], prevVrs, [&] { page.versePop_Change(0); });
    setPopRow(page.versePop[1], prevVrs2, [&] { page.versePop_Change(1); });
    if (bibleDirty) {
        // The page's search reads its own fields, not the snapshot: hand it the row.
        page.prevRef = prevRef;
        page.restoringChapters = true;
        pressSearch(page.searchBtn);
    }
    TimerRestore2.start();
}

void mainWin::TimerRestore2_Action()
{
    if (BibleWordDirty) {
        // As for the reading page: the word page reads its own fields.
        word().prevOtherRef = prevOtherRef;
        word().restoring2 = prevOtherRef >= 0;
        pressSearch(word().searchWordBtn);
    }
    // A single word is a manual concordance, run here; a list of words waits
    // for the last step.
    if (prevConcDirty && concordance().concBox->topLevelItemCount() == 1)
        pressSearch(concordance().searchConcBtn);
    TimerRestore3.start();
}

void mainWin::TimerRestore3_Action()
{
    ComparePage &page = compare();
    setListRow(page.BooksBoxMulti, prevParall, [&] { page.BooksBoxMulti_Change(); });
    setListRow(page.BooksBoxMultiBis, prevParallBis, [&] { page.BooksBoxMultiBis_Change(); });
    setPopRow(page.ChapterMulti[0], prevChOneMulti, [&] { page.ChapterMulti_Change(0); });
    setPopRow(page.ChapterMulti[1], prevChTwoMulti, [&] { page.ChapterMulti_Change(1); });
    setPopRow(page.VerseMulti[0], prevVsOneMulti, [&] { page.VerseMulti_Change(0); });
    setPopRow(page.VerseMulti[1], prevVsTwoMulti, [&] { page.VerseMulti_Change(1); });
    if (parallOneDirty)
        pressSearch(page.paralBtn[0]);
    setPopRow(page.ChapterMultiBis[0], prevChOneMultiBis, [&] { page.ChapterMultiBis_Change(0); });
    setPopRow(page.ChapterMultiBis[1], prevChTwoMultiBis, [&] { page.ChapterMultiBis_Change(1); });
    setPopRow(page.VerseMultiBis[0], prevVsOneMultiBis, [&] { page.VerseMultiBis_Change(0); });
    setPopRow(page.VerseMultiBis[1], prevVsTwoMultiBis, [&] { page.VerseMultiBis_Change(1); });
    if (parallTwoDirty)
        pressSearch(page.paralBtn[1]);
    // Later switches of the run leave the comparison more time.
    TimerRestore3.setInterval(1000);
    TimerRestore3.stop();
    if (concordance().concBox->topLevelItemCount() > 1)
        pressSearch(concordance().searchConcBtn);
    // The closing step ends every switch, also one without a chosen book,
    // whose reading page has nothing to load: the window is never left hidden.
    if (switchingLanguage)
        TimerCloseRefr.start();
}
