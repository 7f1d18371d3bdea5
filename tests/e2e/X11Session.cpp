/*
 * Looks at windows on a virtual X display by running the usual X command-line tools as child
 * processes and reading what they print. The constructors put the display's name in DISPLAY before
 * anything else can run, and the static helpers, which take no display, depend on that. Window ids
 * travel as the decimal text that xdotool prints, and are turned into hexadecimal where xprop or
 * xwininfo output is searched. The waits ask again through WaitFor until the answer fits or the
 * time is up.
 */
#include "tests/e2e/X11Session.h"

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

X11Session::X11Session(int width, int height) : display_(width, height) { Announce(); }

X11Session::X11Session(const std::vector<DisplayMonitor>& monitors) : display_(monitors) { Announce(); }

void X11Session::Announce()
{
    if (display_.Name().empty())
        throw std::runtime_error("the X server did not start");
    environment_.Set("DISPLAY", display_.Name());
}

pid_t StartInFolder(const std::string& program, const std::string& folder, const std::vector<std::string>& environment,
                    const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    SpawnActions actions;
    actions.InFolder(folder);
    const pid_t started = StartProgram(command, actions, {.Environment = environment, .OwnGroup = true});
    if (started < 0)
        throw std::runtime_error("cannot start " + program);
    return started;
}

std::string X11Session::WaitForWindow(const std::string& title, int seconds)
{
    std::string window;
    WaitFor(
        [&] {
            // The name is a regular expression: the anchors keep out longer titles, while a dot in
            // the title matches any character.
            const std::string found =
                RunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}).Output;
            // Several matches come one to a line and the first is taken; with no output this stays
            // empty and the wait goes on.
            window = found.substr(0, found.find('\n'));
            return !window.empty();
        },
        seconds);
    return window;
}

namespace {

// The window's id as xprop and xwininfo print it.
std::string InHex(const std::string& window)
{
    std::ostringstream hex;
    // "4194307" becomes "0x400003"; an empty id makes stoul throw.
    hex << "0x" << std::hex << std::stoul(window);
    return hex.str();
}

}  // namespace

bool X11Session::WaitForKeyboard(const std::string& window, int seconds)
{
    const std::string id = InHex(window);
    return WaitFor(
        [&] {
            const std::string active = RunProgram({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).Output;
            // With no active window named, the X focus alone decides. The newline after the id
            // keeps 0x400003 from matching 0x4000031.
            const bool named =
                active.find("window id #") == std::string::npos || active.find("# " + id + "\n") != std::string::npos;
            const std::string focus = RunProgram({"xdotool", "getwindowfocus"}).Output;
            return named && focus == window + "\n";
        },
        seconds);
}

bool X11Session::WaitForWindowToGo(const std::string& window, int seconds)
{
    const std::string listed = " " + InHex(window) + " ";
    return WaitFor(
        [&] {
            // A failed xwininfo lists no windows either, so its exit code is checked before
            // absence counts as gone.
            const ProgramResult tree = RunProgram({"xwininfo", "-root", "-tree"});
            return tree.ExitCode == 0 && tree.Output.find(listed) == std::string::npos;
        },
        seconds);
}

X11Session::Screenshot X11Session::Shoot(const std::string& window) { return ShootWithXwd({"-id", window}); }

X11Session::Screenshot X11Session::ShootRoot() { return ShootWithXwd({"-root"}); }

X11Session::Screenshot X11Session::ShootWithXwd(const std::vector<std::string>& what)
{
    // xwd reads the window; ImageMagick turns it into a plain PPM, without comments, that is easy to read.
    const std::string path =
        std::filesystem::temp_directory_path() / ("pulvane-shot-" + std::to_string(getpid()) + ".xwd");
    // The process id in the path keeps test processes that run side by side from overwriting each
    // other's shots.
    std::vector<std::string> xwd = {"xwd", "-silent", "-out", path};
    xwd.insert(xwd.end(), what.begin(), what.end());
    RunProgram(xwd);
    const std::string ppm = RunProgram({"/usr/bin/convert", "xwd:" + path, "-strip", "ppm:-"}).Output;
    std::filesystem::remove(path);
    Screenshot shot;
    std::istringstream header(ppm);
    std::string magic;
    int maximum = 0;
    header >> magic >> shot.Width >> shot.Height >> maximum;
    if (magic != "P6" || maximum != 255)
        return {};
    // Exactly one whitespace byte parts the header from the pixels: after "P6\n640 480\n255" the
    // position is 14 and the pixels start at 15. Skipping more could swallow pixel bytes that look
    // like whitespace.
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    shot.Rgb.assign(ppm.begin() + static_cast<std::ptrdiff_t>(start), ppm.end());
    if (shot.Rgb.size() < static_cast<std::size_t>(shot.Width) * shot.Height * 3)
        return {};
    return shot;
}

unsigned X11Session::Screenshot::Pixel(int x, int y) const
{
    // Rows follow each other without padding, three bytes a pixel: at width 640, pixel (2, 1)
    // starts at byte 1926.
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 3;
    return unsigned(Rgb[at]) << 16 | unsigned(Rgb[at + 1]) << 8 | Rgb[at + 2];
}
