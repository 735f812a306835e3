#include "passageselector.h"

#include "topicpassages.h"

#include "scripture/store/scripturestore.h"

namespace Passages {

void PassageSelector::chooseBook(const QString &bookTag, int bookIndex, bool bangla)
{
    m_bookTag = bookTag;
    m_bookIndex = bookIndex;
    m_bangla = bangla;
    m_chapters = chapterPopRows(m_store, bookTag, bangla);
    const int first = m_chapters.isEmpty() ? -1 : 0;
    m_chapter = {first, first};
    fillVerses(from);
    fillVerses(to);
}

void PassageSelector::chooseChapter(int which, int row)
{
    if (which < from || which > to || row < 0 || row >= m_chapters.size())
        return;
    m_chapter[which] = row;
    if (m_chapter[to] < m_chapter[from]) {
        m_chapter[to] = m_chapter[from];
        fillVerses(to);
    }
    fillVerses(which);
    keepToAfterFrom();
}

void PassageSelector::chooseVerse(int which, int row)
{
    if (which < from || which > to || row < 0 || row >= m_verses[which].size())
        return;
    m_verse[which] = row;
    keepToAfterFrom();
}

QString PassageSelector::key(int which) const
{
    if (m_chapter[which] < 0 || m_verse[which] < 0)
        return {};
    return selectorKey(m_bookTag, m_chapters.at(m_chapter[which]).tag, m_verses[which].at(m_verse[which]).tag);
}

RunVerses PassageSelector::range() const
{
    const QString first = key(from);
    const QString last = key(to);
    if (first.isEmpty() || last.isEmpty())
        return {};
    return selectorRange(m_store.arrayPair, first, last);
}

void PassageSelector::fillVerses(int which)
{
    m_verses[which] = m_chapter[which] < 0 ? QList<PopRow>() : versePopRows(m_store, m_bookIndex, m_chapter[which], m_bangla);
    m_verse[which] = m_verses[which].isEmpty() ? -1 : 0;
}

// Within one chapter the "to" verse never stands before the "from" verse.
void PassageSelector::keepToAfterFrom()
{
    if (m_chapter[from] == m_chapter[to] && m_verse[to] < m_verse[from])
        m_verse[to] = m_verse[from];
}

} // namespace Passages
