/*
 * Moves a worker onto its own thread at construction, and shuts down through one path that the
 * destructor shares.
 */
#include "speechthread.h"

#include <QDeadlineTimer>
#include <QThread>

SpeechThread::SpeechThread(QObject *worker) : m_thread(new QThread), m_worker(worker)
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SpeechThread::~SpeechThread()
{
    end({});
}

void SpeechThread::end(const std::function<void()> &lastWork)
{
    if (!m_thread)
        return;
    if (lastWork)
        QMetaObject::invokeMethod(m_worker, lastWork, Qt::QueuedConnection);
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(3000)))
        delete m_thread;
    // Cleared even when the wait times out, so running() turns false and a second call returns at
    // once.
    m_thread = nullptr;
    m_worker = nullptr;
}
