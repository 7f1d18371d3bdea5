#include "tests/support/RecordingTool.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

void WriteRecordingTool(const fs::path& tool, const std::string& printfArguments, const fs::path& record)
{
    const std::string part = record.string() + ".part";
    std::ofstream(tool) << "#!/bin/sh\nprintf " << printfArguments << " > '" << part << "' && mv -f '" << part
                        << "' '" << record.string() << "'\n";
    chmod(tool.c_str(), 0755);
}

std::string AwaitRecord(const fs::path& record)
{
    for (int wait = 0; wait < 100 && !fs::exists(record); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream file(record);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
