#pragma once
#include <cstdint>
#include <span>

#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureOrientation.h"

// The EXIF orientation of a JPEG file, read by libexif from its APP1 "Exif" marker. A file without the tag,
// one that cannot be read, a damaged Exif block or a value outside 1 to 8 is upright; nothing is reported.
PictureOrientation ExifOrientation(const AnsiString& fileName);

// The orientation an Exif block holds, read by libexif as for a JPEG: the block of a PNG's eXIf chunk or a
// WebP's EXIF chunk, its TIFF data with or without the "Exif\0\0" header before it. Upright as above.
PictureOrientation ExifBlockOrientation(std::span<const std::uint8_t> block);
