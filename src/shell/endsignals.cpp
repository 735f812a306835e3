#include "endsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Those this program handles. A SIGHUP it was started ignoring (nohup) was
// meant not to end it when its terminal closes, and stays ignored.
bool caught[std::size(endingSignals)] = {};
// Set once an end has begun on a signal; never cleared.
bool ending = false;

void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request to end: this one may be dropped.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

// Once an end has begun, a hang-up is ignored from then on: a terminal
// that hangs up sends it more than once (bash passes it on to its
// foreground job, and the kernel sends it again to the terminal's
// foreground group when bash ends, a fraction of a millisecond apart), and
// the second would kill the program while it saves. A second SIGINT or
// SIGTERM still ends a program that hangs while it saves.
void restoreDefaults()
{
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (caught[i])
            std::signal(endingSignals[i], ending && endingSignals[i] == SIGHUP ? SIG_IGN : SIG_DFL);
        caught[i] = false;
    }
}

bool leftIgnored(int number)
{
    struct sigaction current{};
    return number == SIGHUP && ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void closePipe()
{
    for (int &end : pipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (leftIgnored(endingSignals[i]))
            continue;
        if (::sigaction(endingSignals[i], &action, nullptr) != 0) {
            restoreDefaults();
            closePipe();
            return;
        }
        caught[i] = true;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    restoreDefaults();
    delete m_notifier;
    closePipe();
}

void EndSignals::readPipe()
{
    unsigned char byte = 0;
    // Signals that came together are one request; the pipe is left empty so
    // that the notifier rests.
    int number = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1)
        number = byte;
    if (number == 0)
        return;
    ending = true;
    restoreDefaults();
    Q_EMIT endRequested(number);
}
