#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// What came of one run of a desktop's tool.
struct ToolResult {
    bool Started = false;   // false when no such program could be run
    int StartError = 0;     // why it could not be run, an errno value
    bool TimedOut = false;  // true when it was stopped at the time limit
    int ExitCode = -1;      // -1 when it was stopped at the time limit or ended by a signal
    std::string Output;     // what it wrote to its standard output
    std::string Errors;     // what it wrote to its standard error

    bool Succeeded() const { return ExitCode == 0; }
    // The output's lines, without their line ends.
    std::vector<std::string> Lines() const;
};

// How long a desktop's tool may take before it is taken to hang.
constexpr std::chrono::milliseconds ToolTimeLimit{10'000};

// Runs the program `arguments[0]`, found on PATH, with `arguments` as its argument vector and no shell in
// between. It reads an empty standard input; its standard output and its standard error are collected, so
// that nothing of a tool's chatter reaches our own log. It is killed when it is not done within
// `timeLimit`. It is done when it exits, even where a process it left behind still holds its output open.
ToolResult RunTool(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit = ToolTimeLimit);

// Starts the program `arguments[0]`, found on PATH, with `arguments` and no shell, and goes on without
// waiting for it: for programs that may stay open as long as the user likes. Returns whether it started.
bool StartTool(const std::vector<std::string>& arguments);

// Starts the program `arguments[0]`, found on PATH, with `arguments` and no shell, in a session of its own
// with /dev/null for its standard files, so that it goes on after the program ends (a background a
// compositor shows for as long as it runs). It is not reaped here: its process id, or -1 with errno set
// when it could not start.
pid_t StartLastingTool(const std::vector<std::string>& arguments);
