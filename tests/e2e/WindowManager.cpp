/*
 * Launches Openbox silently and blocks until it has announced itself or about ten seconds of
 * looks, 100 at 100 ms apart, have passed.
 */
#include "tests/e2e/WindowManager.h"

#include <fcntl.h>
#include <spawn.h>

#include <chrono>
#include <thread>

#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"

WindowManager::WindowManager()
{
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    process_ = StartProgram({"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"}, quiet);
    posix_spawn_file_actions_destroy(&quiet);
    // A window manager that has taken the screen names its check window on the root window.
    for (int look = 0; process_ > 0 && look < 100 && !running_; ++look) {
        // While the property is unset, xprop prints a message without "window id", so its text
        // decides.
        running_ = RunProgram({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).Output.find("window id") != std::string::npos;
        if (!running_)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

WindowManager::~WindowManager()
{
    // Goes by process_, not running_: one that never announced itself may still be alive.
    if (process_ > 0)
        Stop(process_);
}
