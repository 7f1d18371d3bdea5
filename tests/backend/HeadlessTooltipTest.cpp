#include "platform/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "tests/backend/BackendTestSupport.h"
#include "tests/support/ClockScope.h"

#include <cstdint>
#include <vector>

namespace {

using backend::Frame;
using backend::HeadlessBackend;

constexpr std::int64_t start = ClockScope::StartMs;

// Each tip is kept as it was shown, with when it came and went: a new tip replaces the one before, and
// closing the window takes the tip with it.
TEST(HeadlessTooltip, KeepsEveryTipWithItsPlaceItsPictureAndItsTimes)
{
    ClockScope clock;
    HeadlessBackend headless;
    headless.OpenWindow("Okno", 115, 216, {});
    std::vector<std::uint32_t> pixels{1, 2, 3, 4, 5, 6};

    headless.ShowTooltip(300, -4, Frame{pixels.data(), 3, 2});
    pixels.assign(pixels.size(), 9);  // the tip keeps its own copy
    Clock::Advance(50);
    headless.ShowTooltip(7, 8, Frame{pixels.data(), 2, 3});
    Clock::Advance(100);
    headless.HideTooltip();
    Clock::Advance(100);
    headless.HideTooltip();  // nothing shows: nothing changes
    headless.ShowTooltip(1, 2, Frame{pixels.data(), 1, 1});
    Clock::Advance(25);
    headless.CloseWindow();

    const std::vector<HeadlessBackend::ShownTooltip>& tips = headless.Tooltips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0].ClientX, 300);
    EXPECT_EQ(tips[0].ClientY, -4);
    EXPECT_EQ(tips[0].Frame.Width, 3);
    EXPECT_EQ(tips[0].Frame.Height, 2);
    EXPECT_EQ(tips[0].Frame.Pixels, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(tips[0].ShownAtMs, start);
    EXPECT_EQ(tips[0].HiddenAtMs, start + 50);
    EXPECT_EQ(tips[1].ClientX, 7);
    EXPECT_EQ(tips[1].Frame.At(1, 2), 9u);
    EXPECT_EQ(tips[1].ShownAtMs, start + 50);
    EXPECT_EQ(tips[1].HiddenAtMs, start + 150);
    EXPECT_EQ(tips[2].ShownAtMs, start + 250);
    EXPECT_EQ(tips[2].HiddenAtMs, start + 275);
}

}  // namespace
