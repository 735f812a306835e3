#include "versepops.h"

#include "scripture/store/scripturestore.h"

namespace Passages {

namespace {

QList<PopRow> rows(const QStringList &latin, const QStringList &indic, bool bangla)
{
    QList<PopRow> result;
    for (qsizetype i = 0; i < indic.size(); ++i) {
        const QString &shownLatin = i < latin.size() ? latin.at(i) : indic.at(i);
        result.append({bangla ? indic.at(i) : shownLatin, indic.at(i)});
    }
    return result;
}

} // namespace

QList<PopRow> chapterPopRows(const ScriptureStore &store, const QString &bookTag, bool bangla)
{
    if (!store.pDictChapter.contains(bookTag) || !store.pDictChapterBangla.contains(bookTag))
        return {};
    return rows(store.pDictChapter.value(bookTag).split(QLatin1Char(':')),
                store.pDictChapterBangla.value(bookTag).split(QLatin1Char(':')), bangla);
}

QList<PopRow> versePopRows(const ScriptureStore &store, int bookIndex, int chapterRow, bool bangla)
{
    if (!store.pVerseDictionary.contains(bookIndex) || !store.pverseDictionaryBangla.contains(bookIndex))
        return {};
    const QStringList latin = store.pVerseDictionary.value(bookIndex).split(QLatin1Char('*'));
    const QStringList indic = store.pverseDictionaryBangla.value(bookIndex).split(QLatin1Char('*'));
    if (chapterRow < 0 || chapterRow >= indic.size())
        return {};
    return rows(chapterRow < latin.size() ? latin.at(chapterRow).split(QLatin1Char(':')) : QStringList(),
                indic.at(chapterRow).split(QLatin1Char(':')), bangla);
}

} // namespace Passages
