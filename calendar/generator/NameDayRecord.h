#pragma once
#include <array>
#include <compare>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

// A day of the year without its year, ordered through the year.
struct DayOfYear {
    int Month = 0;
    int Day = 0;

    auto operator<=>(const DayOfYear&) const = default;
};

// One line of the name-day data: a first name and its name days.
struct NameDayRecord {
    std::string Name;
    std::vector<DayOfYear> Dates;
    int Line = 0;  // in the data file, for messages
};

// A rule that the name-day data breaks; Line is 0 when the rule concerns the whole file.
class NameDayDataError : public std::runtime_error {
public:
    NameDayDataError(int line, const std::string& rule) : std::runtime_error(rule), Line(line) {}

    int Line;
};

// True for the 366 days of a leap year: 29 February has its name days too.
inline bool IsDayOfYear(DayOfYear date)
{
    constexpr std::array<int, 12> daysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return date.Month >= 1 && date.Month <= 12 && date.Day >= 1 && date.Day <= daysInMonth[date.Month - 1];
}

// "DD.MM", as the data file writes a date.
inline std::string FormatDate(DayOfYear date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d", date.Day, date.Month);
    return text;
}
