#pragma once

#include "windowkit/sharedwindow.h"

#include <QWidget>

class QPushButton;
class QTextEdit;
class StagedLayout;

// A text area of the main window shown enlarged, full screen, with the
// colours and italics it had and its references live.
class zoomerWin : public QWidget, public SharedWindow<zoomerWin>
{
    Q_OBJECT

public:
    // How long after a zoom the window shows, so that the click that asked
    // for it has been handled first.
    static constexpr int showDelayMs = 1000;

    // Puts the source's text into the shared window and shows it a moment
    // later. An empty source opens nothing. The text goes over from document
    // to document: the clipboard is never used, and nothing is cut off.
    static void showZoomer(QTextEdit *source);

    // Serves the zoom request of the pages.
    static void serve();

    QTextEdit *TextArea1 = nullptr;
    QPushButton *PushButton1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend SharedWindow<zoomerWin>;
    zoomerWin();
    void putText(const QTextEdit &source);
    void TextArea1_ContextMenu(const QPoint &position);

    StagedLayout *m_layout = nullptr; // the zoomed text laid out a slice per turn
};
