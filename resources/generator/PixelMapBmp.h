#pragma once
#include <cstdint>
#include <vector>

#include "resources/generator/PixelMap.h"

// The pixel map as an uncompressed BMP file of 4 bits per pixel with a palette of 16 entries: its own colours
// in their order, black after them.
std::vector<std::uint8_t> EncodePixelMapBmp(const PixelMap& map);
