#pragma once
#include "platform/base/SysUtils.h"
#include "platform/vcl/graphics/LargeBuffer.h"

// The whole picture file, for the libraries that decode from memory. A file that cannot be opened or read,
// or that is larger than a decoded picture may be, fails with a message naming the format ("WebP") and the
// file.
LargeBuffer ReadPictureFile(const AnsiString& fileName, const char* format);
