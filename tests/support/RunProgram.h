#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

// Starts a program found on PATH with the arguments given (no shell), its files set up by the actions;
// -1 when it cannot start.
pid_t StartProgram(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions);

struct ProgramResult {
    int ExitCode = -1;  // -1 when it could not start or did not exit by itself
    std::string Output;
};

// Runs a program to its end and collects its standard output.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

// Whether a program of that name can be run from PATH, or at that path when the name has a slash.
bool CanRun(const std::string& program);
