#pragma once

#include <QString>

namespace Concordance {

// The excerpt of a verse around a found word: the first blank-separated verse
// word that holds `word` (else `variant`), `before` verse words ahead of it and
// `after` behind it, with "…" glued where the verse was cut. The result begins
// with one blank. A verse in which neither occurs comes back unchanged: a line
// is never lost. An empty word or variant occurs nowhere.
QString ReturnShortened(const QString &verseText, const QString &word, const QString &variant, int before, int after);

} // namespace Concordance
