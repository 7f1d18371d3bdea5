#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture as libjpeg decodes it: rows top first, each pixel red, green, blue or one grey byte.
struct DecodedJpeg {
    int Width = 0;
    int Height = 0;
    int Components = 0;  // 3 for colour, 1 for grey
    std::vector<std::uint8_t> Samples;

    const std::uint8_t* Pixel(int x, int y) const;
    // The pixel as 0x00RRGGBB, grey repeated in all three.
    std::uint32_t Rgb(int x, int y) const;
};

// libjpeg's own decode of the file with every decompression parameter at its default, warnings ignored.
// Throws std::runtime_error with the library's message when the file cannot be decoded.
DecodedJpeg ReferenceDecode(const std::string& path);
