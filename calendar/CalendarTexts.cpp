/*
 * Builds the calendar's Polish texts from two fixed tables, DateLine joining the weekday and month
 * found there with an unpadded day and year.
 */
#include "calendar/CalendarTexts.h"

#include <array>
#include <string>

#include "calendar/CalendarDays.h"

namespace {

constexpr std::array<const char*, 7> WeekdayNames = {
    "Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela",
};

constexpr std::array<const char*, 12> MonthNames = {
    "Stycznia", "Lutego",   "Marca",    "Kwietnia",     "Maja",      "Czerwca",
    "Lipca",    "Sierpnia", "Września", "Października", "Listopada", "Grudnia",
};

}  // namespace

// at() throws std::out_of_range for a number outside 1 to 7; 0 becomes a huge unsigned index, so
// it throws too.
AnsiString WeekdayName(int mondayFirstWeekday) { return WeekdayNames.at(mondayFirstWeekday - 1); }

AnsiString MonthName(int month) { return MonthNames.at(month - 1); }

AnsiString DateLine(TDateTime date)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return WeekdayName(MondayFirstWeekday(date)) + ", " + std::to_string(day) + " " + MonthName(month) + " " +
           std::to_string(year) + "r";
}
