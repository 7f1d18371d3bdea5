#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A moment given in UTC, to the millisecond.
struct UtcTime {
    int Year;
    int Month;
    int Day;
    int Hour = 12;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

// Milliseconds since 1970-01-01 00:00 UTC, worked out by the C library.
std::int64_t MillisecondsSinceEpoch(const UtcTime& time);

// Stands the program's clock still at a moment, in a time zone given as TZ takes it (UTC unless said), for
// the life of the scope; then the system's clock and the previous zone come back.
class ClockScope {
public:
    explicit ClockScope(const UtcTime& now, const char* timeZone = "UTC0");
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    std::optional<std::string> previousZone_;
};
