// Wayland compositors of the wlroots family other than sway and Hyprland (wayfire, river, labwc, ...) draw
// no background of their own that a tool could set; swaybg draws one on the compositor's background layer
// for as long as it runs.
#include "platform/desktop/DesktopSetters.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/base/FileReplace.h"
#include "platform/process/ToolRunner.h"

namespace {

constexpr char Tool[] = "swaybg";

// How long a swaybg that cannot draw (a compositor without layer-shell) takes at most to give up, as
// measured on a loaded machine; one that is still running then draws.
constexpr auto FailsWithin = std::chrono::milliseconds(300);

// A process as the system names it: its command's name and the moment it started, which tell it apart from
// a later process given the same id.
std::optional<std::string> ProcessIdentity(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return std::nullopt;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, the last ")" ends it.
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The start time is field 22 of the line, the 20th after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 3 && field == "Z")
            return std::nullopt;
    }
    if (!fields)
        return std::nullopt;
    return text.substr(open + 1, close - open - 1) + " " + field;
}

// Where the swaybg that shows our wallpaper is recorded: its id and identity, in the session's runtime
// folder, which ends with the session.
std::optional<std::filesystem::path> RecordFile()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return std::nullopt;
    return std::filesystem::path(runtime) / "pulvane-swaybg.pid";
}

// Ends the swaybg recorded before, but only while the process of that id is still that very swaybg.
void EndRecorded(const std::filesystem::path& record)
{
    std::ifstream file(record);
    pid_t process = 0;
    std::string identity;
    if (!(file >> process) || !std::getline(file >> std::ws, identity) || process <= 0)
        return;
    if (ProcessIdentity(process) != identity || !identity.starts_with(std::string(Tool) + " "))
        return;
    kill(process, SIGTERM);
    // Reaped where this run started it; any other process is not ours to wait for, and this returns at once.
    waitpid(process, nullptr, 0);
}

// Whether the started swaybg is still running after the time it takes to fail; its outcome otherwise.
std::optional<SetterOutcome> EarlyEnd(pid_t process)
{
    const auto deadline = std::chrono::steady_clock::now() + FailsWithin;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(process, &status, WNOHANG) == process) {
            SetterOutcome refused;
            refused.What = SetterOutcome::Result::Refused;
            refused.Tool = Tool;
            refused.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return refused;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

}  // namespace

// The new swaybg starts before the old one ends, so that the screen shows a background throughout. It runs within
// the change's step (CopiesChange), so that of two copies of the program at once the second ends the swaybg the
// first recorded, and one swaybg is left running, the recorded one.
SetterOutcome SetSwaybgWallpaper(const std::string& picture)
{
    const std::optional<std::filesystem::path> record = RecordFile();
    if (!record)
        return SetterOutcome::RefusedBecause("XDG_RUNTIME_DIR does not name the session's runtime folder");
    const std::vector<std::string> command = {Tool, "-i", picture, "-m", "fill"};
    const pid_t process = StartLastingTool(command);
    if (process < 0) {
        ProgramResult notStarted;
        notStarted.StartError = errno;
        return SetterOutcome::Of(command, notStarted);
    }
    if (std::optional<SetterOutcome> failed = EarlyEnd(process))
        return *failed;
    EndRecorded(*record);
    const std::optional<std::string> identity = ProcessIdentity(process);
    if (identity)
        ReplaceFileContents(record->string(), std::to_string(process) + " " + *identity + "\n");
    return SetterOutcome::SetBy(Tool, "process " + std::to_string(process));
}
