#pragma once

#include "controls/canvasbutton.h"

// What the speech buttons need of the rest of the program: which window is
// the main window, the state of its box for the ancient-language texts, and
// the preferences window on its Speech pane. The main window installs it; a
// button without it shows the text for other windows and a click opens nothing.
class SpeechButtonHost
{
public:
    virtual ~SpeechButtonHost() = default;
    virtual bool isMainWindow(const QWidget *window) const = 0;
    // The main window's "Original text" box is ticked.
    virtual bool originalTextTicked() const = 0;
    // Remembers the Speech pane as the last preferences pane, turns the
    // preferences window to it and brings the window to the front.
    virtual void showSpeechPreferences() = 0;
};

// The speaker button above the text panes. Its help tag explains how a text is
// read aloud; a click opens the preferences window on its Speech pane. It is
// lit while hovered or pressed.
class speechCanvas : public CanvasButton
{
    Q_OBJECT

public:
    explicit speechCanvas(QWidget *parent = nullptr);

    // The window the button belongs to; set by the owner.
    QWidget *w = nullptr;

    static inline SpeechButtonHost *host = nullptr;

protected:
    void Paint(QPainter &g) override;
    QString accessibleText() const override;
    QString helpTag() const override;

private:
    void openPreferences();
};
