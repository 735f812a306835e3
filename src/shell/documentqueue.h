#pragma once

#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// The one kind of document the program opens: the exchange files of user
// introductions, biblical notes and theological terms.
enum class ExchangeKind { None, Intros, Notes, Theo };

namespace Shell {
// The name extension of a file name as the program understands it: the last
// "."-separated field; empty for a name without a dot, for a name that is only a
// dot and an extension (".notelb"), and when the last field holds a blank.
QString nameExtension(const QString &fileName);

// Which exchange file a document path names, by its extension in any letter case.
ExchangeKind exchangeKind(const QString &path);

// The document the program was started with: everything after the program's own
// path, as one path with outer double quotes and surrounding blanks removed, made
// absolute against the current folder (a running instance started elsewhere has
// another current folder). Empty when there is none.
QString documentPathFromArguments(const QStringList &arguments);

// A path from outside made absolute against the current folder, cleaned and in
// native separators; always a file path, never one of the program's resources,
// even when it starts with ":". Empty for an empty path.
QString absoluteFilePath(const QString &path);
} // namespace Shell

// Documents waiting to be opened, oldest first. Every document is kept: a later
// one does not push an earlier one out.
class DocumentQueue
{
public:
    // An empty path is no document and is not queued.
    bool push(const QString &path);
    // The oldest document, or an empty string when none waits.
    QString pop();
    bool isEmpty() const { return m_paths.isEmpty(); }
    qsizetype size() const { return m_paths.size(); }

private:
    QQueue<QString> m_paths;
};

// The document timer: it holds arriving documents until start-up has finished,
// then hands them out one per tick, so that no import runs inside the event that
// delivered its document.
class initTimer : public QTimer
{
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 50;

    explicit initTimer(QObject *parent = nullptr);

    // Asked on every tick; documents wait while it answers false. Without one,
    // nothing is ever handed out.
    void setReadyCheck(std::function<bool()> isReady);

    // Queues a document and starts ticking.
    void queue(const QString &path);
    const DocumentQueue &items() const { return mItems; }

Q_SIGNALS:
    // A document whose turn has come; the timer is already off when it was the last.
    void itemDue(const QString &path);

private:
    void Event_Action();

    DocumentQueue mItems;
    std::function<bool()> m_isReady;
};
