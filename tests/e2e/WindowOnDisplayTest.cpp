#include <gtest/gtest.h>

#include <sys/wait.h>

#include <regex>

#include "catalogue/Catalogue.h"
#include "tests/e2e/X11Session.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/RunProgram.h"

namespace {

class WindowOnDisplay : public ProgramInPictureFolder {
protected:
    X11Session display_{1280, 1024};
};

int GeometryValue(const std::string& geometry, const std::string& name)
{
    std::smatch match;
    if (!std::regex_search(geometry, match, std::regex(name + "=(-?[0-9]+)")))
        return -1;
    return std::stoi(match[1]);
}

TEST_F(WindowOnDisplay, OpensTheWindowWithTheFirstThumbnailInTheGridsFirstCell)
{
    RunningProgram program(StartInFolder(Program(), folder_.Path(),
                                         {"HOME=" + folder_.Path(), "XDG_CONFIG_DIRS=" + folder_.PathOf("xdg"), "ASAN_OPTIONS=detect_leaks=0"}));
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window titled Pulvane 1.1 appeared";

    const std::string geometry = RunProgram({"xdotool", "getwindowgeometry", "--shell", window}).Output;
    EXPECT_EQ(GeometryValue(geometry, "WIDTH"), 115);
    EXPECT_EQ(GeometryValue(geometry, "HEIGHT"), 216);

    // The grid's first cell lies inside its 2-pixel border at (6, 6).
    const auto pictures = LoadPictures(folder_.Path());
    ASSERT_FALSE(pictures->empty());
    const TBitmap& thumbnail = pictures->front()->GetThumbnail();
    const X11Session::Screenshot shot = display_.Shoot(window);
    ASSERT_EQ(shot.Width, 115);
    ASSERT_EQ(shot.Height, 216);
    int different = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            different += shot.Pixel(8 + x, 8 + y) != thumbnail.ScanLine(y)[x];
    EXPECT_EQ(different, 0) << "pixels of the first cell that differ from the first thumbnail";

    const int status = program.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ends cleanly when asked to";
}

}  // namespace
