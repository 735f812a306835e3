#pragma once

#include "windowkit/sharedwindow.h"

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

    // Starts reading the picture on a thread of its own, so that it is ready
    // by the time the splash first paints; without it the first paint reads it.
    static void readPictureAhead();
    // Waits for that read, which needs the application object, to end.
    static void waitForPictureAhead();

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
