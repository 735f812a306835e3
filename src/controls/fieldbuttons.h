#pragma once

#include "controls/canvasbutton.h"
#include "controls/canvascontrol.h"
#include "controls/projectpicture.h"

#include <QFont>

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
// set, the find icon otherwise. A click on it empties the field.
class closeCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit closeCanvas(QWidget *parent = nullptr);

    QLineEdit *mTextField = nullptr;
    bool showX = false;

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;

private:
    void clearField();
};

// A plus or minus sign of thin bars; the owner acts on the click.
class addCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit addCanvas(QWidget *parent = nullptr);

    bool isPlus = false;

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
};

// The alphabet button that opens the word inserter: a key face with the first
// and last letters of the script being searched. The owner acts on the click.
class pictCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit pictCanvas(QWidget *parent = nullptr);

    // Which alphabet the label shows.
    enum DictLanguage { Bangla = 0, Latin = 1, Greek = 2, Hebrew = 3, Syriac = 4 };

    ProjectPicture pictPict;
    int pDictLanguage = Bangla;

    // The label as it is written on the key: its text, its font, and where its
    // baseline starts. A label too wide for the face at its usual size is
    // written smaller. False when pDictLanguage names no script.
    struct KeyLabel
    {
        QString text;
        QFont font;
        QPointF origin;
    };
    bool keyLabel(KeyLabel &label) const;
    // Where the key face and its frame are drawn.
    QRectF faceRect() const;

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
};
