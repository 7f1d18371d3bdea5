#include <gtest/gtest.h>

#include "tests/calendar/CalendarFixture.h"

namespace {

TEST(DrawCalendarNameDaysTest, PutsTheNameBandDirectlyBelowTheLastRowUsed)
{
    const struct {
        Day Today;
        int Rows;
    } cases[] = {{{2010, 2, 15}, 4}, {{2004, 9, 15}, 5}, {{2004, 5, 15}, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Today.Year << "-" << c.Today.Month);
        const auto bitmap = CalendarOn(c.Today, {.NameDays = true});
        const int bandTop = SmallTopLeft.Bottom(c.Rows);
        ExpectWhiteBand(*bitmap, Rect(0, bandTop, 308, bandTop + 15));
        EXPECT_TRUE(DrawnIn(*bitmap, Rect(0, bandTop + 15, 308, bandTop + 30))) << "the first line of names";
    }
}

TEST(DrawCalendarNameDaysTest, DrawsNothingBelowTheGridWithTheNameDaysOff)
{
    // Today is the month's last day, so its frame reaches one pixel past the last row.
    const struct {
        Day Today;
        int Rows;
        bool NameDays;
    } cases[] = {
        {{2004, 5, 31}, 6, false},
        {{2010, 2, 28}, 4, false},
        {{2010, 2, 28}, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Today.Year << "-" << c.Today.Month << (c.NameDays ? " with" : " without"));
        const auto bitmap = CalendarOn(c.Today, {.NameDays = c.NameDays});
        EXPECT_EQ(DrawnIn(*bitmap, Rect(0, SmallTopLeft.Bottom(c.Rows) + 1, 1024, 768)), c.NameDays);
    }
}

TEST(DrawCalendarNameDaysTest, SetsTheNamesFourToALine)
{
    // In the centre of 1024 x 768 the names' columns begin at x = 380, 450, 520 and 590, and their lines
    // are 15 high below the band. The names of these days are narrow enough to stay in their own column.
    const struct {
        const char* What;
        Day Today;
        int Rows;
        int Lines;
        int Columns;  // on the last line
    } cases[] = {
        {"four names", {2010, 10, 27}, 5, 1, 4},
        {"five names", {2010, 3, 19}, 5, 2, 1},
        {"twenty names", {2010, 2, 2}, 4, 5, 4},
    };
    constexpr int nameColumns[] = {380, 450, 520, 590};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto bitmap = CalendarOn(c.Today, {.NameDays = true, .Place = CalendarPlace::Centre});
        const int namesTop = SmallCentre.Bottom(c.Rows) + 15;
        for (int line = 0; line < c.Lines; ++line) {
            const TRect lineArea = Rect(0, namesTop + 15 * line, 1024, namesTop + 15 * (line + 1));
            const TRect drawn = DrawnBounds(*bitmap, lineArea);
            EXPECT_NEAR(drawn.Left, nameColumns[0], 2) << "line " << line;
            const int columns = line + 1 < c.Lines ? 4 : c.Columns;
            EXPECT_GT(drawn.Right, nameColumns[columns - 1]) << "line " << line;
            if (columns < 4) {
                EXPECT_LE(drawn.Right, nameColumns[columns]) << "line " << line;
            }
        }
        const TRect lineAfter = Rect(0, namesTop + 15 * c.Lines, 1024, namesTop + 15 * (c.Lines + 1));
        EXPECT_FALSE(DrawnIn(*bitmap, lineAfter));
    }
}

}  // namespace
