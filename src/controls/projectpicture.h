#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

// One of the program's own pictures, drawn as SVG and rendered once at one,
// two and three times its nominal size, as a picture with three resolutions.
// Painting code asks for the rendering that suits the screen; the picture is
// always drawn at its nominal size.
class ProjectPicture
{
public:
    ProjectPicture() = default;

    // The picture of that name ("appsWin", "findWin", ...); a null picture
    // when the program has none of that name. Loaded once per run.
    static ProjectPicture named(const QString &name);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    // The finest rendering needed for a screen of that pixel ratio (1x, 2x or
    // 3x); its device pixel ratio makes it draw at the nominal size.
    QPixmap pixmap(qreal devicePixelRatio) const;

private:
    QSize m_size;
    // Kept as images: the pictures outlive the application object, and
    // pixmaps must not.
    std::array<QImage, 3> m_renderings;
};
