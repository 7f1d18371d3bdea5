#pragma once
#include <string_view>

#include "platform/vcl/graphics/Bitmap.h"

// Loads the bitmap from the picture built into the program under that name; raises Exception when there is
// none.
void LoadResourceBitmap(TBitmap& bitmap, std::string_view name);
