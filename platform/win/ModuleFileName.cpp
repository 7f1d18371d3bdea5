#include "platform/win/ModuleFileName.h"

#include <filesystem>
#include <system_error>

AnsiString ModuleFileName()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw Exception("Cannot find the program's file name: " + error.message());
    return executable.string();
}
