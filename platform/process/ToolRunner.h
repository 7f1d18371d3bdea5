#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/process/TimedRun.h"

// How long a desktop's tool may take before it is taken to hang.
constexpr std::chrono::milliseconds ToolTimeLimit{10'000};

// Runs the program `arguments[0]`, found on PATH, with `arguments` as its argument vector and no shell in
// between (RunWithTimeLimit). It reads an empty standard input; its standard output and its standard error
// are collected, so that nothing of a tool's chatter reaches our own log. It is killed when it is not done
// within `timeLimit`. It is done when it exits, even where a process it left behind still holds its output
// open.
ProgramResult RunTool(const std::vector<std::string>& arguments, std::chrono::milliseconds timeLimit = ToolTimeLimit);

// Starts the program `arguments[0]`, found on PATH, with `arguments` and no shell, and goes on without
// waiting for it: for programs that may stay open as long as the user likes. Returns whether it started.
bool StartTool(const std::vector<std::string>& arguments);

// Starts the program `arguments[0]`, found on PATH, with `arguments` and no shell, in a session of its own
// with /dev/null for its standard files, so that it goes on after the program ends (a background a
// compositor shows for as long as it runs); where `log` names a file, its standard output and error go there
// instead. It is not reaped here: its process id, or -1 with errno set when it could not start.
pid_t StartLastingTool(const std::vector<std::string>& arguments, const std::string& log = {});
