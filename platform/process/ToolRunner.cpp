#include "platform/process/ToolRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

// A tool reads nothing of ours: an empty standard input.
void EmptyInput(SpawnActions& actions) { actions.Open(STDIN_FILENO, "/dev/null", O_RDONLY); }

}  // namespace

ProgramResult RunTool(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit)
{
    if (arguments.empty())
        return {};
    SpawnActions actions;
    EmptyInput(actions);
    return RunWithTimeLimit(arguments, actions, {.TimeLimit = timeLimit});
}

bool StartTool(const std::vector<std::string>& arguments)
{
    SpawnActions actions;
    EmptyInput(actions);
    const pid_t child = Launch(arguments, actions).Process;
    if (child < 0)
        return false;
    // Reaped by a thread of its own, so that it leaves no zombie however long it runs.
    std::thread([child] {
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

pid_t StartLastingTool(const std::vector<std::string>& arguments, const std::string& log)
{
    SpawnActions actions;
    EmptyInput(actions);
    if (log.empty())
        actions.Quiet();
    else
        actions.OutputTo(log);
    const Launched launched = Launch(arguments, actions, {.Group = ProcessGroup::OwnSession});
    if (launched.Process < 0)
        errno = launched.Error;
    return launched.Process;
}
