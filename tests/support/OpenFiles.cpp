/*
 * Counts the entries of /proc/self/fd, the listing's own descriptor included.
 */
#include "tests/support/OpenFiles.h"

#include <filesystem>

int OpenFileCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}
