#pragma once
#include <string>
#include <vector>

// How a program run to its end went: its exit status (-1 when it did not exit by itself in time or was
// ended by a signal) and what it wrote to its standard output and its standard error.
struct CapturedRun {
    int ExitCode = -1;
    std::string Output;
    std::string Errors;
};

// Runs the program as StartInFolder starts it and waits up to `seconds` for it to end.
CapturedRun RunCapturing(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& environment, const std::vector<std::string>& arguments = {},
                         int seconds = 120);
