#include <gtest/gtest.h>

#include "tests/calendar/CalendarFixture.h"

namespace {

TEST(DrawCalendarHaloTest, RingsTheTextsOffTheBandsInWhiteByTheirOffset)
{
    // On 17 September 2004: the date line, 8 September (a black number in row 1, column 3), and the first
    // line of names below the band that follows the month's five rows.
    const int namesTop = SmallCentre.Bottom(5) + 15;
    const struct {
        const char* What;
        CalendarSettings Settings;
        TRect Area;
        int Offset;
    } cases[] = {
        {"small date line", {.Size = CalendarSize::Small}, Rect(0, 0, 1024, 33), 2},
        {"big date line", {.Size = CalendarSize::Big}, Rect(0, 0, 1024, 51), 4},
        {"small number", {.Size = CalendarSize::Small}, SmallTopLeft.Inside(1, 3), 2},
        {"big number", {.Size = CalendarSize::Big}, Rect(136 + 3, 75 + 51 + 3, 204 - 3, 75 + 102 - 3), 4},
        {"names", {.NameDays = true, .Place = CalendarPlace::Centre}, Rect(0, namesTop, 1024, namesTop + 15), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto bitmap = CalendarOn({2004, 9, 17}, c.Settings);
        const TRect drawn = DrawnBounds(*bitmap, c.Area);
        const TRect ink = InkBounds(*bitmap, c.Area);
        ASSERT_GT(ink.Width(), 0);
        EXPECT_EQ(ink.Left - drawn.Left, c.Offset);
        EXPECT_EQ(drawn.Right - ink.Right, c.Offset);
        EXPECT_EQ(ink.Top - drawn.Top, c.Offset);
        EXPECT_EQ(drawn.Bottom - ink.Bottom, c.Offset);
    }
}

// Whether every pixel that is red or black in full has white, or more ink, at each distance from 1 to the
// halo's offset in the four directions: whether the halo is one outline with no picture between it and the
// text. Four copies at the offset alone leave the picture showing through where strokes are thinner than it.
// The lines of today's frame round `framed` are no text and are passed over.
bool HaloClosesAround(const TBitmap& bitmap, int offset, const TRect& framed)
{
    const auto onFrame = [&](int x, int y) {
        const bool nearOutside = x >= framed.Left - 1 && x <= framed.Right && y >= framed.Top - 1 && y <= framed.Bottom;
        const bool inside = x > framed.Left + 1 && x < framed.Right - 2 && y > framed.Top + 1 && y < framed.Bottom - 2;
        return nearOutside && !inside;
    };
    const TPixel background = ColorToPixel(Background);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TPixel pixel = bitmap.ScanLine(y)[x];
            if ((pixel != ColorToPixel(clBlack) && pixel != ColorToPixel(clRed)) || onFrame(x, y))
                continue;
            for (int distance = 1; distance <= offset; ++distance) {
                for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}}) {
                    const int atX = x + step.X * distance;
                    const int atY = y + step.Y * distance;
                    if (atX >= 0 && atX < bitmap.Width() && atY >= 0 && atY < bitmap.Height() &&
                        bitmap.ScanLine(atY)[atX] == background) {
                        ADD_FAILURE() << "the picture shows at (" << atX << ", " << atY << "), " << distance
                                      << " from the ink at (" << x << ", " << y << ")";
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

TEST(DrawCalendarHaloTest, StaysOneOutlineRoundTheTextsAtEverySize)
{
    // The date line and the month's numbers, whose offset grows with the screen: a quarter of the date font.
    const struct {
        int Width;
        int Height;
        CalendarSize Size;
        int DateFont;
        int WeekdayFont;
    } cases[] = {
        {1024, 768, CalendarSize::Small, 11, 5},
        {1024, 768, CalendarSize::Big, 17, 8},
        {2560, 1440, CalendarSize::Small, 28, 14},
        {3840, 2160, CalendarSize::Big, 64, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << ", " << NameOf(c.Size));
        const auto bitmap = CalendarOn({2004, 9, 17}, {.Size = c.Size}, c.Width, c.Height);
        // At top left: columns four date fonts wide from -1, rows three high below the date line and the band.
        const GridGeometry grid{-4 * c.DateFont, 3 * c.DateFont + 3 * c.WeekdayFont, 4 * c.DateFont, 3 * c.DateFont};
        EXPECT_TRUE(HaloClosesAround(*bitmap, c.DateFont / 4, grid.Cell(2, 5)));
    }
}

}  // namespace
