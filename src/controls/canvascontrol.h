#pragma once

#include <QPointF>
#include <QWidget>

class ProjectPicture;
class QPainter;
class QPixmap;

// Drawing the program's pictures from a control's paint code, shared by the
// painted frames and the painted buttons.
namespace CanvasPaint {

// The pixel ratio of what is being painted: the screen's, or that of the
// picture a grab or print renders the control into.
qreal paintRatio(const QPainter &g);
// A picture in the rendering that suits the paint, and drawing one at its
// nominal size.
QPixmap pictureFor(const QPainter &g, const ProjectPicture &picture);
QPixmap pictureFor(const QPainter &g, const char *name);
void drawPicture(QPainter &g, const ProjectPicture &picture, QPointF at);
void drawPixmap(QPainter &g, const QPixmap &pixmap, QPointF at);

} // namespace CanvasPaint

// A small control that draws itself and takes no press: the mouse goes on to
// the control beneath it. The owner hears the pointer entering and leaving.
// Controls that are pressed derive from CanvasButton instead.
class CanvasControl : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasControl(QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseEnter();
    void mouseExit();

protected:
    virtual void Paint(QPainter &g) = 0;

    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
