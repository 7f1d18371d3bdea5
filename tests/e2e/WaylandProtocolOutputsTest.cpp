// A Wayland compositor that is neither sway nor Hyprland by its socket: its outputs are asked of the compositor
// itself, through wl_output and xdg-output. Headless sway stands in for it, asked only through the protocol.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/Monitors.h"
#include "tests/e2e/PortraitOutput.h"
#include "tests/e2e/SwaySession.h"
#include "tests/support/RunProgram.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

class WaylandProtocolOutputs : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"sway", "swaymsg", "setpriv"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        session_ = std::make_unique<SwaySession>(ScreenWidth, ScreenHeight);
        ASSERT_EQ(session_->Problem(), "");
        // This process joins the session by its Wayland socket alone: no sway socket, no Hyprland, no X display.
        for (const char* variable : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY"})
            environment_.Set(variable, SessionVariable(variable));
        for (const char* variable : {"SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE", "DISPLAY"})
            environment_.Unset(variable);
    }

    std::string SessionVariable(const std::string& name) const
    {
        std::string value = session_->Run({"printenv", name}).Output;
        if (value.ends_with('\n'))
            value.pop_back();
        return value;
    }

    // Whether the compositor comes to describe exactly these monitors; what it last described otherwise.
    testing::AssertionResult Describes(const std::vector<Monitor>& expected) const
    {
        std::vector<Monitor> found;
        if (WaitFor([&] { return (found = DisplayMonitors()) == expected; }, 30))
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        failure << found.size() << " monitors:";
        for (const Monitor& monitor : found)
            failure << " " << monitor.Name << " " << monitor.Place.Left << "," << monitor.Place.Top << " "
                    << monitor.Place.Width << "x" << monitor.Place.Height << " (" << monitor.LayoutWidth << "x"
                    << monitor.LayoutHeight << " in the layout)" << (monitor.Primary ? " primary" : "");
        return failure;
    }

    std::unique_ptr<SwaySession> session_;
    ScopedEnvironment environment_;
};

const Monitor FirstOutput{"HEADLESS-1", {0, 0, ScreenWidth, ScreenHeight},
                          true,         {0, 0, ScreenWidth, ScreenHeight},
                          ScreenWidth,  ScreenHeight};

TEST_F(WaylandProtocolOutputs, OneOutputIsExactlyOneMonitor) { EXPECT_TRUE(Describes({FirstOutput})); }

// The second output turned to portrait at scale 2, at the layout's 640,0: its size in pixels is its mode turned,
// its size in the layout its logical size.
TEST_F(WaylandProtocolOutputs, TwoOutputsAreTheirNamesPlacesAndPixelsTheFirstThePrimary)
{
    ASSERT_TRUE(PortraitOutput::AddTo(*session_, ScreenWidth));
    EXPECT_TRUE(Describes({FirstOutput,
                           {PortraitOutput::Name,
                            {ScreenWidth, 0, PortraitOutput::Width, PortraitOutput::Height},
                            false,
                            {0, 0, PortraitOutput::Width, PortraitOutput::Height},
                            PortraitOutput::LogicalWidth,
                            PortraitOutput::LogicalHeight}}));
}

}  // namespace
