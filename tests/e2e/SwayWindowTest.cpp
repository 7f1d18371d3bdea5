#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/Catalogue.h"
#include "platform/vcl/Bitmap.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/SwaySession.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

// How many pixels of the bitmap, placed at (left, top) of the screenshot, differ from the screenshot by more
// than the compositor's own scaling and colour handling may change them; -1 where it does not fit.
int PixelsFarFrom(const PngPixels& shot, int left, int top, const TBitmap& bitmap)
{
    if (left < 0 || top < 0 || left + bitmap.Width() > shot.Width || top + bitmap.Height() > shot.Height)
        return -1;
    const auto far = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8)
                return true;
        return false;
    };
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            count += far(shot.Pixels[static_cast<std::size_t>(top + y) * shot.Width + left + x],
                         bitmap.ScanLine(y)[x]);
    return count;
}

// A Wayland session without X, as sway gives it: the program draws its own window there and sets sway's
// wallpaper.
class SwayWindow : public ProgramInPictureFolder {
protected:
    void SetUp() override
    {
        for (const char* tool : {"sway", "swaymsg", "swaybg", "grim", "jq", "setpriv"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        session_ = std::make_unique<SwaySession>(screenWidth, screenHeight);
        ASSERT_EQ(session_->Problem(), "");
    }

    // Starts the program as the session's user, with a home of its own, on the one picture of that name.
    pid_t StartOn(const std::string& picture) const
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg" && file.path().filename() != picture)
                fs::remove(file.path());
        session_->HandOver(folder_.Path());
        // In the sanitizer build leaks are not looked for here: Mesa's software driver, which SDL's renderer
        // loads and unloads, leaves allocations whose frames name no module, so no suppression can match them.
        return session_->Start(Program(), folder_.Path(),
                               {"HOME=" + folder_.Path(), "DISPLAY", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    }

    std::optional<SwaySession::Window> WaitForWindow() const
    {
        std::optional<SwaySession::Window> window;
        WaitFor([&] { return (window = session_->FindWindow("Pulvane 1.1")).has_value(); }, 60);
        return window;
    }

    std::unique_ptr<SwaySession> session_;
};

TEST_F(SwayWindow, FloatsAtItsSizeAndLeftAloneChangesTheWallpaperEveryTime)
{
    // Two changes of two pictures: the second must show too, although the desktop is given the same file name.
    for (const std::string picture : {"dunes.jpg", "mountain-lake.jpg"}) {
        SCOPED_TRACE(picture);
        RunningProgram program(StartOn(picture));

        const std::optional<SwaySession::Window> window = WaitForWindow();
        ASSERT_TRUE(window) << "no window";
        EXPECT_EQ(window->Kind, "floating_con") << "the window is tiled";
        EXPECT_EQ(window->Width, 115);
        EXPECT_EQ(window->Height, 216);
        const int status = program.WaitForExit(60);
        ASSERT_NE(status, -1) << "still running after a minute";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        ASSERT_EQ(wallpaper.Width(), screenWidth) << "the wallpaper is not of the output's size";
        // The compositor's wallpaper program takes a moment to draw the new picture.
        int far = -1;
        EXPECT_TRUE(WaitFor([&] { return (far = PixelsFarFrom(session_->Shoot(), 0, 0, wallpaper)) == 0; }, 30))
            << far << " pixels of the screen unlike tapeta.bmp";
    }
}

TEST_F(SwayWindow, AClickKeepsTheWindowOpenAndADoubleClickChangesTheWallpaper)
{
    RunningProgram program(StartOn("dunes.jpg"));
    ASSERT_TRUE(WaitForWindow()) << "no window";
    // The window shows before its catalogue is complete, and a click only stops a countdown that runs: it
    // runs once the grid's first cell, inside its border at (8, 8), shows the one picture's thumbnail. Sway
    // may still be placing the window when it first shows, so its place is asked anew.
    const std::unique_ptr<TPictureList> pictures = LoadPictures(folder_.Path());
    ASSERT_EQ(pictures->size(), 1u);
    const TBitmap& thumbnail = (*pictures)[0]->GetThumbnail();
    std::optional<SwaySession::Window> window;
    int far = -1;
    const auto showsTheThumbnail = [&] {
        window = session_->FindWindow("Pulvane 1.1");
        return window && (far = PixelsFarFrom(session_->Shoot(), window->Left + 8, window->Top + 8, thumbnail)) == 0;
    };
    ASSERT_TRUE(WaitFor(showsTheThumbnail, 30)) << far << " pixels of the first cell unlike the thumbnail";

    const Spot grid = Spots().Grid;
    session_->ClickAt(window->Left + grid.X, window->Top + grid.Y);
    session_->ClickAt(window->Left + grid.X, window->Top + grid.Y, 2);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 30)) << "no wallpaper";
    // The countdown would have ended the program four seconds after it started.
    EXPECT_EQ(program.WaitForExit(6), -1) << "the window closed although it was clicked";
    EXPECT_TRUE(session_->FindWindow("Pulvane 1.1"));
}

}  // namespace
