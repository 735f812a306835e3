// The application ended while a text is being read: the engine it owns goes
// with it and tells that reading stopped, which must not reach the menu bars
// that the application is taking down. A plain program, as the test is the end
// of the application itself; it fails on any warning Qt prints on the way.

#include "../speech/fakespeechengine.h"

#include "shell/menubar.h"
#include "speech/speaker.h"

#include <QApplication>

#include <cstdio>

namespace {

int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    {
        QApplication app(argc, argv);
        MenuBar1::instance(); // its watch follows the reading state
        auto *engine = new FakeSpeechEngine;
        engine->setParent(&app);
        engine->installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")}};
        Speech::setEngine(engine);
        Speaker::instance().start(QStringLiteral("Bengali - bn_BD"), QStringLiteral("আদিতে"));
        engine->begin();
        if (!Speaker::instance().isSpeaking()) {
            std::fprintf(stderr, "the stand-in engine never spoke\n");
            return 1;
        }
        qInstallMessageHandler(countWarnings);
    }
    qInstallMessageHandler(nullptr);
    if (warnings)
        std::fprintf(stderr, "%d warnings while the application ended\n", warnings);
    return warnings ? 1 : 0;
}
