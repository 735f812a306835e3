#pragma once

#include "controls/canvasbutton.h"
#include "controls/canvascontrol.h"

#include <QColor>
#include <QLabel>

// A colour swatch: the colour inside a one-pixel ring, light, or dark while
// pressed, inside a one-pixel dark frame. The owner opens the colour picker
// when it is clicked (chooseColor) and sets mColor.
class mCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit mCanvas(QWidget *parent = nullptr);

    QColor mColor = QColor(0, 0, 0);

    // The colour picker of this desktop, opened on mColor with the prompt as
    // its title. A confirmed choice becomes mColor and is shown; a cancelled
    // picker keeps the colour. Answers whether the user confirmed.
    bool chooseColor(const QString &prompt);

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
};

// The native colour well of another desktop. There is none here: the well
// draws nothing, keeps no colour and never reports a change; the colour
// swatch with the colour picker does its job.
class NSColorWell : public CanvasControl
{
    Q_OBJECT

public:
    explicit NSColorWell(QWidget *parent = nullptr);

    bool initialbordered = false;
    int idx = 0;

    QString NSClassName() const { return QStringLiteral("NSColorWell"); }
    void Activate(bool) {}
    void drawWellInside(const QRect &) {}
    QColor Colour() const { return QColor(0, 0, 0); }
    void setColour(const QColor &) {}
    bool Bordered() const { return false; }
    void setBordered(bool) {}

protected:
    void Paint(QPainter &) override {}
};

// An image well that also remembers the name of the picture it shows.
// Presses are claimed for the owner, whose mouseUp handler acts.
class mImageWell : public QLabel
{
    Q_OBJECT

public:
    explicit mImageWell(QWidget *parent = nullptr);

    QString mName;

Q_SIGNALS:
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
