#pragma once

#include "controls/canvascontrol.h"
#include "controls/projectpicture.h"

class QLineEdit;

// The rounded frame drawn behind a search field, with the find icon at its
// left end; the field and its clear button lie on it.
class roundCanvas : public CanvasControl
{
    Q_OBJECT

public:
    explicit roundCanvas(QWidget *parent = nullptr);

protected:
    void Paint(QPainter &g) override;
};

// The button at the right end of a search field: a clear cross while showX is
// set, the find icon otherwise. A click released on it empties the field.
class closeCanvas : public CanvasControl
{
    Q_OBJECT

public:
    explicit closeCanvas(QWidget *parent = nullptr);

    QLineEdit *mTextField = nullptr;
    bool isDown = false;
    bool showX = false;

protected:
    bool MouseDown(int x, int y) override;
    void Paint(QPainter &g) override;
    void MouseUp(int x, int y) override;
    void MouseDrag(int x, int y) override;
};

// A plus or minus sign of thin bars; the owner acts on the release.
class addCanvas : public CanvasControl
{
    Q_OBJECT

public:
    explicit addCanvas(QWidget *parent = nullptr);

    bool isPlus = false;
    bool isDown = false;

protected:
    void Paint(QPainter &g) override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
};

// The alphabet button that opens the word inserter: a key face with the first
// and last letters of the script being searched. The owner acts on the release.
class pictCanvas : public CanvasControl
{
    Q_OBJECT

public:
    explicit pictCanvas(QWidget *parent = nullptr);

    // Which alphabet the label shows.
    enum DictLanguage { Bangla = 0, Latin = 1, Greek = 2, Hebrew = 3, Syriac = 4 };

    bool isDown = false;
    ProjectPicture pictPict;
    int pDictLanguage = Bangla;

protected:
    void Paint(QPainter &g) override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
};
