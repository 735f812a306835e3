#pragma once

#include <QString>

namespace WordSearch {
// The form in which verse texts and query words are compared: quotes, brackets,
// the danda, commas and the other separators and dashes become blanks, khanda ta
// becomes ta, and one blank pads each end so that whole words can be matched
// with " word ".
QString SetSearchSubArray(QStringView text);
// The same into a buffer of at least text.size() + 2 characters; returns the
// position after the written form.
QChar *writeSearchForm(QStringView text, QChar *out);
} // namespace WordSearch
