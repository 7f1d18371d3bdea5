#pragma once
#include <sys/types.h>

#include "tests/support/TempFolder.h"

// A window manager (Openbox, with its stock configuration, its fonts pinned) running on the display that DISPLAY
// names, as on a user's desktop: it frames, places and focuses windows and closes the active one on Alt+F4.
// Stopped when this goes.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it came up, announced itself on the root window and has bound its keys to the test's keyboard.
    bool Running() const { return running_; }

private:
    TempFolder folder_;  // the configuration
    pid_t process_ = -1;
    bool running_ = false;
};
