#include "stagedlayout.h"

#include <QTextBlock>
#include <QTextDocument>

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
