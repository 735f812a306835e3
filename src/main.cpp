#include "appwindows.h"
#include "mainwindow/mainwin.h"
#include "shell/app.h"

int main(int argc, char *argv[])
{
    App app(argc, argv);
    registerWindows();
    mainWin::serve(app);
    if (!app.Event_Open())
        return 0;
    return app.exec();
}
