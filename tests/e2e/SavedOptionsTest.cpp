#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include "platform/vcl/registry/DesktopEntryExec.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnprivilegedUser.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

// The options set in the window and saved, then found again at the next start.
class SavedOptions : public ProgramInPictureFolder {
protected:
    SavedOptions() { LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 240})); }

    std::string StartAndStop()
    {
        program_ = StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path()));
        const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
        if (!window.empty())
            EXPECT_TRUE(ClickAndSeeChange(window, Spots().Grid)) << "the countdown did not stop";
        return window;
    }

    // The lower part of the window, where the options are, once two looks in a row agree: the window may
    // still be catching up with the last click.
    std::vector<unsigned> SettledPanel(const std::string& window)
    {
        std::vector<unsigned> panel = Panel(window);
        WaitFor(
            [&] {
                std::vector<unsigned> again = Panel(window);
                const bool settled = again == panel && !panel.empty();
                panel = std::move(again);
                return settled;
            },
            5);
        return panel;
    }

    std::vector<unsigned> Panel(const std::string& window)
    {
        const X11Session::Screenshot shot = display_.Shoot(window);
        std::vector<unsigned> pixels;
        for (int y = 216; y < std::min(shot.Height, 516); ++y)
            for (int x = 0; x < shot.Width; ++x)
                pixels.push_back(shot.Pixel(x, y));
        return pixels;
    }

    std::string Hive() const { return FileText(folder_.PathOf(".config/pulvane/user.reg")); }

    X11Session display_{1280, 800};
    pid_t program_ = -1;
};

TEST_F(SavedOptions, AreSavedInTheWindowAndShownAndUsedAtTheNextStart)
{
    std::string window = StartAndStop();
    ASSERT_FALSE(window.empty());
    const MainWindowSpots& spots = Spots();
    for (const Spot spot : {spots.More, spots.Calendar, spots.NameDays, spots.BottomLeft, spots.Big, spots.Scaling})
        ASSERT_TRUE(ClickAndSeeChange(window, spot)) << "no answer at " << spot.X << "," << spot.Y;
    ClickAt(window, spots.Save);
    EXPECT_TRUE(WaitFor([&] { return Hive().find("imieniny") != std::string::npos; }, 10)) << "not saved";
    const std::vector<unsigned> panel = SettledPanel(window);
    EXPECT_EQ(RunningProgram(program_).Stop(), 0);
    EXPECT_EQ(Hive(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                      "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"Polozenie\"=dword:00000002\n"
                      "\"Rozmiar\"=dword:00000001\n\"imieniny\"=dword:00000001\n");

    window = StartAndStop();
    ASSERT_FALSE(window.empty());
    RunningProgram second(program_);
    ASSERT_TRUE(ClickAndSeeChange(window, spots.More));
    EXPECT_EQ(SettledPanel(window), panel) << "the options show as they were saved";
    ClickAt(window, spots.Grid, 2);
    // The program writes the wallpaper beside and renames it into place, so once it is there it is whole.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 10)) << "no wallpaper";
    TBitmap wallpaper;
    wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(wallpaper.Width(), 1280);
    // The big calendar at the bottom left: its weekday band in the upper half, its name band at the bottom.
    const std::vector<int> left = RowsWithWhiteBands(wallpaper, true);
    ASSERT_FALSE(left.empty()) << "no calendar";
    EXPECT_GT(left.front(), 200);
    EXPECT_GT(left.back(), 600);
    EXPECT_EQ(RowsWithWhiteBands(wallpaper, false), std::vector<int>{});
    const int status = second.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Start at login as a user who is not root sets it: the user's own entry, which a real launcher starts, for
// a program in a folder whose name holds what trips up quoting.
TEST_F(SavedOptions, StartAtLoginIsTheUsersOwnEntryWhichStartsThisProgram)
{
    const fs::path folder = folder_.PathOf("Zdjęcia 'łąki' \"nowe\" a\\b 50% off");
    fs::create_directory(folder);
    for (const char* file : {"pulvane", "obraz.jpg"})
        fs::rename(folder_.PathOf(file), folder / file);
    const std::string program = (folder / "pulvane").string();
    const fs::path entry = folder_.PathOf(".config/autostart/pulvane.desktop");
    GiveToUnprivilegedUser(folder_.Path());
    const auto asUser = AsUnprivilegedUser({program});
    RunningProgram running(
        StartInFolder(asUser.front(), folder, FreshSession(folder_.Path()), {asUser.begin() + 1, asUser.end()}));
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty());
    const MainWindowSpots& spots = Spots();
    for (const Spot spot : {spots.Grid, spots.More, spots.AutoRun})
        ASSERT_TRUE(ClickAndSeeChange(window, spot)) << "no answer at " << spot.X << "," << spot.Y;
    ClickAt(window, spots.Save);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(entry); }, 10)) << "no entry in the user's autostart folder";
    struct stat written {};
    stat(entry.c_str(), &written);
    EXPECT_NE(written.st_uid, 0u) << "written by root";
    EXPECT_EQ(fs::exists(folder_.PathOf("xdg/autostart")), false) << "the system's folder was touched";
    EXPECT_EQ(RunProgram({"desktop-file-validate", entry.string()}).Output, "");
    EXPECT_EQ(DesktopEntryProgram(DesktopEntryKey(entry, "Exec")), program);

    // The entry started as a desktop session starts it, by GLib: this program, which changes the wallpaper.
    const auto launch = AsUnprivilegedUser({"gio", "launch", entry.string()});
    const pid_t launcher =
        StartInFolder(launch.front(), folder_.Path(), FreshSession(folder_.Path()), {launch.begin() + 1, launch.end()});
    EXPECT_EQ(WaitForExit(launcher, 30), 0);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder / "tapeta.bmp"); }, 60))
        << "the entry did not start the program";
    // Its window gone, clicks reach the first one again.
    EXPECT_TRUE(WaitFor(
        [] {
            return std::ranges::count(
                       RunProgram({"xdotool", "search", "--onlyvisible", "--name", "^Pulvane 1.1$"}).Output, '\n') == 1;
        },
        30));

    ASSERT_TRUE(ClickAndSeeChange(window, spots.AutoRun));
    ClickAt(window, spots.Save);
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(entry); }, 10)) << "unchecked and saved, the entry stays";
    const int status = running.Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
}

}  // namespace
