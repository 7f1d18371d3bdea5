#include <gtest/gtest.h>

#include "CalendarFixture.h"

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
        {"small date line", {.Size = "RBmaly"}, Rect(0, 0, 1024, 33), 2},
        {"big date line", {.Size = "RBDuzy"}, Rect(0, 0, 1024, 51), 4},
        {"small number", {.Size = "RBmaly"}, SmallTopLeft.Inside(1, 3), 2},
        {"big number", {.Size = "RBDuzy"}, Rect(136 + 3, 75 + 51 + 3, 204 - 3, 75 + 102 - 3), 4},
        {"names", {.NameDays = true, .Place = "RBPolSR"}, Rect(0, namesTop, 1024, namesTop + 15), 1},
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

}  // namespace
