#pragma once
#include <libheif/heif.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

// The picture's pixels written as stored pixels of a file that says how to stand them upright, the
// orientation an EXIF value from 1 to 8: a HEIC or AVIF (the format given) by libheif's encoder, its rotation
// and mirror in the file's own transformations, lossy at a high quality; a JPEG XL by libjxl's encoder,
// lossless, the orientation in its header. The HEIF file holds the Exif block given, if any, as a phone's photo
// does. Each fails the test and leaves no file when the encoder refuses.
void WriteOrientedHeif(const std::string& file, const TBitmap& picture, heif_compression_format format, int orientation,
                       const std::vector<std::uint8_t>& exif = {});
void WriteOrientedJpegXl(const std::string& file, const TBitmap& picture, int orientation);
