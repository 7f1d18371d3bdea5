/*
 * Checks DrawPicture pixel by pixel, stretched and at the picture's own size. The source is filled
 * with markers that encode their coordinates, so a wallpaper pixel shows which source pixel was
 * taken. The expected pixel is worked out from the case's sizes and offsets, with the desktop
 * colour wherever no picture lands.
 */
#include "compose/Wallpaper.h"

#include <gtest/gtest.h>

#include "tests/CaseName.h"

namespace {

// A picture whose every pixel tells where it came from.
TPixel Marker(int x, int y)
{
    // The first two values keep the low bytes and the third the multiples of 256: (1000, 500)
    // gives 232, 244 and 3 * 16 + 1 = 49. Markers stay distinct while both coordinates are below
    // 4096.
    return PixelFromRGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                        static_cast<std::uint8_t>(x / 256 * 16 + y / 256));
}

struct PictureCase {
    const char* Name;
    int PictureWidth;
    int PictureHeight;
    int ScreenWidth;
    int ScreenHeight;
    bool Scale;
    // Where the picture's pixel (0, 0) lands when it is drawn at its own size.
    int Left;
    int Top;
};

class DrawPictureOn : public testing::TestWithParam<PictureCase> {};

TEST_P(DrawPictureOn, TheScreen)
{
    const PictureCase& c = GetParam();
    TBitmap picture;
    picture.SetSize(c.PictureWidth, c.PictureHeight);
    for (int y = 0; y < c.PictureHeight; ++y)
        for (int x = 0; x < c.PictureWidth; ++x)
            picture.ScanLine(y)[x] = Marker(x, y);
    TBitmap wallpaper;
    wallpaper.SetSize(c.ScreenWidth, c.ScreenHeight);
    DrawPicture(&wallpaper, &picture, c.Scale);

    const TPixel desktop = ColorToPixel(clBackground);
    for (int y = 0; y < c.ScreenHeight; ++y)
        for (int x = 0; x < c.ScreenWidth; ++x) {
            TPixel expected = desktop;
            // An empty picture has nothing to sample; its range below is empty too, so the desktop
            // colour stays.
            if (c.Scale && c.PictureWidth > 0) {
                // Division rounds down: with 400 columns on 1280, x = 1279 takes column 399, the
                // last.
                expected = Marker(x * c.PictureWidth / c.ScreenWidth, y * c.PictureHeight / c.ScreenHeight);
            } else if (x >= c.Left && x < c.Left + c.PictureWidth && y >= c.Top && y < c.Top + c.PictureHeight) {
                expected = Marker(x - c.Left, y - c.Top);
            }
            ASSERT_EQ(wallpaper.ScanLine(y)[x], expected) << x << "," << y;
        }
}

// Offsets halve each size separately: 1024 / 2 - 101 / 2 = 462, whereas (1024 - 101) / 2 would
// give 461.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawPictureOn,
    testing::Values(PictureCase{"odd_picture_centred_by_halves", 101, 101, 1024, 768, false, 462, 334},
                    PictureCase{"larger_picture_shows_its_middle", 2000, 1000, 1024, 768, false, -488, -116},
                    PictureCase{"picture_of_the_screens_size", 1024, 768, 1024, 768, false, 0, 0},
                    PictureCase{"screens_shape_stretched_over_it", 400, 250, 1280, 800, true, 0, 0},
                    PictureCase{"empty_picture_leaves_the_desktop_colour", 0, 0, 320, 200, false, 160, 100},
                    PictureCase{"empty_picture_stretched_leaves_the_desktop_colour", 0, 0, 320, 200, true, 0, 0}),
    CaseName());

}  // namespace
