#include "platform/process/TimedRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "platform/base/FileDescriptor.h"

namespace {

// Waits for the process to exit; false when the time ran out first. Debian 12's C library declares
// pidfd_open for C alone, so it is asked for directly.
bool AwaitExit(pid_t process, std::chrono::milliseconds timeLimit)
{
    const FileDescriptor watched(static_cast<int>(syscall(SYS_pidfd_open, process, 0)));
    if (!watched.IsOpen())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd exit = {watched.Get(), POLLIN, 0};
        const int ready = poll(&exit, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// What the file holds now: a process the program left behind may still be writing to it.
std::string ContentOf(const FileDescriptor& file)
{
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0)
        return {};
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t got = pread(file.Get(), content.data(), content.size(), 0);
    content.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return content;
}

}  // namespace

std::vector<std::string> ProgramResult::Lines() const
{
    std::vector<std::string> lines;
    std::istringstream text(Output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

ProgramResult RunWithTimeLimit(const std::vector<std::string>& arguments, SpawnActions& actions,
                               const TimedRunOptions& options)
{
    ProgramResult result;
    const FileDescriptor output(memfd_create("program-output", MFD_CLOEXEC));
    const FileDescriptor errors(options.CollectErrors ? memfd_create("program-errors", MFD_CLOEXEC) : -1);
    if (!output.IsOpen() || (options.CollectErrors && !errors.IsOpen())) {
        result.StartError = errno;
        return result;
    }
    actions.Copy(output.Get(), STDOUT_FILENO);
    if (errors.IsOpen())
        actions.Copy(errors.Get(), STDERR_FILENO);
    const Launched launched = Launch(arguments, actions, options.Launch);
    if (launched.Process < 0) {
        result.StartError = launched.Error;
        return result;
    }
    result.Started = true;
    result.TimedOut = !AwaitExit(launched.Process, options.TimeLimit);
    if (result.TimedOut) {
        // Not reaped yet, the process keeps its id, and its group's, until the wait below.
        const bool leadsGroup = options.Launch.Group != ProcessGroup::Ours;
        kill(leadsGroup ? -launched.Process : launched.Process, SIGKILL);
    }
    int status = 0;
    while (waitpid(launched.Process, &status, 0) < 0 && errno == EINTR) {}
    if (!result.TimedOut && WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    result.Output = ContentOf(output);
    result.Errors = ContentOf(errors);
    return result;
}
