#include "appwindows.h"

#include "mainwindow/mainwin.h"
#include "windows/preferences/prefswin.h"
#include "windows/ancientinserter/inserterwinother.h"
#include "windows/inserter/inserterwin.h"
#include "windows/statistics/statisticwin.h"
#include "windowkit/windowrequests.h"
#include "windows/updates/updates.h"
#include "windows/about/aboutdialog.h"
#include "windows/books/abbrevwin.h"
#include "windows/keywords/hebrewwin.h"
#include "windows/maps/pctwin.h"
#include "windows/months/monthswin.h"
#include "windows/zoom/zoomerwin.h"
#include "windows/versions/versionswin.h"
#include "windows/exchange/exportimportwin.h"
#include "windows/editor/editorwin.h"

void registerWindows()
{
    Updates::registerWindow();
    prefsWin::serve();
    zoomerWin::serve();
    aboutDialog::serve();
    abbrevWin::serve();
    monthsWin::serve();
    hebrewWin::serve();
    pctWin::serve();
    registerVersionsWindow();
    InserterWin::serveRequests();
    InserterWinOther::serveRequests();
    statisticWin::serve();
    serveExportImportWin([] { mainWin *w = mainWin::existing(); return ExchangeHost{w, w ? &w->userDatabase : nullptr}; });
    editorWin::serve([] { mainWin *w = mainWin::existing(); return w ? &w->userDatabase : nullptr; });
}
