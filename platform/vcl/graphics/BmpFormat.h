#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "platform/base/Classes.h"
#include "platform/vcl/graphics/PixelView.h"

// The Windows BMP file format, uncompressed: a 14-byte file header, a 40-byte info header, a palette for
// 8 bits per pixel and less, then the rows, bottom row first, each padded with zeros to four bytes.

struct BmpLayout {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint16_t BitsPerPixel = 24;
    std::uint32_t PaletteEntries = 0;
    std::int32_t XPixelsPerMetre = 0;
    std::int32_t YPixelsPerMetre = 0;
};

constexpr std::uint32_t BmpFileHeaderSize = 14;
constexpr std::uint32_t BmpInfoHeaderSize = 40;

// Bytes of one stored row: the pixels' bits rounded up to a multiple of four bytes.
constexpr std::uint64_t BmpRowBytes(std::int64_t width, int bitsPerPixel)
{
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

std::array<std::uint8_t, BmpFileHeaderSize> BmpFileHeader(const BmpLayout& layout);
std::array<std::uint8_t, BmpInfoHeaderSize> BmpInfoHeader(const BmpLayout& layout);

// Reads a BMP file from the stream's position to its end: 1, 4, 8, 24 or 32 bits per pixel, rows stored
// bottom-up or top-down. Once the whole file is checked, `target` is asked for the pixels of the size the
// file gives, and they are decoded into them. A damaged or cut-short file raises an Exception that says what
// is wrong before `target` is asked.
void ReadBmp(TStream& stream, const std::function<PixelView(int width, int height)>& target);

// Writes the pixels as a 24-bit BMP file.
void WriteBmp24(TStream& stream, const ConstPixelView& pixels);
