// A Wayland compositor without wlroots' layer-shell protocol: weston, headless. Its one output is the session's
// one monitor, and the real swaybg, which cannot draw there, makes the change a refusal in its own words.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/DesktopWallpaper.h"
#include "platform/desktop/Monitors.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr char Socket[] = "wayland-pulvane";

class SwaybgOnWeston : public WallpaperSession {
protected:
    void SetUp() override
    {
        for (const char* tool : {"weston", "swaybg"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        // The compositor's socket is created in this folder. Wayland programs expect
        // XDG_RUNTIME_DIR to be open to its owner only, hence the permissions.
        const std::string runtime = folder_.PathOf("run");
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        SpawnActions actions;
        actions.OutputTo(folder_.PathOf("weston.log"));
        // weston is handed the runtime folder in its own environment, because the test's
        // environment is changed only after the start.
        compositor_ =
            StartProgram({"weston", "--backend=headless-backend.so", "--no-config", "--socket=" + std::string(Socket),
                          "--width=" + std::to_string(ScreenWidth), "--height=" + std::to_string(ScreenHeight)},
                         actions, {.Environment = {"XDG_RUNTIME_DIR=" + runtime}, .OwnGroup = true});
        ASSERT_GT(compositor_, 0);
        environment_.Set("XDG_RUNTIME_DIR", runtime);
        environment_.Set("WAYLAND_DISPLAY", Socket);
        environment_.Set("XDG_SESSION_TYPE", "wayland");
        TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even after SetUp skipped or failed, and then the id may still
        // be -1, with no process to stop.
        if (compositor_ > 0)
            Stop(compositor_);
    }

    pid_t compositor_ = -1;
};

TEST_F(SwaybgOnWeston, TheOutputIsTheOneMonitor)
{
    // The output is at scale 1, so its size in the layout's units equals its size in pixels and
    // the same two numbers appear three times.
    const std::vector<Monitor> one = {{"headless",
                                       {0, 0, ScreenWidth, ScreenHeight},
                                       true,
                                       {0, 0, ScreenWidth, ScreenHeight},
                                       ScreenWidth,
                                       ScreenHeight}};
    std::vector<Monitor> found;
    // weston may not be listening on its socket yet when SetUp ends, so the monitors are asked for
    // until they match. The lambda stores each answer in found, which lets the failure message
    // tell what the last one held.
    EXPECT_TRUE(WaitFor([&] { return (found = DisplayMonitors()) == one; }, 30))
        << found.size() << " monitors, the first named \"" << (found.empty() ? "" : found.front().Name) << "\"";
}

TEST_F(SwaybgOnWeston, ASwaybgThatCannotDrawIsARefusalInItsOwnWords)
{
    // Without this wait the change could fail because no compositor answers yet, and the text
    // compared below would then be a different one.
    ASSERT_TRUE(WaitFor([] { return !DisplayMonitors().empty(); }, 30)) << "weston did not answer";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    // The whole of stderr is compared, so swaybg's own output must not reach it a second time. The
    // words after the status are swaybg's, and a swaybg that phrases its complaint differently
    // fails here.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pulvane: desktop Wayland compositor refused the wallpaper: swaybg exited with status 1: Missing a "
              "required Wayland interface\n");
    EXPECT_FALSE(fs::exists(folder_.PathOf("run/pulvane-swaybg.pid"))) << "a swaybg that cannot draw was recorded";
}

}  // namespace
