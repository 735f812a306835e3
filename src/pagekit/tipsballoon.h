#pragma once

#include "pagekit/balloonplacement.h"

#include <QWidget>

class DesignCanvas;
class QPainter;
class QTextEdit;

// The tips balloon a help button opens: a rounded body holding a read-only
// text, and a pointer at the button, on the button's left or above the
// balloon. It lies on its host (the window's content) and, hidden, waits far
// below it. A press on the text closes it.
class TipsBalloon : public QWidget
{
    Q_OBJECT

public:
    explicit TipsBalloon(QWidget *host);

    DesignCanvas *TipsCanvasMain = nullptr;
    QTextEdit *TipsTextArea = nullptr;
    DesignCanvas *TipsCanvasLeft = nullptr;
    DesignCanvas *TipsCanvasBottom = nullptr;
    DesignCanvas *TipsCanvasTop = nullptr;

    // Takes its place and size from the design rectangle (host coordinates at
    // the host's present width) and parks itself until a button shows it.
    void tipsCanvas_Open(const QRect &design);

    bool tipsShown() const;
    void hideTips();
    // Shows the text for a button (a rectangle of the host): beside it, with
    // the height of the text or fixedHeight when that is not 0; or below it,
    // flush with the host's right edge and its pointer moved by shift pixels.
    void showTips(const QString &text, const QRect &button, BalloonPlacement::Side side, int fixedHeight = 0,
                  int shift = 0);

private:
    void placeTips();
    void setTipsFont();
    void TipsTextArea_TextChange();
    bool TipsTextArea_MouseDown(int x, int y);
    void TipsCanvasMain_Paint(QPainter &g);
    void TipsCanvasLeft_Paint(QPainter &g);
    void TipsCanvasBottom_Paint(QPainter &g);
    void TipsCanvasTop_Paint(QPainter &g);
    void paintPointer(QPainter &g, const QPolygon &triangle, const QLineF (&lines)[2], const QLineF &edge,
                      bool lightOutline) const;

    QWidget *m_host;
    // Where the balloon stands: its host rectangle for a host m_atWidth wide,
    // whether it follows the right edge, and its pointer's place inside it.
    QRect m_rect;
    int m_atWidth = 0;
    bool m_rightAnchor = true;
    QPoint m_pointer;
    QString m_fontName = QStringLiteral("SmallSystem");
    int m_fontSize = 0;
    bool m_settingFont = false;
};
