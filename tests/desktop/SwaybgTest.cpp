// Wayland compositors other than sway and Hyprland: the wallpaper is drawn by a swaybg that outlives the
// program, one at a time. A stand-in swaybg (a script of that name, which the system names "swaybg" as well)
// records its arguments and runs until it is ended.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/desktop/DesktopWallpaper.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

class WaylandCompositor : public WallpaperSession {
protected:
    WaylandCompositor()
    {
        fs::create_directories(folder_.PathOf("bin"));
        fs::create_directories(folder_.PathOf("run"));
        environment_.Set("PATH", folder_.PathOf("bin") + ":/usr/bin:/bin");
        environment_.Set("XDG_SESSION_TYPE", "wayland");
        environment_.Set("WAYLAND_DISPLAY", "wayland-1");
        environment_.Set("XDG_RUNTIME_DIR", folder_.PathOf("run"));
        TestPicture(32, 24, 1)->SaveToFile("tapeta.bmp");
        Standin("printf '%s\\n' \"$@\" > \"${0%/*}/calls.$$\"\nwhile :; do /bin/sleep 1; done\n");
    }

    ~WaylandCompositor() override
    {
        for (const pid_t process : started_)
            kill(process, SIGKILL);
    }

    void Standin(const std::string& body) const
    {
        const std::string path = folder_.PathOf("bin/swaybg");
        std::ofstream(path) << "#!/bin/sh\n" << body;
        chmod(path.c_str(), 0755);
    }

    // The swaybg the program recorded; 0 when none.
    pid_t Recorded()
    {
        std::ifstream record(folder_.PathOf("run/pulvane-swaybg.pid"));
        pid_t process = 0;
        record >> process;
        if (process > 0)
            started_.push_back(process);
        return process;
    }

    // The arguments that swaybg was started with, one per line.
    std::string ArgumentsOf(pid_t process) const
    {
        std::ifstream calls(folder_.PathOf("bin/calls." + std::to_string(process)));
        std::stringstream text;
        text << calls.rdbuf();
        return text.str();
    }

    static bool Runs(pid_t process) { return kill(process, 0) == 0; }

    std::vector<pid_t> started_;
};

TEST_F(WaylandCompositor, EachChangeStartsASwaybgOfItsOwnAndEndsTheOneBefore)
{
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t first = Recorded();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(Runs(first));
    std::vector<std::string> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !ArgumentsOf(first).empty(); }, 10));
    EXPECT_EQ(ArgumentsOf(first), "-i\n" + copies.front() + "\n-m\nfill\n");

    TestPicture(32, 24, 2)->SaveToFile("tapeta.bmp");
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t second = Recorded();
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Runs(second));
    EXPECT_FALSE(Runs(first)) << "the swaybg before goes on";
    copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_TRUE(WaitFor([&] { return !ArgumentsOf(second).empty(); }, 10));
    EXPECT_EQ(ArgumentsOf(second), "-i\n" + copies.front() + "\n-m\nfill\n");
}

// A record that names a process which is no longer that swaybg (its id given to another process since)
// ends nothing.
TEST_F(WaylandCompositor, ARecordedIdOfAnotherProcessEndsNothing)
{
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    const pid_t first = Recorded();
    ASSERT_GT(first, 0);
    std::ofstream(folder_.PathOf("run/pulvane-swaybg.pid")) << first << " swaybg 1\n";
    ASSERT_TRUE(SetDesktopWallpaper("tapeta.bmp"));
    EXPECT_NE(Recorded(), first);
    EXPECT_TRUE(Runs(first));
}

// A swaybg that ends at once (a compositor without the layer-shell protocol) is a refusal, which keeps the
// copy before and records nothing.
TEST_F(WaylandCompositor, ASwaybgThatEndsAtOnceIsARefusal)
{
    Standin("echo 'Compositor does not support zwlr_layer_shell_v1' >&2\nexit 1\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "pulvane: desktop Wayland compositor refused the wallpaper: swaybg exited with status 1\n");
    EXPECT_EQ(Recorded(), 0);
}

TEST_F(WaylandCompositor, WithoutARuntimeFolderNothingIsStarted)
{
    environment_.Unset("XDG_RUNTIME_DIR");
    EXPECT_FALSE(SetDesktopWallpaper("tapeta.bmp"));
    // The stand-in alone: no swaybg wrote its call.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.PathOf("bin")), fs::directory_iterator()), 1);
}

}  // namespace
