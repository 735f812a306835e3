/*
 * Counts a search word in the store's verses: countWord walks a verse range and adds up countIn,
 * which tests each hit of the substring scan against the match mode.
 */
#include "wordcount.h"

#include "scripture/store/scripturestore.h"
#include "scripture/store/searchform.h"
#include "search/bookranges.h"
#include "search/substringscan.h"

#include <algorithm>

namespace Statistics {

QString countedForm(QStringView word)
{
    return WordSearch::SetSearchSubArray(WordSearch::composeNukta(word)).simplified();
}

qint64 countIn(QStringView searchForm, QStringView word, MatchMode mode)
{
    if (word.isEmpty())
        return 0;
    qint64 count = 0;
    qsizetype free = 0; // where the next occurrence may begin
    const qsizetype m = word.size();
    const qsizetype n = searchForm.size();
    // Every path returns false, counted or not, so that the scan goes on to later hits. Only a
    // counted hit moves free: "aa" in "aaa" counts at 0, sets free to 2, and the hit at 1 is
    // passed over.
    WordSearch::Scan::findIf(searchForm, word, [&](qsizetype at) {
        if (at < free)
            return false;
        if (mode != MatchMode::Contains && at > 0 && searchForm[at - 1] != u' ')
            return false;
        if (mode == MatchMode::WholeWord && at + m < n && searchForm[at + m] != u' ')
            return false;
        ++count;
        free = at + m;
        return false;
    });
    return count;
}

qint64 countWord(const ScriptureStore &store, const WordSearch::VerseRange &range, QStringView word, MatchMode mode)
{
    qint64 count = 0;
    const int last = std::min(range.last, int(store.searchPair.size()) - 1);
    for (int v = std::max(range.first, 0); v <= last; ++v)
        count += countIn(store.searchPair.at(v).Right, word, mode);
    return count;
}

} // namespace Statistics
