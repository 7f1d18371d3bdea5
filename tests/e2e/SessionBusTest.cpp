// A session without a D-Bus session bus (a bare X11 window manager started by startx): the program starts
// no bus of its own that would stay after it ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The processes whose environment holds `variable` as it is: those the run started, whatever became of
// their parents and sessions (dbus-launch forks its daemon away from the program).
std::vector<std::string> ProcessesWith(const std::string& variable)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream environment(entry.path() / "environ", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(environment)), std::istreambuf_iterator<char>());
        if (text.starts_with(variable + '\0') || text.find('\0' + variable + '\0') != std::string::npos) {
            std::ifstream command(entry.path() / "cmdline", std::ios::binary);
            std::string line;
            std::getline(command, line, '\0');
            found.push_back(name + " " + line);
        }
    }
    return found;
}

class WithoutASessionBus : public ProgramInPictureFolder {};

// On bare X11 SDL would launch a bus as the window opens; where a desktop is named, its tool would too
// (gsettings, through dconf).
TEST_F(WithoutASessionBus, ARunLeavesNoProcessBehind)
{
    X11Session display(640, 480);
    for (const std::string desktop : {"", "GNOME"}) {
        SCOPED_TRACE(desktop.empty() ? "bare X11" : desktop);
        const TempFolder home;
        const pid_t program = StartInFolder(
            Program(), folder_.Path(),
            FreshSession(home.Path(), {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY=" + display.Display(),
                                       desktop.empty() ? "XDG_CURRENT_DESKTOP" : "XDG_CURRENT_DESKTOP=" + desktop}));
        const int status = WaitForExit(program, 60);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        // A bus launched for the program or its tools is there as soon as they have asked, before it ends.
        const std::vector<std::string> left = ProcessesWith("HOME=" + home.Path());
        for (const std::string& process : left)
            kill(std::stoi(process), SIGTERM);
        EXPECT_EQ(left, std::vector<std::string>{});
    }
}

}  // namespace
