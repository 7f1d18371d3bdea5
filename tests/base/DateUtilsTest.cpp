/*
 * Checks the conversion between calendar days and TDateTime, a count of days from 1899-12-30 whose
 * fraction is the time of day. Tables of days are encoded, decoded and stepped across month and
 * year ends, and days outside the calendar must raise. The last test sets a manual clock and a
 * time zone together, then compares Date and Now with the local day they should give.
 */
#include "platform/base/DateUtils.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/SysUtils.h"
#include "tests/support/ClockScope.h"

namespace {

struct CalendarDay {
    int Year;
    int Month;
    int Day;
    bool operator==(const CalendarDay&) const = default;
};

// GoogleTest finds this overload through the argument's type, both for failed comparisons and for
// PrintToString in the traces.
void PrintTo(const CalendarDay& day, std::ostream* out) { *out << day.Year << "-" << day.Month << "-" << day.Day; }

CalendarDay Decoded(TDateTime date)
{
    CalendarDay day{};
    DecodeDate(date, day.Year, day.Month, day.Day);
    return day;
}

// One millisecond as a fraction of a day: 24 * 60 * 60 * 1000 = 86,400,000 of them make 1.0.
constexpr double Millisecond = 1.0 / 86'400'000.0;

TEST(DateUtilsTest, CountsDaysFromTheLastDaysOf1899)
{
    // The days and weekdays as Python's datetime counts them.
    const struct {
        CalendarDay Day;
        TDateTime Serial;
        int Weekday;  // Sunday = 1
    } cases[] = {
        {{1899, 12, 30}, 0, 7},       {{1899, 12, 31}, 1, 1},    {{1900, 1, 1}, 2, 2},     {{1900, 3, 1}, 61, 5},
        {{2000, 2, 29}, 36585, 3},    {{2004, 9, 17}, 38247, 6}, {{1899, 12, 29}, -1, 6},  {{1, 1, 1}, -693593, 2},
        {{9999, 12, 31}, 2958465, 6}, {{1970, 1, 1}, 25569, 5},  {{2010, 2, 1}, 40210, 2}, {{2004, 8, 1}, 38200, 1},
        {{2038, 1, 19}, 50424, 3},
    };
    // Below zero the fraction still counts away from zero, so the day is the truncated value and
    // not the floor: -1.75 belongs to day -1, 1899-12-29, where rounding down would give -2.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Day));
        EXPECT_EQ(EncodeDate(c.Day.Year, c.Day.Month, c.Day.Day), c.Serial);
        EXPECT_EQ(Decoded(c.Serial), c.Day);
        EXPECT_EQ(DayOfWeek(c.Serial), c.Weekday);
        // The time of day does not change the day, on either side of 1899-12-30.
        EXPECT_EQ(Decoded(c.Serial < 0 ? c.Serial - 0.75 : c.Serial + 0.75), c.Day);
        EXPECT_EQ(DayOfWeek(c.Serial < 0 ? c.Serial - 0.75 : c.Serial + 0.75), c.Weekday);
    }
}

// The table holds both century rules: 2000 divides by 400 and has a 29 February, 2100 does not and
// goes straight to March.
TEST(DateUtilsTest, AddingOneMovesOnToTheNextDayOfTheCalendar)
{
    const struct {
        CalendarDay From;
        CalendarDay Next;
    } cases[] = {
        {{2004, 2, 28}, {2004, 2, 29}}, {{2004, 2, 29}, {2004, 3, 1}},  {{2010, 2, 28}, {2010, 3, 1}},
        {{2100, 2, 28}, {2100, 3, 1}},  {{2000, 2, 28}, {2000, 2, 29}}, {{1999, 12, 31}, {2000, 1, 1}},
        {{2004, 4, 30}, {2004, 5, 1}},  {{2004, 8, 31}, {2004, 9, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.From));
        const TDateTime next = EncodeDate(c.From.Year, c.From.Month, c.From.Day) + 1;
        EXPECT_EQ(Decoded(next), c.Next);
        EXPECT_EQ(next, EncodeDate(c.Next.Year, c.Next.Month, c.Next.Day));
    }
}

TEST(DateUtilsTest, RefusesDaysThatDoNotExist)
{
    const CalendarDay cases[] = {
        {2001, 2, 29}, {1900, 2, 29}, {2004, 4, 31}, {2004, 13, 1}, {2004, 0, 1},
        {2004, 1, 0},  {2004, 1, 32}, {0, 1, 1},     {10000, 1, 1}, {2004, -1, 1},
    };
    for (const CalendarDay& c : cases)
        EXPECT_THROW(EncodeDate(c.Year, c.Month, c.Day), Exception) << testing::PrintToString(c);
    // These serials lie one step outside the range at either end: 9999-12-31 is 2958465 and
    // 0001-01-01 is -693593.
    EXPECT_THROW(Decoded(2958466), Exception);
    EXPECT_THROW(DayOfWeek(-693594), Exception);
}

TEST(DateUtilsTest, TodayAndNowFollowTheProgramsClockInTheLocalTimeZone)
{
    const struct {
        const char* What;
        UtcTime Clock;
        const char* Zone;
        CalendarDay Today;
        double MillisecondsIntoTheDay;
    } cases[] = {
        {"afternoon in UTC", {2004, 9, 17, 13, 30, 15, 500}, "UTC0", {2004, 9, 17}, 48'615'500},
        {"already the new year an hour east", {2009, 12, 31, 23, 30}, "CET-1", {2010, 1, 1}, 1'800'000},
        {"still the old year five hours west", {2010, 1, 1, 3, 0}, "EST5", {2009, 12, 31}, 79'200'000},
        {"half a second before 1970", {1969, 12, 31, 23, 59, 59, 500}, "UTC0", {1969, 12, 31}, 86'399'500},
        {"midnight", {2012, 2, 29, 0, 0}, "UTC0", {2012, 2, 29}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // POSIX zone strings count hours west of Greenwich, so CET-1 is one hour east: 23:30 UTC
        // becomes 00:30 the next day, 1,800,000 ms in. EST5 turns 03:00 into 22:00 the day before,
        // 79,200,000 ms in.
        const ClockScope clock(c.Clock, c.Zone);
        const TDateTime today = EncodeDate(c.Today.Year, c.Today.Month, c.Today.Day);
        EXPECT_EQ(Date(), today);
        // The day count and the time share one double, so the difference is compared within a
        // tenth of a millisecond rather than exactly.
        EXPECT_NEAR(Now() - today, c.MillisecondsIntoTheDay * Millisecond, Millisecond / 10);
        // A whole day of milliseconds moves the local date by exactly one, since these zone
        // strings carry no daylight saving rule.
        Clock::Advance(86'400'000);
        EXPECT_EQ(Date(), today + 1);
    }
}

}  // namespace
