#pragma once

#include <QWidget>

class ProjectPicture;

// A small control that draws itself. The mouse protocol is the one all the
// program's icon buttons share: MouseDown claims a press (answers true), the
// drag and the release then come to the same control, and a release the class
// does not handle itself goes to the owner through mouseUp(). The owner also
// hears the pointer entering and leaving unless the class handles that.
class CanvasControl : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasControl(QWidget *parent = nullptr);

    // The buttons' inside test: a point on the left or top edge, or at x ==
    // width() or y == height(), is outside.
    bool isInside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }

Q_SIGNALS:
    void mouseUp(int x, int y);
    void mouseEnter();
    void mouseExit();

protected:
    virtual bool MouseDown(int x, int y);
    virtual void MouseDrag(int x, int y);
    virtual void MouseUp(int x, int y);
    virtual void MouseEnter();
    virtual void MouseExit();
    virtual void Paint(QPainter &g) = 0;

    // The pixel ratio of what is being painted: the screen's, or that of the
    // picture a grab or print renders the control into.
    static qreal paintRatio(const QPainter &g);
    // A picture in the rendering that suits the paint, and drawing one at its
    // nominal size.
    static QPixmap pictureFor(const QPainter &g, const ProjectPicture &picture);
    static QPixmap pictureFor(const QPainter &g, const char *name);
    static void drawPicture(QPainter &g, const ProjectPicture &picture, QPointF at);
    static void drawPixmap(QPainter &g, const QPixmap &pixmap, QPointF at);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressClaimed = false;
};
