#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Color.h"

// Paints the sampled columns of one row of 8-bit red, green, blue, alpha pixels into `out`, one pixel a
// column, each laid over the background: transparent pixels show it, half-transparent ones mix with it.
void PaintRgbaRow(const std::uint8_t* rgba, const std::vector<int>& columns, TPixel background, TPixel* out);

// Paints a whole decoded picture of such rows, `stride` bytes apart, through the sampling the plan gives for
// its size.
void PaintRgbaPicture(const std::uint8_t* rgba, std::size_t stride, int width, int height, TBitmap& target,
                      const SamplingPlan& plan, TColor background);
