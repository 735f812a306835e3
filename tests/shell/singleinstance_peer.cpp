// A stand-in for the program in the two-process tests: it claims the single
// instance as the program does at start, then either quits as a later instance
// or runs, queueing what arrives in the document timer.
//
// It talks on stdout, one line per event:
//   "listening"            it is the first instance
//   "received <path>"      a later instance handed over <path>
//   "open <kind> <path>"   the document timer opened <path> (kind: Intros, Notes, Theo, None)
// and takes commands on stdin: "ready" ends start-up; the end of input quits.

#include "shell/documentqueue.h"
#include "shell/singleinstance.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kAnotherInstanceRuns = 3;

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString kindName(ExchangeKind kind)
{
    switch (kind) {
    case ExchangeKind::Intros: return QStringLiteral("Intros");
    case ExchangeKind::Notes: return QStringLiteral("Notes");
    case ExchangeKind::Theo: return QStringLiteral("Theo");
    case ExchangeKind::None: break;
    }
    return QStringLiteral("None");
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString document = Shell::documentPathFromArguments(QCoreApplication::arguments());

    SingleInstanceChannel channel;
    if (!channel.claim(document))
        return kAnotherInstanceRuns;

    bool appReady = false;
    initTimer timer;
    timer.setReadyCheck([&appReady] { return appReady; });
    QObject::connect(&channel, &SingleInstanceChannel::msgReceived, &timer, [&timer](const QString &path) {
        say(QStringLiteral("received ") + path);
        timer.queue(path);
    });
    QObject::connect(&timer, &initTimer::itemDue, [](const QString &path) {
        say(QStringLiteral("open %1 %2").arg(kindName(Shell::exchangeKind(path)), path));
    });
    timer.queue(document);

    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            commands.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        input.append(buffer, got);
        qsizetype end;
        while ((end = input.indexOf('\n')) >= 0) {
            if (input.left(end).trimmed() == "ready")
                appReady = true;
            input.remove(0, end + 1);
        }
    });

    say(QStringLiteral("listening"));
    const int code = QCoreApplication::exec();
    channel.release();
    return code;
}
