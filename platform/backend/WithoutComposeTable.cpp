/*
 * Overrides one environment variable for the length of a scope; the destructor restores it only
 * where changed_ says the override took place.
 */
#include "platform/backend/WithoutComposeTable.h"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace backend {
namespace {

constexpr const char* ComposeFile = "XCOMPOSEFILE";

bool OnlyThread()
{
    std::error_code error;
    const std::filesystem::directory_iterator threads("/proc/self/task", error);
    // Each thread has one entry there; a directory that cannot be read counts as not alone.
    return !error && std::distance(threads, std::filesystem::directory_iterator()) == 1;
}

}  // namespace

WithoutComposeTable::WithoutComposeTable()
{
    if (!OnlyThread())
        return;
    if (const char* value = std::getenv(ComposeFile))
        before_ = value;
    changed_ = setenv(ComposeFile, "/dev/null", 1) == 0;
}

WithoutComposeTable::~WithoutComposeTable()
{
    if (!changed_)
        return;
    // A variable that was set but empty goes back to empty, not unset.
    if (before_)
        setenv(ComposeFile, before_->c_str(), 1);
    else
        unsetenv(ComposeFile);
}

}  // namespace backend
