#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// A PNG file's pixels as 0x00RRGGBB words, rows top first, with its size; nothing when libpng cannot read it.
struct PngPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

PngPixels ReadPng(const std::filesystem::path& path);
