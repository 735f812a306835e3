#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the maps and pictures window computes without widgets.
namespace PictureFit {

// The list column beside the picture.
inline constexpr int listWidth = 211;
// The lowest the window gets.
inline constexpr int minimumHeight = 150;

struct Fit
{
    QSize picture;     // the size the picture is shown at
    bool scaled = false;
    int windowWidth = 0;
    int windowHeight = 0; // at least minimumHeight
    int pictureTop = 0;   // a low picture stands in the middle of the window
};

// Fits a picture into the screen's available area beside the list: a
// picture as wide as the room left fits; one as high as the available height
// less 33 or higher is brought down to that height; the other side follows
// the picture's ratio, its fraction dropped.
Fit fit(QSize picture, QSize available, int listColumn = listWidth);

// The list's label of a user's picture file: its name without its last dot
// and extension; a name whose extension is empty or holds a blank is cut
// before its first dot.
QString userLabel(const QString &fileName);

// The built-in pictures' files, in the rows' order, and the map names the
// pages ask for, which are rows 0 to 4.
QStringList builtInFiles();
int mapRow(const QString &mapName);

} // namespace PictureFit
