#pragma once

#include "controls/canvasbutton.h"

// The small picture buttons beside the text panes and in the window corners.
// Each draws itself and shows its pressed or hover state; the owning window
// acts on clicked().

// Shared by the zoom and help buttons: lit while hovered or pressed, with a
// template icon tinted for it.
class HighlightIconCanvas : public CanvasButton
{
    Q_OBJECT

protected:
    HighlightIconCanvas(const char *pictureName, int ownerHears, QWidget *parent);

    void Paint(QPainter &g) override;

private:
    const char *m_pictureName;
};

// The zoom button: opens the pane's text in the zoom window on a release
// inside it. It takes no keyboard focus: the keyboard zooms through the
// pane's context menu.
class fullTextCanvas : public HighlightIconCanvas
{
    Q_OBJECT

public:
    explicit fullTextCanvas(QWidget *parent = nullptr);

protected:
    QString accessibleText() const override;
};

// The help button.
class infoCanvas : public HighlightIconCanvas
{
    Q_OBJECT

public:
    explicit infoCanvas(QWidget *parent = nullptr);

protected:
    QString accessibleText() const override;
};

// Starts the system's character map. Only its frame shows the pressed state;
// the pointer entering and leaving is the owner's.
class keyboardCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit keyboardCanvas(QWidget *parent = nullptr);

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
};

// The links to the maker's other programs and to the e-book edition. They
// look the same in every state.
class LinkPictureCanvas : public CanvasButton
{
    Q_OBJECT

protected:
    LinkPictureCanvas(const char *pictureName, QPointF pictureAt, QWidget *parent);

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

protected:
    QString accessibleText() const override;
};

class bookCanvas : public LinkPictureCanvas
{
    Q_OBJECT

public:
    explicit bookCanvas(QWidget *parent = nullptr);

protected:
    QString accessibleText() const override;
};
