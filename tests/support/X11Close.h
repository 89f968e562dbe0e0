#pragma once
#include <string>

namespace testing_support {

// Asks an X window to close as a window manager's close button does (a
// WM_DELETE_WINDOW message), which xdotool cannot send. False without X.
bool RequestWindowClose(const std::string& windowId);

}  // namespace testing_support
