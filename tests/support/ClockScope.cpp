/*
 * Puts the program's clock and time zone under a test's control for the lifetime of a ClockScope
 * and then restores both. The constructor remembers TZ before replacing it, and the destructor
 * returns to the system clock. Both settings belong to the whole process, so overlapping scopes
 * would disturb each other.
 */
#include "tests/support/ClockScope.h"

#include <cstdlib>
#include <ctime>

#include "platform/base/Clock.h"

namespace {

void SetTimeZone(const char* zone)
{
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    // Makes the C library take up the changed TZ.
    tzset();
}

}  // namespace

std::int64_t MillisecondsSinceEpoch(const UtcTime& time)
{
    std::tm fields{};
    fields.tm_year = time.Year - 1900;
    fields.tm_mon = time.Month - 1;
    fields.tm_mday = time.Day;
    fields.tm_hour = time.Hour;
    fields.tm_min = time.Minute;
    fields.tm_sec = time.Second;
    // timegm reads the fields as UTC whatever TZ says.
    return std::int64_t(timegm(&fields)) * 1000 + time.Millisecond;
}

ClockScope::ClockScope(const UtcTime& now, const char* timeZone) : ClockScope(MillisecondsSinceEpoch(now), timeZone) {}

ClockScope::ClockScope(std::int64_t nowMs, const char* timeZone)
{
    // Copied at once, because setenv may invalidate the pointer. An unset TZ leaves previousZone_
    // empty, and the destructor then unsets it again.
    if (const char* zone = std::getenv("TZ"))
        previousZone_ = zone;
    SetTimeZone(timeZone);
    Clock::SetManual(nowMs);
}

void ClockScope::Set(std::int64_t nowMs) const { Clock::SetManual(nowMs); }

void ClockScope::Advance(std::int64_t ms) const { Clock::Advance(ms); }

ClockScope::~ClockScope()
{
    Clock::UseSystem();
    SetTimeZone(previousZone_ ? previousZone_->c_str() : nullptr);
}
