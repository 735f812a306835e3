#pragma once

#include <QImage>

class QString;

// The maps the books and the synopsis sections are paired with, for the map
// thumbnails of the pages and for the maps window.
namespace MapPictures {

// The named map drawn straight at this height (its width keeps the map's
// proportions), once per run and height; a null image for a name the program
// has no map of. A page's thumbnail costs only its own few pixels this way,
// not the drawing of the whole map first.
QImage thumbnail(const QString &name, int height);

} // namespace MapPictures
