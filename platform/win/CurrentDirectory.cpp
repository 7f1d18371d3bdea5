/*
 * Reads and changes the current folder, which belongs to the whole process, so a change affects
 * relative paths in every thread.
 */
#include "platform/win/CurrentDirectory.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

bool SetCurrentDirectoryA(const AnsiString& folder) { return chdir(folder.c_str()) == 0; }

AnsiString GetCurrentDirectory()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        throw Exception("Cannot find the current folder: " + error.message());
    return folder.string();
}
