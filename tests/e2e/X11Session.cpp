#include "tests/e2e/X11Session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

[[noreturn]] void ExecOrDie(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    _exit(127);
}

pid_t Spawn(const std::vector<std::string>& command, const std::string& folder,
            const std::vector<std::string>& environment, int output)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        if (output >= 0)
            dup2(output, STDOUT_FILENO);
        ExecOrDie(command);
    }
    return child;
}

}  // namespace

X11Session::X11Session(int width, int height)
{
    // A display number of our own, so that tests running side by side never meet.
    const int number = 90 + static_cast<int>(getpid() % 400);
    display_ = ":" + std::to_string(number);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = Spawn({"Xvfb", display_, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, "", {}, -1);
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(50ms);
    if (!std::filesystem::exists(socket))
        throw std::runtime_error("Xvfb did not start on " + display_);
}

X11Session::~X11Session() { Stop(server_); }

pid_t X11Session::Start(const std::string& program, const std::string& folder,
                        const std::vector<std::string>& environment)
{
    std::vector<std::string> all = environment;
    all.push_back("DISPLAY=" + display_);
    return Spawn({program}, folder, all, -1);
}

std::string X11Session::Capture(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = Spawn(command, "", {"DISPLAY=" + display_}, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string output;
    char buffer[65536];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return output;
}

std::string X11Session::WaitForWindow(const std::string& title, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::string found = Capture({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
        if (const auto line = found.find('\n'); line != std::string::npos)
            return found.substr(0, line);
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

X11Session::Screenshot X11Session::Shoot(const std::string& window)
{
    // xwd reads the window; ImageMagick turns it into a plain PPM that is easy to read here.
    const std::string xwd = Capture({"xwd", "-silent", "-id", window});
    const std::string path = std::filesystem::temp_directory_path() / ("pulvane-shot-" + std::to_string(getpid()));
    if (FILE* file = std::fopen((path + ".xwd").c_str(), "wb")) {
        std::fwrite(xwd.data(), 1, xwd.size(), file);
        std::fclose(file);
    }
    const std::string ppm = Capture({"/usr/bin/convert", "xwd:" + path + ".xwd", "-strip", "ppm:-"});
    std::filesystem::remove(path + ".xwd");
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

int Stop(pid_t process)
{
    if (process <= 0)
        return -1;
    kill(process, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == process)
            return status;
        std::this_thread::sleep_for(100ms);
    }
    kill(process, SIGKILL);
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}
