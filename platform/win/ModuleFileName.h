#pragma once
#include "platform/base/SysUtils.h"

// The absolute file name of the running program: the path it was started by (a link to it included), or,
// where that no longer leads to it, its executable with links resolved. Raises Exception when the system
// tells neither.
AnsiString ModuleFileName();

// For tests: makes ModuleFileName() give `fileName` (an absolute path, the file need not exist), so that a
// test's program folder is a folder of its own; an empty name brings back the real one.
void StandInModuleFileName(const AnsiString& fileName);
