#pragma once

// Each secondary window offers the requests it serves, once, before the main
// window exists: a page asks only through the requests, and a request that no
// window serves leaves its controls disabled.
void registerWindows();
