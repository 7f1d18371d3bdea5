// The outputs of the Wayland compositors, read from what their tools print.
#include <gtest/gtest.h>

#include "platform/desktop/HyprlandMonitors.h"
#include "platform/desktop/SwayOutputs.h"

namespace {

// As sway 1.7's `swaymsg -t get_outputs -p` prints them: a laptop's panel at scale 2, a monitor turned to
// portrait beside it, and one switched off.
constexpr char SwayDescribed[] = R"(Output eDP-1 'Sharp Corporation 0x14D0 0x00000000' (focused)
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

// As `hyprctl monitors` prints them: a laptop's panel at scale 2, a monitor turned to portrait beside it, and
// one switched off.
constexpr char HyprlandDescribed[] = "Monitor eDP-1 (ID 0):\n"
                                     "\t2880x1800@90.00100 at 0x0\n"
                                     "\tdescription: Samsung Display Corp. 0x4165\n"
                                     "\treserved: 0 30 0 0\n"
                                     "\tscale: 2.00\n"
                                     "\ttransform: 0\n"
                                     "\tfocused: yes\n"
                                     "\tdisabled: false\n"
                                     "\n"
                                     "Monitor DP-2 (ID 1):\n"
                                     "\t2560x1440@59.95100 at 1440x0\n"
                                     "\tscale: 1.00\n"
                                     "\ttransform: 1\n"
                                     "\tdisabled: false\n"
                                     "\n"
                                     "Monitor HDMI-A-1 (ID 2):\n"
                                     "\t1920x1080@60.00000 at 4000x0\n"
                                     "\tdisabled: true\n";

// One compositor's printed text and the monitors its parser must find there. Both parsers share
// one signature, so a plain function pointer lets a single test body serve them.
struct OutputsCase {
    const char* Name;
    std::vector<Monitor> (*Parse)(const std::string& described);
    const char* Described;
    std::vector<Monitor> Expected;

    // GoogleTest finds this by argument-dependent lookup and shows the name when a case fails;
    // without it the struct would be printed as raw bytes.
    friend void PrintTo(const OutputsCase& c, std::ostream* out) { *out << c.Name; }
};

// Sizes are pixels of the mode, not divided by the scale, while positions stay as printed: the
// sway panel keeps 2560x1440 although its neighbour begins at 1280, which is 2560 / 2. A quarter
// turn swaps the sides, so 1920x1200 with transform 90 becomes 1200x1920, and Hyprland's transform
// 1 makes 1440x2560 of 2560x1440. The outputs switched off are absent, even HDMI-A-1, whose mode
// is still printed.
const OutputsCase OutputsCases[] = {
    {"Sway",
     ParseSwayOutputs,
     SwayDescribed,
     {{"eDP-1", {0, 0, 2560, 1440}, true, {0, 0, 2560, 1440}},
      {"HDMI-A-2", {1280, 0, 1200, 1920}, false, {0, 0, 1200, 1920}}}},
    {"Hyprland",
     ParseHyprlandMonitors,
     HyprlandDescribed,
     {{"eDP-1", {0, 0, 2880, 1800}, true, {0, 0, 2880, 1800}},
      {"DP-2", {1440, 0, 1440, 2560}, false, {0, 0, 1440, 2560}}}},
};

class WaylandOutputs : public testing::TestWithParam<OutputsCase> {};

TEST_P(WaylandOutputs, AreTheActiveOnesWithTheirPixelsTheFirstThePrimary)
{
    const OutputsCase& c = GetParam();
    // Vectors compare element by element, so the order of the outputs counts as well as their
    // values.
    EXPECT_EQ(c.Parse(c.Described), c.Expected);
    // Text that describes no output, empty or not, must give an empty list and not an exception.
    EXPECT_TRUE(c.Parse("").empty());
    EXPECT_TRUE(c.Parse("nothing to say\n").empty());
}

// The case's name ends the test's name, as in "/Sway", so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Compositors, WaylandOutputs, testing::ValuesIn(OutputsCases),
                         [](const testing::TestParamInfo<OutputsCase>& test) { return test.param.Name; });

}  // namespace
