#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// A virtual X display (Xvfb) for one test, with helpers to start programs on it and look at it.
class X11Session {
public:
    X11Session(int width, int height);
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    const std::string& Display() const { return display_; }

    // Starts the program in the folder with the display and the extra environment; returns its process.
    pid_t Start(const std::string& program, const std::string& folder, const std::vector<std::string>& environment);
    // Runs a command (an argument vector, no shell) on the display and returns what it printed.
    std::string Capture(const std::vector<std::string>& command);

    // The window's id, once a window with that title is mapped; empty when none shows within the time.
    std::string WaitForWindow(const std::string& title, int seconds);

    struct Screenshot {
        int Width = 0;
        int Height = 0;
        std::vector<unsigned char> Rgb;
        unsigned Pixel(int x, int y) const;  // 0x00RRGGBB
    };
    // The window's contents as the X server holds them.
    Screenshot Shoot(const std::string& window);

private:
    std::string display_;
    pid_t server_ = -1;
};

// Ends a process (SIGTERM, then SIGKILL after a while) and returns its exit status, or -1.
int Stop(pid_t process);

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

private:
    pid_t process_;
};
