#pragma once

#include <QScrollArea>

// The body of a window drawn at a fixed design size: on a screen with room for
// it the window shows it whole, at the size it was drawn at; on a smaller one
// the window is held to the screen and the body scrolls, so that every control
// stays within reach instead of lying past the edge of the screen.
class ScrollingBody : public QScrollArea
{
public:
    // Takes the content, which keeps the size it has.
    explicit ScrollingBody(QWidget *content, QWidget *parent = nullptr);

    // The whole content: a plain scroll area asks for no more than some
    // lines of text, and a window sized by its layout would then scroll on
    // a screen with room to spare.
    QSize sizeHint() const override;

    // The size for a window around this body, of the whole size given, in a
    // room smaller or larger than that: held to the room, and where the body
    // must scroll one way, wider or taller by the scroll bar that then shows
    // as far as the room allows, so that it scrolls no more ways than it must.
    QSize windowSizeWithin(QSize whole, QSize room) const;

private:
    // Scrolls the whole control that takes the focus into sight: Qt's scroll
    // area shows only a list's current row or a text field's cursor, and the
    // rest of a list that the keys then move through stays out of sight.
    void showWhole(const QWidget *control);
};
