// The change on demand: the countdown's change without the window, its status telling whether it was made.
#include "app/ChangeAtOnce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/pulvane_c.h"
#include "platform/base/Clock.h"
#include "tests/support/ClockScope.h"
#include "tests/support/HeadlessMainWindow.h"
#include "tests/support/JpegFixture.h"

namespace {

namespace fs = std::filesystem;

class ChangeAtOnceTest : public HeadlessMainWindow {
protected:
    ChangeAtOnceTest() { Headless().SetScreen({64, 48}); }

    struct Run {
        int Status = -1;
        std::vector<std::string> Log;
    };

    // One change as `pulvane --change` makes it: a window made and never shown.
    Run Change()
    {
        CreateWindow();
        testing::internal::CaptureStderr();
        const int status = ChangeAtOnce(*glowna);
        std::istringstream log(testing::internal::GetCapturedStderr());
        Run run{.Status = status, .Log = {}};
        for (std::string line; std::getline(log, line);)
            run.Log.push_back(line);
        return run;
    }

    ClockScope clock_{ClockScope::StartMs};
};

TEST_F(ChangeAtOnceTest, ComposesAndSetsTheWallpaperWithoutShowingTheWindowOrCountingDown)
{
    AddPicture("jeden.jpg", MakeJpeg({.Width = 32, .Height = 24}));
    const Run run = Change();
    EXPECT_EQ(run.Status, 0);
    ASSERT_TRUE(fs::exists(Wallpaper()));
    TBitmap wallpaper;
    wallpaper.LoadFromFile(Wallpaper().string());
    EXPECT_EQ(wallpaper.Width(), 64) << "the screen's size";
    EXPECT_FALSE(Headless().Window().Open);
    EXPECT_EQ(Headless().FramesPresented(), 0);
    EXPECT_EQ(Clock::NowMs(), ClockScope::StartMs + 500) << "no countdown, only the half second of its end";
    ASSERT_FALSE(run.Log.empty());
    EXPECT_EQ(run.Log.front(), "pulvane: wallpaper from jeden.jpg saved as " + Wallpaper().string());
}

TEST_F(ChangeAtOnceTest, TenChangesOverFivePicturesShowEachOnceInEachFiveAndNoneTwiceInARow)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        AddPicture(name, MakeJpeg({.Width = 32, .Height = 24}));
    AddPicture("z-broken.jpg", {'n', 'o'});
    std::vector<std::string> picks;
    for (int change = 0; change < 10; ++change) {
        const Run run = Change();
        ASSERT_EQ(run.Status, 0);
        const auto made = std::ranges::find_if(
            run.Log, [](const std::string& line) { return line.starts_with("pulvane: wallpaper from "); });
        ASSERT_NE(made, run.Log.end());
        picks.push_back(made->substr(made->find("from ") + 5, 5));
        clock_.Advance(1000);
    }
    for (std::size_t i = 1; i < picks.size(); ++i)
        EXPECT_NE(picks[i], picks[i - 1]);
    const std::set<std::string> five = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.begin() + 5), five);
    EXPECT_EQ(std::set<std::string>(picks.begin() + 5, picks.end()), five);
    EXPECT_EQ(shown_.Errors().size(), 1u) << "the broken picture's box at the first change only";
}

TEST_F(ChangeAtOnceTest, NoWallpaperEndsWithStatusOneAndTheReason)
{
    const struct {
        const char* What;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Pictures;
        bool WallpaperIsAFolder;
        std::string Reason;
    } cases[] = {
        {"no picture", {}, false, "pulvane: no pictures in "},
        {"none that can be read", {{"a.jpg", {'n', 'o'}}}, false, "pulvane: no picture in "},
        {"a wallpaper that cannot be written",
         {{"a.jpg", MakeJpeg({.Width = 32, .Height = 24})}},
         true,
         "pulvane: Cannot write file \"tapeta.bmp\"."},
    };
    for (const auto& test : cases) {
        for (const auto& file : fs::directory_iterator(ProgramFolder()))
            fs::remove_all(file.path());
        for (const auto& [name, bytes] : test.Pictures)
            AddPicture(name, bytes);
        if (test.WallpaperIsAFolder)
            fs::create_directory(Wallpaper());
        const Run run = Change();
        EXPECT_EQ(run.Status, 1) << test.What;
        EXPECT_TRUE(
            std::ranges::any_of(run.Log, [&](const std::string& line) { return line.starts_with(test.Reason); }))
            << test.What << ": " << testing::PrintToString(run.Log);
        EXPECT_EQ(fs::is_regular_file(Wallpaper()), false) << test.What;
    }
}

}  // namespace
