#pragma once

#include <QString>

#include <string_view>

namespace WordSearch {
// The marks that end a word besides the blank: quotes, brackets, the danda,
// the other separators and the dashes. The search form makes each a blank, a
// query that holds one is a phrase, and the field that takes single words
// refuses them (but for the two hyphens, which split a word in two).
inline constexpr std::u16string_view wordBoundaryMarks =
    u"\u2018\u201C\u2019\u201D'\"()[]\u0964,:;?!-\u2013\u2014\u2011";
// The nukta sign as a character of its own (U+09BC).
inline constexpr char16_t nuktaSign = 0x09BC;
// The text with each of ড, ঢ and য followed by the nukta sign made the single
// letter the verse texts hold (U+09DC, U+09DD, U+09DF), as keyboards and
// Unicode normalisation may give them in two. A nukta after any other
// character stays as it is.
QString composeNukta(QStringView text);

// A blank or one of the marks above.
bool endsWord(QChar c);

// The form in which verse texts and query words are compared: quotes, brackets,
// the danda, commas and the other separators and dashes become blanks, khanda ta
// becomes ta, and one blank pads each end so that whole words can be matched
// with " word ".
QString SetSearchSubArray(QStringView text);
// The same into a buffer of at least text.size() + 2 characters; returns the
// position after the written form.
QChar *writeSearchForm(QStringView text, QChar *out);
} // namespace WordSearch
