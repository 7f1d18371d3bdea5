/*
 * Checks the program's clock in its two modes: a manual one, which stands still between calls that
 * move it, and the system's. The mode is shared through static calls, so a test that sets it
 * affects what later code reads.
 */
#include "platform/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/backend/BackendTestSupport.h"
#include "tests/support/ClockScope.h"

namespace {

TEST(ClockTest, ManualClockMovesOnlyWhenSetAdvancedOrSlept)
{
    const ClockScope manual;
    const std::int64_t start = ClockScope::StartMs;
    EXPECT_TRUE(Clock::IsManual());
    EXPECT_EQ(Clock::NowMs(), start);
    EXPECT_EQ(Clock::NowMs(), start);

    Clock::Advance(250);
    EXPECT_EQ(Clock::NowMs(), start + 250);
    Clock::SleepMs(100);
    EXPECT_EQ(Clock::NowMs(), start + 350);
    Clock::SleepMs(0);
    // Zero and negative sleeps must not move the clock, least of all backwards: it stays at 250 +
    // 100 = 350 past the start.
    Clock::SleepMs(-40);
    EXPECT_EQ(Clock::NowMs(), start + 350);

    Clock::SetManual(5);
    EXPECT_EQ(Clock::NowMs(), 5);
}

TEST(ClockTest, SystemClockTellsTheTimeOfDayAgainAfterAManualOne)
{
    Clock::SetManual(5);
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsManual());
    const auto systemMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(Clock::NowMs()), static_cast<double>(systemMs), 1000.0);
}

}  // namespace
