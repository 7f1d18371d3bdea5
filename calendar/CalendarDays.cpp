#include "calendar/CalendarDays.h"

#include <algorithm>

namespace {

constexpr int Sunday = 1;

struct DayOfYear {
    int Month;
    int Day;
    int FirstYear;  // the holiday's first year as a day off work
};

constexpr DayOfYear FixedHolidays[] = {
    {1, 1, 0},  {1, 6, 2011}, {5, 1, 0},      {5, 3, 0},   {8, 15, 0},
    {11, 1, 0}, {11, 11, 0},  {12, 24, 2025}, {12, 25, 0}, {12, 26, 0},
};

// Days after Easter Sunday: Easter Sunday itself, Easter Monday, Pentecost Sunday and Corpus Christi.
constexpr int EasterFeasts[] = {0, 1, 49, 60};

bool IsFixedHoliday(int year, int month, int day)
{
    return std::ranges::any_of(FixedHolidays, [&](const DayOfYear& holiday) {
        return holiday.Month == month && holiday.Day == day && year >= holiday.FirstYear;
    });
}

// The anonymous Gregorian algorithm (Meeus, Jones, Butcher): the Paschal full moon from the year's place in
// the 19-year lunar cycle with the solar and lunar corrections of the centuries, then the Sunday after it.
TDateTime EasterSunday(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return EncodeDate(year, month, day);
}

bool IsEasterFeast(int year, int month, int day)
{
    const TDateTime date = EncodeDate(year, month, day);
    const TDateTime easter = EasterSunday(year);
    return std::ranges::any_of(EasterFeasts, [&](int daysAfter) { return date == easter + daysAfter; });
}

}  // namespace

int MondayFirstWeekday(TDateTime date)
{
    const int sundayFirst = DayOfWeek(date);
    return sundayFirst == Sunday ? 7 : sundayFirst - 1;
}

bool IsRedDay(TDateTime date)
{
    if (DayOfWeek(date) == Sunday)
        return true;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return IsFixedHoliday(year, month, day) || IsEasterFeast(year, month, day);
}
