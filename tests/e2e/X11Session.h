#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/VirtualDisplay.h"

// A virtual X display for one test, named in this process's DISPLAY (for as long as this lives) so that the
// tools it runs and the programs it starts look at it, with helpers to look at its windows.
class X11Session {
public:
    X11Session(int width, int height);
    // A display of several monitors, the first the primary, which the desktops see as such (VirtualDisplay.h).
    explicit X11Session(const std::vector<DisplayMonitor>& monitors);

    const std::string& Display() const { return display_.Name(); }
    // VirtualDisplay::SetMonitorsAgain and VirtualDisplay::ShowsItsMonitors.
    bool SetMonitorsAgain() const { return display_.SetMonitorsAgain(); }
    bool ShowsItsMonitors() const { return display_.ShowsItsMonitors(); }

    // The window's id, once a window with that title is mapped; empty when none shows within the time.
    std::string WaitForWindow(const std::string& title, int seconds);

    // Whether the window (its id as xdotool gives it) has the keyboard within the time: the X focus is on it,
    // and a window manager that names the active window names it, so that a key it binds (Alt+F4) acts on it.
    static bool WaitForKeyboard(const std::string& window, int seconds);
    // Whether the window is gone (destroyed) within the time; asks without the X error of a look at a window
    // that no longer exists.
    static bool WaitForWindowToGo(const std::string& window, int seconds);

    struct Screenshot {
        int Width = 0;
        int Height = 0;
        std::vector<unsigned char> Rgb;
        unsigned Pixel(int x, int y) const;  // 0x00RRGGBB
    };
    // The window's contents as the X server holds them; empty when they cannot be read.
    static Screenshot Shoot(const std::string& window);
    // The root window's contents: the desktop's background where no window covers it.
    static Screenshot ShootRoot();

private:
    // Names the display in DISPLAY.
    void Announce();
    static Screenshot ShootWithXwd(const std::vector<std::string>& what);

    VirtualDisplay display_;
    ScopedEnvironment environment_;
};

// Starts the program in the folder, in a process group of its own, with the extra environment ("NAME=value" sets,
// a bare "NAME" removes); returns its process. A program named without a slash is looked for on the PATH of
// that environment, one with a slash is taken relative to the folder. The arguments follow the program's name.
pid_t StartInFolder(const std::string& program, const std::string& folder, const std::vector<std::string>& environment,
                    const std::vector<std::string>& arguments = {});

// A started program, stopped when this goes if the test has not stopped it.
class RunningProgram {
public:
    explicit RunningProgram(pid_t process) : process_(process) {}
    ~RunningProgram() { ::Stop(process_); }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    int Stop()
    {
        const int status = ::Stop(process_);
        process_ = -1;
        return status;
    }

    int WaitForExit(int seconds)
    {
        const int status = ::WaitForExit(process_, seconds);
        if (status != -1)
            process_ = -1;
        return status;
    }

private:
    pid_t process_;
};
