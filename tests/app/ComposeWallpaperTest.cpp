/*
 * Checks the wallpaper file that the main window composes from a picture. The tests call
 * ComposeWallpaper on glowna, wait in FinishSavingWallpaper and then read tapeta.bmp back. The
 * wait must come before the reading, because the file is saved while the caller goes on. The
 * pixels are compared with another program's reading, with grey or with the desktop's colour.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/pulvane_c.h"
#include "compose/Wallpaper.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// The main window composing in its program folder (the current folder) on a 64 x 48 headless screen.
class ComposeWallpaper : public HeadlessMainWindow {
protected:
    ComposeWallpaper()
    {
        Headless().SetScreen({64, 48});
        CreateWindow();
        // The tests open "tapeta.bmp" by its bare name, so the current folder must be the program
        // folder.
        fs::current_path(ProgramFolder());
        AddPicture("mala.jpg", MakeJpeg({.Width = 20, .Height = 10}));
        AddPicture("szara.jpg", MakeJpeg({.Width = 80, .Height = 60, .Colour = JpegColour::Grey}));
    }

    // A composition's file is written while the test goes on, and must be in place before its folder goes.
    void TearDown() override { EXPECT_NO_THROW(FinishSavingWallpaper()); }
};

TEST_F(ComposeWallpaper, SavesAScreenSizedBmpThatAnIndependentReaderSees)
{
    ASSERT_EQ(glowna->ComposeWallpaper("mala.jpg"), "tapeta.bmp");
    FinishSavingWallpaper();
    TBitmap ours;
    ours.LoadFromFile("tapeta.bmp");
    // ImageMagick writes bare RGB bytes to its standard output, three a pixel and no header: 64 *
    // 48 * 3 = 9216. The size is asserted first, so that the loop cannot read past the end.
    const std::string rgb = RunProgram({"/usr/bin/convert", Wallpaper().string(), "-depth", "8", "rgb:-"}).Output;
    ASSERT_EQ(rgb.size(), 64u * 48u * 3u);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixel x = 2, y = 1 starts at byte (1 * 64 + 2) * 3 = 198.
            const auto* p = reinterpret_cast<const std::uint8_t*>(rgb.data()) + (y * 64 + x) * 3;
            ASSERT_EQ(PixelFromRGB(p[0], p[1], p[2]), ours.ScanLine(y)[x]) << x << "," << y;
        }
    EXPECT_EQ(ours.ScanLine(0)[0], ColorToPixel(clBackground)) << "a small picture stands in the desktop colour";
    EXPECT_NE(ours.ScanLine(24)[32], ColorToPixel(clBackground));
}

// The second composition starts without waiting for the first one's file to be saved. The second
// picture is grey and has the screen's 4:3 shape, so a coloured pixel would betray the first.
TEST_F(ComposeWallpaper, TwoCompositionsLeaveOneFileHoldingTheSecond)
{
    glowna->ComposeWallpaper("mala.jpg");
    glowna->CBSkala->SetChecked(true);
    glowna->ComposeWallpaper("szara.jpg");
    FinishSavingWallpaper();
    TBitmap wallpaper;
    wallpaper.LoadFromFile("tapeta.bmp");
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const TPixel p = wallpaper.ScanLine(y)[x];
            // Compares the three low bytes of the pixel with each other; the top byte is left out.
            ASSERT_TRUE((p & 0xFF) == (p >> 8 & 0xFF) && (p & 0xFF) == (p >> 16 & 0xFF)) << "grey everywhere";
        }
    // The whole list is compared, so a temporary file left behind by saving would fail here too.
    EXPECT_EQ(programFolder_.FileNames(), (std::vector<std::string>{"mala.jpg", "szara.jpg", "tapeta.bmp"}));
}

TEST_F(ComposeWallpaper, AnUndecodablePictureGivesThePlainDesktopColour)
{
    // Broken, gone since the folder was searched, or a folder by now: each is one error, then the plain
    // desktop.
    AddPicture("zepsuta.jpg", {0xFF, 0xD8, 0xFF});
    fs::create_directory(ProgramFolder() / "katalog.jpg");
    for (const char* picture : {"zepsuta.jpg", "zniknela.jpg", "katalog.jpg"}) {
        SCOPED_TRACE(picture);
        // Clearing the errors makes the count below that of this picture alone.
        shown_.Clear();
        glowna->ComposeWallpaper(picture);
        FinishSavingWallpaper();
        EXPECT_EQ(shown_.Errors().size(), 1u);
        TBitmap wallpaper;
        wallpaper.LoadFromFile("tapeta.bmp");
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(wallpaper.ScanLine(y)[x], ColorToPixel(clBackground));
    }
}

}  // namespace
