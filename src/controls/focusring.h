#pragma once

#include <QWidget>

// A ring in the selection colour drawn over a control while the keyboard
// focus is on it, for controls that show no focus of their own (a sample
// text that stands for a colour, a picture). It lies over the control's
// visible face, lets every click through and goes with the control.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    // Rings control; a scroll area is ringed over its viewport.
    static FocusRing *attach(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, QWidget *face);

    QWidget *m_control;
};
