/*
 * Ties both update-check requests to one function, passing true for CheckUpdates and false for
 * StartupUpdateCheck.
 */
#include "updates.h"

#include "webconnection.h"
#include "windowkit/windowrequests.h"

namespace Updates {

void registerWindow()
{
    WindowRequests::serve<WindowRequest::CheckUpdates>([] { Titbits::doCheckUpdates(true); });
    WindowRequests::serve<WindowRequest::StartupUpdateCheck>([] { Titbits::doCheckUpdates(false); });
}

} // namespace Updates
