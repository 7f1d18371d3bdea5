#include "platform/win/ToolRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <span>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/base/FileDescriptor.h"

extern char** environ;

namespace {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// A pipe from the tool: our end, what has been read from it, and the tool's end until the tool has it.
struct ToolPipe {
    FileDescriptor Ours;
    FileDescriptor Theirs;
    std::string& Collected;
};

std::optional<ToolPipe> MakePipe(std::string& collected)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    return ToolPipe{FileDescriptor(ends[0]), FileDescriptor(ends[1]), collected};
}

enum class ReadOutcome { Data, Nothing, End };

// Appends to `output` what `pipe` holds: Data when there was some, Nothing when there is none yet, End
// when the pipe has been closed (or failed).
ReadOutcome ReadAvailable(int pipe, std::string& output)
{
    char buffer[4096];
    const ssize_t got = read(pipe, buffer, sizeof buffer);
    if (got > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
        return ReadOutcome::Data;
    }
    return got < 0 && (errno == EINTR || errno == EAGAIN) ? ReadOutcome::Nothing : ReadOutcome::End;
}

// Waits for the process behind `process` to exit, collecting what it writes into the pipes meanwhile;
// false when the time ran out first.
bool AwaitExit(int process, std::span<ToolPipe> pipes, std::chrono::milliseconds timeLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        std::vector<pollfd> watched = {{process, POLLIN, 0}};
        std::vector<ToolPipe*> open;
        for (ToolPipe& pipe : pipes) {
            if (pipe.Ours.IsOpen()) {
                watched.push_back({pipe.Ours.Get(), POLLIN, 0});
                open.push_back(&pipe);
            }
        }
        if (poll(watched.data(), watched.size(), static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        if (watched[0].revents != 0)
            return true;
        for (std::size_t i = 0; i < open.size(); ++i)
            if (watched[i + 1].revents != 0 &&
                ReadAvailable(open[i]->Ours.Get(), open[i]->Collected) == ReadOutcome::End)
                open[i]->Ours.Close();
    }
}

// Takes only what the pipe holds now: a process the tool left behind may keep it open.
void Drain(ToolPipe& pipe)
{
    if (pipe.Ours.IsOpen() && fcntl(pipe.Ours.Get(), F_SETFL, O_NONBLOCK) == 0) {
        while (ReadAvailable(pipe.Ours.Get(), pipe.Collected) == ReadOutcome::Data) {}
    }
}

// Starts the program with its standard input read from /dev/null, in a session of its own where asked;
// the reason when it cannot start.
std::pair<pid_t, int> Spawn(const std::vector<std::string>& arguments, SpawnActions& actions, bool ownSession = false)
{
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownSession)
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = -1;
    const int error = posix_spawnp(&child, argv[0], actions.Get(), &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    return {error == 0 ? child : -1, error};
}

ToolResult Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit)
{
    ToolResult result;
    std::optional<ToolPipe> output = MakePipe(result.Output);
    std::optional<ToolPipe> errors = MakePipe(result.Errors);
    if (!output || !errors) {
        result.StartError = errno;
        return result;
    }
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), output->Theirs.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(actions.Get(), errors->Theirs.Get(), STDERR_FILENO);
    const auto [child, error] = Spawn(arguments, actions);
    if (child < 0) {
        result.StartError = error;
        return result;
    }
    result.Started = true;
    ToolPipe pipes[] = {std::move(*output), std::move(*errors)};
    for (ToolPipe& pipe : pipes)
        pipe.Theirs.Close();

    // A descriptor of the process to wait on together with its output. Debian 12's C library declares
    // pidfd_open for C alone, so it is asked for directly.
    const FileDescriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
    const bool exited = process.IsOpen() && AwaitExit(process.Get(), pipes, timeLimit);
    if (!exited)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // What it wrote just before exiting is still in the pipes.
    for (ToolPipe& pipe : pipes)
        Drain(pipe);
    result.TimedOut = !exited;
    if (exited && WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace

std::vector<std::string> ToolResult::Lines() const
{
    std::vector<std::string> lines;
    std::istringstream text(Output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

ToolResult RunTool(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit)
{
    if (arguments.empty())
        return {};
    return Run(arguments, timeLimit);
}

bool StartTool(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    SpawnActions actions;
    const pid_t child = Spawn(arguments, actions).first;
    if (child < 0)
        return false;
    // Reaped by a thread of its own, so that it leaves no zombie however long it runs.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

pid_t StartLastingTool(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        errno = EINVAL;
        return -1;
    }
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto [child, error] = Spawn(arguments, actions, true);
    if (child < 0)
        errno = error;
    return child;
}
