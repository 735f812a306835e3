#include "mainwindow/mainwin.h"
#include "shell/app.h"
#include "windowkit/windowrequests.h"

namespace {

void registerWindows()
{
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
