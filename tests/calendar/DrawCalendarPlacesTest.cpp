#include <gtest/gtest.h>

#include "calendar/DrawCalendar.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/calendar/CalendarFixture.h"
#include "tests/support/ClockScope.h"

namespace {

// 17 September 2004, a Friday: "Piątek, 17 Września 2004r".
constexpr Day September17th2004{2004, 9, 17};

TEST(DrawCalendarPlacesTest, PutsTheDateLineAndTheWeekdayBandAtEachPlaceAndSize)
{
    // On 1024 x 768: the small calendar has columns 44 wide, a date line 33 high and bands 15 high; the big
    // one 68, 51 and 24. The date line is centred over the seven columns.
    const struct {
        CalendarPlace Place;
        CalendarSize Size;
        // The top edge of the whole calendar. It leaves room for six week rows whatever the month:
        // September 2004 takes five, yet the small calendar at the bottom starts at 768 - 288 =
        // 480, just as six-row May 2004 does below.
        int DateLineTop;
        int DateLineCentre;
        // Seven columns wide, 7 x 44 = 308 or 7 x 68 = 476. In the centre the undrawn column 0
        // counts too: (1024 - 8 x 44) / 2 = 336, and column 1 starts at 336 + 44 = 380.
        TRect WeekdayBand;
    } cases[] = {
        {CalendarPlace::TopLeft, CalendarSize::Small, 0, 154, Rect(0, 33, 308, 48)},
        {CalendarPlace::TopRight, CalendarSize::Small, 0, 870, Rect(716, 33, 1024, 48)},
        {CalendarPlace::Centre, CalendarSize::Small, 240, 534, Rect(380, 273, 688, 288)},
        {CalendarPlace::BottomRight, CalendarSize::Small, 480, 870, Rect(716, 513, 1024, 528)},
        {CalendarPlace::BottomLeft, CalendarSize::Small, 480, 154, Rect(0, 513, 308, 528)},
        {CalendarPlace::TopLeft, CalendarSize::Big, 0, 238, Rect(0, 51, 476, 75)},
        {CalendarPlace::TopRight, CalendarSize::Big, 0, 786, Rect(548, 51, 1024, 75)},
        {CalendarPlace::Centre, CalendarSize::Big, 159, 546, Rect(308, 210, 784, 234)},
        {CalendarPlace::BottomRight, CalendarSize::Big, 318, 786, Rect(548, 369, 1024, 393)},
        {CalendarPlace::BottomLeft, CalendarSize::Big, 318, 238, Rect(0, 369, 476, 393)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.Place) << " " << NameOf(c.Size));
        const auto bitmap = CalendarOn(September17th2004, {.Place = c.Place, .Size = c.Size});
        ExpectWhiteBand(*bitmap, c.WeekdayBand);
        // As wide as the bitmap, so that anything drawn beside the date line would shift the
        // measured centre.
        const TRect dateLine = Rect(0, c.DateLineTop, 1024, c.WeekdayBand.Top);
        const TRect halo = DrawnBounds(*bitmap, dateLine);
        ASSERT_GT(halo.Width(), 0) << "no date line";
        // The halo reaches as far to every side; the glyphs' own margins differ by a pixel or two.
        EXPECT_NEAR((halo.Left + halo.Right) / 2.0, c.DateLineCentre, 2.0);
        EXPECT_NEAR((halo.Top + halo.Bottom) / 2.0, (dateLine.Top + dateLine.Bottom) / 2.0, 2.0);
        // For the top places this rectangle has no height, so the check only tells something for
        // the centre and the bottom.
        EXPECT_FALSE(DrawnIn(*bitmap, Rect(0, 0, 1024, dateLine.Top))) << "above the date line";
    }
}

