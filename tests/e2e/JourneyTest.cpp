#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "platform/vcl/registry/DesktopEntryExec.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/ReferenceBitmap.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

// A user's first day with the program, on a desktop with a window manager: from the first start in a fresh
// home, through setting the options and start at login, to the next login, when it works alone.
class Journey : public ProgramInPictureFolder {
protected:
    // Of the screen's shape, so that stretched it is the picture fitted to the screen.
    Journey() { LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 200})); }

    RunningProgram Start() const
    {
        return RunningProgram(StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path())));
    }

    // The wallpaper holds the picture stretched over the whole screen, with the big calendar and the name days
    // at the bottom left and nothing over the right half.
    void ExpectStretchedWithTheCalendarAtTheBottomLeft(const TBitmap& wallpaper) const
    {
        ASSERT_EQ(wallpaper.Width(), 1280);
        ASSERT_EQ(wallpaper.Height(), 800);
        const auto picture = ReferenceBitmap(folder_.PathOf("obraz.jpg"));
        const auto stretched = ReferenceFitted(*picture, 1280, 800);
        int unlike = 0;
        for (int y = 0; y < 800; ++y)
            for (int x = 640; x < 1280; ++x)
                unlike += wallpaper.ScanLine(y)[x] != stretched->ScanLine(y)[x];
        EXPECT_EQ(unlike, 0) << "pixels of the right half unlike the stretched picture";
        const std::vector<int> left = RowsWithWhiteBands(wallpaper, true);
        ASSERT_FALSE(left.empty()) << "no calendar";
        EXPECT_GT(left.front(), 200) << "the big calendar at the bottom";
        EXPECT_GT(left.back(), 600) << "the name days under it";
    }

    X11Session display_{1280, 800};
    WindowManager manager_;
};

TEST_F(Journey, OptionsAndStartAtLoginAreSetInTheWindowAndTheNextLoginChangesTheWallpaperAlone)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    RunningProgram first = Start();
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window";

    // A click stops the countdown; the rest of the day's work in the window takes longer than the countdown.
    const MainWindowSpots& spots = Spots();
    ASSERT_TRUE(ClickAndSeeChange(window, spots.Grid));
    for (const Spot spot :
         {spots.More, spots.Calendar, spots.NameDays, spots.BottomLeft, spots.Big, spots.Scaling, spots.AutoRun})
        ASSERT_TRUE(ClickAndSeeChange(window, spot)) << "no answer at " << spot.X << "," << spot.Y;
    ClickAt(window, spots.Save);
    const fs::path hive = folder_.PathOf(".config/pulvane/user.reg");
    EXPECT_TRUE(WaitFor([&] { return FileText(hive).find("imieniny") != std::string::npos; }, 10));
    EXPECT_EQ(FileText(hive), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                              "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"Polozenie\"=dword:00000002\n"
                              "\"Rozmiar\"=dword:00000001\n\"imieniny\"=dword:00000001\n");

    const fs::path entry = folder_.PathOf(".config/autostart/pulvane.desktop");
    ASSERT_TRUE(fs::exists(entry)) << "no start-at-login entry";
    const ProgramResult validation = RunProgram({"desktop-file-validate", entry.string()});
    EXPECT_EQ(validation.ExitCode, 0);
    EXPECT_EQ(validation.Output, "");
    EXPECT_EQ(SplitDesktopEntryExec(DesktopEntryKey(entry, "Exec")), std::vector<std::string>{Program()});

    EXPECT_FALSE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "the countdown was not stopped";
    ClickAt(window, spots.Grid, 2);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 10)) << "no wallpaper";
    TBitmap chosen;
    chosen.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ExpectStretchedWithTheCalendarAtTheBottomLeft(chosen);

    // Closed as any window is: the window manager's Alt+F4 on the active window.
    RunProgram({"xdotool", "windowactivate", window});
    ASSERT_TRUE(X11Session::WaitForKeyboard(window, 10)) << "the window did not get the keyboard";
    RunProgram({"xdotool", "key", "alt+F4"});
    const int closed = first.WaitForExit(10);
    EXPECT_TRUE(WIFEXITED(closed) && WEXITSTATUS(closed) == 0) << "wait status " << closed;

    // The next login: started by the entry and left alone.
    fs::remove(folder_.PathOf("tapeta.bmp"));
    RunningProgram next = Start();
    const int status = next.WaitForExit(60);
    ASSERT_NE(status, -1) << "the program was still running after a minute";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    TBitmap changed;
    changed.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ExpectStretchedWithTheCalendarAtTheBottomLeft(changed);
    EXPECT_EQ(PixelsUnlike(display_.ShootRoot(), changed), 0) << "pixels of the root window unlike tapeta.bmp";
}

}  // namespace
