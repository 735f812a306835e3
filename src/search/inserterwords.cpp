#include "inserterwords.h"

#include "scripture/store/searchform.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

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
    if (word.isEmpty())
        return -1;
    return int(banglaAlphabet().indexOf(QString(word.front())));
}

QStringList wordForms(QStringView text)
{
    const QString composed = WordSearch::composeNukta(text);
    QStringList words;
    qsizetype start = -1;
    const auto finish = [&](qsizetype end) {
        if (start < 0)
            return;
        const QStringView word = trimHyphens(QStringView(composed).mid(start, end - start));
        if (letterOf(word) >= 0)
            words.append(word.toString());
        start = -1;
    };
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        const bool inWord = isHyphen(c.unicode()) || (!WordSearch::endsWord(c) && isBanglaScript(c.unicode()));
        if (inWord && start < 0)
            start = i;
        else if (!inWord)
            finish(i);
    }
    finish(composed.size());
    return words;
}

QStringList wordForms(const QList<Pair> &verses)
{
    QStringList forms;
    QSet<QString> seen;
    for (const Pair &verse : verses) {
        for (QString &word : wordForms(verse.Right)) {
            if (!seen.contains(word)) {
                seen.insert(word);
                forms.append(std::move(word));
            }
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
