#pragma once
#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/PngFile.h"
#include "tests/e2e/desktops/PrivateBus.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"

// GNOME's shell for one test, as at a user's login on Wayland without X: headless, on virtual monitors of the
// sizes given (the shell lays them out side by side, the first on the left), rendering in software. Its user is not
// root (where the test runs as root, the stand-in user of tests/support/UnprivilegedUser), its home is the one given,
// and it has a runtime folder, a session bus and a "system" bus of its own; on the latter a stand-in for logind
// answers, which the shell asks about the session at its start. The session's programs and tools run as its user in a
// clean environment.
class GnomeSession {
public:
    // One virtual monitor of each size, in order. With scales, one for each monitor, the shell lays the monitors
    // out in logical pixels (mutter's scale-monitor-framebuffer) at those scales; without, it chooses them and lays
    // the monitors out in their pixels, as it does by default.
    GnomeSession(const std::string& home, const std::vector<std::pair<int, int>>& monitors,
                 const std::vector<double>& scales = {});
    ~GnomeSession();
    GnomeSession(const GnomeSession&) = delete;
    GnomeSession& operator=(const GnomeSession&) = delete;

    // Why the session did not start; empty while it runs.
    const std::string& Problem() const { return problem_; }

    // Starts a program in the folder as the session's user, with the session's environment; what it writes
    // on its standard output and error goes to ProgramOutput().
    pid_t Start(const std::string& program, const std::string& folder) const;
    // What the program started last has written so far.
    std::string ProgramOutput() const;
    // Runs a tool of the session as its user to the end.
    ProgramResult Run(const std::vector<std::string>& command) const;
    // The screen as the shell shows it; empty when it cannot be taken.
    PngPixels Shoot() const;
    // Closes the overview, in which the shell starts, so that the desktop shows the wallpaper unscaled.
    bool LeaveOverview() const;

private:
    // The command run as the session's user with only the session's variables and those given.
    std::vector<std::string> InSession(const std::vector<std::string>& command) const;
    // Whether the shell's overview is open (or closed, as asked) by its own word over the session bus.
    bool OverviewIs(bool active) const;
    void StartShell(const std::vector<std::pair<int, int>>& monitors);
    void Scale(const std::vector<double>& scales);

    TempFolder folder_;  // run/, the logs, screenshots
    std::string home_;
    std::string problem_;
    std::vector<std::string> variables_;  // the environment of every program of the session, growing as it starts
    std::unique_ptr<PrivateBus> systemBus_;
    std::unique_ptr<PrivateBus> sessionBus_;
    pid_t logind_ = -1;
    pid_t shell_ = -1;
};
