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
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShellTool.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The desktop is LXQt, whose stand-in tool takes the wallpaper unless the test makes it refuse.
class ChangeAtOnceTest : public HeadlessMainWindow {
protected:
    ChangeAtOnceTest()
    {
        Headless().SetScreen({64, 48});
        environment_.Set("PATH", tools_.Path());
        environment_.Set("XDG_CURRENT_DESKTOP", "LXQt");
        environment_.Set("XDG_DATA_HOME", tools_.PathOf("data"));
        WriteShellTool(tools_.PathOf("pcmanfm-qt"), "exit 0\n");
    }

    // What one change left behind: the status ChangeAtOnce returned and its standard error, one
    // entry a line.
    struct Run {
        int Status = -1;
        std::vector<std::string> Log;
    };

    // One change as `pulvane --change` makes it: a window made and never shown.
    Run Change()
    {
        CreateWindow();
        // Capturing starts after the window is made, so the log holds what ChangeAtOnce writes and
        // nothing from the window's creation.
        testing::internal::CaptureStderr();
        const int status = ChangeAtOnce(*glowna);
        std::istringstream log(testing::internal::GetCapturedStderr());
        Run run{.Status = status, .Log = {}};
        for (std::string line; std::getline(log, line);)
            run.Log.push_back(line);
        return run;
    }

    // Members are destroyed in reverse order: environment_ goes before tools_, so its end comes
    // while the folder that its variables name still exists.
    ClockScope clock_{ClockScope::StartMs};
    TempFolder tools_;
    ScopedEnvironment environment_;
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
    EXPECT_EQ(Clock::NowMs(), ClockScope::StartMs) << "no countdown, nor the pause at its end";
    EXPECT_EQ(run.Log, (std::vector<std::string>{"pulvane: wallpaper from jeden.jpg saved as " + Wallpaper().string(),
                                                 "pulvane: desktop LXQt, wallpaper set by pcmanfm-qt"}));
}

// Ten changes, a second apart, must fall into two rounds of five, each showing every readable
// picture once. The broken sixth picture must not be picked or make a change fail.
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
        // Each readable name has five characters, so "pulvane: wallpaper from a.jpg saved as ..."
        // gives "a.jpg".
        picks.push_back(made->substr(made->find("from ") + 5, 5));
        clock_.Advance(1000);
    }
    // This also compares the fifth pick with the sixth, a repeat across the border of the rounds
    // that the two sets below would not show.
    for (std::size_t i = 1; i < picks.size(); ++i)
        EXPECT_NE(picks[i], picks[i - 1]);
    const std::set<std::string> five = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    // Five picks make a set of five names only when none repeats.
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.begin() + 5), five);
    EXPECT_EQ(std::set<std::string>(picks.begin() + 5, picks.end()), five);
    EXPECT_EQ(shown_.Errors().size(), 1u) << "the broken picture's box at the first change only";
}

TEST_F(ChangeAtOnceTest, NoWallpaperEndsWithStatusOneAndTheReason)
{
    // Each case sets up one obstacle. Reason is the beginning of the log line expected, and
    // WallpaperWritten tells whether the file is there afterwards: in the last two cases the
    // picture is composed and saved before the desktop step fails, so the file stays though the
    // status is 1.
    const struct {
        const char* What;
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Pictures;
        bool WallpaperIsAFolder;
        const char* Desktop;
        const char* Tool;
        std::string Reason;
        bool WallpaperWritten;
    } cases[] = {
        {"no picture", {}, false, "LXQt", "exit 0\n", "pulvane: no pictures in ", false},
        {"none that can be read", {{"a.jpg", {'n', 'o'}}}, false, "LXQt", "exit 0\n", "pulvane: no picture in ", false},
        {"a wallpaper that cannot be written",
         {{"a.jpg", MakeJpeg({.Width = 32, .Height = 24})}},
         true,
         "LXQt",
         "exit 0\n",
         "pulvane: Cannot write file \"tapeta.bmp\".",
         false},
        {"the desktop refuses it",
         {{"a.jpg", MakeJpeg({.Width = 32, .Height = 24})}},
         false,
         "LXQt",
         "echo 'cannot connect to the desktop' >&2; exit 3\n",
         "pulvane: desktop LXQt refused the wallpaper: pcmanfm-qt exited with status 3: cannot connect to the desktop",
         true},
        {"no desktop is found",
         {{"a.jpg", MakeJpeg({.Width = 32, .Height = 24})}},
         false,
         "",
         "exit 0\n",
         "pulvane: no desktop found to set the wallpaper on",
         true},
    };
    for (const auto& test : cases) {
        // The cases share one program folder, so each begins by emptying it. The wallpaper may be
        // a folder left by an earlier case, hence remove_all.
        for (const auto& file : fs::directory_iterator(ProgramFolder()))
            fs::remove_all(file.path());
        for (const auto& [name, bytes] : test.Pictures)
            AddPicture(name, bytes);
        // A folder that already bears the wallpaper's name stands in the way of the file.
        if (test.WallpaperIsAFolder)
            fs::create_directory(Wallpaper());
        environment_.Set("XDG_CURRENT_DESKTOP", test.Desktop);
        WriteShellTool(tools_.PathOf("pcmanfm-qt"), test.Tool);
        const Run run = Change();
        EXPECT_EQ(run.Status, 1) << test.What;
        // Comparing beginnings is enough, as some messages go on with the program folder's path,
        // which differs from run to run.
        EXPECT_TRUE(
            std::ranges::any_of(run.Log, [&](const std::string& line) { return line.starts_with(test.Reason); }))
            << test.What << ": " << testing::PrintToString(run.Log);
        // Asking for a regular file, not for mere existence, keeps the folder of the third case
        // from counting as a written wallpaper.
        EXPECT_EQ(fs::is_regular_file(Wallpaper()), test.WallpaperWritten) << test.What;
    }
}

}  // namespace
