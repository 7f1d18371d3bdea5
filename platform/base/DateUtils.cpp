#include "platform/base/DateUtils.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/base/Clock.h"
#include "platform/base/SysUtils.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FrameworkEpoch{chrono::year{1899} / chrono::December / 30};
// The days of 0001-01-01 and 9999-12-31, the ends of the calendar that dates may name.
constexpr TDateTime FirstDay = -693593.0;
constexpr TDateTime LastDay = 2958465.0;
constexpr double MillisecondsPerDay = 86'400'000.0;

chrono::sys_days DayOf(TDateTime date)
{
    const TDateTime whole = std::trunc(date);
    if (!(whole >= FirstDay && whole <= LastDay))
        throw Exception(Format("%g is not a date between the years 1 and 9999", date));
    return FrameworkEpoch + chrono::days{static_cast<int>(whole)};
}

// The program's clock split into the local calendar fields and the milliseconds within the second.
struct LocalTime {
    std::tm Fields{};
    int Milliseconds = 0;
};

LocalTime ReadLocalTime()
{
    const std::int64_t nowMs = Clock::NowMs();
    // Rounded down, so that a time before 1970 still has its milliseconds from 0 to 999.
    const std::int64_t seconds = nowMs / 1000 - (nowMs % 1000 < 0 ? 1 : 0);
    const auto time = static_cast<std::time_t>(seconds);
    LocalTime local;
    if (!localtime_r(&time, &local.Fields))
        throw Exception("The local time cannot be read");
    local.Milliseconds = static_cast<int>(nowMs - seconds * 1000);
    return local;
}

TDateTime DateOf(const std::tm& fields) { return EncodeDate(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday); }

}  // namespace

TDateTime Now()
{
    const LocalTime local = ReadLocalTime();
    const TDateTime date = DateOf(local.Fields);
    const double timeOfDay =
        (((local.Fields.tm_hour * 60 + local.Fields.tm_min) * 60 + local.Fields.tm_sec) * 1000.0 + local.Milliseconds) /
        MillisecondsPerDay;
    // Before 1899-12-30 the whole part is negative and the time of day still counts away from zero.
    return date < 0 ? date - timeOfDay : date + timeOfDay;
}

TDateTime Date() { return DateOf(ReadLocalTime().Fields); }

TDateTime EncodeDate(int year, int month, int day)
{
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                      chrono::day{static_cast<unsigned>(day)}};
    if (!inRange || !date.ok())
        throw Exception(Format("There is no date %d-%02d-%02d", year, month, day));
    return static_cast<TDateTime>((chrono::sys_days{date} - FrameworkEpoch).count());
}

void DecodeDate(TDateTime date, int& year, int& month, int& day)
{
    const chrono::year_month_day parts{DayOf(date)};
    year = static_cast<int>(parts.year());
    month = static_cast<int>(static_cast<unsigned>(parts.month()));
    day = static_cast<int>(static_cast<unsigned>(parts.day()));
}

int DayOfWeek(TDateTime date) { return static_cast<int>(chrono::weekday{DayOf(date)}.c_encoding()) + 1; }
