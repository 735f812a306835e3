#pragma once

#include <QString>

// The order of the editor's entry list: notes by book, chapter and verse,
// introductions in the chosen book order. The list compares the notes' tags
// as text, so each field has a fixed width.
namespace EntrySort {

// The number a chapter or verse field begins with ("১০", "৮-৯", "১ক"), in any
// digits; 0 for a field that begins with none. No chapter or verse reaches a
// thousand: a longer number counts as 999, so that a damaged key sorts after
// every real one of its book.
int leadingNumber(const QString &field);

// The sort tag of a note's verse key: the book's place in the chosen order in
// two digits, then the chapter and the verse, each in Latin digits and
// letters with its leading number widened to three digits, so that Psalm 100
// follows Psalm 99 and a suffix keeps its place (8 < 8-9 < 9, 1 < 1a < 2). A
// book the tables do not know takes the first place.
QString returnTag(const QString &verseKey, bool hebrewOrder);

// The place of an introduction in the Hebrew Bible order: its book's place,
// or one less than its number for the two general introductions, which then
// stand first (-1) and in the free place between the Testaments (46).
int introPosition(int number, const QString &introTag);

} // namespace EntrySort
