#include "concordancesearch.h"

#include "scripture/store/scripturestore.h"
#include "scripture/store/searchform.h"
#include "search/substringscan.h"
#include "search/wordentry.h"

#include <algorithm>

namespace Concordance {

namespace {

constexpr QChar nonBreakingHyphen(0x2011);
constexpr QChar khandaTa(0x09CE);

QString withFilter(const QString &word, int filter)
{
    const QString trimmed = word.trimmed();
    if (filter == 1)
        return QLatin1Char(' ') + trimmed;
    if (filter == 2)
        return QLatin1Char(' ') + trimmed + QLatin1Char(' ');
    return word;
}

bool contains(QStringView text, QStringView needle)
{
    return WordSearch::Scan::findIf(text, needle, [](qsizetype) { return true; });
}

} // namespace

SearchWord prepareWord(QStringView listed, int filter)
{
    // A letter typed with a separate nukta sign is the one letter of the texts.
    const QString composed = WordSearch::composeNukta(listed);
    const QStringView row = composed;
    SearchWord word;
    word.filter = filter;
    word.stored = row.contains(nonBreakingHyphen);
    QString text = word.stored ? row.toString() : WordSearch::SetSearchSubArray(row).trimmed();
    word.header = text.trimmed();
    if (word.header.isEmpty())
        return word;
    word.text = withFilter(text, filter);
    if (word.stored && filter != 2 && word.text.endsWith(khandaTa))
        word.variant = WordSearch::ReturnKhondoTo(word.text);
    return word;
}

QString excerptVariant(QStringView row, int filter)
{
    const QString composed = WordSearch::composeNukta(row);
    const QStringView word = QStringView(composed).trimmed();
    if (filter == 2 || word.isEmpty() || word.back() != khandaTa)
        return {};
    return WordSearch::ReturnKhondoTo(word);
}

bool verseHolds(const ScriptureStore &store, const SearchWord &word, int verseIndex)
{
    if (word.text.isEmpty())
        return false;
    if (!word.stored)
        return contains(store.searchPair.at(verseIndex).Right, word.text);
    // Only blanks and the ends of the verse bound a word in the text as written.
    const QString &verse = store.arrayPair.at(verseIndex).Right;
    const QString padded = word.filter == 1 ? QLatin1Char(' ') + verse
        : word.filter == 2                  ? QLatin1Char(' ') + verse + QLatin1Char(' ')
                                            : verse;
    return contains(padded, word.text) || (!word.variant.isEmpty() && contains(padded, word.variant));
}

QList<int> findOccurrences(const ScriptureStore &store, const SearchWord &word,
                           const QList<WordSearch::VerseRange> &ranges)
{
    QList<int> found;
    const int last = int(std::min(store.arrayPair.size(), store.searchPair.size())) - 1;
    for (const WordSearch::VerseRange &range : ranges) {
        for (int v = std::max(range.first, 0); v <= std::min(range.last, last); ++v) {
            if (verseHolds(store, word, v))
                found.append(v);
        }
    }
    return found;
}

QStringList tidyWordList(const QStringList &rows)
{
    QStringList sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList tidy;
    for (const QString &row : std::as_const(sorted)) {
        if (row.trimmed().isEmpty())
            continue;
        if (!tidy.isEmpty() && tidy.constLast().compare(row, Qt::CaseInsensitive) == 0)
            continue;
        tidy.append(row);
    }
    return tidy;
}

} // namespace Concordance
