#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>

#include "platform/vcl/Bitmap.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/RunProgram.h"

namespace {

// Started at login and left alone, the program changes the wallpaper of a bare X session and ends.
class AutomaticChange : public ProgramInPictureFolder {
protected:
    X11Session display_{1280, 800};
};

TEST_F(AutomaticChange, ComposesTheScreenSizedWallpaperShowsItOnTheRootWindowAndExits)
{
    const auto start = std::chrono::steady_clock::now();
    RunningProgram program(StartInFolder(Program(), folder_.Path(),
                                          {"HOME=" + folder_.Path(), "XDG_CONFIG_DIRS=" + folder_.PathOf("xdg"),
                                           "ASAN_OPTIONS=detect_leaks=0", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP",
                                           "XDG_SESSION_TYPE", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "SWAYSOCK",
                                           "HYPRLAND_INSTANCE_SIGNATURE"}));
    const int status = program.WaitForExit(60);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(status, -1) << "the program was still running after a minute";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_GE(seconds, 4.5) << "the change comes half a second after the four seconds of the countdown";

    TBitmap wallpaper;
    wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(wallpaper.Width(), 1280);
    ASSERT_EQ(wallpaper.Height(), 800);

    const X11Session::Screenshot root = display_.ShootRoot();
    ASSERT_EQ(root.Width, 1280);
    ASSERT_EQ(root.Height, 800);
    int different = 0;
    for (int y = 0; y < root.Height; ++y)
        for (int x = 0; x < root.Width; ++x)
            different += root.Pixel(x, y) != wallpaper.ScanLine(y)[x];
    EXPECT_EQ(different, 0) << "pixels of the root window that differ from tapeta.bmp";

    const std::string pixmap = RunProgram({"xprop", "-root", "_XROOTPMAP_ID"}).Output;
    EXPECT_NE(pixmap.find("pixmap id # 0x"), std::string::npos) << pixmap;
}

}  // namespace
