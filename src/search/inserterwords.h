#pragma once

#include "scripture/store/pair.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The lists of the Bangla word inserter: the word forms of the loaded Bible
// and our lists of names, each grouped by the 40 initial letters of the
// inserter's letter menu and ordered by Bangla collation inside a letter.
namespace InserterWords {

inline constexpr int letterCount = 40;

// The 11 independent vowels and 29 consonants that open the groups, in the
// order of the letter menu. ঙ, ঞ, ণ, ড়, ঢ়, য় and ৎ open no group: no word
// begins with them, or the inserter does not offer them.
const QStringList &banglaAlphabet();

// The group of a word: the position of its first code point in the alphabet,
// -1 when it opens no group.
int letterOf(QStringView word);

// The written forms of the words of a text, in the order they occur, each
// once. A word ends where the search's word boundaries end it (blanks,
// quotes, brackets, the danda, separators, dashes) and at any character that
// is not of the Bangla script; a hyphen between letters stays inside the word,
// so compounds are kept whole. ড়, ঢ় and য় written with a separate nukta sign
// are made the single letters the text uses. Words that open no group are
// left out.
QStringList wordForms(QStringView text);

// The distinct word forms of all verses, in the order of first occurrence.
QStringList wordForms(const QList<Pair> &verses);

// Entries sorted into the 40 groups; inside a group, in Bangla collation
// without repeats. Entries that open no group are dropped.
using Groups = std::array<QStringList, letterCount>;
Groups groupByLetter(const QStringList &entries);

// The four columns of the inserter: words, persons, places, peoples.
enum Column { Words = 0, Persons, Places, Peoples, columnCount };
using Columns = std::array<Groups, columnCount>;

// Our own lists of names, one name a line, as written in the Bangla Bible.
QStringView personNames();
QStringView placeNames();
QStringView peopleNames();

// The lists for the verses: the word forms of the verses and the names.
Columns buildColumns(const QList<Pair> &verses);

// The rows of one letter: row r holds the r-th entry of each column, or an
// empty cell. There are as many rows as the longest of the four has entries.
struct LetterRows
{
    std::array<QStringList, columnCount> cells;
    int rowCount() const;
    QString cell(int row, int column) const;
};
LetterRows rowsOf(const Columns &columns, int letter);

} // namespace InserterWords
