#pragma once
#include <cstdint>
#include <span>

#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Bitmap.h"

// Loads the bytes of a BMP file into the bitmap the way the program loads its resources: through a memory
// stream.
inline void LoadBitmapBytes(std::span<const std::uint8_t> bytes, TBitmap& bitmap)
{
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    bitmap.LoadFromStream(&stream);
}
