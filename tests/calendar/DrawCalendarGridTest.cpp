#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>

#include "tests/calendar/CalendarFixture.h"

namespace {

TEST(DrawCalendarGridTest, StartsUnderTheFirstDaysWeekdayAndTakesTheRowsTheMonthNeeds)
{
    const struct {
        Day Today;
        int FirstColumn;  // Monday = 1
        int Rows;
    } cases[] = {
        {{2010, 2, 15}, 1, 4},                         // 28 days from a Monday
        {{2004, 9, 15}, 3, 5}, {{2004, 5, 15}, 6, 6},  // 31 days from a Saturday
        {{2004, 8, 15}, 7, 6},                         // 31 days from a Sunday
        {{2004, 2, 15}, 7, 5},                         // 29 days from a Sunday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Today.Year << "-" << c.Today.Month);
        const auto bitmap = CalendarOn(c.Today, {});
        EXPECT_EQ(FirstColumnDrawn(*bitmap, SmallTopLeft), c.FirstColumn);
        EXPECT_EQ(RowsDrawn(*bitmap, SmallTopLeft), c.Rows);
    }
}

TEST(DrawCalendarGridTest, AMonthFromASundayHasItsFirstDayAloneInRowZeroInRed)
{
    const auto bitmap = CalendarOn({2004, 8, 20}, {});
    for (int column = 1; column <= 6; ++column)
        EXPECT_FALSE(DrawnIn(*bitmap, SmallTopLeft.Inside(0, column))) << column;
    EXPECT_EQ(InkIn(*bitmap, SmallTopLeft.Inside(0, 7)), Ink::Red);
    EXPECT_EQ(InkIn(*bitmap, SmallTopLeft.Inside(1, 1)), Ink::Black);
}

// Whether the cell has today's frame: white, black and white lines from just outside its border inwards,
// looked at in the middle of each of its four sides.
bool Framed(const TBitmap& bitmap, const TRect& cell)
{
    const TColor expected[] = {clWhite, clBlack, clWhite};
    const int middleX = (cell.Left + cell.Right) / 2;
    const int middleY = (cell.Top + cell.Bottom) / 2;
    for (int line = 0; line < 3; ++line) {
        const TPoint points[] = {
            {cell.Left - 1 + line, middleY},
            {cell.Right - line, middleY},
            {middleX, cell.Top - 1 + line},
            {middleX, cell.Bottom - line},
        };
        for (const TPoint point : points)
            if (bitmap.ScanLine(point.Y)[point.X] != ColorToPixel(expected[line]))
                return false;
    }
    return true;
}

TEST(DrawCalendarGridTest, FramesTodaysCellAndNoOther)
{
    const struct {
        Day Today;
        int Row;
        int Column;
    } cases[] = {
        {{2010, 2, 1}, 0, 1},  {{2010, 2, 28}, 3, 7}, {{2004, 8, 1}, 0, 7},
        {{2004, 8, 31}, 5, 2}, {{2004, 5, 31}, 5, 1}, {{2004, 9, 17}, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Today.Year << "-" << c.Today.Month << "-" << c.Today.Day);
        // In the centre every line of the frame lies inside the bitmap.
        const auto bitmap = CalendarOn(c.Today, {.Place = CalendarPlace::Centre});
        for (int row = 0; row < 6; ++row)
            for (int column = 1; column <= 7; ++column)
                EXPECT_EQ(Framed(*bitmap, SmallCentre.Cell(row, column)), row == c.Row && column == c.Column)
                    << "row " << row << ", column " << column;
    }
}

TEST(DrawCalendarGridTest, PrintsSundaysAndTheYearsHolidaysInRedAndEveryOtherDayInBlack)
{
    const struct {
        Day Today;
        int Days;
        std::set<int> RedDays;
    } cases[] = {
        {{2010, 4, 20}, 30, {4, 5, 11, 18, 25}},         // Easter Monday on the 5th; 12 April stays black
        {{2010, 6, 20}, 30, {3, 6, 13, 20, 27}},         // Corpus Christi on the 3rd; 10 June stays black
        {{2008, 5, 20}, 31, {1, 3, 4, 11, 18, 22, 25}},  // an early Easter: Corpus Christi on 22 May
        {{2011, 8, 20}, 31, {7, 14, 15, 21, 28}},        // 15 August, a Monday
        {{2010, 8, 20}, 31, {1, 8, 15, 22, 29}},         // 15 August, a Sunday
        {{2011, 1, 20}, 31, {1, 2, 6, 9, 16, 23, 30}},   // 1 January, a Saturday; 6 January
        {{2010, 1, 20}, 31, {1, 3, 10, 17, 24, 31}},     // 6 January before it was a holiday
        {{2010, 11, 20}, 30, {1, 7, 11, 14, 21, 28}},
        {{2010, 12, 20}, 31, {5, 12, 19, 25, 26}},  // 25 December, a Saturday; 24 December not yet
        {{2025, 12, 20}, 31, {7, 14, 21, 24, 25, 26, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Today.Year << "-" << c.Today.Month);
        const auto bitmap = CalendarOn(c.Today, {});
        const int firstColumn = FirstColumnDrawn(*bitmap, SmallTopLeft);
        ASSERT_GT(firstColumn, 0);
        int days = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 1; column <= 7; ++column) {
                const Ink ink = InkIn(*bitmap, SmallTopLeft.Inside(row, column));
                if (ink == Ink::None)
                    continue;
                const int day = row * 7 + column - firstColumn + 1;
                ++days;
                EXPECT_EQ(ink, c.RedDays.contains(day) ? Ink::Red : Ink::Black) << "day " << day;
            }
        }
        EXPECT_EQ(days, c.Days);
    }
}

