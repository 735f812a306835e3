#include "textareas.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace TextAreas {

namespace {

const QTextEdit *rich(const QAbstractScrollArea *area)
{
    return qobject_cast<const QTextEdit *>(area);
}

const QPlainTextEdit *plain(const QAbstractScrollArea *area)
{
    return qobject_cast<const QPlainTextEdit *>(area);
}

} // namespace

QTextDocument *document(const QAbstractScrollArea *area)
{
    if (const QTextEdit *text = rich(area))
        return text->document();
    if (const QPlainTextEdit *text = plain(area))
        return text->document();
    return nullptr;
}

QTextCursor cursor(const QAbstractScrollArea *area)
{
    if (const QTextEdit *text = rich(area))
        return text->textCursor();
    if (const QPlainTextEdit *text = plain(area))
        return text->textCursor();
    return QTextCursor();
}

void setCursor(QAbstractScrollArea *area, const QTextCursor &cursor)
{
    if (auto *text = qobject_cast<QTextEdit *>(area))
        text->setTextCursor(cursor);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(area))
        text->setTextCursor(cursor);
}

QMenu *standardMenu(QAbstractScrollArea *area, const QPoint &at)
{
    if (auto *text = qobject_cast<QTextEdit *>(area))
        return text->createStandardContextMenu(at);
    if (auto *text = qobject_cast<QPlainTextEdit *>(area))
        return text->createStandardContextMenu(at);
    return new QMenu(area);
}

} // namespace TextAreas
