#include "stagedlayout.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

StagedLayout::StagedLayout(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &StagedLayout::showNextSlice);
}

void StagedLayout::start(QTextDocument *document, int shown)
{
    stop();
    m_document = document;
    m_shown = std::clamp(shown, 0, document->blockCount());
    for (QTextBlock block = document->findBlockByNumber(m_shown); block.isValid(); block = block.next())
        block.setVisible(false);
    if (isComplete())
        return;
    m_sliceBlocks = 16;
    m_timer.start();
}

void StagedLayout::stop()
{
    m_timer.stop();
    m_document.clear();
    m_shown = 0;
}

void StagedLayout::resume()
{
    if (!isComplete())
        m_timer.start();
}

bool StagedLayout::isComplete() const
{
    return !m_document || m_shown >= m_document->blockCount();
}

void StagedLayout::showThrough(int last)
{
    takeHiddenSize();
    if (isComplete() || last < m_shown)
        return;
    const int end = std::min(last + 1, m_document->blockCount());
    showBlocks(m_shown, end);
}

void StagedLayout::showNextSlice()
{
    if (isComplete()) {
        m_timer.stop();
        return;
    }
    takeHiddenSize();
    if (isComplete())
        return;
    QElapsedTimer clock;
    clock.start();
    const int count = std::min(m_sliceBlocks, m_document->blockCount() - m_shown);
    showBlocks(m_shown, m_shown + count);
    // The next slice is sized by what this one cost, block for block, and
    // never grows more than twice at once: a few long verses in a row must
    // not make one slice of many.
    const double perBlock = std::max(clock.nsecsElapsed() / 1e6 / count, 0.001);
    m_sliceBlocks = std::clamp(int(sliceMilliseconds / perBlock), 1, 2 * count);
}

void StagedLayout::showBlocks(int from, int to)
{
    QTextBlock block = m_document->findBlockByNumber(from);
    const int start = block.position();
    int end = start;
    for (int i = from; i < to && block.isValid(); ++i, block = block.next()) {
        block.setVisible(true);
        end = block.position() + block.length();
    }
    m_shown = to;
    // Shown blocks take their place only when the layout is told they changed.
    m_document->markContentsDirty(start, end - start);
    if (isComplete()) {
        m_timer.stop();
        Q_EMIT completed();
    }
}

int StagedLayout::paneful(const QTextEdit *pane)
{
    return pane->viewport()->height() / std::max(pane->fontMetrics().lineSpacing(), 1) + 1;
}

void StagedLayout::followWidthOf(QTextEdit *pane)
{
    if (m_pane)
        m_pane->viewport()->removeEventFilter(this);
    m_pane = pane;
    pane->viewport()->installEventFilter(this);
}

bool StagedLayout::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the pane's own handler, which lays the text out again.
    if (event->type() == QEvent::Resize && m_pane && watched == m_pane->viewport()) {
        // Compared with the width the text is laid out at, not the old
        // size: a pane told its size while hidden is not told again when
        // shown, and one shown for the first time has no old size.
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (m_document && m_pane->document() == m_document
            && qRound(m_document->pageSize().width()) != resize->size().width())
            restageAfterView();
    }
    return QObject::eventFilter(watched, event);
}

void StagedLayout::takeHiddenSize()
{
    // A pane on a page not shown (the language switched from another page)
    // keeps the width it was last shown at until the page is shown again:
    // its slices would be laid out at that width, and all of them again at
    // the new one on the page's return. Told its size now, as Qt tells it at
    // the showing, the pane lays them out at the width it will show them at,
    // and the showing finds nothing to do.
    if (!m_pane || m_pane->document() != m_document || m_pane->isVisible())
        return;
    // From the outermost hidden widget in, as a showing goes: a page resized
    // while hidden places its pane only when told.
    QList<QWidget *> hidden{m_pane->viewport()};
    for (QWidget *widget = m_pane; widget && !widget->isVisible(); widget = widget->parentWidget())
        hidden.prepend(widget);
    for (QWidget *widget : std::as_const(hidden)) {
        if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
    }
}

void StagedLayout::restageAfterView()
{
    if (!m_document || m_pane->document() != m_document)
        return;
    // The blocks up to the ones in view keep their places: the view stays
    // where it is.
    const int first = m_pane->cursorForPosition(QPoint(0, 0)).blockNumber();
    const int keep = first + paneful(m_pane);
    if (keep >= std::min(m_shown, m_document->blockCount()))
        return;
    for (QTextBlock block = m_document->findBlockByNumber(keep); block.isValid() && block.blockNumber() < m_shown;
         block = block.next())
        block.setVisible(false);
    m_shown = keep;
    m_sliceBlocks = 16;
    m_timer.start();
}
