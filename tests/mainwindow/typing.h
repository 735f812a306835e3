#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Keys carry their text: QTest::keyClicks refuses characters outside Latin-1.
// A field that acts on releases gets them too when asked.
inline void typeText(QWidget *target, const QString &text, bool withReleases = false)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        if (withReleases) {
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(target, &release);
        }
    }
}

inline void pressReturn(QWidget *target)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &enter);
}

// An input method's text as one sends it: the composition growing a letter at
// a time, then its commit, or, when given up, an end with nothing committed.
inline void composeText(QWidget *target, const QString &text, bool commit = true)
{
    for (qsizetype shown = 1; shown <= text.size(); ++shown) {
        const QString preedit = text.left(shown);
        QInputMethodEvent composing(preedit, {{QInputMethodEvent::Cursor, int(shown), 1, {}}});
        QCoreApplication::sendEvent(target, &composing);
    }
    QInputMethodEvent end;
    if (commit)
        end.setCommitString(text);
    QCoreApplication::sendEvent(target, &end);
}
