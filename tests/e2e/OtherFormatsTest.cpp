// The program on the SVG wallpapers of Debian's own theme (desktop-base) and of GNOME (gnome-backgrounds), and
// on a HEIC that heif-enc made of a phone's photo tagged to be turned upright: the picture shows in the
// window's first cell as the program thumbnails it, not white, and the stretched wallpaper, tapeta.bmp, is the
// picture as the program's compose functions draw it; the HEIC upright, as the tagged photo stands.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "catalogue/Catalogue.h"
#include "compose/Wallpaper.h"
#include "tests/CaseName.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

struct PictureCase {
    const char* Name;
    // A wallpaper of a Debian package, or empty for the HEIC made of a tagged photo.
    const char* Wallpaper;

    friend void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.Name; }
};

const PictureCase Cases[] = {
    {"DebianThemeSvg", "/usr/share/desktop-base/emerald-theme/wallpaper/contents/images/1920x1080.svg"},
    {"GnomeBlobsSvg", "/usr/share/backgrounds/gnome/blobs-l.svg"},
    {"GnomeDuneSvg", "/usr/share/backgrounds/gnome/dune-d.svg"},
    {"HeicOfAPhotoTaggedSix", ""},
};

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 800;

class OtherFormats : public ProgramInPictureFolder, public testing::WithParamInterface<PictureCase> {
protected:
    void SetUp() override
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg")
                fs::remove(file.path());
        if (*GetParam().Wallpaper) {
            if (!fs::exists(GetParam().Wallpaper))
                GTEST_SKIP() << GetParam().Wallpaper
                             << " is missing: scripts/setup --test installs desktop-base and gnome-backgrounds";
            picture_ = fs::path(GetParam().Wallpaper).filename();
            fs::copy_file(GetParam().Wallpaper, folder_.PathOf(picture_));
        } else {
            // As a phone stores a portrait photo: the pixels on their side and the tag that turns them upright.
            photo_ = photos_.Write("photo.jpg", WithApp1(CornersJpeg(photos_.Path(), 640, 400), ExifBlock(6)));
            picture_ = "photo.heic";
            ASSERT_EQ(RunProgram({"heif-enc", "-q", "90", photo_, "-o", folder_.PathOf(picture_)}).ExitCode, 0);
        }
        // Stretched, as a wallpaper usually is, and without the calendar.
        fs::create_directories(home_.PathOf(".config/pulvane"));
        std::ofstream(home_.PathOf(".config/pulvane/user.reg"))
            << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
               "\"Scale\"=dword:00000001\n";
    }

    X11Session display_{ScreenWidth, ScreenHeight};
    const TempFolder home_;
    const TempFolder photos_;
    std::string picture_;
    std::string photo_;
};

// The pixels of the grid's first cell, inside its 2-pixel border at (6, 6), unlike the thumbnail.
int FirstCellUnlike(const X11Session::Screenshot& shot, const TBitmap& thumbnail)
{
    int unlike = 0;
    for (int y = 0; y < thumbnail.Height(); ++y)
        for (int x = 0; x < thumbnail.Width(); ++x)
            unlike += shot.Pixel(8 + x, 8 + y) != thumbnail.ScanLine(y)[x];
    return unlike;
}

TEST_P(OtherFormats, ShowsInTheWindowAndBecomesTheWallpaperAsComposed)
{
    const std::unique_ptr<TPictureList> pictures = LoadPictures(folder_.Path());
    ASSERT_EQ(pictures->size(), 1u);
    const TBitmap& thumbnail = (*pictures)[0]->GetThumbnail();
    int white = 0;
    for (int y = 0; y < thumbnail.Height(); ++y)
        for (int x = 0; x < thumbnail.Width(); ++x)
            white += thumbnail.ScanLine(y)[x] == ColorToPixel(clWhite);
    EXPECT_LT(white, thumbnail.Width() * thumbnail.Height() / 2) << "the thumbnail is white";

    RunningProgram program(StartInFolder(Program(), folder_.Path(), FreshSession(home_.Path())));
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window titled Pulvane 1.1 appeared";
    X11Session::Screenshot shot;
    EXPECT_TRUE(WaitFor(
        [&] {
            shot = X11Session::Shoot(window);
            return shot.Width == 115 && FirstCellUnlike(shot, thumbnail) == 0;
        },
        30))
        << FirstCellUnlike(shot, thumbnail) << " pixels of the first cell unlike the thumbnail";
    const int status = program.WaitForExit(60);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    TBitmap wallpaper;
    wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    TBitmap composed;
    composed.SetSize(ScreenWidth, ScreenHeight);
    ASSERT_TRUE(DrawPictureFile(&composed, folder_.PathOf(picture_), true));
    EXPECT_TRUE(SamePixels(composed, wallpaper));
    EXPECT_EQ(PixelsUnlike(display_.ShootRoot(), wallpaper), 0) << "pixels of the root window unlike tapeta.bmp";
    if (!photo_.empty()) {
        // Upright: the tagged photo's own wallpaper, within what HEVC's coding changes.
        TBitmap upright;
        upright.SetSize(ScreenWidth, ScreenHeight);
        ASSERT_TRUE(DrawPictureFile(&upright, photo_, true));
        EXPECT_TRUE(PixelsWithin(upright, wallpaper, 12));
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, OtherFormats, testing::ValuesIn(Cases), CaseName());

}  // namespace
