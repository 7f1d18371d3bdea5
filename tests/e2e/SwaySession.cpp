/*
 * Brings up sway in a private folder and lets a test drive it from outside through command-line
 * tools. The constructor writes the configuration, starts the compositor, learns its two socket
 * names from the runtime folder and then gives the seat its input. Those names feed
 * SessionVariables, from which Start and InSession build the environment of what they run, while
 * AsUser supplies the change of user. Startup failures are kept in problem_ instead of being
 * thrown, so a test has to look at Problem() before it uses the session.
 */
#include "tests/e2e/SwaySession.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* sessionUser = "pulvane-session";

// What the input tool says: "ready", then a line for each scroll the compositor has taken.
constexpr const char* inputToolSays = "input.txt";

// How long the pointer rests before sway hides it, and with it leaves the window under it: long enough for a
// window to see a pointer at rest and its tip (which shows after half a second and goes two and a half seconds
// later), short enough for screenshots without it.
constexpr int pointerHidesAfterMs = 3000;

// The system user the session runs as under root, made on first use.
const passwd* SessionUser()
{
    if (const passwd* user = getpwnam(sessionUser))
        return user;
    RunProgram({"useradd", "--system", "--user-group", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                "/usr/sbin/nologin", sessionUser});
    // Another test may have made it at the same moment; either way it is there now.
    return getpwnam(sessionUser);
}

}  // namespace

SwaySession::SwaySession(int width, int height)
{
    user_ = getuid();
    group_ = getgid();
    if (geteuid() == 0) {
        const passwd* user = SessionUser();
        if (user == nullptr) {
            problem_ = "cannot make the user " + std::string(sessionUser);
            return;
        }
        // The ids are copied at once because getpwnam's result lies in storage that a later lookup
        // may overwrite.
        user_ = user->pw_uid;
        group_ = user->pw_gid;
    }
    fs::create_directory(folder_.PathOf("home"));
    fs::create_directory(folder_.PathOf("run"));
    fs::permissions(folder_.PathOf("run"), fs::perms::owner_all);
    std::ofstream(folder_.PathOf("config")) << "output * mode " << width << 'x' << height << " position 0 0\n"
                                            << "output * bg #000000 solid_color\n"
                                            // The pointer is drawn into screenshots; it hides when it rests.
                                            << "seat * hide_cursor " << pointerHidesAfterMs << '\n';
    // Comes after the folders and the configuration are made, so that they change owner too. The
    // folder itself must belong to the session's user, since grim writes its screenshot there.
    HandOver(folder_.Path());

    std::vector<std::string> command = AsUser();
    // With `env -i` sway sees just the variables listed here, so nothing of the desktop the test
    // was started from reaches it.
    const std::vector<std::string> sway = {"env",
                                           "-i",
                                           "HOME=" + folder_.PathOf("home"),
                                           "XDG_RUNTIME_DIR=" + folder_.PathOf("run"),
                                           "WLR_BACKENDS=headless",
                                           "WLR_RENDERER=pixman",
                                           "WLR_LIBINPUT_NO_DEVICES=1",
                                           "PATH=" + std::string(std::getenv("PATH")),
                                           "sway",
                                           "-c",
                                           folder_.PathOf("config")};
    command.insert(command.end(), sway.begin(), sway.end());
    const std::string log = folder_.PathOf("sway.log");
    compositor_ = StartWritingTo(command, log);

    // Sway names its sockets in the runtime folder once it listens on them.
    const bool listening = WaitFor(
        [&] {
            for (const auto& entry : fs::directory_iterator(folder_.PathOf("run"))) {
                const std::string name = entry.path().filename().string();
                // The display's socket has a lock file beside it, such as wayland-1.lock next to
                // wayland-1, which must not be taken for the display.
                if (name.starts_with("wayland-") && !name.ends_with(".lock"))
                    waylandDisplay_ = name;
                if (name.starts_with("sway-ipc."))
                    swaySocket_ = entry.path().string();
            }
            // The version is asked for once both names are known, because Run passes them on to
            // swaymsg. An answer shows that sway serves its socket, which the file's presence
            // alone does not.
            return !waylandDisplay_.empty() && !swaySocket_.empty() &&
                   Run({"swaymsg", "-t", "get_version"}).ExitCode == 0;
        },
        30);
    if (!listening) {
        problem_ = "sway did not start: " + FileText(log);
        return;
    }
    GiveTheSeatItsInput();
}

