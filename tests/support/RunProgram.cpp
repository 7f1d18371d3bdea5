#include "tests/support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/base/FileDescriptor.h"
#include "tests/support/WaitFor.h"

extern char** environ;

namespace {

class SpawnAttributes {
public:
    SpawnAttributes() { posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    posix_spawnattr_t* Get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};

std::string NameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

// The test's environment with the changes made.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    // In order, so that a later change of a variable wins over an earlier one.
    for (const std::string& change : changes) {
        std::erase_if(environment, [&](const std::string& variable) { return NameOf(variable) == NameOf(change); });
        if (change.find('=') != std::string::npos)
            environment.push_back(change);
    }
    return environment;
}

std::string VariableOf(const std::vector<std::string>& environment, const std::string& name)
{
    for (const std::string& variable : environment)
        if (NameOf(variable) == name)
            return variable.substr(name.size() + 1);
    return {};
}

// The program found on the PATH given, or the name itself (when it has a slash, or is nowhere).
std::string FoundOn(const std::string& path, const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return program;
    std::istringstream folders(path);
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return folder + "/" + program;
    return program;
}

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Once, to the group that the process leads (it and what it started), or to the process alone while it has
// no group of its own yet: a second signal could come after the program, ending on the first, had put the
// signal's default action back, and kill it.
void SignalWithItsGroup(pid_t process, int signal)
{
    if (kill(-process, signal) != 0)
        kill(process, signal);
}

}  // namespace

SpawnActions::SpawnActions() { posix_spawn_file_actions_init(&actions_); }

SpawnActions::~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

SpawnActions& SpawnActions::Open(int descriptor, const std::string& path, int flags, mode_t mode)
{
    posix_spawn_file_actions_addopen(&actions_, descriptor, path.c_str(), flags, mode);
    return *this;
}

SpawnActions& SpawnActions::Copy(int from, int to)
{
    posix_spawn_file_actions_adddup2(&actions_, from, to);
    return *this;
}

SpawnActions& SpawnActions::Close(int descriptor)
{
    posix_spawn_file_actions_addclose(&actions_, descriptor);
    return *this;
}

SpawnActions& SpawnActions::OutputTo(const std::string& path)
{
    return Open(STDOUT_FILENO, path, O_WRONLY | O_CREAT | O_TRUNC, 0644).Copy(STDOUT_FILENO, STDERR_FILENO);
}

SpawnActions& SpawnActions::Quiet() { return OutputTo("/dev/null"); }

SpawnActions& SpawnActions::InFolder(const std::string& folder)
{
    posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
    return *this;
}

pid_t StartProgram(const std::vector<std::string>& arguments, const SpawnActions& actions, const StartOptions& options)
{
    std::vector<std::string> environment = EnvironmentWith(options.Environment);
    std::vector<std::string> command = arguments;
    command.front() = FoundOn(VariableOf(environment, "PATH"), arguments.front());
    // setpriv asks the kernel to end the program with the test, then becomes the program in the same process.
    if (options.OwnGroup)
        command.insert(command.begin(), {"/usr/bin/setpriv", "--pdeathsig", "TERM", "--"});
    SpawnAttributes attributes;
    if (options.OwnGroup) {
        posix_spawnattr_setflags(attributes.Get(), POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(attributes.Get(), 0);
    }
    std::vector<char*> commandPointers = Pointers(command);
    std::vector<char*> environmentPointers = Pointers(environment);
    pid_t child = -1;
    if (posix_spawn(&child, commandPointers[0], actions.Get(), attributes.Get(), commandPointers.data(),
                    environmentPointers.data()) != 0)
        return -1;
    return child;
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

// The output goes to a file in memory, not a pipe: a copy of the test made by a fork elsewhere in it (SDL's
// message box makes one) would keep a pipe's end open, and the run would wait for it for ever.
ProgramResult RunProgram(const std::vector<std::string>& arguments)
{
    const FileDescriptor output(memfd_create("program-output", MFD_CLOEXEC));
    if (!output.IsOpen())
        return {};
    SpawnActions actions;
    actions.Copy(output.Get(), STDOUT_FILENO);
    const pid_t child = StartProgram(arguments, actions);
    if (child < 0)
        return {};
    int status = 0;
    waitpid(child, &status, 0);

    ProgramResult result;
    if (WIFEXITED(status))
        result.ExitCode = WEXITSTATUS(status);
    char buffer[65536];
    for (ssize_t got; (got = pread(output.Get(), buffer, sizeof buffer, static_cast<off_t>(result.Output.size()))) > 0;)
        result.Output.append(buffer, static_cast<std::size_t>(got));
    return result;
}

bool CanRun(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    return FoundOn(path ? path : "", program) != program;
}
