#pragma once

#include <QAbstractButton>

class QPainter;

// A small button that draws itself: the zoom, help, keyboard, link, speech,
// field and swatch buttons. As a button it is reached with Tab (a click does
// not take the focus from the text being edited), activated with Space or
// Enter, and named for screen readers; its name and help tag are read again in
// the interface language whenever the pointer enters or the focus arrives.
//
// The press is tracked here for every such button: it shows while the pointer
// stays inside by the strict test below, and a release inside, or the keyboard,
// emits clicked(). Where the class leaves them to the owner, every release of a
// press also comes as mouseUp() with its point, inside or not, and so does a
// click by the keyboard or a screen reader, as a release in the middle; the
// pointer's coming and going come as mouseEnter() and mouseExit().
class CanvasButton : public QAbstractButton
{
    Q_OBJECT

public:
    // The buttons' inside test: a point on the left or top edge, or at x ==
    // width() or y == height(), is outside.
    bool isInside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }

    // The pointer is over the button.
    bool isEntered() const { return m_entered; }
    // The highlight of the buttons that light up under the pointer: on from the
    // pointer's entry until it leaves or a press on the button is released;
    // while a press is held, only while the pointer is inside; and while the
    // button is held down by the keyboard.
    bool isLit() const { return isDown() || (m_hoverLit && !m_pressHeld); }

    // Reads the name and help tag again, in the interface language.
    void refreshTexts();

Q_SIGNALS:
    void mouseUp(int x, int y);
    void mouseEnter();
    void mouseExit();

protected:
    // What of the mouse reaches the owner besides clicked().
    // OwnerHearsReleaseInside: only the releases strictly inside come as
    // mouseUp(), for owners that act on any release they hear.
    enum OwnerHears { OwnerHearsNothing = 0, OwnerHearsRelease = 1, OwnerHearsHover = 2, OwnerHearsReleaseInside = 4 };
    CanvasButton(int ownerHears, QWidget *parent);

    virtual void Paint(QPainter &g) = 0;
    // The button's name for screen readers, and its help tag.
    virtual QString accessibleText() const = 0;
    virtual QString helpTag() const { return accessibleText(); }

    bool hitButton(const QPoint &pos) const override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int m_ownerHears;
    bool m_entered = false;
    bool m_hoverLit = false;
    bool m_pressHeld = false;
    bool m_mouseReleasing = false;
};
