#include "tests/e2e/SwaySession.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/e2e/X11Session.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* sessionUser = "pulvane-session";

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
        user_ = user->pw_uid;
        group_ = user->pw_gid;
    }
    fs::create_directory(folder_.PathOf("home"));
    fs::create_directory(folder_.PathOf("run"));
    fs::permissions(folder_.PathOf("run"), fs::perms::owner_all);
    std::ofstream(folder_.PathOf("config")) << "output * mode " << width << 'x' << height << " position 0 0\n"
                                            << "output * bg #000000 solid_color\n";
    HandOver(folder_.Path());

    std::vector<std::string> command = AsUser();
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
    // Its log goes beside the configuration, where a failing test can be looked into.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = folder_.PathOf("sway.log");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    compositor_ = StartProgram(command, actions);
    posix_spawn_file_actions_destroy(&actions);

    // Sway names its sockets in the runtime folder once it listens on them.
    const bool listening = WaitFor(
        [&] {
            for (const auto& entry : fs::directory_iterator(folder_.PathOf("run"))) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with("wayland-") && !name.ends_with(".lock"))
                    waylandDisplay_ = name;
                if (name.starts_with("sway-ipc."))
                    swaySocket_ = entry.path().string();
            }
            return !waylandDisplay_.empty() && !swaySocket_.empty() &&
                   Run({"swaymsg", "-t", "get_version"}).ExitCode == 0;
        },
        30);
    if (!listening)
        problem_ = "sway did not start: " + FileText(log);
}

SwaySession::~SwaySession() { Stop(compositor_); }

void SwaySession::HandOver(const std::string& folder) const
{
    if (geteuid() != 0)
        return;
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
    command.push_back(program);
    return StartInFolder(command.front(), folder, environment, {command.begin() + 1, command.end()});
}

ProgramResult SwaySession::Run(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command = AsUser();
    command.push_back("env");
    for (const std::string& variable : SessionVariables())
        command.push_back(variable);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram(command);
}

PngPixels SwaySession::Shoot() const
{
    const std::string shot = folder_.PathOf("screen.png");
    fs::remove(shot);
    if (Run({"grim", shot}).ExitCode != 0)
        return {};
    return ReadPng(shot);
}

std::string SwaySession::WindowLayout(const std::string& title) const
{
    const std::string tree = folder_.PathOf("tree.json");
    std::ofstream(tree) << Run({"swaymsg", "-t", "get_tree"}).Output;
    std::string layout = RunProgram({"jq", "-r", "--arg", "title", title,
                                     ".. | objects | select(.name? == $title) | "
                                     "\"\\(.type) \\(.window_rect.width) \\(.window_rect.height)\"",
                                     tree})
                             .Output;
    while (!layout.empty() && layout.back() == '\n')
        layout.pop_back();
    return layout;
}
