#pragma once
#include <webp/decode.h>

#include "platform/base/SysUtils.h"

// Raises the error of a WebP file that libwebp could not decode, naming its status.
[[noreturn]] void RaiseWebpStatus(const AnsiString& fileName, VP8StatusCode status);
