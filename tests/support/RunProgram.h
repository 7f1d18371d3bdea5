#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// The one way tests start programs and wait for them.

// The files a program gets when it starts, set up in the new process before the program runs; undone when
// this goes.
class SpawnActions {
public:
    SpawnActions();
    ~SpawnActions();
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    SpawnActions& Open(int descriptor, const std::string& path, int flags, mode_t mode = 0600);
    // Makes `to` a copy of `from`.
    SpawnActions& Copy(int from, int to);
    SpawnActions& Close(int descriptor);
    // Standard output and standard error to the file, made afresh.
    SpawnActions& OutputTo(const std::string& path);
    // Standard output and standard error to nowhere.
    SpawnActions& Quiet();
    // The folder the program starts in; a program named with a slash is taken relative to it.
    SpawnActions& InFolder(const std::string& folder);

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

struct StartOptions {
    // Changes to the test's environment: "NAME=value" sets a variable, a bare "NAME" removes it. A program
    // named without a slash is looked for on the PATH of the environment it gets.
    std::vector<std::string> Environment = {};
    // A process group of its own, which the program leads, so that Stop reaches what it started too; and it
    // is ended with the test, should the test be ended before it can stop it.
    bool OwnGroup = false;
};

// Starts the program with the arguments given (no shell; the first is the program), its files set up by the
// actions; -1 when it cannot start.
pid_t StartProgram(const std::vector<std::string>& arguments, const SpawnActions& actions = {},
                   const StartOptions& options = {});

// Runs the function in a child process, a copy of the test's, whose exit status is what the function returns.
// For a test that must run as another user or be killed in the middle of the program's own code.
pid_t StartInChild(const std::function<int()>& body);

// Waits for a process to end by itself and returns its wait status, or -1 when it is still running after the
// time given (or is no child of the test).
int WaitForExit(pid_t process, int seconds);

// Whether a process's wait status says it exited by itself with status 0.
bool ExitedWell(int status);

// Ends a process and the others of its group (SIGTERM, then SIGKILL after a while) and returns its wait status,
// or -1.
int Stop(pid_t process);

// Ends a process at once (SIGKILL) and collects it.
void Kill(pid_t process);

struct ProgramResult {
    int ExitCode = -1;  // -1 when it could not start or did not exit by itself
    std::string Output;
};

// Runs a program to its end and collects its standard output.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

// Whether a program of that name can be run from PATH, or at that path when the name has a slash.
bool CanRun(const std::string& program);
