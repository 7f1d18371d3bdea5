// Xfce on a real X display: the pictures set are those of the monitors RandR names and of the workspaces
// the window manager keeps, as xfdesktop will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DesktopWallpaper.h"
#include "platform/desktop/X11Layout.h"
#include "tests/desktop/StandInTools.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"
#include "tests/support/VirtualDisplay.h"

namespace {

class XfceLayout : public WallpaperSession {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xrandr", "xprop"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        display_ = std::make_unique<VirtualDisplay>(320, 200);
        ASSERT_FALSE(display_->Name().empty()) << "Xvfb did not start";
        environment_.Set("DISPLAY", display_->Name());
    }

    bool Run(const std::vector<std::string>& command) const { return RunProgram(command).ExitCode == 0; }

    // A second monitor beside the screen's own ("screen", as Xvfb names its output).
    bool AddMonitor(const std::string& name) const
    {
        return Run({"xrandr", "-display", display_->Name(), "--setmonitor", name, "160/1x200/1+160+0", "none"});
    }

    // The count a window manager such as xfwm4 sets once it runs.
    bool SetWorkspaces(int count) const
    {
        return Run({"xprop", "-display", display_->Name(), "-root", "-f", "_NET_NUMBER_OF_DESKTOPS", "32c", "-set",
                    "_NET_NUMBER_OF_DESKTOPS", std::to_string(count)});
    }

    std::unique_ptr<VirtualDisplay> display_;
};

TEST_F(XfceLayout, IsReadFromRandRAndTheWindowManager)
{
    X11Layout layout = ReadX11Layout();
    EXPECT_EQ(layout.MonitorNames, std::vector<std::string>{"screen"});
    EXPECT_EQ(layout.WorkspaceCount, std::nullopt);

    ASSERT_TRUE(AddMonitor("HDMI-9"));
    ASSERT_TRUE(SetWorkspaces(3));
    layout = ReadX11Layout();
    std::ranges::sort(layout.MonitorNames);
    EXPECT_EQ(layout.MonitorNames, (std::vector<std::string>{"HDMI-9", "screen"}));
    EXPECT_EQ(layout.WorkspaceCount, 3);

    environment_.Unset("DISPLAY");
    layout = ReadX11Layout();
    EXPECT_TRUE(layout.MonitorNames.empty());
    EXPECT_EQ(layout.WorkspaceCount, std::nullopt);
}

TEST_F(XfceLayout, EveryMonitorAndWorkspaceGetsThePicture)
{
    ASSERT_TRUE(AddMonitor("DP-2"));
    ASSERT_TRUE(SetWorkspaces(2));
    const StandInTools tools(folder_.PathOf("bin"));
    tools.Add("xfconf-query");
    environment_.Set("PATH", tools.Folder());
    environment_.Set("XDG_CURRENT_DESKTOP", "XFCE");
    TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));

    std::vector<std::string> made;
    for (const std::vector<std::string>& call : tools.Calls())
        if (call.size() == 10 && call[5] == "-n")
            made.push_back(call[4]);
    EXPECT_EQ(made, (std::vector<std::string>{"/backdrop/screen0/monitorDP-2/workspace0/last-image",
                                              "/backdrop/screen0/monitorDP-2/workspace1/last-image",
                                              "/backdrop/screen0/monitorscreen/workspace0/last-image",
                                              "/backdrop/screen0/monitorscreen/workspace1/last-image"}));
    // The window manager's count: xfwm4's settings are not asked.
    for (const std::vector<std::string>& call : tools.Calls())
        EXPECT_NE(call[2], "xfwm4");
}

}  // namespace
