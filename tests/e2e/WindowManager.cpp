#include "tests/e2e/WindowManager.h"

#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

// Asks Openbox to show the desktop until it says it does: a request that comes before it has set its desktops
// up is one it drops.
bool SwitchToDesktop(int desktop)
{
    const std::string shown = " = " + std::to_string(desktop) + "\n";
    return WaitFor(
        [&] {
            RunProgram({"xdotool", "set_desktop", std::to_string(desktop)});
            return RunProgram({"xprop", "-root", "_NET_CURRENT_DESKTOP"}).Output.ends_with(shown);
        },
        30);
}

// The first key that a test sends makes the X server switch to the keyboard of the test's input (XTEST) and
// tell every client of the new keymap. Openbox then lets go of its key bindings and takes them again; a key
// that arrives meanwhile (the Alt+F4 that a slow Openbox has not bound again yet) passes it by. So a key that
// changes nothing is sent first, and then requests that Openbox handles only after the keymap's news: once
// it has switched to another desktop and back, its bindings stand.
bool HandOverTheKeyboard()
{
    RunProgram({"xdotool", "key", "shift"});
    return SwitchToDesktop(1) && SwitchToDesktop(0);
}

}  // namespace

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
                   10) &&
               HandOverTheKeyboard();
}

WindowManager::~WindowManager()
{
    if (process_ > 0)
        Stop(process_);
}
