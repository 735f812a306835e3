#pragma once

#include "windowkit/windowrequests.h"
#include "windows/zoom/zoomerwin.h"

#include <QList>

class QTextEdit;

// The program's zoom window, served as the program serves it, keeping the
// areas it was asked to show. The pages' zoom buttons follow the pages' own
// state only while a zoom window serves them, so the tests of that state keep
// one; a test of the controls without one withdraws it for a while.
class ZoomWindowServed
{
public:
    ZoomWindowServed() { serve(); }
    ~ZoomWindowServed()
    {
        withdraw();
        zoomerWin::closeIfOpen();
    }
    ZoomWindowServed(const ZoomWindowServed &) = delete;
    ZoomWindowServed &operator=(const ZoomWindowServed &) = delete;

    void serve()
    {
        withdraw();
        WindowRequests::serve<WindowRequest::Zoom>([this](QTextEdit *area) {
            zoomed << area;
            zoomerWin::showZoomer(area);
        });
    }
    static void withdraw() { WindowRequests::withdraw(WindowRequest::Zoom); }

    QList<QTextEdit *> zoomed;
};
