// Desktops that show a picture per monitor, on two landscape monitors of different sizes (RandR monitors set
// with xrandr --setmonitor before the desktop starts): each monitor shows its own wallpaper, from one picture
// of the whole layout that MATE shows "spanned". (LXDE's pcmanfm, told to stretch a picture over the whole
// screen, does not show the layout's picture that way; xfdesktop names its monitors by their outputs, and Xvfb
// has one output for all its RandR monitors, so Xfce's picture per monitor is shown in
// tests/desktop/XfceLayoutTest.)
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/graphics/Canvas.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

struct MonitorDesktop {
    std::string Name;
    std::string CurrentDesktop;
    std::vector<std::string> Program;
    std::vector<std::string> Up;
    std::string UpText;
};

void PrintTo(const MonitorDesktop& desktop, std::ostream* out) { *out << desktop.Name; }

// A primary of 800 x 600 at the bottom left and a smaller monitor at the top right, which together reach every
// edge of the 1280 x 800 screen, so that a picture of the whole layout is a picture of the whole screen.
struct Placed {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Output;
};
constexpr Placed Primary = {"*LEFT", 0, 200, 800, 600, "screen"};
constexpr Placed Other = {"RIGHT", 800, 0, 480, 270, "none"};

// The parts of each monitor looked at, clear of the icons that desktops line up at the left.
constexpr ScreenRegion PrimaryPart = {200, 240, 760, 760};
constexpr ScreenRegion OtherPart = {840, 20, 1240, 250};

class MonitorsOnDesktop : public RealDesktop, public testing::WithParamInterface<MonitorDesktop> {
protected:
    void SetUp() override
    {
        RealDesktop::SetUp();
        for (const Placed& monitor : {Primary, Other})
            ASSERT_EQ(RunProgram({"xrandr", "--setmonitor", monitor.Name,
                                  std::to_string(monitor.Width) + "/1x" + std::to_string(monitor.Height) + "/1+" +
                                      std::to_string(monitor.Left) + "+" + std::to_string(monitor.Top),
                                  monitor.Output})
                          .ExitCode,
                      0);
    }
};

TEST_P(MonitorsOnDesktop, ShowEachMonitorsOwnWallpaper)
{
    const MonitorDesktop& desktop = GetParam();
    currentDesktop_ = desktop.CurrentDesktop;
    StartDesktop(desktop.Program);
    ASSERT_TRUE(WaitFor([&] { return OutputInSession(desktop.Up).find(desktop.UpText) != std::string::npos; }, 60))
        << desktop.Name << " did not come up";

    // Two pictures far apart in colour, one for each monitor.
    LeavePictures({{"sunset-hills.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/sunset-hills.jpg")},
                   {"night-sky.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/night-sky.jpg")}});
    RunningProgram program(StartInFolder(Program(), folder_.Path(), Session()));
    const int status = program.WaitForExit(60);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    // What the screen is to show: each monitor's wallpaper at its place.
    TBitmap primary;
    primary.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    const fs::path copy = MonitorCopy(folder_.Path(), "RIGHT");
    ASSERT_FALSE(copy.empty()) << "the other monitor's own copy";
    const std::unique_ptr<TBitmap> other = BitmapOfPng(copy);
    TBitmap screen;
    screen.SetSize(Width, Height);
    screen.Canvas()->Draw(Primary.Left, Primary.Top, &primary);
    screen.Canvas()->Draw(Other.Left, Other.Top, other.get());

    EXPECT_TRUE(ShowsOnScreen(screen, PrimaryPart)) << desktop.Name << ", the primary";
    EXPECT_TRUE(ShowsOnScreen(screen, OtherPart)) << desktop.Name << ", the other monitor";
}

INSTANTIATE_TEST_SUITE_P(Desktops, MonitorsOnDesktop,
                         testing::Values(MonitorDesktop{"Mate",
                                                        "MATE",
                                                        {"caja", "--force-desktop", "--no-default-window"},
                                                        {"xdotool", "search", "--onlyvisible", "--class", "caja"},
                                                        "\n"}),
                         [](const testing::TestParamInfo<MonitorDesktop>& desktop) { return desktop.param.Name; });

}  // namespace
