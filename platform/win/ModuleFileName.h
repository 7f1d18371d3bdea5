#pragma once
#include "platform/vcl/SysUtils.h"

// The absolute file name of the running program's executable, with links resolved. Raises Exception when
// the system does not tell it.
AnsiString ModuleFileName();
