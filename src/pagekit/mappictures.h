#pragma once

#include <QImage>

class QString;

// The maps the books and the synopsis sections are paired with, for the map
// thumbnails of the pages and for the maps window.
namespace MapPictures {

// The named map drawn at its own size, once per run; a null image for a name
// the program has no map of.
QImage picture(const QString &name);

} // namespace MapPictures
