// The program on a folder of real wallpapers that no one here made (the JPEG and PNG ones of xfdesktop4-data,
// the WebP ones of gnome-backgrounds) with a phone-style copy among them, tagged to be turned upright: every
// picture is thumbnailed, the wallpaper is set, and nothing is reported.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "catalogue/KeptThumbnails.h"
#include "catalogue/PictureIdentity.h"
#include "catalogue/ThumbnailCacheLocation.h"
#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/PictureFixtures.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const char* const Wallpapers[] = {
    "/usr/share/backgrounds/xfce/xfce-blue.jpg",    "/usr/share/backgrounds/xfce/xfce-teal.jpg",
    "/usr/share/backgrounds/xfce/xfce-stripes.png", "/usr/share/backgrounds/xfce/xfce-verticals.png",
    "/usr/share/backgrounds/gnome/truchet-l.webp",  "/usr/share/backgrounds/gnome/wood-d.webp",
};

class RealPictures : public ProgramInPictureFolder {
protected:
    X11Session display_{1280, 800};
    const TempFolder home_;
};

TEST_F(RealPictures, AreAllThumbnailedAndOneBecomesTheWallpaperWithoutAWord)
{
    for (const char* picture : Wallpapers)
        if (!fs::exists(picture))
            GTEST_SKIP() << picture
                         << " is missing: scripts/setup --test installs xfdesktop4-data and gnome-backgrounds";
    for (const auto& file : fs::directory_iterator(folder_.Path()))
        if (file.path().extension() == ".jpg")
            fs::remove(file.path());
    std::vector<std::string> names;
    for (const char* picture : Wallpapers) {
        fs::copy_file(picture, folder_.PathOf(fs::path(picture).filename()));
        names.push_back(fs::path(picture).filename());
    }
    // As a phone stores a portrait photo: the pixels on their side and the tag that turns them upright.
    folder_.Write("phone.jpg", WithApp1(ReadFileBytes(Wallpapers[0]), ExifBlock(6)));
    names.push_back("phone.jpg");

    const CapturedRun run = RunCapturing(Program(), folder_.Path(), FreshSession(home_.Path()), {}, 90);
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Errors.find("[error]"), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("no pictures"), std::string::npos) << run.Errors;
    EXPECT_NE(run.Errors.find("pulvane: wallpaper from "), std::string::npos) << run.Errors;

    TBitmap wallpaper;
    wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(wallpaper.Width(), 1280);
    ASSERT_EQ(wallpaper.Height(), 800);
    EXPECT_EQ(PixelsUnlike(display_.ShootRoot(), wallpaper), 0) << "pixels of the root window unlike tapeta.bmp";

    // The thumbnails the window showed, as the program kept them: one for every picture, none of them white.
    const std::string place = fs::canonical(folder_.Path()).string();
    std::vector<std::optional<PictureIdentity>> identities;
    std::vector<AnsiString> files(names.begin(), names.end());
    for (const std::string& name : names)
        identities.push_back(IdentityOf(folder_.PathOf(name)));
    const KeptThumbnails kept =
        ReadKeptThumbnails(ThumbnailCacheFile(home_.PathOf(".cache/pulvane"), place), place, files, identities);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(kept.Pictures[i] && kept.Pictures[i]->Bitmap) << names[i] << " has no thumbnail";
        const TBitmap& thumbnail = *kept.Pictures[i]->Bitmap;
        int white = 0;
        for (int y = 0; y < thumbnail.Height(); ++y)
            for (int x = 0; x < thumbnail.Width(); ++x)
                white += thumbnail.ScanLine(y)[x] == ColorToPixel(clWhite);
        EXPECT_LT(white, thumbnail.Width() * thumbnail.Height() / 2) << names[i] << " is white";
    }
}

}  // namespace
