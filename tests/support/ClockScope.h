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
// the life of the scope, and lets the test alone move it; then the system's clock and the previous zone come
// back. The one way a test holds the clock.
class ClockScope {
public:
    // A moment of no importance, for tests that count time from it.
    static constexpr std::int64_t StartMs = 1'700'000'000'000;

    explicit ClockScope(const UtcTime& now, const char* timeZone = "UTC0");
    explicit ClockScope(std::int64_t nowMs = StartMs, const char* timeZone = "UTC0");
    ~ClockScope();

    // Puts the clock at a moment, or moves it on by a time.
    void Set(std::int64_t nowMs) const;
    void Advance(std::int64_t ms) const;
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    std::optional<std::string> previousZone_;
};
