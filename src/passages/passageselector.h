#pragma once

#include "versepops.h"
#include "versewalk.h"

#include <array>

class ScriptureStore;

// One passage selector of the comparison page without its widgets: a book, a
// "from" and a "to" row of chapter and verse pop-ups, kept so that "to" never
// stands before "from". The page mirrors the rows and selections into its
// pop-ups after each choice.
namespace Passages {

class PassageSelector
{
public:
    static constexpr int from = 0;
    static constexpr int to = 1;

    explicit PassageSelector(const ScriptureStore &store) : m_store(store) {}

    // Both rows go to the book's first chapter and its first verse.
    void chooseBook(const QString &bookTag, int bookIndex, bool bangla);
    // The verse row of the same pop-up goes to the chapter's first verse; a
    // "to" chapter before the "from" chapter moves to it.
    void chooseChapter(int which, int row);
    void chooseVerse(int which, int row);

    QString bookTag() const { return m_bookTag; }
    const QList<PopRow> &chapterRows() const { return m_chapters; }
    const QList<PopRow> &verseRows(int which) const { return m_verses[which]; }
    int chapterRow(int which) const { return m_chapter[which]; }
    int verseRow(int which) const { return m_verse[which]; }
    // A book of one chapter has nothing to choose there.
    bool chaptersEnabled() const { return m_chapters.size() > 1; }

    // The verse keys, empty while a row has no selection.
    QString key(int which) const;
    // The verses from "from" to "to"; empty when a key names no verse.
    RunVerses range() const;

private:
    void fillVerses(int which);
    void keepToAfterFrom();

    const ScriptureStore &m_store;
    QString m_bookTag;
    int m_bookIndex = -1;
    bool m_bangla = false;
    QList<PopRow> m_chapters;
    std::array<QList<PopRow>, 2> m_verses;
    std::array<int, 2> m_chapter{-1, -1};
    std::array<int, 2> m_verse{-1, -1};
};

} // namespace Passages
