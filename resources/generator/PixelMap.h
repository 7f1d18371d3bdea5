#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A small picture written as text, one character per pixel:
//
//   # the arrow
//   colour . ffffff white
//   colour g 008000 dark green
//   .........
//   ....g....
//
// A colour line gives a character and the colour it stands for (red, green and blue in hexadecimal),
// perhaps followed by a few words about it. The rows follow the colours, top row first; a row holds no
// space, does not begin with '#', and all rows are equally long. Lines beginning with '#' and blank lines
// are skipped. The colours keep the order they are named in, which is the order of the bitmap's palette.
struct PaletteColour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
};

struct PixelMap {
    int Width = 0;
    int Height = 0;
    std::vector<PaletteColour> Palette;
    std::vector<std::uint8_t> Pixels;  // palette indices, row by row from the top
};

// The bitmaps made from pixel maps have 4 bits per pixel.
constexpr std::size_t MaxPixelMapColours = 16;

// A fault in a pixel map; Line is 0 when it concerns the whole map.
class PixelMapError : public std::runtime_error {
public:
    PixelMapError(int line, const std::string& fault) : std::runtime_error(fault), Line(line) {}

    int Line;
};

// Reads a pixel map; throws PixelMapError at its first fault.
PixelMap ParsePixelMap(std::string_view text);
