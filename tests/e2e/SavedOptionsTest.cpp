#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/vcl/Bitmap.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Where the controls lie in the window, by the window's layout.
struct Spot {
    int X;
    int Y;
};
constexpr Spot Grid{40, 36}, More{102, 203}, Scaling{26, 259}, Calendar{26, 287}, BottomLeft{30, 356}, Big{30, 414},
    NameDays{22, 439}, Save{94, 469};

// The options set in the window and saved, then found again at the next start.
class SavedOptions : public ProgramInPictureFolder {
protected:
    SavedOptions()
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg")
                fs::remove(file.path());
        folder_.Write("obraz.jpg", MakeJpeg({.Width = 320, .Height = 240}));
    }

    std::string StartAndStop()
    {
        program_ = StartInFolder(Program(), folder_.Path(),
                                  {"HOME=" + folder_.Path(), "XDG_CONFIG_DIRS=" + folder_.PathOf("xdg"),
                                   "ASAN_OPTIONS=detect_leaks=0", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP",
                                   "WAYLAND_DISPLAY"});
        const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
        if (!window.empty())
            ClickAt(window, Grid);
        return window;
    }

    static void ClickAt(const std::string& window, Spot spot, int clicks = 1)
    {
        RunProgram({"xdotool", "mousemove", "--window", window, std::to_string(spot.X), std::to_string(spot.Y), "click",
                    "--repeat", std::to_string(clicks), "--delay", "60", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // The lower part of the window, where the options are, once two looks a moment apart agree: the
    // window may still be catching up with the last click.
    std::vector<unsigned> SettledPanel(const std::string& window)
    {
        std::vector<unsigned> panel = Panel(window);
        for (int look = 0; look < 20; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            std::vector<unsigned> again = Panel(window);
            if (again == panel && !panel.empty())
                break;
            panel = std::move(again);
        }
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

    std::string Hive() const
    {
        std::ifstream file(folder_.PathOf(".config/pulvane/user.reg"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    X11Session display_{1280, 800};
    pid_t program_ = -1;
};

// The rows in which a half of the bitmap holds a long run of white: the calendar's bands are white, the
// picture has none.
std::vector<int> RowsWithWhiteBands(const TBitmap& bitmap, bool leftHalf)
{
    std::vector<int> rows;
    const int half = bitmap.Width() / 2;
    for (int y = 0; y < bitmap.Height(); ++y) {
        int run = 0, longest = 0;
        for (int x = leftHalf ? 0 : half; x < (leftHalf ? half : bitmap.Width()); ++x) {
            run = bitmap.ScanLine(y)[x] == 0xFFFFFFu ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= 100)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(SavedOptions, AreSavedInTheWindowAndShownAndUsedAtTheNextStart)
{
    std::string window = StartAndStop();
    ASSERT_FALSE(window.empty());
    for (const Spot spot : {More, Calendar, NameDays, BottomLeft, Big, Scaling, Save})
        ClickAt(window, spot);
    const std::vector<unsigned> panel = SettledPanel(window);
    EXPECT_EQ(RunningProgram(program_).Stop(), 0);
    EXPECT_EQ(Hive(), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Morvik\\Pulvane]\n"
                      "\"Scale\"=dword:00000001\n\"Kalendarz\"=dword:00000001\n\"Polozenie\"=dword:00000002\n"
                      "\"Rozmiar\"=dword:00000001\n\"imieniny\"=dword:00000001\n");

    window = StartAndStop();
    ASSERT_FALSE(window.empty());
    RunningProgram second(program_);
    ClickAt(window, More);
    EXPECT_EQ(SettledPanel(window), panel) << "the options show as they were saved";
    ClickAt(window, Grid, 2);
    TBitmap wallpaper;
    for (int wait = 0; wait < 100 && !fs::exists(folder_.PathOf("tapeta.bmp")); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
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

}  // namespace
