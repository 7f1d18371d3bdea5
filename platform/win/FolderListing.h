#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinTypes.h"

// One entry of a folder with the Win32 attributes it stands for.
struct FolderEntry {
    std::string Name;
    DWORD Attributes = 0;
};

// The entries of `folder` whose names match the wildcard `namePattern`, ordered by name with letter case
// ignored (bytewise where names differ only in case). The folder's own "." and ".." are never listed. A
// folder that cannot be read lists nothing.
std::vector<FolderEntry> ListFolder(const std::string& folder, std::string_view namePattern);
