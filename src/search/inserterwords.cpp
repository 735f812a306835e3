#include "inserterwords.h"

#include "scripture/store/searchform.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

namespace InserterWords {

namespace {

bool isBanglaScript(char16_t c)
{
    // The Bengali block without its digits, and the joiners that shape conjuncts.
    return (c >= 0x0980 && c <= 0x09FF && !(c >= 0x09E6 && c <= 0x09EF)) || c == 0x200C || c == 0x200D;
}

bool isHyphen(char16_t c)
{
    return c == u'-' || c == 0x2011;
}

// A hyphen belongs to a word only between two of its letters.
QStringView trimHyphens(QStringView word)
{
    while (!word.isEmpty() && isHyphen(word.front().unicode()))
        word = word.mid(1);
    while (!word.isEmpty() && isHyphen(word.back().unicode()))
        word.chop(1);
    return word;
}

QCollator banglaCollator()
{
    QCollator collator{QLocale(QLocale::Bengali, QLocale::Bangladesh)};
    collator.setNumericMode(false);
    return collator;
}

} // namespace

const QStringList &banglaAlphabet()
{
    static const QStringList letters =
        QStringLiteral("অ,আ,ই,ঈ,উ,ঊ,ঋ,এ,ঐ,ও,ঔ,ক,খ,গ,ঘ,চ,ছ,জ,ঝ,ট,ঠ,ড,ঢ,ত,থ,দ,ধ,ন,প,ফ,ব,ভ,ম,য,র,ল,শ,ষ,স,হ")
            .split(QLatin1Char(','));
    return letters;
}

int letterOf(QStringView word)
{
    // Asked for every word of the Bible: a table over the Bengali block.
    static const std::array<qint8, 0x80> groups = [] {
        std::array<qint8, 0x80> table;
        table.fill(-1);
        const QStringList &letters = banglaAlphabet();
        for (qsizetype i = 0; i < letters.size(); ++i)
            table[letters.at(i).front().unicode() - 0x0980] = qint8(i);
        return table;
    }();
    if (word.isEmpty())
        return -1;
    const char16_t first = word.front().unicode();
    return first >= 0x0980 && first < 0x0A00 ? groups[first - 0x0980] : -1;
}

namespace {

// Calls take with each word of a text whose nukta letters are single code points.
template <typename Take>
void forEachWord(QStringView text, Take take)
{
    qsizetype start = -1;
    const auto finish = [&](qsizetype end) {
        if (start < 0)
            return;
        const QStringView word = trimHyphens(text.mid(start, end - start));
        if (letterOf(word) >= 0)
            take(word);
        start = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool inWord = isHyphen(c.unicode()) || (!WordSearch::endsWord(c) && isBanglaScript(c.unicode()));
        if (inWord && start < 0)
            start = i;
        else if (!inWord)
            finish(i);
    }
    finish(text.size());
}

struct ViewHash
{
    size_t operator()(QStringView view) const noexcept { return qHash(view); }
};

using ViewSet = std::unordered_set<QStringView, ViewHash>;

// The distinct words of some verses, in the order of first occurrence, as
// views into the verse texts, which outlive the search; a text is copied only
// when its nukta letters need joining.
struct PartForms
{
    std::vector<QStringView> words;
    QList<QString> composed;
};

void collectForms(const QList<Pair> &verses, qsizetype from, qsizetype to, PartForms &out)
{
    ViewSet seen;
    for (qsizetype v = from; v < to; ++v) {
        QStringView text = verses.at(v).Right;
        if (text.contains(QChar(WordSearch::nuktaSign))) {
            out.composed.append(WordSearch::composeNukta(text));
            text = out.composed.last();
        }
        forEachWord(text, [&](QStringView word) {
            if (seen.insert(word).second)
                out.words.push_back(word);
        });
    }
}

// The Bible's words are hashed in a few parts side by side: one part alone
// held the inserter's opening for a pause a user feels. Small lists are not
// worth a thread.
int partsFor(qsizetype verses)
{
    constexpr qsizetype versesPerPart = 4000;
    constexpr int mostParts = 4;
    const int cores = int(std::thread::hardware_concurrency());
    return int(std::clamp<qsizetype>(verses / versesPerPart, 1, std::clamp(cores - 1, 1, mostParts)));
}

} // namespace

QStringList wordForms(QStringView text)
{
    const QString composed = WordSearch::composeNukta(text);
    QStringList words;
    forEachWord(composed, [&words](QStringView word) { words.append(word.toString()); });
    return words;
}

QStringList wordForms(const QList<Pair> &verses)
{
    const int parts = partsFor(verses.size());
    const auto bound = [&](int part) { return verses.size() * part / parts; };
    std::vector<PartForms> found(parts);
    std::vector<std::thread> helpers;
    for (int part = 1; part < parts; ++part) {
        const auto work = [&, part] { collectForms(verses, bound(part), bound(part + 1), found[part]); };
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            // No thread to be had: this part is read here instead.
            work();
        }
    }
    collectForms(verses, 0, bound(1), found[0]);
    for (std::thread &helper : helpers)
        helper.join();
    // The parts in their order keep the order of first occurrence.
    QStringList forms;
    ViewSet seen;
    for (const PartForms &part : found) {
        for (QStringView word : part.words) {
            if (seen.insert(word).second)
                forms.append(word.toString());
        }
    }
    return forms;
}

Groups groupByLetter(const QStringList &entries)
{
    Groups groups;
    for (const QString &entry : entries) {
        const int letter = letterOf(entry);
        if (letter >= 0)
            groups[letter].append(entry);
    }
    const QCollator collator = banglaCollator();
    for (QStringList &group : groups) {
        // Code-point order first, so that entries the collation holds equal
        // keep one order on every machine.
        std::sort(group.begin(), group.end());
        group.erase(std::unique(group.begin(), group.end()), group.end());
        std::stable_sort(group.begin(), group.end(), collator);
    }
    return groups;
}

Columns buildColumns(const QList<Pair> &verses)
{
    const auto lines = [](QStringView text) {
        return text.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    Columns columns;
    columns[Words] = groupByLetter(wordForms(verses));
    columns[Persons] = groupByLetter(lines(personNames()));
    columns[Places] = groupByLetter(lines(placeNames()));
    columns[Peoples] = groupByLetter(lines(peopleNames()));
    return columns;
}

int LetterRows::rowCount() const
{
    qsizetype rows = 0;
    for (const QStringList &column : cells)
        rows = std::max(rows, column.size());
    return int(rows);
}

QString LetterRows::cell(int row, int column) const
{
    return cells[column].value(row);
}

LetterRows rowsOf(const Columns &columns, int letter)
{
    LetterRows rows;
    if (letter < 0 || letter >= letterCount)
        return rows;
    for (int c = 0; c < columnCount; ++c)
        rows.cells[c] = columns[c][letter];
    return rows;
}

} // namespace InserterWords
