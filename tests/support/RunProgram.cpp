#include "tests/support/RunProgram.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "platform/process/Launch.h"
#include "tests/support/WaitFor.h"

namespace {

// Once, to the group that the process leads (it and what it started), or to the process alone while it has
// no group of its own yet: a second signal could come after the program, ending on the first, had put the
// signal's default action back, and kill it.
void SignalWithItsGroup(pid_t process, int signal)
{
    if (kill(-process, signal) != 0)
        kill(process, signal);
}

}  // namespace

pid_t StartProgram(const std::vector<std::string>& arguments, const SpawnActions& actions, const StartOptions& options)
{
    std::vector<std::string> command = arguments;
    // setpriv asks the kernel to end the program with the test, then becomes the program in the same process.
    if (options.OwnGroup)
        command.insert(command.begin(), {"/usr/bin/setpriv", "--pdeathsig", "TERM", "--"});
    const ProcessGroup group = options.OwnGroup ? ProcessGroup::OwnGroup : ProcessGroup::Ours;
    return Launch(command, actions, {.Environment = options.Environment, .Group = group}).Process;
}

pid_t StartInChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(body());
    return child;
}

int WaitForExit(pid_t process, int seconds)
{
    if (process <= 0)
        return -1;
    int status = -1;
    const bool ended = WaitFor([&] { return waitpid(process, &status, WNOHANG) == process; }, seconds);
    return ended ? status : -1;
}

bool ExitedWell(int status) { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

int Stop(pid_t process)
{
    if (process <= 0)
        return -1;
    SignalWithItsGroup(process, SIGTERM);
    int status = WaitForExit(process, 5);
    // Whatever it started and left behind goes with it.
    SignalWithItsGroup(process, SIGKILL);
    if (status == -1)
        waitpid(process, &status, 0);
    return status;
}

void Kill(pid_t process)
{
    if (process <= 0)
        return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

ProgramResult RunProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit)
{
    SpawnActions actions;
    const ProgramResult result = RunWithTimeLimit(arguments, actions, {.TimeLimit = timeLimit, .CollectErrors = false});
    if (result.TimedOut)
        std::cerr << arguments.front() << " was still running after " << timeLimit.count() << " ms and was killed\n";
    return result;
}

bool CanRun(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    return !FindOnPath(program, path ? path : "", X_OK).empty();
}
