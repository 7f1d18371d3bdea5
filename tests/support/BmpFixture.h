/*
 * Builds BMP files in memory for tests from a size, a palette and rows of already packed pixel
 * bytes. Build writes the file header, the info header, the palette and the padded rows in that
 * order, with PutLE writing the header numbers low byte first. Nothing checks that the fields
 * agree, so a test can also describe an inconsistent file.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/graphics/Color.h"

using Bytes = std::vector<std::uint8_t>;

// 2835 in 4 bytes becomes 13 0B 00 00 in hexadecimal. The size must not exceed 8, since a shift by
// 64 bits is undefined.
inline void PutLE(Bytes& out, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A BMP file assembled byte by byte, independent of the code under test.
struct BmpFixture {
    int Width = 0;
    int Height = 0;  // negative for rows stored top row first
    int Bits = 24;
    std::vector<TPixel> Palette;
    std::vector<Bytes> Rows;  // as stored, without padding
    // 12 selects the old core header, with 2-byte sizes and 3-byte palette entries. Other values
    // get the 40-byte layout, filled up with zeros when larger.
    int HeaderSize = 40;

    Bytes Build() const
    {
        const bool core = HeaderSize == 12;
        const std::size_t entry = core ? 3 : 4;
        // Rows are rounded up to whole groups of 32 bits: 9 pixels of 4 bits are 36 bits, so (36 +
        // 31) / 32 * 4 = 8 bytes.
        const std::size_t stride = (static_cast<std::size_t>(Width) * Bits + 31) / 32 * 4;
        const std::size_t offset = 14 + HeaderSize + Palette.size() * entry;
        Bytes out;
        out.push_back('B');
        out.push_back('M');
        // Sizes follow the rows actually given, not Height, which may be negative.
        PutLE(out, offset + stride * Rows.size(), 4);
        PutLE(out, 0, 4);
        PutLE(out, offset, 4);
        PutLE(out, HeaderSize, 4);
        if (core) {
            PutLE(out, Width, 2);
            PutLE(out, Height, 2);
            PutLE(out, 1, 2);
            PutLE(out, Bits, 2);
        } else {
            PutLE(out, static_cast<std::uint32_t>(Width), 4);
            PutLE(out, static_cast<std::uint32_t>(Height), 4);
            PutLE(out, 1, 2);
            PutLE(out, Bits, 2);
            PutLE(out, 0, 4);
            PutLE(out, stride * Rows.size(), 4);
            PutLE(out, 2835, 4);
            PutLE(out, 2835, 4);
            PutLE(out, Palette.size(), 4);
            PutLE(out, 0, 4);
            out.resize(14 + HeaderSize, 0);
        }
        for (TPixel p : Palette) {
            out.push_back(static_cast<std::uint8_t>(p));
            out.push_back(static_cast<std::uint8_t>(p >> 8));
            out.push_back(static_cast<std::uint8_t>(p >> 16));
            if (!core)
                out.push_back(0);
        }
        for (const Bytes& row : Rows) {
            Bytes padded = row;
            padded.resize(stride, 0);
            out.insert(out.end(), padded.begin(), padded.end());
        }
        return out;
    }
};
