/*
 * Keeps a per-thread chain of open records, linked through outer_, whose innermost one receives
 * each tool's result.
 */
#include "platform/win/ToolRunRecord.h"

#include <utility>

#include "platform/win/ToolRunner.h"

namespace {

thread_local ToolRunRecord* OpenRecord = nullptr;

} // namespace

ToolRunRecord::ToolRunRecord() : outer_(std::exchange(OpenRecord, this)) {}

// Reinstates the enclosing record, so records must be destroyed in reverse order of creation, on
// the thread that made them.
ToolRunRecord::~ToolRunRecord() { OpenRecord = outer_; }

void ToolRunRecord::Tell(const std::string& program, const ToolResult& result)
{
    if (!OpenRecord)
        return;
    if (result.Succeeded())
        OpenRecord->lastSucceeded_ = program;
    else
        OpenRecord->lastFailure_ = result.Failure(program);
}
