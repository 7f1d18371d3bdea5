#pragma once
#include "platform/vcl/SysUtils.h"

// The absolute file name of the running program: the path it was started by (a link to it included), or,
// where that no longer leads to it, its executable with links resolved. Raises Exception when the system
// tells neither.
AnsiString ModuleFileName();
