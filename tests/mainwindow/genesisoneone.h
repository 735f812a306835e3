#pragma once

// Genesis 1:1 chosen on the reading page or as a hit of the word page, for the
// tests of what the main window shows under a chosen verse.

#include "typing.h"
#include "mainwindow/mainwin.h"
#include "mainwindow/pages/reading/readingpage.h"
#include "mainwindow/pages/wordsearch/wordpage.h"
#include "pagekit/hitlistbox.h"
#include "pagekit/listbox.h"
#include "scripture/store/booktables.h"
#include "scripture/store/scripturestore.h"
#include "search/wordentry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The list of Genesis 1 on the reading page, its first row chosen.
inline bool chooseOnReadingPage()
{
    mainWin &window = mainWin::instance();
    ReadingPage &p = window.reading();
    window.PagePanel1->setCurrentIndex(0);
    if (!p.selectBook(0) || !QTest::qWaitFor([&p] { return p.booksReady; }, 2000))
        return false;
    p.selectChapterRow(0, 0);
    p.selectVerseRow(0, 0);
    p.selectChapterRow(1, 0);
    p.selectVerseRow(1, p.versePop[1]->count() - 1);
    QTest::mouseClick(p.searchBtn, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !window.TimerSearchNormal.isActive() && p.RefList->topLevelItemCount() > 0; }, 2000))
        return false;
    // Selecting the row that is already selected raises no change.
    p.RefList->setCurrentItem(p.RefList->topLevelItem(1));
    p.RefList->setCurrentItem(p.RefList->topLevelItem(0));
    QCoreApplication::processEvents();
    return p.RefList->currentItem()->text(0) == QLatin1String("Genesis 1:1");
}

// Genesis 1:1 as a hit of the word page, found by its longest searchable word
// in Genesis; the word, or an empty text when the verse was not found.
inline QString chooseOnWordPage()
{
    mainWin &window = mainWin::instance();
    WordPage &p = window.word();
    window.PagePanel1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QString tag = Titbits::banglaBooksTags.at(0);
    for (int row = 0; row < p.BooksWordBox->topLevelItemCount(); ++row) {
        if (p.BooksWordBox->topLevelItem(row)->data(0, Qt::UserRole).toString() == tag)
            p.BooksWordBox->setCurrentItem(p.BooksWordBox->topLevelItem(row), 0, QItemSelectionModel::ClearAndSelect);
    }
    p.wordsBox->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(p.wordsBox, &erase);
    QString word;
    for (const QString &w : ScriptureStore::instance().searchPair.at(0).Right.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!WordSearch::filterEntry(w).refused && w.size() > word.size())
            word = w;
    }
    typeText(p.VerseFld, word);
    pressReturn(p.VerseFld);
    QTest::mouseClick(p.searchWordBtn, Qt::LeftButton);
    const QAbstractItemModel *hits = p.RefOtherList->model();
    for (int row = 0; row < hits->rowCount(); ++row) {
        if (hits->index(row, 0).data(Qt::UserRole).toInt() == 0) {
            p.RefOtherList->setCurrentIndex(hits->index(row, 0));
            QCoreApplication::processEvents();
            return p.RefOtherList->currentIndex().data().toString() == QLatin1String("Genesis 1:1") ? word : QString();
        }
    }
    return {};
}
