#pragma once
#include <optional>
#include <string>

struct ToolResult;

// What the tools run on this thread came to while the record is open: the last one that succeeded and why
// the last one that failed did. A desktop's setter answers only whether the desktop took the wallpaper; the
// record tells the log which tool did it, or which one refused and how. While a record is open inside
// another, the runs go to the inner one alone.
class ToolRunRecord {
public:
    ToolRunRecord();
    ~ToolRunRecord();
    ToolRunRecord(const ToolRunRecord&) = delete;
    ToolRunRecord& operator=(const ToolRunRecord&) = delete;

    // The name of the last tool that succeeded; empty when none did.
    const std::string& LastSucceeded() const { return lastSucceeded_; }
    // Why the last tool that failed did (ToolResult::Failure); none when no tool failed.
    const std::optional<std::string>& LastFailure() const { return lastFailure_; }

    // Keeps the run in the thread's open record; does nothing when none is open.
    static void Tell(const std::string& program, const ToolResult& result);

private:
    ToolRunRecord* outer_;
    std::string lastSucceeded_;
    std::optional<std::string> lastFailure_;
};
