#include "scripture/store/scripturestore.h"
#include "shell/loadmessage.h"
#include "shell/startupreport.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Versilo LB"));
    QApplication::setApplicationVersion(QStringLiteral("1.2.5"));

    // Until the main window exists, the program builds the scripture store and
    // says what it loaded; the main window will apply the interface language and
    // show the start page after this build.
    QString error;
    ScriptureStore &store = ScriptureStore::instance();
    const bool loaded = store.initWin(Shell::resourceFolder(), &error);
    const QString text = loaded ? Shell::loadSummary(store) : error;
    std::fprintf(loaded ? stdout : stderr, "%s\n", qPrintable(text));
    // Without a screen (offscreen runs) there is nobody to close a dialog.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Shell::showLoadMessage(loaded, text);
    return loaded ? 0 : 1;
}
