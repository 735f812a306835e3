#pragma once

#include "windowkit/windowrequests.h"

#include <QList>

class QTextEdit;

// A stand-in zoom window that keeps the areas it was asked to show. The
// pages' zoom buttons follow the pages' own state only while a zoom window
// serves them, so the tests of that state keep one; a test of the controls
// without one withdraws it for a while.
class FakeZoomWindow
{
public:
    FakeZoomWindow() { serve(); }
    ~FakeZoomWindow() { withdraw(); }
    FakeZoomWindow(const FakeZoomWindow &) = delete;
    FakeZoomWindow &operator=(const FakeZoomWindow &) = delete;

    void serve()
    {
        withdraw();
        WindowRequests::serve<WindowRequest::Zoom>([this](QTextEdit *area) { zoomed << area; });
    }
    static void withdraw() { WindowRequests::withdraw(WindowRequest::Zoom); }

    QList<QTextEdit *> zoomed;
};
