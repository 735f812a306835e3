#pragma once

#include <QByteArray>
#include <QString>

namespace PageIcons {
// The drawing of a page's toolbar icon (pages 0 to 5), in the colours of the
// light or dark appearance; empty for other pages.
QByteArray source(int page, bool dark);
} // namespace PageIcons

namespace Titbits {
// The page of this Bible edition in an e-book store, opened from the
// introductions page; a neutral page about Bangla Bible translations until
// the edition has a page of its own.
inline QString ebookStoreAddress = QStringLiteral("https://en.wikipedia.org/wiki/Bible_translations_into_Bengali");
} // namespace Titbits
