#pragma once
#include <vector>

#include "platform/base/SysUtils.h"

// The picture files of the folder (given without a trailing separator): the "*.jpg", "*.jpeg", "*.png" and
// "*.webp" files, the extension in any case, by their bare names in the order of the folder search; folders
// are left out.
std::vector<AnsiString> PictureFiles(const AnsiString& folder);
