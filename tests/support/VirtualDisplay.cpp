#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>

#include "tests/support/RunProgram.h"

namespace {

// Xorg's dummy driver with a frame buffer that holds the whole screen, and no input devices to look for.
std::string DummyConfiguration(int width, int height)
{
    const long kibibytes = static_cast<long>(width) * height * 4 / 1024 + 1024;
    return "Section \"ServerFlags\"\n"
           "    Option \"AutoAddDevices\" \"false\"\n"
           "    Option \"AutoEnableDevices\" \"false\"\n"
           "EndSection\n"
           "Section \"Device\"\n"
           "    Identifier \"card\"\n"
           "    Driver \"dummy\"\n"
           "    VideoRam " +
           std::to_string(kibibytes) +
           "\n"
           "EndSection\n"
           "Section \"Screen\"\n"
           "    Identifier \"screen\"\n"
           "    Device \"card\"\n"
           "    DefaultDepth 24\n"
           "    SubSection \"Display\"\n"
           "        Depth 24\n"
           "        Virtual " +
           std::to_string(width) + " " + std::to_string(height) +
           "\n"
           "    EndSubSection\n"
           "EndSection\n";
}

std::string ModeName(const DisplayMonitor& monitor)
{
    return "pulvane-" + std::to_string(monitor.Width) + "x" + std::to_string(monitor.Height);
}

// xrandr's words for a mode of the monitor's size at 60 Hz, with narrow blanking.
std::vector<std::string> NewMode(const DisplayMonitor& monitor)
{
    const int width = monitor.Width;
    const int height = monitor.Height;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.2f", (width + 160) * (height + 40) * 60 / 1e6);
    return {"xrandr",
            "--newmode",
            ModeName(monitor),
            clock,
            std::to_string(width),
            std::to_string(width + 48),
            std::to_string(width + 80),
            std::to_string(width + 160),
            std::to_string(height),
            std::to_string(height + 3),
            std::to_string(height + 8),
            std::to_string(height + 40),
            "+hsync",
            "+vsync"};
}

// xrandr's command run on the display.
ProgramResult RunOn(const std::string& display, std::vector<std::string> command)
{
    command.insert(command.begin() + 1, {"-display", display});
    return RunProgram(command);
}

// Gives the dummy outputs a mode of each monitor's size; whether xrandr took them.
bool MakeModes(const std::string& display, const std::vector<DisplayMonitor>& monitors)
{
    std::set<std::string> made;
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const DisplayMonitor& monitor = monitors[index];
        if (made.insert(ModeName(monitor)).second && RunOn(display, NewMode(monitor)).ExitCode != 0)
            return false;
        if (RunOn(display, {"xrandr", "--addmode", "DUMMY" + std::to_string(index), ModeName(monitor)}).ExitCode != 0)
            return false;
    }
    return true;
}

// Sets the dummy outputs to the monitors, the first the primary, on a screen that holds them all; whether RandR
// then lists them all.
bool SetMonitors(const std::string& display, const std::vector<DisplayMonitor>& monitors)
{
    int width = 0;
    int height = 0;
    std::vector<std::string> layout = {"xrandr", "--fb", ""};
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const DisplayMonitor& monitor = monitors[index];
        width = std::max(width, monitor.Left + monitor.Width);
        height = std::max(height, monitor.Top + monitor.Height);
        layout.insert(layout.end(), {"--output", "DUMMY" + std::to_string(index), "--mode", ModeName(monitor), "--pos",
                                     std::to_string(monitor.Left) + "x" + std::to_string(monitor.Top)});
        if (index == 0)
            layout.push_back("--primary");
    }
    layout[2] = std::to_string(width) + "x" + std::to_string(height);
    if (RunOn(display, layout).ExitCode != 0)
        return false;
    const std::string listed = RunOn(display, {"xrandr", "--listmonitors"}).Output;
    return listed.starts_with("Monitors: " + std::to_string(monitors.size()) + "\n");
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
{
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    Start({"Xvfb", "-screen", "0", screen, "-nolisten", "tcp"});
}

VirtualDisplay::VirtualDisplay(const std::vector<DisplayMonitor>& monitors)
    : files_(std::make_unique<TempFolder>()), monitors_(monitors)
{
    int width = 0;
    int height = 0;
    for (const DisplayMonitor& monitor : monitors) {
        width = std::max(width, monitor.Left + monitor.Width);
        height = std::max(height, monitor.Top + monitor.Height);
    }
    const std::string configuration = files_->PathOf("xorg.conf");
    const std::string text = DummyConfiguration(width, height);
    WriteFileBytes(configuration, std::vector<std::uint8_t>(text.begin(), text.end()));
    // Xorg runs here without a console of its own to switch to.
    Start({"/usr/lib/xorg/Xorg", "-config", configuration, "-logfile", files_->PathOf("xorg.log"), "-nolisten", "tcp",
           "-novtswitch", "-sharevts"});
    if (!name_.empty() && !(MakeModes(name_, monitors) && SetMonitors(name_, monitors)))
        name_.clear();
}

bool VirtualDisplay::SetMonitorsAgain() const { return !name_.empty() && SetMonitors(name_, monitors_); }

bool VirtualDisplay::ShowsItsMonitors() const
{
    const std::string listed = RunOn(name_, {"xrandr", "--listmonitors"}).Output;
    for (std::size_t index = 0; index < monitors_.size(); ++index) {
        const DisplayMonitor& monitor = monitors_[index];
        // As in " 0: +*DUMMY0 1920/508x1080/286+0+0  DUMMY0": the sizes in pixels and in millimetres, the place.
        const std::regex shown("DUMMY" + std::to_string(index) + " " + std::to_string(monitor.Width) + "/[0-9]+x" +
                               std::to_string(monitor.Height) + "/[0-9]+\\+" + std::to_string(monitor.Left) + "\\+" +
                               std::to_string(monitor.Top) + " ");
        if (!std::regex_search(listed, shown))
            return false;
    }
    return !name_.empty();
}

void VirtualDisplay::Start(std::vector<std::string> server)
{
    // The server picks a free display itself and writes its number to the pipe once clients can connect. It
    // must not reset when its last client leaves, or the next test's window would find no server for a moment.
    int ready[2];
    if (pipe(ready) != 0)
        return;
    server.insert(server.begin() + 1, {"-displayfd", std::to_string(ready[1]), "-noreset"});
    SpawnActions actions;
    actions.Close(ready[0]).Open(STDERR_FILENO, "/dev/null", O_WRONLY);
    server_ = StartProgram(server, actions);
    close(ready[1]);

    std::string number;
    char digit = 0;
    while (server_ > 0 && read(ready[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(ready[0]);
    if (!number.empty())
        name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (server_ <= 0)
        return;
    Stop(server_);
}
