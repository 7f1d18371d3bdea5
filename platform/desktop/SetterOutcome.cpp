/*
 * Sorts the run of a desktop's tool into one outcome, and words that outcome for the log.
 * RunSetterTool runs the tool and hands its result to Of; SetBy and RefusedBecause build outcomes
 * where no run is to be judged. Describe reads the fields that go with each result.
 */
#include "platform/desktop/SetterOutcome.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/process/ToolRunner.h"

SetterOutcome SetterOutcome::SetBy(std::string tool, std::string done)
{
    SetterOutcome outcome;
    outcome.Tool = std::move(tool);
    outcome.Reason = std::move(done);
    return outcome;
}

SetterOutcome SetterOutcome::RefusedBecause(std::string reason)
{
    SetterOutcome outcome;
    outcome.What = Result::Refused;
    outcome.Reason = std::move(reason);
    return outcome;
}

SetterOutcome SetterOutcome::Of(const std::vector<std::string>& arguments, const ProgramResult& run)
{
    SetterOutcome outcome;
    outcome.Tool = arguments.empty() ? std::string() : arguments.front();
    // A failed start is told first, then a timeout, and the exit code is read only after both are
    // ruled out.
    if (!run.Started) {
        outcome.What = run.StartError == ENOENT ? Result::NotFound : Result::CannotStart;
        outcome.StartError = run.StartError;
    } else if (run.TimedOut) {
        outcome.What = Result::TimedOut;
    } else if (!run.Succeeded()) {
        outcome.What = Result::Refused;
        outcome.Status = run.ExitCode;
        // Without a newline find gives npos, and substr then takes the whole text.
        outcome.FirstErrorLine = run.Errors.substr(0, run.Errors.find('\n'));
    }
    return outcome;
}

std::string SetterOutcome::Describe() const
{
    switch (What) {
    case Result::Set: return "by " + Tool + (Reason.empty() ? "" : ", " + Reason);
    case Result::NotFound: return Tool + " was not found";
    case Result::CannotStart: return Tool + " could not be started: " + std::strerror(StartError);
    case Result::TimedOut: return Tool + " timed out and was stopped";
    case Result::Refused: break;
    }
    // An empty Tool marks a refusal from RefusedBecause, whose Reason is the whole message.
    if (Tool.empty())
        return Reason;
    if (Status < 0)
        return Tool + " was ended by a signal";
    const std::string exited = Tool + " exited with status " + std::to_string(Status);
    return FirstErrorLine.empty() ? exited : exited + ": " + FirstErrorLine;
}

SetterOutcome RunSetterTool(const std::vector<std::string>& arguments)
{
    return SetterOutcome::Of(arguments, RunTool(arguments));
}
