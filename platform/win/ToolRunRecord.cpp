#include "platform/win/ToolRunRecord.h"

#include "platform/win/ToolRunner.h"

namespace {

thread_local ToolRunRecord* OpenRecord = nullptr;

} // namespace

ToolRunRecord::ToolRunRecord() { OpenRecord = this; }

ToolRunRecord::~ToolRunRecord() { OpenRecord = nullptr; }

void ToolRunRecord::Tell(const std::string& program, const ToolResult& result)
{
    if (!OpenRecord)
        return;
    if (result.Succeeded())
        OpenRecord->lastSucceeded_ = program;
    else
        OpenRecord->lastFailure_ = result.Failure(program);
}
