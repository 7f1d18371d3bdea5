#pragma once
#include <cstdint>
#include <vector>

// How a fixture JPEG is coded: colour with chroma halved both ways (4:2:0), across only (4:2:2) or kept whole
// (4:4:4), one grey component, or four CMYK components.
enum class JpegColour { Colour420, Colour444, Grey, Cmyk, Colour422 };

struct JpegOptions {
    int Width = 16;
    int Height = 16;
    JpegColour Colour = JpegColour::Colour420;
    bool Progressive = false;
    // The JFIF density: unit 0 (aspect ratio only), 1 (dots per inch) or 2 (dots per centimetre).
    std::uint8_t DensityUnit = 0;
    std::uint16_t XDensity = 1;
    std::uint16_t YDensity = 1;
};

// A JPEG file made by libjpeg's encoder from a fixed photograph-like picture (gradients, sharp edges and
// noise), so that decoding it exercises the whole decoder. The same options always give the same bytes.
std::vector<std::uint8_t> MakeJpeg(const JpegOptions& options);