TEST(DrawCalendarPlacesTest, TakesItsPlaceInTheWorkAreaAtTheSizeOfTheWholeBitmap)
{
    // On 1024 x 768 with a panel 40 wide at the left and one 68 high at the bottom: the small calendar's
    // columns stay 44 wide, its bands 15 high, and its corners and centre are the work area's.
    const TRect workArea = Rect(40, 0, 1024, 700);
    const struct {
        CalendarPlace Place;
        TRect WeekdayBand;
    } cases[] = {
        {CalendarPlace::TopLeft, Rect(40, 33, 348, 48)},
        {CalendarPlace::BottomRight, Rect(716, 513 - 68, 1024, 528 - 68)},
        {CalendarPlace::BottomLeft, Rect(40, 513 - 68, 348, 528 - 68)},
        {CalendarPlace::Centre, Rect(380 + 20, 273 - 34, 688 + 20, 288 - 34)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.Place));
        TBitmap bitmap;
        bitmap.SetSize(1024, 768);
        bitmap.Canvas()->Brush.Color = Background;
        bitmap.Canvas()->FillRect(Rect(0, 0, 1024, 768));
        const ClockScope clock({2004, 9, 17});
        DrawCalendar(bitmap, CalendarSettings{.Place = c.Place}.Options(), workArea);
        ExpectWhiteBand(bitmap, c.WeekdayBand);
        EXPECT_FALSE(DrawnIn(bitmap, Rect(0, 0, 40, 768))) << "on the left panel";
        EXPECT_FALSE(DrawnIn(bitmap, Rect(0, 700, 1024, 768))) << "on the bottom panel";
    }
}

TEST(DrawCalendarPlacesTest, CentresEachWeekdayNameOverItsColumn)
{
    const struct {
        CalendarSize Size;
        int ColumnWidth;
        int BandTop;
        int BandHeight;
    } cases[] = {{CalendarSize::Small, 44, 33, 15}, {CalendarSize::Big, 68, 51, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.Size));
        const auto bitmap = CalendarOn(September17th2004, {.Size = c.Size});
        for (int column = 0; column < 7; ++column) {
            // At top left the first drawn column starts at x = 0, so column 0 here is Monday's,
            // which GridGeometry counts as column 1.
            const int left = column * c.ColumnWidth;
            const TRect box = Rect(left, c.BandTop, left + c.ColumnWidth, c.BandTop + c.BandHeight);
            // The ink and not the drawn bounds: the white band itself differs from Background, so
            // DrawnBounds would give the whole box.
            const TRect name = InkBounds(*bitmap, box);
            ASSERT_GT(name.Width(), 0) << column;
            // Within the rounding of the halves and the glyphs' own margins.
            EXPECT_NEAR(name.Left + name.Right, box.Left + box.Right, 2) << column;
        }
    }
}

TEST(DrawCalendarPlacesTest, BottomLeftOn1024By768StacksTheBandsAsLaidOut)
{
    // May 2004 begins on a Saturday and takes six rows; 20 May has more than four names.
    const auto bitmap = CalendarOn({2004, 5, 20}, {.NameDays = true, .Place = CalendarPlace::BottomLeft});
    const TBitmap& b = *bitmap;
    EXPECT_FALSE(DrawnIn(b, Rect(0, 0, 1024, 480)));
    EXPECT_TRUE(DrawnIn(b, Rect(0, 480, 308, 513))) << "the date line";
    ExpectWhiteBand(b, Rect(0, 513, 308, 528));
    // The top is 480 + 33 for the date line + 15 for the weekday band = 528, and the left edge of
    // -44 puts column 1 at x = 0.
    const GridGeometry grid{-44, 528, 44, 33};
    EXPECT_EQ(FirstColumnDrawn(b, grid), 6);
    EXPECT_EQ(RowsDrawn(b, grid), 6);
    // Six rows of 33 below 528 end at 726, where the name band starts. Its 15 rows end at 741,
    // which leaves 27 for two lines of 15, so the second loses its last 3 rows.
    ExpectWhiteBand(b, Rect(0, 726, 308, 741));
    EXPECT_TRUE(DrawnIn(b, Rect(0, 741, 308, 756))) << "the first line of names";
    EXPECT_TRUE(DrawnIn(b, Rect(0, 756, 308, 768))) << "the second line, cut by the bottom edge";
}

TEST(DrawCalendarPlacesTest, LeavesTheBitmapAloneWithTheCalendarOff)
{
    // Name days switched on must not draw anything by themselves while the calendar is off, at
    // either of the places and sizes tried.
    const CalendarSettings cases[] = {
        {.Calendar = false, .NameDays = false},
        {.Calendar = false, .NameDays = true},
        {.Calendar = false, .NameDays = true, .Place = CalendarPlace::Centre, .Size = CalendarSize::Big},
    };
    for (const CalendarSettings& settings : cases) {
        const auto bitmap = CalendarOn(September17th2004, settings);
        EXPECT_FALSE(DrawnIn(*bitmap, Rect(0, 0, 1024, 768))) << settings.NameDays << " " << NameOf(settings.Place);
    }
}

}  // namespace
