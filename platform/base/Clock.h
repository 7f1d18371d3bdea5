#pragma once
#include <cstdint>

// The one clock that all time in the program runs on: timers, sleeping, dates and the random seed. It is
// the system's clock, or, in tests, a manual clock that only moves when it is set or advanced.
namespace Clock {

// Milliseconds since 1970-01-01 00:00 UTC.
std::int64_t NowMs();

// Lets the current thread wait; a manual clock just moves on by the time instead.
void SleepMs(std::int64_t milliseconds);

// Switches to a manual clock standing at the given time, or back to the system's clock.
void SetManual(std::int64_t nowMs);
void Advance(std::int64_t milliseconds);
void UseSystem();
bool IsManual();

}  // namespace Clock
