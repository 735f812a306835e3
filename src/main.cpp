#include "mainwindow/mainwin.h"
#include "shell/app.h"
#include "windows/statistics/statisticwin.h"
#include "windowkit/windowrequests.h"

namespace {

// Each secondary window offers the requests it serves here, once, before the
// main window exists: a page asks only through the requests, and a request that
// no window serves leaves its controls disabled.
void registerWindows()
{
    statisticWin::serve();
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
