#include "platform/desktop/MonitorFill.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/desktop/TestPictures.h"

namespace {

// In TestPicture of seed 0 the red of a pixel is its column times 7 and the green its row times 11, modulo
// 256; these undo that, so that every pixel drawn from it tells where in the picture it came from.
int ColumnOf(TPixel pixel) { return static_cast<int>((pixel >> 16 & 0xFF) * 183 % 256); }
int RowOf(TPixel pixel) { return static_cast<int>((pixel >> 8 & 0xFF) * 163 % 256); }

bool Inside(const MonitorArea& monitor, int x, int y)
{
    return x >= monitor.Left && x < monitor.Left + monitor.Width && y >= monitor.Top &&
           y < monitor.Top + monitor.Height;
}

TEST(MonitorFillTest, CoversEveryMonitorWithThePictureScaledToFillAndCutEvenly)
{
    constexpr int Width = 96;  // 3:2
    constexpr int Height = 64;
    const auto picture = TestPicture(Width, Height, 0);
    const std::vector<MonitorArea> monitors = {
        {0, 0, Width, Height},  // the picture's own size
        {96, 0, 64, 64},        // square: cut at the sides
        {160, 0, 160, 60},      // wide: cut at the top and the bottom
        {0, 64, 48, 32},        // half the size
        {200, 100, 30, 20},     // the same proportions, scaled by an odd step
    };
    TBitmap root;
    root.SetSize(320, 140);
    FillMonitors(*picture, monitors, root);

    for (int y = 0; y < root.Height(); ++y) {
        for (int x = 0; x < root.Width(); ++x) {
            const TPixel pixel = root.ScanLine(y)[x];
            const auto monitor = std::find_if(monitors.begin(), monitors.end(),
                                              [&](const MonitorArea& area) { return Inside(area, x, y); });
            if (monitor == monitors.end()) {
                ASSERT_EQ(pixel, ColorToPixel(clBlack)) << "outside every monitor at " << x << ", " << y;
                continue;
            }
            // The part of the picture under this pixel, when the picture is scaled by the larger of the two
            // ratios and centred on the monitor: the pixel shows a point of it, give or take a pixel of rounding.
            const double scale = std::max(double(monitor->Width) / Width, double(monitor->Height) / Height);
            const double left = (x - monitor->Left - monitor->Width / 2.0) / scale + Width / 2.0;
            const double top = (y - monitor->Top - monitor->Height / 2.0) / scale + Height / 2.0;
            const double column = ColumnOf(pixel) + 0.5;
            const double row = RowOf(pixel) + 0.5;
            ASSERT_TRUE(column >= left - 1 && column <= left + 1 / scale + 1) << "column " << column << " at " << x;
            ASSERT_TRUE(row >= top - 1 && row <= top + 1 / scale + 1) << "row " << row << " at " << y;
        }
    }
    // On the monitor of its own size, the picture pixel for pixel.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(root.ScanLine(y)[x], picture->ScanLine(y)[x]) << x << ", " << y;
}

TEST(MonitorFillTest, ShowsTheLaterOfTwoOverlappingMonitors)
{
    const auto picture = TestPicture(40, 30, 0);
    TBitmap root;
    root.SetSize(40, 30);
    FillMonitors(*picture, {{0, 0, 20, 30}, {0, 0, 40, 30}}, root);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(root.ScanLine(y)[x], picture->ScanLine(y)[x]) << x << ", " << y;
}

}  // namespace
