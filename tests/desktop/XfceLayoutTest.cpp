// Xfce on a real X display: the pictures set are those of the monitors RandR names and of the workspaces
// the window manager keeps, as xfdesktop will read them. And GNOME there, given one picture of the whole layout
// where a monitor has a wallpaper of its own, KDE Plasma a picture per screen, and LXDE the other monitor's in
// its settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/DesktopWallpaper.h"
#include "platform/desktop/FileUri.h"
#include "platform/desktop/WallpaperCopies.h"
#include "platform/desktop/X11Layout.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/desktop/StandInTools.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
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

    // The desktop's tool stood in for, and the desktop named, as the session would have them.
    StandInTools StandInDesktop(const char* tool, const char* desktop)
    {
        StandInTools tools(folder_.PathOf("bin"));
        tools.Add(tool);
        environment_.Set("PATH", tools.Folder());
        environment_.Set("XDG_CURRENT_DESKTOP", desktop);
        return tools;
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
    const StandInTools tools = StandInDesktop("xfconf-query", "XFCE");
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

// A monitor beside the primary that has a wallpaper of its own (its copy) gets it in each of its workspaces.
TEST_F(XfceLayout, AMonitorWithItsOwnCopyGetsItInEveryWorkspace)
{
    ASSERT_TRUE(AddMonitor("DP-2"));
    ASSERT_TRUE(Run({"xrandr", "-display", display_->Name(), "--output", "screen", "--primary"}));
    ASSERT_TRUE(SetWorkspaces(2));
    const std::string own = WriteMonitorCopy(*TestPicture(16, 20, 2), "DP-2");
    const StandInTools tools = StandInDesktop("xfconf-query", "XFCE");
    TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));

    std::map<std::string, std::string> pictures;
    for (const std::vector<std::string>& call : tools.Calls())
        if (call.size() == 10 && call[5] == "-n")
            pictures[call[4]] = call[9];
    ASSERT_EQ(pictures.size(), 4u);
    const std::string primary = pictures["/backdrop/screen0/monitorscreen/workspace0/last-image"];
    EXPECT_NE(primary, own);
    EXPECT_EQ(pictures,
              (std::map<std::string, std::string>{{"/backdrop/screen0/monitorDP-2/workspace0/last-image", own},
                                                  {"/backdrop/screen0/monitorDP-2/workspace1/last-image", own},
                                                  {"/backdrop/screen0/monitorscreen/workspace0/last-image", primary},
                                                  {"/backdrop/screen0/monitorscreen/workspace1/last-image", primary}}));
}

// Two monitors side by side, the primary's wallpaper on the left half and the other's own on the right: one
// picture of the whole screen, shown "spanned".
TEST_F(XfceLayout, GnomeGetsOnePictureOfTheWholeLayoutSpanned)
{
    ASSERT_TRUE(Run({"xrandr", "-display", display_->Name(), "--setmonitor", "*LEFT", "160/1x200/1+0+0", "screen"}));
    ASSERT_TRUE(AddMonitor("DP-2"));
    const std::unique_ptr<TBitmap> own = TestPicture(160, 200, 2);
    const std::string ownCopy = WriteMonitorCopy(*own, "DP-2");
    const StandInTools tools = StandInDesktop("gsettings", "GNOME");
    const std::unique_ptr<TBitmap> primary = TestPicture(160, 200, 1);
    primary->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));

    std::string layout;
    for (const std::string& copy : Copies())
        if (copy.find("/wallpaper-all-monitors-") != std::string::npos)
            layout = copy;
    ASSERT_FALSE(layout.empty()) << "the picture of the whole layout";
    EXPECT_EQ(std::ranges::count(Copies(), ownCopy), 1) << "the monitor's own copy is kept";
    const std::vector<std::vector<std::string>> calls = tools.Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"gsettings", "set", "org.gnome.desktop.background", "picture-options",
                                                  "'spanned'"}));
    EXPECT_EQ(calls[1][3], "picture-uri");
    EXPECT_NE(calls[1][4].find("wallpaper-all-monitors-"), std::string::npos) << calls[1][4];

    TBitmap expected;
    expected.SetSize(320, 200);
    expected.Canvas()->Draw(0, 0, primary.get());
    expected.Canvas()->Draw(160, 0, own.get());
    EXPECT_EQ(DecodedRgb(layout), RgbOf(expected)) << "each monitor's wallpaper in its part";
}

// Plasma's tool shows one picture on every screen, so the desktop script is sent: each screen's desktop shows
// the picture of the monitor at its top-left corner.
TEST_F(XfceLayout, KdeGivesTheOtherScreensDesktopItsOwnPicture)
{
    ASSERT_TRUE(Run({"xrandr", "-display", display_->Name(), "--setmonitor", "*LEFT", "160/1x200/1+0+0", "screen"}));
    ASSERT_TRUE(AddMonitor("DP-2"));
    const std::string own = WriteMonitorCopy(*TestPicture(160, 200, 2), "DP-2");
    const StandInTools tools = StandInDesktop("dbus-send", "KDE");
    tools.Add("plasma-apply-wallpaperimage");
    TestPicture(160, 200, 1)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));

    const std::vector<std::vector<std::string>> calls = tools.Calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].front(), "dbus-send");
    const std::string& script = calls[0].back();
    EXPECT_NE(script.find("[160, 0, '" + FileUri(own) + "']"), std::string::npos) << script;
    EXPECT_NE(script.find("screenGeometry(all[i].screen)"), std::string::npos) << script;
}

// pcmanfm takes the primary's from its command line; the other monitor's goes into that monitor's settings
// (the second, desktop-items-1.conf) in each of pcmanfm's profiles, whatever else they hold kept.
TEST_F(XfceLayout, LxdeKeepsTheOtherMonitorsPictureInItsSettingsInEveryProfile)
{
    ASSERT_TRUE(Run({"xrandr", "-display", display_->Name(), "--setmonitor", "*LEFT", "160/1x200/1+0+0", "screen"}));
    ASSERT_TRUE(AddMonitor("DP-2"));
    const std::string own = WriteMonitorCopy(*TestPicture(160, 200, 2), "DP-2");
    const std::string profiles = folder_.PathOf("config/pcmanfm");
    std::filesystem::create_directories(profiles + "/default");
    std::filesystem::create_directories(profiles + "/LXDE");
    const std::string icons = "[trash-can]\nx=10\ny=20\n";
    WriteFileBytes(profiles + "/LXDE/desktop-items-1.conf", std::vector<std::uint8_t>(icons.begin(), icons.end()));
    const StandInTools tools = StandInDesktop("pcmanfm", "LXDE");
    TestPicture(160, 200, 1)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));

    const std::vector<std::vector<std::string>> calls = tools.Calls();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 3u);
    EXPECT_EQ(calls[0][1], "--set-wallpaper");
    EXPECT_NE(calls[0][2], own);
    EXPECT_EQ(std::ranges::count(Copies(), calls[0][2]), 1) << "the primary's copy";
    const std::string settings = "[*]\nwallpaper=" + own + "\nwallpaper_common=1\nwallpaper_mode=stretch\n";
    EXPECT_EQ(FileText(profiles + "/default/desktop-items-1.conf"), settings);
    EXPECT_EQ(FileText(profiles + "/LXDE/desktop-items-1.conf"), settings + "\n" + icons);
    EXPECT_FALSE(std::filesystem::exists(profiles + "/default/desktop-items-0.conf")) << "the primary's own settings";
}

}  // namespace
