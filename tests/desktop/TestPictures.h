#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

// ImageMagick's own convert, the independent reader of the pictures we write and of the screen's pixels.
inline const std::string ImageMagick = "/usr/bin/convert";

// A picture whose neighbouring pixels all differ, so that a shifted, swapped or lost row or channel shows;
// `seed` makes another picture of the same size.
std::unique_ptr<TBitmap> TestPicture(int width, int height, int seed);

// The picture's pixels as bytes R, G, B, rows from the top.
std::vector<std::uint8_t> RgbOf(const TBitmap& picture);

// The pixels of an image file as ImageMagick reads them, in the same layout; empty when it cannot.
std::vector<std::uint8_t> DecodedRgb(const std::string& file);
