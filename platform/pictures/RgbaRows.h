#pragma once
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics/Color.h"

// Paints the sampled columns of one row of 8-bit red, green, blue, alpha pixels into `out`, one pixel a
// column, each laid over the background: transparent pixels show it, half-transparent ones mix with it.
void PaintRgbaRow(const std::uint8_t* rgba, const std::vector<int>& columns, TPixel background, TPixel* out);
