#pragma once

#include <functional>

class QObject;
class QThread;

// The thread a speech engine's worker lives on, named "speech"; the worker is
// deleted on it when it ends. A daemon that hangs must not keep the program
// from ending: a thread that has not ended 3 s after it was asked to is left
// to the end of the process.
class SpeechThread
{
public:
    // Takes the worker, which has no parent, and starts the thread.
    explicit SpeechThread(QObject *worker);
    ~SpeechThread();
    SpeechThread(const SpeechThread &) = delete;
    SpeechThread &operator=(const SpeechThread &) = delete;

    bool running() const { return m_thread != nullptr; }
    // Runs lastWork on the thread, then ends it; once ended, nothing happens.
    void end(const std::function<void()> &lastWork);

private:
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
};
