#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// The square picture with one or two lines of text that covers the start-up
// and the switch of interface language, while the program cannot answer.
class refreshWin : public QWidget
{
    Q_OBJECT

public:
    // The shared instance, created hidden on first use; a closed one is gone.
    static refreshWin &instance();
    static bool exists();

    QString mmTxt;             // first line; nothing is drawn while it is empty
    bool isDoubleLine = false; // two lines at start-up, one at a language switch
    QString secondStr;         // second line, drawn only in two-line mode

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    refreshWin();
    void addAds(QPainter &g);

    static QPointer<refreshWin> s_instance;
};

// The small title-less window "Loading texts…" shown over long fills.
class winMessage : public QWidget
{
    Q_OBJECT

public:
    static winMessage &instance();

private:
    winMessage();
};
