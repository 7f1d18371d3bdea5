/*
 * Lays RGBA pixels over a background colour, for one row or for a whole picture in memory. The
 * picture's rows all go through PaintRgbaRow.
 */
#include "platform/pictures/RgbaRows.h"

namespace {

// One channel of the pixel over the background's, rounded to the nearest level.
std::uint8_t Over(unsigned value, unsigned backdrop, unsigned alpha)
{
    // Adding 127 rounds to nearest: 200 over 101 at alpha 128 is 38427 / 255, about 150.7, and
    // gives 151 where plain division would give 150.
    return static_cast<std::uint8_t>((value * alpha + backdrop * (255 - alpha) + 127) / 255);
}

}  // namespace

void PaintRgbaRow(const std::uint8_t* rgba, const std::vector<int>& columns, TPixel background, TPixel* out)
{
    const unsigned red = (background >> 16) & 0xFF;
    const unsigned green = (background >> 8) & 0xFF;
    const unsigned blue = background & 0xFF;
    // Columns may repeat or skip, as `out` moves on by one for each entry whatever its source.
    for (const int column : columns) {
        const std::uint8_t* pixel = rgba + 4 * static_cast<std::size_t>(column);
        const unsigned alpha = pixel[3];
        *out++ = alpha == 255 ? PixelFromRGB(pixel[0], pixel[1], pixel[2])
                              : PixelFromRGB(Over(pixel[0], red, alpha), Over(pixel[1], green, alpha),
                                             Over(pixel[2], blue, alpha));
    }
}

void PaintRgbaPicture(const std::uint8_t* rgba, std::size_t stride, int width, int height, TBitmap& target,
                      const SamplingPlan& plan, TColor background)
{
    // The plan comes before any ScanLine call because it may size the target.
    const PictureSampling sampling = plan(width, height);
    const TPixel backdrop = ColorToPixel(background);
    for (std::size_t i = 0; i < sampling.Rows.size(); ++i)
        PaintRgbaRow(rgba + stride * static_cast<std::size_t>(sampling.Rows[i]), sampling.Columns, backdrop,
                     target.ScanLine(sampling.Origin.Y + static_cast<int>(i)) + sampling.Origin.X);
}
