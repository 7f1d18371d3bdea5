// The program started without a display on a folder of files that claim huge pictures, beside one good
// picture: each is refused and named in the log, the good one becomes the wallpaper at the end of the
// countdown, and the run's peak memory stays far below what the files claim, also with several such files on
// every core.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/OversizedPictures.h"

namespace {

namespace fs = std::filesystem;

class OversizedPicturesRun : public ProgramInPictureFolder {
protected:
    // Runs the program headless on the folder, holding the good picture and these files, and checks what it
    // made and said; the program is the test's only child, whose peak is the children's.
    void ExpectRefusedWithinMemory(const std::vector<OversizedPicture>& pictures)
    {
        LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 240}));
        for (const OversizedPicture& picture : pictures)
            folder_.Write(picture.File, picture.Bytes);
        const CapturedRun run = RunCapturing(Program(), folder_.Path(),
                                             {"DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "XDG_CURRENT_DESKTOP",
                                              "XDG_SESSION_TYPE", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                              "HOME=" + folder_.Path(), "ASAN_OPTIONS=detect_leaks=0"});
        rusage children{};
        ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);

        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_NE(run.Errors.find("pulvane: wallpaper from obraz.jpg saved as "), std::string::npos) << run.Errors;
        EXPECT_TRUE(fs::is_regular_file(folder_.PathOf("tapeta.bmp")));
        for (const OversizedPicture& picture : pictures)
            EXPECT_NE(run.Errors.find("pulvane: " + picture.File + ": " + picture.Message), std::string::npos)
                << picture.Name << "\n"
                << run.Errors;
        EXPECT_LT(children.ru_maxrss, 256 * 1024) << "kilobytes at the run's peak";
    }
};

TEST_F(OversizedPicturesRun, EachFileIsRefusedAndTheGoodPictureIsTheWallpaper)
{
    ExpectRefusedWithinMemory(OversizedPictures());
}

TEST_F(OversizedPicturesRun, FourCopiesOfEachOnEveryCoreStayWithinTheBudget)
{
    std::vector<OversizedPicture> pictures;
    for (const OversizedPicture& picture : OversizedPictures())
        for (int copy = 1; copy <= 4; ++copy) {
            pictures.push_back(picture);
            pictures.back().File = std::to_string(copy) + "-" + picture.File;
        }
    ExpectRefusedWithinMemory(pictures);
}

}  // namespace
