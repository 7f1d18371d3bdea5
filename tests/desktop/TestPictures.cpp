/*
 * Makes pictures from a formula and turns both a bitmap in memory and an image file into the same
 * flat R, G, B bytes, so that a test can compare the two with one equality.
 */
#include "tests/desktop/TestPictures.h"

#include "tests/support/RunProgram.h"

std::unique_ptr<TBitmap> TestPicture(int width, int height, int seed)
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(width, height);
    // Each channel keeps only its low byte: at x = 40 with seed 1 red comes to 281 and is stored
    // as 25.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->ScanLine(y)[x] =
                PixelFromRGB(static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 11 + 2 * seed),
                             static_cast<std::uint8_t>((x ^ y) * 5 + 3 * seed));
    return picture;
}

std::vector<std::uint8_t> RgbOf(const TBitmap& picture)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TPixel pixel = picture.ScanLine(y)[x];
            // Red sits in bits 16 to 23, and each cast drops what lies above its byte: 0x123456
            // gives 0x12, 0x34, 0x56.
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                                       static_cast<std::uint8_t>(pixel)});
        }
    return bytes;
}

std::vector<std::uint8_t> DecodedRgb(const std::string& file)
{
    const ProgramResult decoded = RunProgram({ImageMagick, file, "-depth", "8", "rgb:-"});
    if (decoded.ExitCode != 0)
        return {};
    return {decoded.Output.begin(), decoded.Output.end()};
}
