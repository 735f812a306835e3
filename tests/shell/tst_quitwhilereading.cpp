// The application ended while a long text is being read, its engine holding
// one piece and the speaker the rest: the engine it owns goes with it and
// tells that reading stopped, which must not reach the menu bars that the
// application is taking down, and nothing more is handed to the engine, even
// when it reports the start of a piece on the way out. A plain program, as the
// test is the end of the application itself; it fails on any warning Qt
// prints on the way.

#include "../speech/fakespeechengine.h"

#include "shell/menubar.h"
#include "speech/speaker.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

int warnings = 0;
int handed = 0; // texts given to the engine, counted past its end

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

class CountingEngine : public FakeSpeechEngine
{
public:
    void say(const QString &voiceDescription, const QString &text) override
    {
        ++handed;
        FakeSpeechEngine::say(voiceDescription, text);
    }
    void sayNext(const QString &text) override
    {
        ++handed;
        FakeSpeechEngine::sayNext(text);
    }
};

} // namespace

int main(int argc, char **argv)
{
    {
        QApplication app(argc, argv);
        MenuBar1::instance(); // its watch follows the reading state
        auto *engine = new CountingEngine;
        engine->setParent(&app);
        engine->installed = {{QStringLiteral("Bengali"), QStringLiteral("bn_BD")}};
        Speech::setEngine(engine);
        const QString verse = QStringLiteral("আদিতে ঈশ্বর আকাশমণ্ডল ও পৃথিবী সৃষ্টি করলেন।\n");
        Speaker::instance().start(QStringLiteral("Bengali - bn_BD"), verse.repeated(400));
        engine->begin();
        if (!Speaker::instance().isSpeaking() || handed != 2) {
            std::fprintf(stderr, "the stand-in engine never spoke, or was not handed the second piece\n");
            return 1;
        }
        qInstallMessageHandler(countWarnings);
        // A piece the engine begins as the program quits.
        QObject::connect(&app, &QCoreApplication::aboutToQuit, engine, [engine] { engine->begin(); });
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
    }
    qInstallMessageHandler(nullptr);
    if (warnings)
        std::fprintf(stderr, "%d warnings while the application ended\n", warnings);
    if (handed != 2)
        std::fprintf(stderr, "%d pieces were handed to the engine after the second\n", handed - 2);
    return warnings || handed != 2 ? 1 : 0;
}
