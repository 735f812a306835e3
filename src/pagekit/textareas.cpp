#include "textareas.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace TextAreas {

QTextDocument *document(const QAbstractScrollArea *area)
{
    if (const auto *rich = qobject_cast<const QTextEdit *>(area))
        return rich->document();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(area))
        return plain->document();
    return nullptr;
}

QTextCursor textCursor(const QAbstractScrollArea *area)
{
    if (const auto *rich = qobject_cast<const QTextEdit *>(area))
        return rich->textCursor();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(area))
        return plain->textCursor();
    return {};
}

void setTextCursor(QAbstractScrollArea *area, const QTextCursor &cursor)
{
    if (auto *rich = qobject_cast<QTextEdit *>(area))
        rich->setTextCursor(cursor);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
        plain->setTextCursor(cursor);
}

QTextCursor cursorForPosition(const QAbstractScrollArea *area, const QPoint &at)
{
    if (const auto *rich = qobject_cast<const QTextEdit *>(area))
        return rich->cursorForPosition(at);
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(area))
        return plain->cursorForPosition(at);
    return {};
}

QString plainText(const QAbstractScrollArea *area)
{
    const QTextDocument *text = document(area);
    return text ? text->toPlainText() : QString();
}

QMenu *standardMenu(QAbstractScrollArea *area, const QPoint &at)
{
    if (auto *rich = qobject_cast<QTextEdit *>(area))
        return rich->createStandardContextMenu(at);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
        return plain->createStandardContextMenu(at);
    return new QMenu(area);
}

} // namespace TextAreas
