#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/process/SpawnActions.h"
#include "platform/process/TimedRun.h"

// The one way tests start programs and wait for them, over the program's own launcher (platform/process).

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

// Runs a program to its end and collects its standard output (ProgramResult's Output); its standard error is
// the test's. A program still running after the time limit is killed, and the run says so on standard error
// and in the result (TimedOut, ExitCode -1), so that the test that ran it fails instead of holding the others.
ProgramResult RunProgram(const std::vector<std::string>& arguments,
                         std::chrono::milliseconds timeLimit = std::chrono::seconds(60));

// Whether a program of that name can be run from PATH, or at that path when the name has a slash.
bool CanRun(const std::string& program);
