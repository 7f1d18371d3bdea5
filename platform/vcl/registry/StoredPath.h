#pragma once
#include "platform/base/SysUtils.h"

// The store keeps a path with every backslash doubled. On Linux a backslash is a character of a file name, so a
// path goes into the store with each one doubled and comes out with each pair made one again.
AnsiString StoredFormOfPath(const AnsiString& path);
AnsiString PathOfStoredForm(const AnsiString& stored);
