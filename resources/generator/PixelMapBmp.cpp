/*
 * Lays a pixel map out as the bytes of a BMP file: the two headers, the palette, then the pixel
 * rows. One BmpLayout feeds both headers and the row size, so that they agree on the picture's
 * shape.
 */
#include "resources/generator/PixelMapBmp.h"

#include "platform/vcl/graphics/BmpFormat.h"

std::vector<std::uint8_t> EncodePixelMapBmp(const PixelMap& map)
{
    const BmpLayout layout{.Width = map.Width,
                           .Height = map.Height,
                           .BitsPerPixel = 4,
                           .PaletteEntries = static_cast<std::uint32_t>(MaxPixelMapColours)};
    std::vector<std::uint8_t> bytes;
    const auto fileHeader = BmpFileHeader(layout);
    const auto infoHeader = BmpInfoHeader(layout);
    bytes.insert(bytes.end(), fileHeader.begin(), fileHeader.end());
    bytes.insert(bytes.end(), infoHeader.begin(), infoHeader.end());

    // All 16 entries are written even for a map of two colours, because the layout given to the
    // headers promises that many.
    for (std::size_t entry = 0; entry < layout.PaletteEntries; ++entry) {
        const PaletteColour colour = entry < map.Palette.size() ? map.Palette[entry] : PaletteColour{};
        bytes.insert(bytes.end(), {colour.Blue, colour.Green, colour.Red, 0});
    }

    // Bottom row first, two pixels a byte with the left one in the high half, each row padded with zeros.
    const std::size_t rowBytes = BmpRowBytes(layout.Width, layout.BitsPerPixel);
    for (int y = map.Height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        const std::uint8_t* pixels = map.Pixels.data() + static_cast<std::size_t>(y) * map.Width;
        // Pixels 3, 10, 5 become the bytes 0x3A, 0x50. An index must be below 16 to fit its half.
        for (int x = 0; x < map.Width; ++x)
            row[x / 2] |= static_cast<std::uint8_t>(pixels[x] << (x % 2 == 0 ? 4 : 0));
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}
