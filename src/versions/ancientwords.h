#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The word lists of the ancient texts, one per text of the versions window's
// search, and the letters that open their groups. A list is made at build
// time from the version files the program ships: its entries stand in groups
// by initial letter in the order of the text's alphabet, each group opened by
// its letter alone (the letter entry), every letter's entry written even when
// no word follows it.
namespace AncientWords {

// Text ids, as the versions window's text menu numbers them.
enum TextId {
    HebrewOT = 0, GreekNT, Septuagint, Onkelos, Neophiti, Jonathan, Ketuvim, Vulgate, Peshitta, textCount
};

// The letters of a text's letter menu, in order; unknown ids have the Hebrew ones.
QStringList letters(int textId);

// The file in Resources/ that holds the list of a text; the Hebrew Old
// Testament has a pointed and an unpointed one.
QString listFile(int textId, bool hebrewUnpointed);

// The form a word is ordered and grouped by: points, accents and breathings
// dropped, letters in lower case, final sigma as sigma, æ as ae.
QString plainForm(QStringView word);

// The group of a word: its plain form's first letter in the text's letters, -1 if none.
int letterOf(QStringView word, int textId);

// The words of verse texts: runs of letters with their marks; anything else
// (blanks, punctuation, maqqef, numbers) ends a word.
QStringList wordsOf(QStringView text);

// The list of the words of these verse texts, each written form once: the
// letter entry of every letter and after it the words of that letter in the
// order of their plain forms. Words that open no group are left out.
QStringList buildList(const QStringList &verseTexts, int textId);

// A list as stored: one entry a line, LF between lines; a list made from
// sample files opens with a line starting with "#" that says so.
struct WordList
{
    QStringList entries;
    bool sample = false;
};
QByteArray serialise(const WordList &list);
WordList parse(const QByteArray &bytes);

// The list of a text as the program ships it in Resources/ beside the
// executable, read once in a run; empty when the file is missing or damaged.
const WordList &storedList(int textId, bool hebrewUnpointed);

// The rows the inserter shows for one letter (its index in the text's
// letters): the entries after the letter entry up to the next letter's entry
// or the end. A letter whose entry is missing shows nothing.
struct LetterSpan
{
    qsizetype first = 0;
    qsizetype count = 0;
};
LetterSpan spanOf(const QStringList &entries, const QStringList &letters, int letterRow);

// "55,868": digits in groups of three; in Bangla digits when asked.
QString groupedNumber(qsizetype number, bool banglaDigits);

} // namespace AncientWords
