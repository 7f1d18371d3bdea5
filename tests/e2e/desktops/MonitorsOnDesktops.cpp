// Each monitor's own wallpaper on a desktop with two monitors (MonitorsOnDesktops.h).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/vcl/graphics/Canvas.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/desktops/MonitorsOnDesktops.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

void PrintTo(const MonitorDesktop& desktop, std::ostream* out) { *out << desktop.Name; }
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.Name; }

const Layout MonitorLayouts[2] = {
    {"LandscapeBesidePortrait", {0, 0, 1920, 1080}, {1920, 0, 1080, 1920}},
    {"TwoLandscapesOfDifferentSizes", {0, 0, 1920, 1080}, {1920, 0, 1280, 720}},
};

std::string MonitorsCaseName(const testing::TestParamInfo<MonitorsCase>& c)
{
    return std::get<MonitorDesktop>(c.param).Name + std::get<Layout>(c.param).Name;
}

namespace {

namespace fs = std::filesystem;

// The part of a monitor looked at: clear of the icons that desktops line up at its left, and of a panel along
// its bottom that is `panel` high.
ScreenRegion ClearPart(const DisplayMonitor& monitor, int panel = 0)
{
    return {monitor.Left + 200, monitor.Top + 20, monitor.Left + monitor.Width - 20,
            monitor.Top + monitor.Height - 20 - panel};
}

}  // namespace

void MonitorsOnDesktop::StartUp(const MonitorDesktop& desktop)
{
    StartDesktop(desktop.Session ? desktop.Session(folder_) : desktop.Program);
    ASSERT_TRUE(WaitFor([&] { return OutputInSession(desktop.Up).find(desktop.UpText) != std::string::npos; }, 90))
        << desktop.Name << " did not come up";
    if (desktop.SetsItsOwnModes) {
        ASSERT_TRUE(WaitFor([&] { return !display_.ShowsItsMonitors(); }, 90))
            << desktop.Name << " did not set the outputs to modes of its own";
        ASSERT_TRUE(display_.SetMonitorsAgain() && display_.ShowsItsMonitors())
            << "the monitors could not be set again on " << desktop.Name;
    }
}

TEST_P(MonitorsOnDesktop, ShowEachMonitorsOwnWallpaperAndTheCalendarWholeOnThePrimary)
{
    const auto& [desktop, layout] = GetParam();
    currentDesktop_ = desktop.CurrentDesktop;
    StartUp(desktop);

    // Two landscape pictures and a portrait one, far apart in colour.
    LeavePictures({{"sunset-hills.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/sunset-hills.jpg")},
                   {"dunes.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/dunes.jpg")},
                   {"night-sky.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/night-sky.jpg")}});
    WriteCalendarOptions(folder_);
    RunningProgram program(StartInFolder(Program(), folder_.Path(), Session()));
    const int status = program.WaitForExit(60);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    // What the screen is to show: each monitor's wallpaper at its place.
    TBitmap primary;
    primary.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(std::pair(primary.Width(), primary.Height()), std::pair(layout.Primary.Width, layout.Primary.Height));
    const fs::path copy = MonitorCopy(folder_.Path(), "DUMMY1");
    ASSERT_FALSE(copy.empty()) << "the other monitor's own copy";
    const std::unique_ptr<TBitmap> other = BitmapOfPng(copy);
    ASSERT_EQ(std::pair(other->Width(), other->Height()), std::pair(layout.Other.Width, layout.Other.Height));
    TBitmap screen;
    screen.SetSize(layout.Other.Left + layout.Other.Width, std::max(layout.Primary.Height, layout.Other.Height));
    screen.Canvas()->Draw(layout.Primary.Left, layout.Primary.Top, &primary);
    screen.Canvas()->Draw(layout.Other.Left, layout.Other.Top, other.get());

    if (!desktop.PrimaryKeptIn.empty()) {
        // The primary's picture at once; then, once the desktop keeps it, the desktop stopped and started again.
        EXPECT_TRUE(ShowsOnScreen(screen, ClearPart(layout.Primary, desktop.PanelHeight)))
            << desktop.Name << ", the primary at once";
        ASSERT_TRUE(WaitFor(
            [&] {
                return FileText(folder_.PathOf(desktop.PrimaryKeptIn)).find("/.local/share/pulvane/wallpaper-") !=
                       std::string::npos;
            },
            60))
            << desktop.Name << " did not keep the primary's picture in " << desktop.PrimaryKeptIn;
        StopDesktop();
        StartUp(desktop);
    }

    EXPECT_TRUE(ShowsOnScreen(screen, ClearPart(layout.Primary, desktop.PanelHeight)))
        << desktop.Name << ", the primary";
    EXPECT_TRUE(ShowsOnScreen(screen, ClearPart(layout.Other))) << desktop.Name << ", the other monitor";
    // The calendar's rows, at the primary's bottom right, shown to the monitor's edge.
    const std::vector<int> calendar = RowsWithWhiteBands(primary, false);
    ASSERT_FALSE(calendar.empty()) << "the calendar on the primary";
    EXPECT_TRUE(
        ShowsOnScreen(screen, {layout.Primary.Left + layout.Primary.Width / 2, layout.Primary.Top + calendar.front(),
                               layout.Primary.Left + layout.Primary.Width, layout.Primary.Top + calendar.back() + 1}))
        << desktop.Name << ", the calendar";
}
