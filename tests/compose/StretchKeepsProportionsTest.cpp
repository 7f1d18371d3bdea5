// A stretched picture is scaled by one factor so that it covers the screen, and what passes the screen is cut
// evenly on both sides; a picture of the screen's own shape is stretched exactly as before.
#include "compose/Wallpaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/vcl/graphics/Canvas.h"
#include "tests/CaseName.h"

namespace {

constexpr TPixel Paper = PixelFromRGB(250, 240, 200);
constexpr TPixel Ink = PixelFromRGB(10, 20, 30);

struct StretchCase {
    const char* Name;
    int PictureWidth;
    int PictureHeight;
    int ScreenWidth;
    int ScreenHeight;
};

// A filled circle in the middle of the picture, its diameter two thirds of the shorter side of what shows.
void PaintCircle(TBitmap& picture, int width, int height, double shownWidth, double shownHeight, double& radius)
{
    radius = std::min(shownWidth, shownHeight) / 3.0;
    picture.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - width / 2.0;
            const double dy = y + 0.5 - height / 2.0;
            picture.ScanLine(y)[x] = dx * dx + dy * dy <= radius * radius ? Ink : Paper;
        }
}

struct InkBox {
    int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1;
    bool PaperEverywhereElse = true;
};

InkBox InkOf(const TBitmap& wallpaper)
{
    InkBox box;
    for (int y = 0; y < wallpaper.Height(); ++y)
        for (int x = 0; x < wallpaper.Width(); ++x) {
            const TPixel pixel = wallpaper.ScanLine(y)[x];
            if (pixel == Ink) {
                box.Left = std::min(box.Left, x);
                box.Right = std::max(box.Right, x);
                box.Top = std::min(box.Top, y);
                box.Bottom = std::max(box.Bottom, y);
            } else if (pixel != Paper) {
                box.PaperEverywhereElse = false;
            }
        }
    return box;
}

class StretchOf : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchOf, CoversTheScreenKeepingTheCircleRoundAndCentred)
{
    const StretchCase& c = GetParam();
    double radius = 0;
    const double factor = std::max(double(c.ScreenWidth) / c.PictureWidth, double(c.ScreenHeight) / c.PictureHeight);
    TBitmap picture;
    PaintCircle(picture, c.PictureWidth, c.PictureHeight, c.ScreenWidth / factor, c.ScreenHeight / factor, radius);
    TBitmap wallpaper;
    wallpaper.SetSize(c.ScreenWidth, c.ScreenHeight);
    DrawPicture(&wallpaper, &picture, true);

    const InkBox box = InkOf(wallpaper);
    // No desktop colour anywhere: the picture covers the screen.
    EXPECT_TRUE(box.PaperEverywhereElse);
    const int inkWidth = box.Right - box.Left + 1;
    const int inkHeight = box.Bottom - box.Top + 1;
    EXPECT_LE(std::abs(inkWidth - inkHeight), 1) << inkWidth << " x " << inkHeight;
    EXPECT_NEAR(inkWidth, 2 * radius * factor, std::max(factor, 1.0) + 1);
    // Cut evenly: the circle stays in the middle of the screen, its margins on opposite sides within a pixel
    // each of the same.
    EXPECT_LE(std::abs(box.Left - (c.ScreenWidth - 1 - box.Right)), 2) << box.Left << ", " << box.Right;
    EXPECT_LE(std::abs(box.Top - (c.ScreenHeight - 1 - box.Bottom)), 2) << box.Top << ", " << box.Bottom;
}

INSTANTIATE_TEST_SUITE_P(Pictures, StretchOf,
                         testing::Values(StretchCase{"FourByThreeOnSixteenByNine", 400, 300, 1280, 720},
                                         StretchCase{"FourByThreeOnSixteenByTen", 400, 300, 1280, 800},
                                         StretchCase{"SixteenByNineOnFourByThree", 640, 360, 1024, 768},
                                         StretchCase{"TallOnSixteenByNine", 300, 640, 1280, 720},
                                         StretchCase{"LargerThanTheScreen", 3000, 2000, 1280, 720},
                                         StretchCase{"OwnShapeLarger", 2560, 1440, 1280, 720},
                                         StretchCase{"OwnShapeSmaller", 320, 180, 1280, 720}),
                         CaseName());

struct ShapeCase {
    const char* Name;
    int PictureWidth;
    int PictureHeight;
    int ScreenWidth;
    int ScreenHeight;
};

class ScreensShape : public testing::TestWithParam<ShapeCase> {};

// Within a pixel of the screen's shape the picture is stretched as the canvas stretches it, pixel for pixel.
TEST_P(ScreensShape, IsStretchedAsBefore)
{
    const ShapeCase& c = GetParam();
    TBitmap picture;
    picture.SetSize(c.PictureWidth, c.PictureHeight);
    for (int y = 0; y < c.PictureHeight; ++y)
        for (int x = 0; x < c.PictureWidth; ++x)
            picture.ScanLine(y)[x] = PixelFromRGB(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                                  static_cast<std::uint8_t>(x ^ y));
    TBitmap wallpaper;
    wallpaper.SetSize(c.ScreenWidth, c.ScreenHeight);
    DrawPicture(&wallpaper, &picture, true);
    TBitmap before;
    before.SetSize(c.ScreenWidth, c.ScreenHeight);
    before.Canvas()->StretchDraw(Rect(0, 0, c.ScreenWidth, c.ScreenHeight), &picture);

    for (int y = 0; y < c.ScreenHeight; ++y)
        ASSERT_TRUE(std::equal(before.ScanLine(y), before.ScanLine(y) + c.ScreenWidth, wallpaper.ScanLine(y)))
            << "row " << y;
}

// 1366 x 768 is not quite 16:9: a 1920 x 1080 picture scaled to its width is 768.375 high.
INSTANTIATE_TEST_SUITE_P(Pictures, ScreensShape,
                         testing::Values(ShapeCase{"Exactly", 1920, 1080, 1280, 720},
                                         ShapeCase{"WithinAPixelTaller", 1920, 1081, 1366, 768},
                                         ShapeCase{"WithinAPixelWider", 1921, 1080, 1366, 768},
                                         ShapeCase{"SmallerThanTheScreen", 160, 100, 1280, 800}),
                         CaseName());

}  // namespace
