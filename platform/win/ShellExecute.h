#pragma once
#include <cstdint>

#include "platform/win/WinTypes.h"

constexpr int SW_SHOWNORMAL = 1;

// Opens a document or a web address with the program the desktop prefers for it (xdg-open), without
// waiting for that program. The verb, parameters, folder and show mode are taken for the call's sake: the
// desktop's default action is the only one. Returns a value above 32 when the opener started, and 2 (the
// file was not found) when it could not.
std::intptr_t ShellExecuteA(HANDLE owner, const char* verb, const char* file, const char* parameters,
                            const char* directory, int show);
