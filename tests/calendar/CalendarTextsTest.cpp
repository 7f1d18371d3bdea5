/*
 * Checks the Polish date texts against literal strings: the full line for sample dates built with
 * EncodeDate, then the weekday and month names on their own, asked for by number. Single-digit
 * days are expected without a leading zero.
 */
#include "calendar/CalendarTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarTextsTest, DateLineNamesWeekdayDayMonthAndYear)
{
    const struct {
        int Year;
        int Month;
        int Day;
        const char* Line;
    } cases[] = {
        {2004, 9, 17, "Piątek, 17 Września 2004r"},       {2010, 12, 6, "Poniedziałek, 6 Grudnia 2010r"},
        {2012, 1, 1, "Niedziela, 1 Stycznia 2012r"},      {2010, 10, 27, "Środa, 27 Października 2010r"},
        {2011, 8, 15, "Poniedziałek, 15 Sierpnia 2011r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateLine(EncodeDate(c.Year, c.Month, c.Day)), c.Line);
}

TEST(CalendarTextsTest, NamesEveryWeekdayFromMondayAndEveryMonthInTheGenitive)
{
    const char* const weekdays[] = {"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"};
    const char* const months[] = {"Stycznia", "Lutego",   "Marca",    "Kwietnia",     "Maja",      "Czerwca",
                                  "Lipca",    "Sierpnia", "Września", "Października", "Listopada", "Grudnia"};
    // Both functions count from 1 and the arrays from 0: weekday 5 is compared with weekdays[4],
    // "Piątek", and month 9 with months[8], "Września".
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(WeekdayName(weekday), weekdays[weekday - 1]);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(MonthName(month), months[month - 1]);
}

}  // namespace
