#include "tests/e2e/X11Session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/RunProgram.h"

namespace {
using namespace std::chrono_literals;

// Once, to the group that the process leads (it and what it started), or to the process alone while it has
// no group of its own yet: a second signal could come after the program, ending on the first, had put the
// signal's default action back, and kill it.
void SignalWithItsGroup(pid_t process, int signal)
{
    if (kill(-process, signal) != 0)
        kill(process, signal);
}
}  // namespace

X11Session::X11Session(int width, int height) : display_(width, height)
{
    if (display_.Name().empty())
        throw std::runtime_error("Xvfb did not start");
    environment_.Set("DISPLAY", display_.Name());
}

pid_t StartInFolder(const std::string& program, const std::string& folder, const std::vector<std::string>& environment,
                    const std::vector<std::string>& arguments)
{
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        // A group of its own, so that stopping it stops what it started too; and ended with the test, should
        // the test be ended before it can stop it.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        for (const std::string& variable : environment)
            if (variable.find('=') == std::string::npos)
                unsetenv(variable.c_str());
            else
                putenv(const_cast<char*>(variable.c_str()));
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

std::string X11Session::WaitForWindow(const std::string& title, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const std::string found = RunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}).Output;
        if (const auto line = found.find('\n'); line != std::string::npos)
            return found.substr(0, line);
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

X11Session::Screenshot X11Session::Shoot(const std::string& window) { return ShootWithXwd({"-id", window}); }

X11Session::Screenshot X11Session::ShootRoot() { return ShootWithXwd({"-root"}); }

X11Session::Screenshot X11Session::ShootWithXwd(const std::vector<std::string>& what)
{
    // xwd reads the window; ImageMagick turns it into a plain PPM, without comments, that is easy to read.
    const std::string path = std::filesystem::temp_directory_path() / ("pulvane-shot-" + std::to_string(getpid()) + ".xwd");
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
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    shot.Rgb.assign(ppm.begin() + static_cast<std::ptrdiff_t>(start), ppm.end());
    if (shot.Rgb.size() < static_cast<std::size_t>(shot.Width) * shot.Height * 3)
        return {};
    return shot;
}

unsigned X11Session::Screenshot::Pixel(int x, int y) const
{
    const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 3;
    return unsigned(Rgb[at]) << 16 | unsigned(Rgb[at + 1]) << 8 | Rgb[at + 2];
}

int WaitForExit(pid_t process, int seconds)
{
    if (process <= 0)
        return -1;
    for (int i = 0; i < seconds * 10; ++i) {
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == process)
            return status;
        std::this_thread::sleep_for(100ms);
    }
    return -1;
}

int Stop(pid_t process)
{
    if (process <= 0)
        return -1;
    SignalWithItsGroup(process, SIGTERM);
    int status = WaitForExit(process, 5);
    // Whatever it started and left behind goes with it.
    SignalWithItsGroup(process, SIGKILL);
    if (status == -1)
        waitpid(process, &status, 0);
    return status;
}
