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

#include "platform/base/FileContents.h"
#include "platform/base/FileReplace.h"
#include "platform/process/ToolRunner.h"

namespace {

namespace fs = std::filesystem;

constexpr char Tool[] = "swaybg";

// What swaybg logs for each output it is to draw on, as it makes its surface on the compositor's background
// layer. It gets there only once it has bound the compositor's layer shell; without one it exits instead.
constexpr char Drawing[] = "Found config ";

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

// The files of the swaybg that shows our wallpaper, in the session's runtime folder, which ends with the
// session: its id and identity, and what it logs.
struct SwaybgFiles {
    fs::path Record;
    fs::path Log;
};

std::optional<SwaybgFiles> FilesOfSession()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/')
        return std::nullopt;
    const fs::path folder(runtime);
    return SwaybgFiles{folder / "pulvane-swaybg.pid", folder / "pulvane-swaybg.log"};
}

// Ends the swaybg recorded before, but only while the process of that id is still that very swaybg.
void EndRecorded(const fs::path& record)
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

// The last line of swaybg's log, which says why it ended, without what it writes before each message: the time
// and the place in its source ("2026-12-15 07:30:00 - [main.c:587] ").
std::string LastLine(const std::string& log)
{
    std::istringstream lines(log);
    std::string last;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            last = line;
    const std::size_t stamp = last.find(" - ");
    if (stamp != std::string::npos)
        last.erase(0, stamp + 3);
    if (last.starts_with('[') && last.find("] ") != std::string::npos)
        last.erase(0, last.find("] ") + 2);
    return last;
}

// Waits until the started swaybg draws or ends: nothing while it draws, else what came of it. One that does
// neither within a tool's time limit (a compositor that names no output) is stopped.
std::optional<SetterOutcome> StartFailure(pid_t process, const fs::path& log)
{
    const auto deadline = std::chrono::steady_clock::now() + ToolTimeLimit;
    SetterOutcome failed;
    failed.Tool = Tool;
    for (;;) {
        // The log is read before the process is asked after, so that one that drew and then ended counts as ended.
        const std::string logged = ReadFileContents(log.string());
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == process) {
            failed.What = SetterOutcome::Result::Refused;
            failed.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            failed.FirstErrorLine = LastLine(logged);
            return failed;
        }
        if (logged.find(Drawing) != std::string::npos)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(process, SIGTERM);
            waitpid(process, nullptr, 0);
            failed.What = SetterOutcome::Result::TimedOut;
            return failed;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Every output shows the primary's picture, one that the compositor adds later too, but the outputs of
// `others`, named, their own.
std::vector<std::string> SwaybgCommand(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    std::vector<std::string> command = {Tool, "-i", picture, "-m", "fill"};
    for (const MonitorPicture& other : others)
        if (!other.On.Name.empty())
            command.insert(command.end(), {"-o", other.On.Name, "-i", other.Picture, "-m", "fill"});
    return command;
}

}  // namespace

SetterOutcome SetSwaybgWallpaper(const std::string& picture) { return SetSwaybgWallpapers(picture, {}); }

// The new swaybg starts before the old one ends, which it does only once the new one draws, so that the screen
// shows a background throughout, and a new one that cannot draw leaves the old one showing. It runs within the
// change's step (CopiesChange), so that of two copies of the program at once the second ends the swaybg the first
// recorded, and one swaybg is left running, the recorded one.
SetterOutcome SetSwaybgWallpapers(const std::string& picture, const std::vector<MonitorPicture>& others)
{
    const std::optional<SwaybgFiles> files = FilesOfSession();
    if (!files)
        return SetterOutcome::RefusedBecause("XDG_RUNTIME_DIR does not name the session's runtime folder");
    // The old swaybg goes on writing to its own log, which leaves the folder; the new one's starts empty.
    std::error_code absent;
    fs::remove(files->Log, absent);
    const std::vector<std::string> command = SwaybgCommand(picture, others);
    const pid_t process = StartLastingTool(command, files->Log.string());
    if (process < 0) {
        ProgramResult notStarted;
        notStarted.StartError = errno;
        return SetterOutcome::Of(command, notStarted);
    }
    if (std::optional<SetterOutcome> failed = StartFailure(process, files->Log))
        return *failed;
    EndRecorded(files->Record);
    const std::optional<std::string> identity = ProcessIdentity(process);
    if (identity)
        ReplaceFileContents(files->Record.string(), std::to_string(process) + " " + *identity + "\n");
    return SetterOutcome::SetBy(Tool, "process " + std::to_string(process));
}
