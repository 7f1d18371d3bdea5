#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Small files whose headers claim far more than they hold, made here byte by byte (or from a small picture of
// libjpeg's, its size rewritten): each must be refused before the memory it claims is taken, with the message
// its decoder gives.
struct OversizedPicture {
    const char* Name;
    std::string File;
    std::vector<std::uint8_t> Bytes;
    std::string Message;

    friend void PrintTo(const OversizedPicture& c, std::ostream* out) { *out << c.Name; }
};

// PNG files with an ancillary chunk (tEXt, zTXt, iTXt, sPLT, pCAL, sCAL) whose length claims 2 GB, PNG and
// JPEG files past the pixel limit, WebP files whose canvas is (an animation) or whose lossless picture is 16383
// x 16383, a progressive JPEG within the pixel limit whose coefficients pass libjpeg's memory limit, a PNG
// wider than libpng's limit and an SVG drawing past the pixel limit.
std::vector<OversizedPicture> OversizedPictures();

// The JPEG with the size of its frame (baseline or progressive) rewritten, its data left as it was.
std::vector<std::uint8_t> WithFrameSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height);

// The message of a picture refused for its pixels.
std::string PixelLimitMessage(int width, int height);
