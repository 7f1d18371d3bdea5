/*
 * Compares the calendar's red days with an independent reckoning, day by day through chosen years.
 * The reference computes Easter, derives the movable holidays from it, adds the fixed ones in
 * force that year and counts Sundays as red. Its Easter is itself checked against a known date
 * before it is used to judge the calendar.
 */
#include "calendar/CalendarDays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace {

using namespace std::chrono;

// Easter Sunday by Gauss's rule, with its two Gregorian exceptions: another road to the date than the one the
// calendar takes.
year_month_day GaussEaster(int year)
{
    // For 2024: a = 10, b = 0, c = 1, k = 20, p = 6, q = 5, m = 24, n = 5, so d = 214 % 30 = 4 and
    // e = 33 % 7 = 5. That makes 10 days after 21 March, which is 31 March.
    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    int daysAfter21March = d + e + 1;
    // In 1981 d is 29 and e is 6, giving 36 days, or 26 April, before the week is taken off. In
    // 1954 d is 28, e is 6 and (11 * 24 + 11) % 30 is 5, so 25 April becomes 18 April.
    if (d == 29 && e == 6)
        daysAfter21March -= 7;  // 19 April, not 26
    else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        daysAfter21March -= 7;  // 18 April, not 25
    // The sum is made in sys_days so that it can run over the end of March. The parameter hides
    // the chrono type named year, hence the full name.
    return sys_days{std::chrono::year{year} / March / 21} + days{daysAfter21March};
}

// The days off work of Poland in the year, as the law has listed them.
std::set<sys_days> PublicHolidays(int year)
{
    const std::chrono::year y{year};
    std::set<sys_days> holidays = {y / January / 1,  y / May / 1,       y / May / 3,       y / August / 15,
                                   y / November / 1, y / November / 11, y / December / 25, y / December / 26};
    if (year >= 2011)
        holidays.insert(y / January / 6);
    if (year >= 2025)
        holidays.insert(y / December / 24);
    const sys_days easter = GaussEaster(year);
    // In 2024, with Easter on 31 March, these are 31 March, 1 April, 19 May and 30 May.
    for (const int daysAfter : {0, 1, 49, 60})  // Easter, Easter Monday, Pentecost, Corpus Christi
        holidays.insert(easter + days{daysAfter});
    return holidays;
}

TEST(RedDaysTest, AreTheSundaysAndThePublicHolidaysOfTheYearShown)
{
    const struct {
        int Year;
        year_month_day Easter;  // as the almanacs give it, to check the reference
        const char* Why;
    } cases[] = {
        {1954, 1954y / April / 18, "Gauss's second exception"},
        {1981, 1981y / April / 19, "Gauss's first exception"},
        {2004, 2004y / April / 11, "the year whose movable feasts were once taken for every year's"},
        {2008, 2008y / March / 23, "an early Easter: Corpus Christi in May"},
        {2010, 2010y / April / 4, "6 January not yet a holiday"},
        {2011, 2011y / April / 24, "a late Easter; 6 January a holiday from this year"},
        {2024, 2024y / March / 31, "Easter Monday on 1 April"},
        {2025, 2025y / April / 20, "24 December a holiday from this year"},
        {2038, 2038y / April / 25, "the latest Easter there can be"},
        {2285, 2285y / March / 22, "the earliest Easter there can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Year << ": " << c.Why);
        // Stops if the reference is wrong, since the comparisons below would then blame the
        // calendar.
        ASSERT_EQ(GaussEaster(c.Year), c.Easter);
        const std::set<sys_days> holidays = PublicHolidays(c.Year);
        // Walking through the whole year catches days wrongly red as well as holidays missed.
        for (sys_days day = std::chrono::year{c.Year} / January / 1;
             day <= sys_days{std::chrono::year{c.Year} / December / 31}; day += days{1}) {
            const year_month_day date{day};
            const int month = static_cast<int>(static_cast<unsigned>(date.month()));
            const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
            const bool expected = weekday{day} == Sunday || holidays.contains(day);
            EXPECT_EQ(IsRedDay(EncodeDate(c.Year, month, dayOfMonth)), expected) << month << "-" << dayOfMonth;
        }
    }
}

}  // namespace
