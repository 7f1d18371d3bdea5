#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"

// A PNG file's pixels as 0x00RRGGBB words, rows top first, with its size; nothing when libpng cannot read it.
struct PngPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

PngPixels ReadPng(const std::filesystem::path& path);

// The PNG file's pixels as a bitmap; an empty one when libpng cannot read it.
std::unique_ptr<TBitmap> BitmapOfPng(const std::filesystem::path& path);
