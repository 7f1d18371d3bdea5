#pragma once
#include <filesystem>
#include <string>

// A stand-in for an outside program the code starts and does not wait for: a shell script that records
// what it was started with through printf. The record is written beside and renamed into place, so a
// test that sees the file never reads it half written.
void WriteRecordingTool(const std::filesystem::path& tool, const std::string& printfArguments,
                        const std::filesystem::path& record);

// The record once the tool has written it; empty when five seconds pass without one.
std::string AwaitRecord(const std::filesystem::path& record);
