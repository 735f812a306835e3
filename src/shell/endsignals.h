#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (the session ending, a service manager), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal it was started from closing) reach the
// program as endRequested() on its event loop, where it
// can store its windows and preferences as a normal quit does. The Unix
// handler itself only writes the signal's number into a pipe: it may call
// nothing that is not safe inside a signal handler.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    // Gives the signals back to their default action; but for a hang-up once
    // an end has begun, which stays ignored.
    ~EndSignals() override;

    // False when the pipe or a handler could not be set up; the signals then
    // end the program as they would without this object.
    bool isListening() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void endRequested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

namespace Shell {
// Set once the program ends on a signal: from then on nothing asks the user
// anything, and what is not saved yet is left unsaved.
inline bool endingOnSignal = false;
} // namespace Shell
