#include "platform/base/ProgramLog.h"

#include <cstdio>

void LogLine(const std::string& text)
{
    // One call for the whole line, so that lines written by two threads never interleave.
    const std::string line = "pulvane: " + text + "\n";
    std::fputs(line.c_str(), stderr);
}
