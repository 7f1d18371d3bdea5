/*
 * Checks the measures MeasureCalendar returns for a bitmap width and a calendar size against a
 * table of expected layouts for three widths.
 */
#include "calendar/CalendarLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarLayoutTest, MeasuresGrowWithTheBitmapsWidth)
{
    const struct {
        int Width;
        CalendarSize Size;
        // Filled by position, so a new or moved field in CalendarLayout shifts these values. For
        // 1024 and Small the date font is 11 and the weekday font 5, which gives columns of 4 x 11
        // = 44, rows of 3 x 11 = 33, bands of 3 x 5 = 15 and a halo of 11 / 4, cut down to 2.
        CalendarLayout Expected;
    } cases[] = {
        {1024, CalendarSize::Small, {11, 5, 7, 44, 33, 15, 70, 2}},
        {1024, CalendarSize::Big, {17, 8, 10, 68, 51, 24, 112, 4}},
        {1920, CalendarSize::Small, {21, 10, 13, 84, 63, 30, 140, 5}},
        {1920, CalendarSize::Big, {32, 16, 20, 128, 96, 48, 224, 8}},
        {800, CalendarSize::Small, {8, 4, 5, 32, 24, 12, 56, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << (c.Size == CalendarSize::Big ? " big" : " small"));
        const CalendarLayout layout = MeasureCalendar(c.Width, c.Size);
        EXPECT_EQ(layout.DateFontSize, c.Expected.DateFontSize);
        EXPECT_EQ(layout.WeekdayFontSize, c.Expected.WeekdayFontSize);
        EXPECT_EQ(layout.NameFontSize, c.Expected.NameFontSize);
        EXPECT_EQ(layout.ColumnWidth, c.Expected.ColumnWidth);
        EXPECT_EQ(layout.RowHeight, c.Expected.RowHeight);
        EXPECT_EQ(layout.BandHeight, c.Expected.BandHeight);
        EXPECT_EQ(layout.NameColumnWidth, c.Expected.NameColumnWidth);
        EXPECT_EQ(layout.HaloOffset, c.Expected.HaloOffset);
    }
}

}  // namespace
