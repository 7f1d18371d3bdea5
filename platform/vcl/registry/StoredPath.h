#pragma once
#include "platform/base/SysUtils.h"

// The store keeps a path with every backslash doubled, as the system's own tools write it; on Linux a
// backslash is a character of a file name, so a path is stored with each one doubled and read back with
// each pair made one again.
AnsiString StoredFormOfPath(const AnsiString& path);
AnsiString PathOfStoredForm(const AnsiString& stored);
