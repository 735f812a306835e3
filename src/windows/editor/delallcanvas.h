#pragma once

#include "controls/canvasbutton.h"

// The "Delete All" button under the editor's list: its face is its caption
// alone, drawn in the text colour, or the disabled-text colour while it is
// disabled. The owner acts on clicked().
class delAllCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit delAllCanvas(QWidget *parent = nullptr);

    // The caption drawn, in the interface language.
    QString caption() const;

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
};
