#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/vcl/Bitmap.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/SwaySession.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

// How many pixels of the screenshot differ from the wallpaper by more than the compositor's own scaling and
// colour handling may change them; -1 when the sizes differ.
int PixelsFarFrom(const PngPixels& shot, const TBitmap& wallpaper)
{
    if (shot.Width != wallpaper.Width() || shot.Height != wallpaper.Height())
        return -1;
    const auto far = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8)
                return true;
        return false;
    };
    int count = 0;
    for (int y = 0; y < shot.Height; ++y)
        for (int x = 0; x < shot.Width; ++x)
            count += far(shot.Pixels[static_cast<std::size_t>(y) * shot.Width + x], wallpaper.ScanLine(y)[x]);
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

    // Leaves the one picture of that name in the folder, so that the change composes it.
    void KeepOnly(const std::string& picture) const
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg" && file.path().filename() != picture)
                fs::remove(file.path());
    }

    std::unique_ptr<SwaySession> session_;
};

TEST_F(SwayWindow, FloatsAtItsSizeAndLeftAloneChangesTheWallpaperEveryTime)
{
    // Two changes of two pictures: the second must show too, although the desktop is given the same file name.
    for (const std::string picture : {"dunes.jpg", "mountain-lake.jpg"}) {
        SCOPED_TRACE(picture);
        KeepOnly(picture);
        session_->HandOver(folder_.Path());
        RunningProgram program(session_->Start(Program(), folder_.Path(), {"HOME=" + folder_.Path(), "DISPLAY"}));

        std::string layout;
        EXPECT_TRUE(WaitFor([&] { return !(layout = session_->WindowLayout("Pulvane 1.1")).empty(); }, 60))
            << "no window";
        EXPECT_EQ(layout, "floating_con 115 216");
        const int status = program.WaitForExit(60);
        ASSERT_NE(status, -1) << "still running after a minute";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        ASSERT_EQ(wallpaper.Width(), screenWidth) << "the wallpaper is not of the output's size";
        // The compositor's wallpaper program takes a moment to draw the new picture.
        int far = -1;
        EXPECT_TRUE(WaitFor([&] { return (far = PixelsFarFrom(session_->Shoot(), wallpaper)) == 0; }, 30))
            << far << " pixels of the screen unlike tapeta.bmp";
    }
}

}  // namespace
