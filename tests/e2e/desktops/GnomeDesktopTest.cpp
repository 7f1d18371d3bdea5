#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/e2e/desktops/GnomeSession.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/UnprivilegedUser.h"
#include "tests/support/WaitFor.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 800;

// Below the shell's top bar and the notification that it shows under it at the start, clear of the edges.
constexpr ScreenRegion BelowTheBar = {40, 140, 1240, 760};

// The greatest mean difference of a channel that still counts as the same picture: the shell draws a
// screen-sized picture as it is, but through its own colour handling; the two pictures of the test are far
// more apart than this.
constexpr double Tolerance = 6.0;

// GNOME's shell on Wayland without X, the program's home its home, as at a user's login; the program runs
// on the shell's Wayland too, where the shell draws no title bar: SDL draws the window's own through
// libdecor, which says on standard error when it has no plugin to draw them with.
class OnGnome : public ProgramInPictureFolder {
protected:
    void SetUp() override
    {
        // Installed only where asked for; the tests that need them run by themselves only then.
        if (!CanRun("gnome-shell") || RunProgram({"/usr/bin/python3", "-c", "import dbusmock"}).ExitCode != 0)
            GTEST_SKIP() << "needs gnome-shell and python3-dbusmock: scripts/setup --test --all-desktops";
        session_ = std::make_unique<GnomeSession>(folder_.Path(), Monitors(), Scales());
        ASSERT_EQ(session_->Problem(), "");
    }

    // The sizes of the session's virtual monitors, and their scales where the test sets them.
    virtual std::vector<std::pair<int, int>> Monitors() const { return {{Width, Height}}; }
    virtual std::vector<double> Scales() const { return {}; }

    std::unique_ptr<GnomeSession> session_;
};

TEST_F(OnGnome, ShowsEachNewWallpaperTheSecondChangeIncluded)
{
    // The shell starts in its overview, which shows the wallpaper scaled down behind the workspace.
    ASSERT_TRUE(session_->LeaveOverview()) << "the overview stays open";

    // Two pictures far apart in colour, each shown in turn: a desktop that keeps the first because the
    // second comes under a name it has seen would fail the second.
    for (const char* sample : {"sunset-hills.jpg", "night-sky.jpg"}) {
        SCOPED_TRACE(sample);
        LeaveOnePicture(ReadFileBytes(std::string(PULVANE_SAMPLES) + "/" + sample));
        GiveToUnprivilegedUser(folder_.Path());
        RunningProgram program(session_->Start(Program(), folder_.Path()));
        const int status = program.WaitForExit(60);
        const std::string output = session_->ProgramOutput();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status << ": " << output;
        EXPECT_EQ(output.find("No plugins found, falling back on no decorations"), std::string::npos)
            << "the window has no title bar and no close box (libdecor-0-plugin-1-cairo): " << output;

        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        ASSERT_EQ(wallpaper.Width(), Width) << "the wallpaper is not of the monitor's size";
        double difference = 255;
        EXPECT_TRUE(WaitFor(
            [&] { return (difference = MeanDifference(session_->Shoot(), wallpaper, BelowTheBar)) <= Tolerance; }, 60))
            << "the screen differs from tapeta.bmp by " << difference << " on average in each channel";
    }
}

// Two monitors side by side, as the shell lays them out: it shows one picture of the whole layout, "spanned",
// whose part on each monitor is that monitor's own wallpaper.
struct SpannedCase {
    std::string Layout;
    std::vector<std::pair<int, int>> Monitors;
    std::vector<double> Scales;
    std::pair<int, int> Picture;  // the size of the layout's picture
    // Parts of the screen compared with it, in its pixels, clear of the shell's top bar and notifications.
    std::vector<ScreenRegion> Compared;
};

const SpannedCase SpannedCases[] = {
    // In the shell's default layout, in pixels.
    {"DifferentSizes", {{800, 600}, {480, 270}}, {}, {1280, 600}, {{40, 140, 760, 560}, {820, 20, 1260, 250}}},
    // In logical pixels (fractional scaling turned on), a monitor at scale 1.5 beside one at scale 1: the picture
    // takes the denser monitor's pixels, one and a half times the other's.
    {"LogicalLayoutScales1_5And1",
     {{1200, 720}, {800, 600}},
     {1.5, 1},
     {2400, 900},
     {{60, 210, 1140, 690}, {1230, 30, 2370, 870}}},
};

class OnGnomeWithTwoMonitors : public OnGnome, public testing::WithParamInterface<SpannedCase> {
protected:
    std::vector<std::pair<int, int>> Monitors() const override { return GetParam().Monitors; }
    std::vector<double> Scales() const override { return GetParam().Scales; }
};

// The picture the program's log names for the wallpaper it describes with `named` ("primary monitor"), or empty.
std::string PictureOf(const std::string& log, const std::string& named)
{
    const std::size_t line = log.find("wallpaper of the " + named);
    const std::size_t from = line == std::string::npos ? line : log.find(" from ", line);
    if (from == std::string::npos)
        return {};
    const std::size_t start = from + 6;
    return log.substr(start, log.find(' ', start) - start);
}

TEST_P(OnGnomeWithTwoMonitors, ShowsEachMonitorsOwnWallpaperInOnePictureOfTheLayout)
{
    const SpannedCase& layout = GetParam();
    ASSERT_TRUE(session_->LeaveOverview()) << "the overview stays open";
    LeavePictures({{"sunset-hills.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/sunset-hills.jpg")},
                   {"night-sky.jpg", ReadFileBytes(std::string(PULVANE_SAMPLES) + "/night-sky.jpg")}});
    GiveToUnprivilegedUser(folder_.Path());
    RunningProgram program(session_->Start(Program(), folder_.Path()));
    const int status = program.WaitForExit(60);
    const std::string output = session_->ProgramOutput();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status << ": " << output;

    // Each monitor from a picture of its own, the primary's at the primary's size in pixels.
    const std::string primaryPicture = PictureOf(output, "primary monitor");
    const std::string otherPicture = PictureOf(output, "monitor ");
    EXPECT_FALSE(primaryPicture.empty()) << output;
    EXPECT_NE(primaryPicture, otherPicture) << output;
    TBitmap primary;
    primary.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(std::pair(primary.Width(), primary.Height()), layout.Monitors.front());

    // The layout's picture: the primary's wallpaper on its part, and the screen showing the whole of it.
    const std::filesystem::path copy = MonitorCopy(folder_.Path(), "all-monitors");
    ASSERT_FALSE(copy.empty()) << "the picture of the whole layout: " << output;
    const std::unique_ptr<TBitmap> picture = BitmapOfPng(copy);
    ASSERT_EQ(std::pair(picture->Width(), picture->Height()), layout.Picture);
    TBitmap primaryPart;
    primaryPart.SetSize(primary.Width(), primary.Height());
    primaryPart.Canvas()->Draw(0, 0, picture.get());
    EXPECT_TRUE(SamePixels(primary, primaryPart)) << "the primary's part of the layout's picture";
    for (const ScreenRegion& part : layout.Compared) {
        double difference = 255;
        EXPECT_TRUE(
            WaitFor([&] { return (difference = MeanDifference(session_->Shoot(), *picture, part)) <= Tolerance; }, 60))
            << "the screen differs from the layout's picture by " << difference << " on average in each channel, at "
            << part.Left << "," << part.Top;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OnGnomeWithTwoMonitors, testing::ValuesIn(SpannedCases),
                         [](const testing::TestParamInfo<SpannedCase>& info) { return info.param.Layout; });

}  // namespace
