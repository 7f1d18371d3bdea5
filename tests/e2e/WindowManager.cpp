#include "tests/e2e/WindowManager.h"

#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

WindowManager::WindowManager()
{
    SpawnActions quiet;
    quiet.Quiet();
    process_ = StartProgram({"openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"}, quiet);
    // A window manager that has taken the screen names its check window on the root window.
    running_ = process_ > 0 &&
               WaitFor(
                   [] {
                       return RunProgram({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).Output.find("window id") !=
                              std::string::npos;
                   },
                   10);
}

WindowManager::~WindowManager()
{
    if (process_ > 0)
        Stop(process_);
}
