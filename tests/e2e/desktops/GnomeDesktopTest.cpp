#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <string>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/e2e/desktops/GnomeSession.h"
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
        session_ = std::make_unique<GnomeSession>(folder_.Path(), Width, Height);
        ASSERT_EQ(session_->Problem(), "");
    }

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

}  // namespace
