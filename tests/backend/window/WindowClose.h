#pragma once
#include <string>

// Asks the X window (its id in decimal) to close as a window manager does for Alt+F4 or the close box, with
// WM_DELETE_WINDOW; false when the display named by DISPLAY cannot be opened.
bool AskToClose(const std::string& window);
