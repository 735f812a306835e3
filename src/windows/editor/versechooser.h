#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class ScriptureStore;

// The book, chapter and verse pop-ups of the notes page, chained so that a
// whole verse is chosen at every moment: choosing a book refills the
// chapters, choosing a chapter refills the verses, and each refill chooses
// its first row. The rows show the interface language; their tags carry the
// Bangla forms that make a verse key.
class VerseChooser : public QObject
{
    Q_OBJECT

public:
    VerseChooser(QComboBox *books, QComboBox *chapters, QComboBox *verses, const ScriptureStore &store,
                 QObject *parent = nullptr);

    // Styles the three pop-ups for the interface language and fills the book
    // pop-up in the book order chosen now, then chooses its first book. The
    // window calls it once: a later change of the order does not reach it.
    void loadMenus();
    // Refills the chapters of a book (its Bangla tag) and chooses the first.
    void SetChapter(const QString &bookTag);
    // Refills the verses of the chapter at a row of the chapter pop-up of
    // the book of that index, and chooses the first.
    void SetVerse(int bookIndex, int chapterPosition);

    // The verse key of the chosen rows ("আদি,১,১"); empty while a pop-up has
    // no row.
    QString verseKey() const;

    // Set while the chapter pop-up is refilled, so that its handler does not
    // act on the rows in between.
    bool populatingPop = false;

private:
    void BookNotesMenu_Change();
    void ChapterPop_Change();
    void VersePop_Change();

    QComboBox *BookNotesMenu;
    QComboBox *ChapterPop;
    QComboBox *VersePop;
    const ScriptureStore &m_store;
};
