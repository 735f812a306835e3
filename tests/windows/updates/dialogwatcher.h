#pragma once

// Answers the program's modal message boxes as a user would, and remembers
// what each one said.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class DialogWatcher
{
public:
    struct Seen
    {
        QString text;
        QString explanation;
        QStringList buttons;
        QString defaultButton;
    };

    DialogWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(20);
    }

    // Captions to press, one per box in order; a box with no answer left is
    // closed with its escape button (or its only button).
    QStringList answers;
    QList<Seen> seen;
    // Called as each box is seen, before it is answered.
    std::function<void()> onSeen;
    // Boxes the test answers itself.
    QList<QPointer<QMessageBox>> leftAlone;

    QStringList texts() const
    {
        QStringList all;
        for (const Seen &s : seen)
            all.append(s.text);
        return all;
    }

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last || leftAlone.contains(box))
            return;
        m_last = box;
        Seen s{box->text(), box->informativeText(), {}, {}};
        for (QAbstractButton *button : box->buttons())
            s.buttons.append(button->text());
        if (box->defaultButton())
            s.defaultButton = box->defaultButton()->text();
        seen.append(s);
        if (onSeen)
            onSeen();
        QAbstractButton *press = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        if (!answers.isEmpty()) {
            const QString caption = answers.takeFirst();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == caption)
                    press = button;
        }
        if (press)
            QTimer::singleShot(0, press, &QAbstractButton::click);
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};
