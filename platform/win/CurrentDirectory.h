#pragma once
#include "platform/base/SysUtils.h"

// Makes `folder` the process's current folder, against which bare file names resolve. Returns false, and
// leaves the current folder as it was, when that folder cannot be entered.
bool SetCurrentDirectoryA(const AnsiString& folder);

// The process's current folder as an absolute path. Raises Exception when it cannot be told (it has been
// removed, for one).
AnsiString GetCurrentDirectory();