SwaySession::~SwaySession()
{
    // The input tool lives in the compositor's session, so it is stopped first.
    Stop(input_);
    if (inputCommands_ >= 0)
        close(inputCommands_);
    Stop(compositor_);
}

void SwaySession::GiveTheSeatItsInput()
{
    const std::string said = folder_.PathOf(inputToolSays);
    int commands[2];
    // A socket pair and not a pipe, because ScrollAt writes with send, which works on sockets
    // alone. Close-on-exec keeps the test's end out of programs started later.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, commands) != 0) {
        problem_ = "no socket for the input tool's commands";
        return;
    }
    input_ = StartWritingTo(InSession({PULVANE_HOLD_INPUT}), said, commands[0]);
    // The test gives up its copy of the tool's end; while it held one, a send after the tool's
    // death would still succeed.
    close(commands[0]);
    inputCommands_ = commands[1];
    if (!WaitFor([&] { return FileText(said).find("ready") != std::string::npos; }, 30))
        problem_ = "the seat got no pointer and keyboard: " + FileText(said);
}

void SwaySession::HandOver(const std::string& folder) const
{
    if (geteuid() != 0)
        return;
    // lchown changes a symbolic link itself and leaves the file it points to alone.
    lchown(folder.c_str(), user_, group_);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        lchown(entry.path().c_str(), user_, group_);
}

std::vector<std::string> SwaySession::SessionVariables() const
{
    return {"XDG_RUNTIME_DIR=" + folder_.PathOf("run"), "WAYLAND_DISPLAY=" + waylandDisplay_,
            "SWAYSOCK=" + swaySocket_};
}

std::vector<std::string> SwaySession::AsUser() const
{
    if (geteuid() != 0)
        return {};
    // Root's supplementary groups would otherwise stay with the process. The closing "--" ends
    // setpriv's own options, so the words after it are taken as the command.
    return {"setpriv", "--reuid=" + std::to_string(user_), "--regid=" + std::to_string(group_), "--clear-groups", "--"};
}

pid_t SwaySession::Start(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& extra) const
{
    std::vector<std::string> environment = SessionVariables();
    environment.insert(environment.end(), extra.begin(), extra.end());
    std::vector<std::string> command = AsUser();
    if (command.empty())
        return StartInFolder(program, folder, environment);
    // Here setpriv is the program started and the real one its last argument. Since setpriv
    // replaces itself with that program, the returned pid is still the one to signal and wait for.
    command.push_back(program);
    return StartInFolder(command.front(), folder, environment, {command.begin() + 1, command.end()});
}

