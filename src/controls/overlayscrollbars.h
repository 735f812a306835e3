#pragma once

#include "controls/overlaygeometry.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>

class QAbstractItemView;
class QTimer;

// Thin scroll bars drawn over a list's right and bottom edges. A bar appears
// when the wheel turns or the pointer comes near, widens under the pointer,
// fades after use, and scrolls the list when dragged, when its track is
// clicked and when the wheel turns sideways.
//
// The program keeps them switched off: every instance hides itself when it is
// made, and the lists show their own scroll bars. attach() is the switch.
class OverlayScrollBars : public QWidget, public OverlayScrollGeometry
{
    Q_OBJECT

public:
    explicit OverlayScrollBars(QWidget *parent = nullptr);
    ~OverlayScrollBars() override;

    // Lays the overlay over the list, with the bars wanted, replacing the
    // list's own scroll bars in those directions, and starts following the
    // pointer and the wheel over it.
    void attach(QAbstractItemView *list, bool showVertical, bool showHorizontal);

    int controlWidth() const override { return width(); }
    int controlHeight() const override { return height(); }

    QColor HorizontalBarColor = QColor(0, 0, 0);
    QRect HorizontalBarRect;
    bool HorizontalBarVisible = false;
    QTimer *HorizontalFadeTimer = nullptr;
    QTimer *HorizontalHideTimer = nullptr;
    bool IgnoreScrollbarSettings = false;
    bool isExpandedHorizontal = false;
    bool isExpandedVertical = false;
    bool IsHorizontalBarClicked = false;
    bool isHorizontalScrollClicked = false;
    bool isOverHorizontalBar = false;
    bool isOverVerticalBar = false;
    bool IsVerticalBarClicked = false;
    bool isVerticalScrollClicked = false;
    bool ShowHorizontalBar = false;
    bool ShowVerticalBar = false;
    QColor VerticalBarColor = QColor(0, 0, 0);
    QRect VerticalBarRect;
    bool VerticalBarVisible = false;
    QTimer *VerticalFadeTimer = nullptr;
    QTimer *VerticalHideTimer = nullptr;
    QColor kBackColor;
    QColor kBorderColor;
    QColor kBarColor;

    // The pointer and the wheel over the list, in the overlay's coordinates.
    void MouseEnter();
    void MouseMove(int x, int y);
    void MouseExit();
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool HandleMouseWheel(int x, int y, int deltaX, int deltaY);
    bool OwnerMouseWheelHandler(QObject *sender, int x, int y, int deltaX, int deltaY);

    void VerticalHideTimerAction();
    void HorizontalHideTimerAction();
    void VerticalFadeTimerAction();
    void HorizontalFadeTimerAction();

    // How long a bar stays after use, and the pace of its fade.
    static constexpr int hidePeriodMs = 1000;
    static constexpr int fadePeriodMs = 40;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Open();
    void setColoursForAppearance();
    bool ownerUsable() const;
    void revealVertical();
    void revealHorizontal();
    static void restart(QTimer *timer);
    static void switchOff(QTimer *timer);
    bool fadeStep(QColor &colour, QTimer *fadeTimer, bool &visible, bool &expanded, bool &over, QRect barRect);
    void drawVerticalBar(QPainter &g);
    void drawHorizontalBar(QPainter &g);

    QAbstractItemView *m_list = nullptr;
    std::unique_ptr<OverlayOwner> m_owner;
    bool m_pressTaken = false;
};
