#include "longruns.h"

#include <QTextBoundaryFinder>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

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

template<class Area>
void show(Area *area, const QString &text)
{
    // The mode first, so that the text is laid out once.
    area->setWordWrapMode(wrapModeFor(text));
    // A tall text brings the scroll bar, which narrows the area and has the
    // text laid out again at the new width (a rich area all of it, a plain
    // one the paragraph in view, however long): the bar comes first.
    const Qt::ScrollBarPolicy bar = area->verticalScrollBarPolicy();
    if (text.size() > tallText && bar == Qt::ScrollBarAsNeeded)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Not the area's own setPlainText: it selects the whole text to give it
    // the area's format, and that move lays the text out all at once (a rich
    // area every paragraph), and once more as the edit ends. Set on the
    // document, the text is laid out as the edit ends only, a plain area the
    // paragraphs it shows; the undo steps of the text before go all the same.
    QTextDocument *document = area->document();
    document->setPlainText(text);
    area->setTextCursor(QTextCursor(document));
    area->setVerticalScrollBarPolicy(bar);
}

} // namespace

void showPlainText(QTextEdit *area, const QString &text)
{
    show(area, text);
}

void showPlainText(QPlainTextEdit *area, const QString &text)
{
    show(area, text);
}

} // namespace LongRuns
