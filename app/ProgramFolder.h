#pragma once
#include "platform/base/SysUtils.h"

// The folder part of a file's full path: everything before the last "/", or "/" itself for a file at the
// root of the file system.
AnsiString FolderOfPath(const AnsiString& path);
