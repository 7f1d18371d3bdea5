/*
 * Hands the file to xdg-open; a null file gives 2 without starting anything.
 */
#include "platform/win/ShellExecute.h"

#include "platform/process/ToolRunner.h"

std::intptr_t ShellExecuteA(HANDLE, const char*, const char* file, const char*, const char*, int)
{
    constexpr std::intptr_t Started = 33;
    constexpr std::intptr_t NotFound = 2;
    return file && StartTool({"xdg-open", file}) ? Started : NotFound;
}
