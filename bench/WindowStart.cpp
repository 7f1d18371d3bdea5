#include "bench/WindowStart.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Stopwatch.h"
#include "tests/support/RunProgram.h"
#include "tests/support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// Waits for a window of the root to be mapped, at most a minute; false when none was.
bool WaitForMap(Display* display)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

// The median over the runs, after one untimed run, of the time from starting the program to its first window
// mapped on the display; the program is stopped after each run.
double ExecToMappedMs(const std::string& displayName, const std::vector<std::string>& command, int runs)
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(displayName.c_str()));
    if (!display)
        throw std::runtime_error("cannot open the display " + displayName);
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        XSync(display.get(), True);
        const auto start = std::chrono::steady_clock::now();
        const pid_t program = StartProgram(command, {}, {.Environment = {"DISPLAY=" + displayName}, .OwnGroup = true});
        if (program < 0)
            throw std::runtime_error("cannot start " + command[0]);
        const bool mapped = WaitForMap(display.get());
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Stop(program);
        if (!mapped)
            throw std::runtime_error(command[0] + " mapped no window");
        if (run > 0)
            times.push_back(ms);
    }
    return Median(times);
}

}  // namespace

BenchRow WindowStartRow(const fs::path& work, int runs)
{
    // The program reads the folder it lies in: a copy of it in a folder of its own, with no pictures.
    const fs::path folder = work / "window-start";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path program = folder / "pulvane";
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "pulvane", program);
    const VirtualDisplay display;
    if (display.Name().empty())
        throw std::runtime_error("Xvfb did not start");
    const double ours = ExecToMappedMs(display.Name(), {program.string()}, runs);
    const double xmessage = ExecToMappedMs(display.Name(), {"xmessage", "hello"}, runs);
    return BenchRow::Compared("exec to the window mapped, empty folder, Xvfb", ours, "xmessage hello, same display",
                              xmessage, 1.3);
}