TEST(DrawCalendarGridTest, CentresEachNumberInItsCell)
{
    const struct {
        CalendarSize Size;
        GridGeometry Grid;
    } cases[] = {{CalendarSize::Small, SmallTopLeft}, {CalendarSize::Big, {-68, 75, 68, 51}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.Size));
        const auto bitmap = CalendarOn({2004, 9, 17}, {.Size = c.Size});
        for (int row = 0; row < 6; ++row) {
            for (int column = 1; column <= 7; ++column) {
                const TRect cell = c.Grid.Cell(row, column);
                const TRect number = DrawnBounds(*bitmap, c.Grid.Inside(row, column));
                if (number.Width() == 0)
                    continue;
                // Within the rounding of the halves and the glyphs' own margins.
                EXPECT_NEAR(number.Left + number.Right, cell.Left + cell.Right, 2) << row << ", " << column;
                EXPECT_NEAR(number.Top + number.Bottom, cell.Top + cell.Bottom, 2) << row << ", " << column;
            }
        }
    }
}

struct PipeCloser {
    void operator()(FILE* pipe) const { pclose(pipe); }
};

TEST(DrawCalendarGridTest, AgreesWithPythonsCalendarOnEveryMonthFrom1990To2040)
{
    // Python's calendar module: the weekday of the 1st (Monday = 1) and the number of weeks the month spans.
    const char* command = "python3 -c 'import calendar\n"
                          "for y in range(1990, 2041):\n"
                          "    for m in range(1, 13):\n"
                          "        print(y, m, calendar.monthrange(y, m)[0] + 1, len(calendar.monthcalendar(y, m)))'";
    const std::unique_ptr<FILE, PipeCloser> python(popen(command, "r"));
    ASSERT_TRUE(python);
    int year = 0, month = 0, firstColumn = 0, rows = 0, months = 0;
    while (std::fscanf(python.get(), "%d %d %d %d", &year, &month, &firstColumn, &rows) == 4) {
        SCOPED_TRACE(testing::Message() << year << "-" << month);
        ++months;
        const auto bitmap = CalendarOn({year, month, 1}, {}, 1024, 250);
        EXPECT_EQ(FirstColumnDrawn(*bitmap, SmallTopLeft), firstColumn);
        EXPECT_EQ(RowsDrawn(*bitmap, SmallTopLeft), rows);
    }
    EXPECT_EQ(months, (2040 - 1990 + 1) * 12) << "Python's calendar did not answer for every month";
}

}  // namespace
