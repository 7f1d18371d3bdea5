// The program left alone, as a login starts it or a shortcut asks for a change: a broken picture holds only the
// first start that meets it, and `--change` changes the wallpaper at once.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

const std::string BrokenLine = "pulvane: broken.jpg: Not a JPEG file: starts with 0x6e 0x6f.\n";

class UnattendedChange : public ProgramInPictureFolder {
protected:
    UnattendedChange() { folder_.Write("broken.jpg", {'n', 'o'}); }

    // A start as the login makes it, whose box for the broken picture is answered with Enter; then the countdown
    // runs out.
    void StartAnsweringTheBox()
    {
        fs::remove(folder_.PathOf("tapeta.bmp"));
        RunningProgram program(StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path())));
        const std::string box = display_.WaitForWindow("Pulvane - broken.jpg", 60);
        ASSERT_FALSE(box.empty()) << "no box for the broken picture";
        ASSERT_TRUE(X11Session::WaitForKeyboard(box, 10)) << "the box did not get the keyboard";
        RunProgram({"xdotool", "key", "Return"});
        const int status = program.WaitForExit(60);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_TRUE(fs::exists(folder_.PathOf("tapeta.bmp")));
    }

    X11Session display_{1280, 800};
    WindowManager manager_;
};

// No one answers the second start: it ends by itself only if no box held it.
TEST_F(UnattendedChange, ABrokenPicturesBoxHoldsOnlyTheFirstStartAndComesBackWhenTheFileChanges)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    StartAnsweringTheBox();

    fs::remove(folder_.PathOf("tapeta.bmp"));
    const CapturedRun second = RunCapturing(Program(), folder_.Path(), FreshSession(folder_.Path()), {}, 60);
    EXPECT_EQ(second.ExitCode, 0) << "the countdown did not end the second start: " << second.Errors;
    EXPECT_TRUE(second.Errors.starts_with(BrokenLine)) << second.Errors;
    EXPECT_NE(second.Errors.find("pulvane: wallpaper from "), std::string::npos) << second.Errors;
    EXPECT_TRUE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "no wallpaper at the end of the countdown";

    folder_.Write("broken.jpg", {'n', 'o', 't', ' ', 'y', 'e', 't'});
    StartAnsweringTheBox();
}

TEST_F(UnattendedChange, ChangeSetsTheWallpaperOfTheScreenAtOnceWithoutTheWindow)
{
    // The broken picture's box, once, is the first start's; --change then opens nothing that waits for anyone.
    StartAnsweringTheBox();
    for (int change = 0; change < 2; ++change) {
        fs::remove(folder_.PathOf("tapeta.bmp"));
        const CapturedRun run = RunCapturing(Program(), folder_.Path(), FreshSession(folder_.Path()), {"--change"}, 60);
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_TRUE(run.Errors.starts_with(BrokenLine)) << run.Errors;
        EXPECT_NE(run.Errors.find("pulvane: wallpaper from "), std::string::npos) << run.Errors;
        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        ASSERT_EQ(wallpaper.Width(), 1280);
        EXPECT_EQ(PixelsUnlike(display_.ShootRoot(), wallpaper), 0) << "pixels of the root window unlike tapeta.bmp";
    }
}

}  // namespace
