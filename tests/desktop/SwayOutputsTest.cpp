#include "platform/desktop/SwayOutputs.h"

#include <gtest/gtest.h>

namespace {

// As sway 1.7's `swaymsg -t get_outputs -p` prints them: a laptop's panel at scale 2, a monitor turned to
// portrait beside it, and one switched off.
constexpr char Described[] = R"(Output eDP-1 'Sharp Corporation 0x14D0 0x00000000' (focused)
  Current mode: 2560x1440 @ 59.951 Hz
  Position: 0,0
  Scale factor: 2.000000
  Scale filter: nearest
  Subpixel hinting: unknown
  Transform: normal
  Workspace: 1
  Max render time: off
  Adaptive sync: disabled
  Available modes:
    2560x1440 @ 59.951 Hz

Output HDMI-A-2 'Dell Inc. DELL U2415 ABC123'
  Current mode: 1920x1200 @ 59.950 Hz
  Position: 1280,0
  Scale factor: 1.000000
  Transform: 90
  Workspace: 2

Output DP-3 'Unknown Unknown Unknown' (disabled)
)";

TEST(SwayOutputs, AreTheActiveOutputsWithTheirPixelsTheFirstThePrimary)
{
    const std::vector<Monitor> expected = {
        {"eDP-1", {0, 0, 2560, 1440}, true, {0, 0, 2560, 1440}},
        {"HDMI-A-2", {1280, 0, 1200, 1920}, false, {0, 0, 1200, 1920}},
    };
    EXPECT_EQ(ParseSwayOutputs(Described), expected);
    EXPECT_TRUE(ParseSwayOutputs("").empty());
    EXPECT_TRUE(ParseSwayOutputs("Output DP-3 'Unknown' (disabled)\n").empty());
}

}  // namespace
