// sway with two outputs, a landscape one and a portrait one beside it: each shows a wallpaper of its own size
// (`output NAME bg`), the portrait output a portrait picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "compose/Wallpaper.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/SwaySession.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int PrimaryWidth = 1280;
constexpr int PrimaryHeight = 720;
constexpr int PortraitWidth = 720;
constexpr int PortraitHeight = 1280;

class SwayMonitors : public ProgramInPictureFolder {
protected:
    void SetUp() override
    {
        for (const char* tool : {"sway", "swaymsg", "swaybg", "grim", "jq", "setpriv"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        session_ = std::make_unique<SwaySession>(PrimaryWidth, PrimaryHeight);
        ASSERT_EQ(session_->Problem(), "");
        ASSERT_EQ(session_->Run({"swaymsg", "create_output"}).ExitCode, 0);
        ASSERT_EQ(session_
                      ->Run({"swaymsg", "output", "HEADLESS-2", "mode",
                             std::to_string(PortraitWidth) + "x" + std::to_string(PortraitHeight), "position",
                             std::to_string(PrimaryWidth), "0"})
                      .ExitCode,
                  0);
        LeavePictures({{"wide1.jpg", MakeJpeg({.Width = 640, .Height = 360})},
                       {"wide2.jpg", MakeJpeg({.Width = 800, .Height = 500})},
                       {"tall1.jpg", MakeJpeg({.Width = 360, .Height = 640})},
                       {"tall2.jpg", MakeJpeg({.Width = 400, .Height = 600})}});
    }

    std::unique_ptr<SwaySession> session_;
};

TEST_F(SwayMonitors, EachOutputShowsItsOwnWallpaper)
{
    session_->HandOver(folder_.Path());
    RunningProgram program(session_->Start(Program(), folder_.Path(),
                                           {"HOME=" + folder_.Path(), "DISPLAY", "ASAN_OPTIONS=detect_leaks=0"}));
    ASSERT_NE(program.WaitForExit(60), -1) << "the program did not end";

    TBitmap primary;
    primary.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(std::pair(primary.Width(), primary.Height()), std::pair(PrimaryWidth, PrimaryHeight));
    const fs::path copy = MonitorCopy(folder_.Path(), "HEADLESS-2");
    ASSERT_FALSE(copy.empty()) << "the portrait output's own copy";
    const std::unique_ptr<TBitmap> portrait = BitmapOfPng(copy);
    ASSERT_EQ(std::pair(portrait->Width(), portrait->Height()), std::pair(PortraitWidth, PortraitHeight));

    // The compositor's wallpaper program takes a moment to draw the new pictures.
    int far = -1;
    EXPECT_TRUE(WaitFor(
        [&] {
            const PngPixels shot = session_->Shoot();
            far = PixelsFarFrom(shot, 0, 0, primary) + PixelsFarFrom(shot, PrimaryWidth, 0, *portrait);
            return far == 0;
        },
        30))
        << far << " pixels of the outputs unlike their wallpapers";

    // A portrait picture, composed for the portrait output as the program composes it (centred by default):
    // whichever the primary shows, one is left for the portrait output.
    const auto composed = [&](const std::string& picture) {
        TBitmap wallpaper;
        wallpaper.SetSize(PortraitWidth, PortraitHeight);
        EXPECT_TRUE(DrawPictureFile(&wallpaper, folder_.PathOf(picture), false));
        return PixelsFarFrom(ReadPng(copy), 0, 0, wallpaper);
    };
    EXPECT_TRUE(composed("tall1.jpg") == 0 || composed("tall2.jpg") == 0)
        << "the portrait output shows a portrait picture";
}

}  // namespace
