/*
 * Runs the program in a picture folder on an X display of its own and waits for it to end by
 * itself. It then compares the wallpaper file with the display's size and with what the root
 * window shows, so the file must be written and shown before the program exits.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/RunProgram.h"

namespace {

// Started at login and left alone, the program changes the wallpaper of a bare X session and ends.
class AutomaticChange : public ProgramInPictureFolder {
protected:
    X11Session display_{1280, 800};
};

TEST_F(AutomaticChange, ComposesTheScreenSizedWallpaperShowsItOnTheRootWindowAndExits)
{
    // The clock starts before the program does, so its start-up time can only lengthen the
    // measured span.
    const auto start = std::chrono::steady_clock::now();
    RunningProgram program(StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path())));
    const int status = program.WaitForExit(60);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_NE(status, -1) << "the program was still running after a minute";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_GE(seconds, 4.5) << "the change comes half a second after the four seconds of the countdown";

    TBitmap wallpaper;
    wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(wallpaper.Width(), 1280);
    ASSERT_EQ(wallpaper.Height(), 800);

    EXPECT_EQ(PixelsUnlike(display_.ShootRoot(), wallpaper), 0) << "pixels of the root window unlike tapeta.bmp";

    // xprop prints this form only when the property is set and holds a pixmap.
    const std::string pixmap = RunProgram({"xprop", "-root", "_XROOTPMAP_ID"}).Output;
    EXPECT_NE(pixmap.find("pixmap id # 0x"), std::string::npos) << pixmap;
}

}  // namespace
