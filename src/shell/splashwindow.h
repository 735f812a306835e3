#pragma once

#include "windowkit/sharedwindow.h"

#include <QPixmap>
#include <QWidget>

// The square picture with one or two lines of text that covers the start-up
// and the switch of interface language, while the program cannot answer.
class refreshWin : public QWidget, public SharedWindow<refreshWin>
{
    Q_OBJECT

public:
    QString mmTxt;             // first line; nothing is drawn while it is empty
    bool isDoubleLine = false; // two lines at start-up, one at a language switch
    QString secondStr;         // second line, drawn only in two-line mode

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend SharedWindow<refreshWin>;
    refreshWin();
    void addAds(QPainter &g);
};

// The small title-less window "Loading texts…" shown over long fills.
class winMessage : public QWidget, public SharedWindow<winMessage>
{
    Q_OBJECT

private:
    friend SharedWindow<winMessage>;
    winMessage();
};