std::vector<std::string> SwaySession::InSession(const std::vector<std::string>& command) const
{
    std::vector<std::string> words = AsUser();
    words.push_back("env");
    for (const std::string& variable : SessionVariables())
        words.push_back(variable);
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

ProgramResult SwaySession::Run(const std::vector<std::string>& arguments) const
{
    return RunProgram(InSession(arguments));
}

PngPixels SwaySession::Shoot() const
{
    const std::string shot = folder_.PathOf("screen.png");
    // An earlier screenshot goes first, so that what is read below can only come from this call.
    fs::remove(shot);
    if (Run({"grim", shot}).ExitCode != 0)
        return {};
    return ReadPng(shot);
}

std::string SwaySession::AskTree(const std::vector<std::string>& query) const
{
    const std::string tree = folder_.PathOf("tree.json");
    // The temporary stream closes at the end of this statement, so the tree is completely on disk
    // before jq reads it.
    std::ofstream(tree) << Run({"swaymsg", "-t", "get_tree"}).Output;
    std::vector<std::string> command = {"jq", "-r"};
    command.insert(command.end(), query.begin(), query.end());
    command.push_back(tree);
    return RunProgram(command).Output;
}

std::optional<SwaySession::Window> SwaySession::FindWindow(const std::string& title) const
{
    // The title goes in as a jq variable, so quotes in it cannot break the filter. window_rect is
    // relative to rect, hence the sums: a container at x 100 with its client area 2 further in
    // gives 102.
    std::istringstream found(AskTree({"--arg", "title", title,
                                      ".. | objects | select(.name? == $title) | \"\\(.type) "
                                      "\\(.rect.x + .window_rect.x) \\(.rect.y + .window_rect.y) "
                                      "\\(.window_rect.width) \\(.window_rect.height) \\(.focused)\""}));
    Window window;
    std::string focused;
    // Reads the first match only. No match leaves the stream empty and a missing number prints as
    // "null"; both fail the extraction and count as no window.
    if (!(found >> window.Kind >> window.Left >> window.Top >> window.Width >> window.Height >> focused))
        return std::nullopt;
    window.Focused = focused == "true";
    return window;
}

// Should sway give no tree, jq has no input and prints nothing, which counts as false, so a
// waiting caller asks again.
bool SwaySession::ShowsNoWindow() const
{
    // Only a client's window has a shell (xdg_shell, xwayland); outputs and workspaces have none.
    return AskTree({"[.. | objects | select(.shell? != null)] | length"}) == "0\n";
}

void SwaySession::ClickAt(int x, int y, int clicks) const
{
    // One message, so that sway sends the presses of a double click close enough together.
    std::string commands = "seat - cursor set " + std::to_string(x) + " " + std::to_string(y);
    // Each round appends a press and a release, so 2 clicks give one message of five commands, the
    // pointer's move included.
    for (int click = 0; click < clicks; ++click)
        commands += ", seat - cursor press button1, seat - cursor release button1";
    Run({"swaymsg", commands});
}

bool SwaySession::ScrollAt(int x, int y, int steps)
{
    PointAt(x, y);
    const std::string command = "scroll " + std::to_string(steps) + "\n";
    // If the tool is gone, MSG_NOSIGNAL turns the SIGPIPE that would end the test into a failed
    // send. Only a command sent whole is counted in scrolls_.
    if (send(inputCommands_, command.data(), command.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(command.size()))
        return false;
    ++scrolls_;
    const auto taken = [&] {
        const std::string said = FileText(folder_.PathOf(inputToolSays));
        int lines = 0;
        // The tool's output grows over the whole session, so all confirmations are counted and
        // compared with all scrolls sent: the third call waits for three. Stepping `at` on by one
        // keeps find from returning the same match again.
        for (std::size_t at = 0; (at = said.find("scrolled", at)) != std::string::npos; ++at)
            ++lines;
        return lines >= scrolls_;
    };
    return WaitFor(taken, 30);
}

void SwaySession::PointAt(int x, int y) const
{
    Run({"swaymsg", "seat - cursor set " + std::to_string(x) + " " + std::to_string(y)});
}

bool Near(std::uint32_t a, std::uint32_t b)
{
    // Compares the low three bytes and ignores the top one. 0xD4D0C8 and 0xDCD0C8 are near, being
    // 8 apart in one channel; 0xDDD0C8 is 9 away and is not. The casts to int let a difference be
    // negative instead of wrapping.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8)
            return false;
    return true;
}

int PixelsFarFrom(const PngPixels& shot, int left, int top, const TBitmap& bitmap)
{
    // The bitmap must lie wholly inside, or the index below would leave the row or the array. A
    // 720 wide bitmap at left 1280 needs a screenshot at least 2000 wide.
    if (left < 0 || top < 0 || left + bitmap.Width() > shot.Width || top + bitmap.Height() > shot.Height)
        return -1;
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            count +=
                !Near(shot.Pixels[static_cast<std::size_t>(top + y) * shot.Width + left + x], bitmap.ScanLine(y)[x]);
    return count;
}
