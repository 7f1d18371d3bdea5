#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/support/ReferenceBitmap.h"

// The Exif block of a phone's photo as libexif writes it ("Exif\0\0" and the TIFF data), holding the
// orientation tag with the value given, or none at all for 0.
std::vector<std::uint8_t> ExifBlock(int orientation);
// The JPEG file with an APP1 marker holding `payload` put right after its start-of-image marker.
std::vector<std::uint8_t> WithApp1(const std::vector<std::uint8_t>& jpeg, const std::vector<std::uint8_t>& payload);
// A colour JPEG made by cjpeg, its four corners red, green, blue and yellow, blended in between. Its colour is
// kept whole (4:4:4): libjpeg-turbo upsamples halved chroma with a bias that alternates by column, so a
// transposed 4:2:0 picture would differ from its turned copy by more than its IDCT rounding.
std::vector<std::uint8_t> CornersJpeg(const std::string& folder, int width, int height);

// How a fixture PNG is stored: libpng's colour type and bit depth, and whether it is interlaced (Adam7).
struct PngOptions {
    int Width = 97;
    int Height = 61;
    int ColourType = 2;  // PNG_COLOR_TYPE_RGB
    int BitDepth = 8;
    bool Interlaced = false;
    // A palette picture with a transparency chunk, an RGB or grey one with a transparent colour.
    bool Transparency = false;
};
// A PNG file written by libpng: gradients, sharp edges and, where the type has alpha, every opacity.
std::vector<std::uint8_t> MakePng(const PngOptions& options);

// The picture that pngtopam -alphapam or dwebp -pam makes of the file (the tool's own decode), laid over the
// colour as the program lays transparent pixels over the desktop colour; 16-bit samples rounded to 8.
std::unique_ptr<TBitmap> ToolDecodeOver(const std::vector<std::string>& command, std::uint32_t background);
