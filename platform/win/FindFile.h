#pragma once
#include "platform/base/SysUtils.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/WinTypes.h"

// What a folder search reports of one entry: its attributes and its bare name, NUL-terminated. A file
// name on Linux has at most 255 bytes, so every name fits whole.
struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes = 0;
    char cFileName[MAX_PATH] = {};
};

// The folder search. `pattern` is an optional folder part ending in "/" and a file-name pattern with "*"
// and "?" matched against the whole name, letter case ignored; without a folder part the current folder
// is searched. The entries come in a stable order, by name with letter case ignored, and never include
// "." and "..".
//
// FindFirstFileA fills `findData` with the first entry and returns the search's handle, or
// INVALID_HANDLE_VALUE when nothing matches or the folder cannot be read. FindNextFileA fills in the next
// entry and returns true, or false once no entry is left. FindClose ends the search; every handle that
// FindFirstFileA returned must be closed once. An unknown or closed handle is refused with false.
HANDLE FindFirstFileA(const AnsiString& pattern, WIN32_FIND_DATAA* findData);
bool FindNextFileA(HANDLE search, WIN32_FIND_DATAA* findData);
bool FindClose(HANDLE search);
