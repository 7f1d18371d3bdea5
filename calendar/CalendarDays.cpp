#include "CalendarDays.h"

#include <algorithm>
#include <iterator>

namespace {

struct DayOfYear {
    int Month;
    int Day;
    bool operator==(const DayOfYear&) const = default;
};

constexpr DayOfYear FixedHolidays[] = {
    {1, 1}, {4, 12}, {5, 1}, {5, 3}, {6, 10}, {11, 1}, {11, 11}, {12, 25}, {12, 26},
};

constexpr int Sunday = 1;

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
    return std::ranges::find(FixedHolidays, DayOfYear{month, day}) != std::end(FixedHolidays);
}
