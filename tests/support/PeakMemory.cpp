/*
 * Reads the process's memory figures from /proc/self/status and resets the peak through
 * /proc/self/clear_refs.
 */
#include "tests/support/PeakMemory.h"

#include <fstream>
#include <string>

namespace {

long StatusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // stol skips the blanks after the colon and stops at the unit; -1 means the field was not
    // found.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

}  // namespace

long ResidentKiB() { return StatusKiB("VmRSS"); }

long PeakResidentKiB() { return StatusKiB("VmHWM"); }

bool ResetPeakResident()
{
    // Writing 5 to clear_refs resets the high-water mark of the resident set.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}
