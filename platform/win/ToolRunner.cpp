#include "platform/win/ToolRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/vcl/FileDescriptor.h"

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

// Waits for the process behind `process` to exit, collecting its output meanwhile; false when the time
// ran out first.
bool AwaitExit(int process, FileDescriptor& output, std::string& collected, std::chrono::milliseconds timeLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched[] = {{process, POLLIN, 0}, {output.Get(), POLLIN, 0}};
        if (poll(watched, output.IsOpen() ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            return false;
        if (watched[0].revents != 0)
            return true;
        if (watched[1].revents != 0 && ReadAvailable(output.Get(), collected) == ReadOutcome::End)
            output.Close();
    }
}

// Starts the program with its standard input read from /dev/null; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& arguments, SpawnActions& actions)
{
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ) != 0)
        return -1;
    return child;
}

} // namespace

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
    ToolResult result;
    int ends[2];
    if (arguments.empty() || pipe2(ends, O_CLOEXEC) != 0)
        return result;
    FileDescriptor output(ends[0]);
    FileDescriptor childOutput(ends[1]);

    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), childOutput.Get(), STDOUT_FILENO);
    const pid_t child = Spawn(arguments, actions);
    if (child < 0)
        return result;
    result.Started = true;
    childOutput.Close();

    // A descriptor of the process to wait on together with its output. Debian 12's C library declares
    // pidfd_open for C alone, so it is asked for directly.
    const FileDescriptor process(static_cast<int>(syscall(SYS_pidfd_open, child, 0)));
    const bool exited = process.IsOpen() && AwaitExit(process.Get(), output, result.Output, timeLimit);
    if (!exited)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // What it wrote just before exiting is still in the pipe; a process it left behind may keep the pipe
    // open, so take only what is there.
    if (output.IsOpen() && fcntl(output.Get(), F_SETFL, O_NONBLOCK) == 0) {
        while (ReadAvailable(output.Get(), result.Output) == ReadOutcome::Data) {
        }
    }
    if (exited && WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    return result;
}

bool StartTool(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    SpawnActions actions;
    const pid_t child = Spawn(arguments, actions);
    if (child < 0)
        return false;
    // Reaped by a thread of its own, so that it leaves no zombie however long it runs.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
