#include "mainwindow/mainwin.h"
#include "shell/app.h"
#include "windowkit/windowrequests.h"
#include "windows/exchange/exportimportwin.h"

namespace {

// Each secondary window offers the requests it serves here, once, before the
// main window exists: a page asks only through the requests, and a request that
// no window serves leaves its controls disabled.
void registerWindows()
{
    serveExportImportWin([] { mainWin *w = mainWin::existing(); return ExchangeHost{w, w ? &w->userDatabase : nullptr}; });
}

} // namespace

int main(int argc, char *argv[])
{
    App app(argc, argv);
    registerWindows();
    mainWin::serve(app);
    if (!app.Event_Open())
        return 0;
    return app.exec();
}
