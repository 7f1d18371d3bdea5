#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/process/Launch.h"

// What came of one run of a program to its end.
struct ProgramResult {
    bool Started = false;   // false when no such program could be run
    int StartError = 0;     // why it could not be run, an errno value
    bool TimedOut = false;  // true when it was stopped at the time limit
    int ExitCode = -1;      // -1 when it did not start, was stopped at the time limit or was ended by a signal
    std::string Output;     // what it wrote to its standard output
    std::string Errors;     // what it wrote to its standard error, where that was collected

    bool Succeeded() const { return ExitCode == 0; }
    // The output's lines, without their line ends.
    std::vector<std::string> Lines() const;
};

struct TimedRunOptions {
    std::chrono::milliseconds TimeLimit;
    // Whether its standard error is collected too; otherwise it is ours.
    bool CollectErrors = true;
    LaunchOptions Launch = {};
};

// Runs the program (Launch) to its end, its files set up by `actions`, to which the copies of its standard
// output (and error) are added: files in memory that we read once it has exited. Neither a process the program
// left behind nor a copy of ours made by a fork elsewhere, holding them open, can keep us waiting, as either
// would hold a pipe's end; and the program never blocks on output we have not read. It is killed when it is
// not done within the time limit, with the group it leads where it leads one.
ProgramResult RunWithTimeLimit(const std::vector<std::string>& arguments, SpawnActions& actions,
                               const TimedRunOptions& options);
