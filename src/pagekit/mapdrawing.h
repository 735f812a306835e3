#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The drawing of the maps, shared by the program and by the build step that
// draws the pages' thumbnails ahead of time.
namespace MapPictures {

// The heights the reading and synopsis pages show their map thumbnails at.
inline constexpr int readingThumbnailHeight = 114;
inline constexpr int synopsisThumbnailHeight = 63;
// tools/mapthumbnails/CMakeLists.txt lists the same heights.
inline constexpr int thumbnailHeights[] = {readingThumbnailHeight, synopsisThumbnailHeight};

// The file name, without ".svg", of the named map.
QString fileOf(const QString &name);

// The thumbnail of a map file at a height, as the build leaves it in the
// maps folder of Resources: "Israel_OT-114.png".
QString thumbnailFileName(const QString &file, int height);

// The SVG map drawn at the given height (its width keeps the map's
// proportions), or at its own size for a height of 0; a null image if the file
// is no map.
QImage draw(const QString &svgPath, int height);

// The size an SVG picture has of its own, read without drawing it; empty if
// the file is no picture.
QSize ownSize(const QString &svgPath);

// The SVG picture drawn at the size sizeFor gives for its own size (the
// size a window shows it at), smoothed when that is another size or when
// smoothAlways; a null image if the file is no picture.
QImage drawAt(const QString &svgPath, const std::function<QSize(QSize own)> &sizeFor, bool smoothAlways = false);

} // namespace MapPictures
