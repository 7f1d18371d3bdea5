/*
 * Generates a shell script that leaves a file behind when run, and polls for that file before
 * reading it.
 */
#include "tests/support/RecordingTool.h"

#include <sys/stat.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace fs = std::filesystem;

void WriteRecordingTool(const fs::path& tool, const std::string& printfArguments, const fs::path& record)
{
    const std::string part = record.string() + ".part";
    // printfArguments stands unquoted, so the shell expands it when the tool runs.
    std::ofstream(tool) << "#!/bin/sh\nprintf " << printfArguments << " > '" << part << "' && mv -f '" << part << "' '"
                        << record.string() << "'\n";
    chmod(tool.c_str(), 0755);
}

std::string AwaitRecord(const fs::path& record)
{
    WaitFor([&] { return fs::exists(record); }, 5);
    return FileText(record);
}
