#pragma once
#include <string>
#include <vector>

struct ProgramResult {
    int ExitCode = -1;  // -1 when it could not start or did not exit by itself
    std::string Output;
};

// Runs a program found on PATH with the arguments given (no shell) and collects its standard output.
ProgramResult RunProgram(const std::vector<std::string>& arguments);

// Whether a program of that name can be run from PATH, or at that path when the name has a slash.
bool CanRun(const std::string& program);
