#include "longruns.h"

#include <QTextBoundaryFinder>
#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace LongRuns {

qsizetype longestRun(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), int(text.size()));
    qsizetype longest = 0;
    qsizetype previous = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        longest = qMax(longest, at - previous);
        previous = at;
    }
    return longest;
}

QTextOption::WrapMode wrapModeFor(QStringView text)
{
    // A line always breaks after a line end, so a run never spans two lines
    // of the text: only the lines longer than the longest run allowed are
    // looked at, and a text of ordinary paragraphs costs no analysis at all.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > maxRun && longestRun(text.sliced(start, end - start)) > maxRun)
            return QTextOption::WrapAnywhere;
        start = end + 1;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

namespace {

// A tall text brings the scroll bar, which narrows the area and has the text
// laid out again at the new width (the paragraph in view, however long):
// the bar comes first. Returns the policy
// the area had, to be given back once the text is in.
Qt::ScrollBarPolicy barFirst(QAbstractScrollArea *area, const QString &text)
{
    const Qt::ScrollBarPolicy bar = area->verticalScrollBarPolicy();
    if (text.size() > tallText && bar == Qt::ScrollBarAsNeeded)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return bar;
}

} // namespace

void showPlainText(QPlainTextEdit *area, const QString &text)
{
    // The mode first, so that the text is laid out once.
    area->setWordWrapMode(wrapModeFor(text));
    const Qt::ScrollBarPolicy bar = barFirst(area, text);
    // A plain area lays out at once a paragraph changed in place, a long one
    // twice, where a change of the count of paragraphs waits for the paint:
    // the text goes in before a line end that a second step of the same edit
    // takes away, and is laid out once, as it is shown. A long first
    // paragraph (one long paragraph, the whole text) keeps its shaped
    // glyphs, or the caret and every paint would shape it whole again.
    QTextDocument *document = area->document();
    document->setUndoRedoEnabled(false);
    document->setPlainText(QStringLiteral("\n"));
    const qsizetype firstEnd = text.indexOf(QLatin1Char('\n'));
    document->firstBlock().layout()->setCacheEnabled((firstEnd < 0 ? text.size() : firstEnd) > tallText);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.setPosition(int(text.size()) + 1);
    cursor.deletePreviousChar();
    cursor.endEditBlock();
    document->setUndoRedoEnabled(true);
    document->setModified(false);
    area->setTextCursor(QTextCursor(document));
    area->setVerticalScrollBarPolicy(bar);
}

} // namespace LongRuns
