#pragma once
#include <string>
#include <vector>

struct ProgramResult;

// What came of handing a wallpaper to a desktop: set, or refused by a tool (its exit status and the first
// line of its error output), or refused before any tool could say (`Reason`), or a tool that was not found,
// could not start or did not finish in time. The log reads it as it stands.
struct SetterOutcome {
    enum class Result { Set, Refused, NotFound, CannotStart, TimedOut };

    Result What = Result::Set;
    std::string Tool;            // the tool that set the wallpaper, or the one that failed; empty for none
    int Status = -1;             // Refused by a tool: its exit status, -1 when a signal ended it
    std::string FirstErrorLine;  // Refused by a tool: the first line of its error output
    std::string Reason;          // Set: what was done, where more than the tool's name; else why, if no tool says
    int StartError = 0;          // CannotStart: the errno value

    bool Taken() const { return What == Result::Set; }

    // The wallpaper set by `tool`; `done` says more where the tool's name alone does not.
    static SetterOutcome SetBy(std::string tool, std::string done = {});
    // Refused before any tool was asked, for the reason given.
    static SetterOutcome RefusedBecause(std::string reason);
    // What the run of the tool `arguments[0]` came to: set by it when it succeeded, else why not.
    static SetterOutcome Of(const std::vector<std::string>& arguments, const ProgramResult& run);

    // For the log: "by TOOL" and what was done when set, else why it was refused.
    std::string Describe() const;
};

// Runs the tool (RunTool) and tells what came of it.
SetterOutcome RunSetterTool(const std::vector<std::string>& arguments);
