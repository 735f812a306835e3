#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTextDocument;
class QTextEdit;

// A long text (a whole book) laid out a slice at a time. The text of the
// document is whole from the start, so whatever reads it (copy, speech, the
// verse marks) reads all of it; only the layout is staged: the blocks not yet
// laid out are hidden, which the layout passes over, and shown a slice per
// turn of the event loop, each slice as many blocks as the last ones showed
// fit into a short time. Qt's own lazy layout doubles its steps and ends with
// steps of a tenth of a second or more on Bangla text; these stay short.
class StagedLayout : public QObject
{
    Q_OBJECT

public:
    explicit StagedLayout(QObject *parent = nullptr);

    // Hides the blocks from block number shown on, before the document is
    // given to its pane, and starts showing them once the pane has it.
    void start(QTextDocument *document, int shown);
    // Shows every block up to and including block number last at once: what
    // must have its place now (the verse to scroll to) does not wait.
    void showThrough(int last);
    // Forgets the document; its hidden blocks stay hidden.
    void stop();
    // Shows no more slices until resume: a pane not on the screen yet would
    // lay them out at a width it does not keep.
    void hold() { m_timer.stop(); }
    void resume();
    // Every block of the document is shown and laid out.
    bool isComplete() const;
    // Stages the layout anew whenever the pane's width changes (a page shown
    // again after a language switch, a resized window): the blocks after the
    // ones in view are hidden before the pane lays its text out at the new
    // width, and shown again a slice per turn. Qt would lay every block out
    // again in its own idle steps.
    void followWidthOf(QTextEdit *pane);
    // The blocks a pane shows at most at once: more than its lines.
    static int paneful(const QTextEdit *pane);

    // The time one slice aims at, well below what a user notices.
    static constexpr int sliceMilliseconds = 8;

Q_SIGNALS:
    void completed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restageAfterView();
    void takeHiddenSize();

    void showNextSlice();
    void showBlocks(int from, int to);

    QPointer<QTextDocument> m_document;
    QPointer<QTextEdit> m_pane;
    int m_shown = 0;       // blocks shown, from the first
    int m_sliceBlocks = 16; // blocks of the next slice
    QTimer m_timer;
};
