#pragma once

#include "controls/canvascontrol.h"

// The small picture buttons beside the text panes and in the window corners.
// Each draws itself and keeps its pressed or hover state; the owning window
// acts in its mouseUp handler, clears the pressed flag and repaints.

// Shared by the zoom and help buttons: one flag that is both the hover and the
// pressed highlight, and a template icon tinted for it.
class HighlightIconCanvas : public CanvasControl
{
    Q_OBJECT

protected:
    HighlightIconCanvas(const char *pictureName, bool &flag, QWidget *parent);

    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void Paint(QPainter &g) override;

private:
    const char *m_pictureName;
    bool &m_flag;
};

// The zoom button: opens the pane's text in the zoom window.
class fullTextCanvas : public HighlightIconCanvas
{
    Q_OBJECT

public:
    explicit fullTextCanvas(QWidget *parent = nullptr);
    bool isDown = false;

protected:
    // The help tag is set at every entry, so a change of interface language
    // shows at the next hover.
    void MouseEnter() override;
};

// The help button.
class infoCanvas : public HighlightIconCanvas
{
    Q_OBJECT

public:
    explicit infoCanvas(QWidget *parent = nullptr);
    bool mPressed = false;
};

// Starts the system's character map. Only its frame shows the pressed state;
// the pointer entering and leaving is the owner's.
class keyboardCanvas : public CanvasControl
{
    Q_OBJECT

public:
    explicit keyboardCanvas(QWidget *parent = nullptr);
    bool isDown = false;

protected:
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void Paint(QPainter &g) override;
};

// The links to the maker's other programs and to the e-book edition. They keep
// a pressed and a hover flag but look the same in every state.
class LinkPictureCanvas : public CanvasControl
{
    Q_OBJECT

public:
    bool mPressed = false;
    bool mEntered = false;

protected:
    LinkPictureCanvas(const char *pictureName, QPointF pictureAt, QWidget *parent);

    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseEnter() override;
    void MouseExit() override;
    void Paint(QPainter &g) override;

private:
    const char *m_pictureName;
    QPointF m_pictureAt;
};

class appsCanvas : public LinkPictureCanvas
{
    Q_OBJECT

public:
    explicit appsCanvas(QWidget *parent = nullptr);
};

class bookCanvas : public LinkPictureCanvas
{
    Q_OBJECT

public:
    explicit bookCanvas(QWidget *parent = nullptr);
};
