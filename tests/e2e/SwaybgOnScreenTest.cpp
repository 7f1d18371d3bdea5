// A wlroots compositor that the program does not know by name: the wallpaper is drawn by the swaybg it
// starts, which outlives it, one at a time. Sway stands in for the family (it runs headless here, and is
// named neither by XDG_CURRENT_DESKTOP nor by its socket to the program), with the real swaybg and grim.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/PngFile.h"
#include "tests/e2e/PortraitOutput.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/SwaySession.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// The mean difference of a channel between the screen and the wallpaper; 255 where the sizes differ.
double MeanDifference(const PngPixels& screen, const TBitmap& wallpaper)
{
    if (screen.Width != wallpaper.Width() || screen.Height != wallpaper.Height() || screen.Pixels.empty())
        return 255;
    double total = 0;
    for (int y = 0; y < screen.Height; ++y) {
        const TPixel* row = wallpaper.ScanLine(y);
        for (int x = 0; x < screen.Width; ++x) {
            const std::uint32_t shown = screen.Pixels[static_cast<std::size_t>(y) * screen.Width + x];
            for (int shift = 0; shift < 24; shift += 8)
                total +=
                    std::abs(static_cast<int>((shown >> shift) & 0xFF) - static_cast<int>((row[x] >> shift) & 0xFF));
        }
    }
    return total / (3.0 * screen.Width * screen.Height);
}

// The processes started with the folder in their command line: the swaybgs showing its copies.
int ProcessesNaming(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream command(entry.path() / "cmdline", std::ios::binary);
        std::string text;
        std::getline(command, text, '\n');
        if (text.starts_with("swaybg") && text.find(folder) != std::string::npos)
            ++count;
    }
    return count;
}

class SwaybgOnScreen : public ProgramInPictureFolder {
protected:
    void SetUp() override
    {
        for (const char* tool : {"sway", "swaybg", "grim", "setpriv"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        session_ = std::make_unique<SwaySession>(ScreenWidth, ScreenHeight);
        ASSERT_EQ(session_->Problem(), "");
        // Sway's own background goes, as the other compositors of the family draw none of their own (and
        // sway would keep its own above a later one).
        pid_t own = -1;
        ASSERT_TRUE(WaitFor([&] { return (own = SessionsOwnSwaybg()) > 0; }, 30)) << "sway started no background";
        kill(own, SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return SessionsOwnSwaybg() < 0; }, 30)) << "sway's own background stayed";
    }

    // The swaybg that the session's sway started (double-forked, so known by the session's runtime folder
    // in its environment and its colour in its arguments).
    pid_t SessionsOwnSwaybg() const
    {
        const std::string runtime = "XDG_RUNTIME_DIR=" + session_->Run({"printenv", "XDG_RUNTIME_DIR"}).Output;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            std::ifstream command(entry.path() / "cmdline", std::ios::binary);
            const std::string arguments((std::istreambuf_iterator<char>(command)), std::istreambuf_iterator<char>());
            if (!arguments.starts_with(std::string("swaybg\0", 7)) ||
                arguments.find(std::string("\0-c\0", 4)) == std::string::npos)
                continue;
            std::ifstream environment(entry.path() / "environ", std::ios::binary);
            const std::string variables((std::istreambuf_iterator<char>(environment)),
                                        std::istreambuf_iterator<char>());
            if (variables.find(runtime.substr(0, runtime.size() - 1) + '\0') != std::string::npos)
                return std::stoi(entry.path().filename());
        }
        return -1;
    }

    std::unique_ptr<TBitmap> ChangeWallpaperTo(const std::string& sample)
    {
        LeaveOnePicture(ReadFileBytes(std::string(PULVANE_SAMPLES) + "/" + sample));
        return ChangeWallpaper(sample);
    }

    // Runs the program on the folder's pictures to its end; the primary's wallpaper it composed.
    std::unique_ptr<TBitmap> ChangeWallpaper(const std::string& pictures)
    {
        session_->HandOver(folder_.Path());
        // The session's socket and name are taken away, so that the program knows only that it is on Wayland.
        RunningProgram program(
            session_->Start(Program(), folder_.Path(),
                            {"HOME=" + folder_.Path(), "DISPLAY", "SWAYSOCK", "XDG_CURRENT_DESKTOP", "XDG_DATA_HOME",
                             "XDG_SESSION_TYPE=wayland", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"}));
        const int status = program.WaitForExit(60);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status << " on " << pictures;
        auto wallpaper = std::make_unique<TBitmap>();
        wallpaper->LoadFromFile(folder_.PathOf("tapeta.bmp"));
        return wallpaper;
    }

    testing::AssertionResult ShowsOnScreen(const TBitmap& wallpaper)
    {
        double difference = 255;
        if (WaitFor([&] { return (difference = MeanDifference(session_->Shoot(), wallpaper)) <= 6.0; }, 30))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the screen differs from tapeta.bmp by " << difference << " on average in each channel";
    }

    // How many pixels of the output, as grim takes it, differ from its wallpaper; -1 where it cannot be taken.
    int PixelsOfOutputFarFrom(const std::string& output, const TBitmap& wallpaper) const
    {
        const std::string shot = folder_.PathOf("output.png");
        fs::remove(shot);
        if (session_->Run({"grim", "-o", output, shot}).ExitCode != 0)
            return -1;
        return PixelsFarFrom(ReadPng(shot), 0, 0, wallpaper);
    }

    std::unique_ptr<SwaySession> session_;
};

TEST_F(SwaybgOnScreen, ShowsEachNewWallpaperAfterTheProgramEndsWithOneSwaybgAtATime)
{
    for (const char* sample : {"sunset-hills.jpg", "night-sky.jpg"}) {
        const auto wallpaper = ChangeWallpaperTo(sample);
        EXPECT_TRUE(ShowsOnScreen(*wallpaper)) << "after the change to " << sample;
        // The program ends the swaybg of the change before once the new one draws; the old one takes a
        // moment to go.
        int running = 0;
        EXPECT_TRUE(WaitFor([&] { return (running = ProcessesNaming(folder_.Path())) == 1; }, 30))
            << running << " swaybgs show the folder's copies after the change to " << sample;
    }
}

}  // namespace

// Two outputs, the second one turned to portrait at scale 2: one swaybg shows the primary's wallpaper on the
// first and the second's own copy, at its size in pixels, on the second.
TEST_F(SwaybgOnScreen, ShowsEachOutputItsOwnWallpaper)
{
    ASSERT_TRUE(PortraitOutput::AddTo(*session_, ScreenWidth));
    LeavePictures(
        {{"wide.jpg", MakeJpeg({.Width = 640, .Height = 480})}, {"tall.jpg", MakeJpeg({.Width = 360, .Height = 640})}});
    const std::unique_ptr<TBitmap> primary = ChangeWallpaper("a landscape and a portrait picture");
    ASSERT_EQ(std::pair(primary->Width(), primary->Height()), std::pair(ScreenWidth, ScreenHeight));
    const fs::path copy = MonitorCopy(folder_.Path(), PortraitOutput::Name);
    ASSERT_FALSE(copy.empty()) << "the portrait output's own copy";
    const std::unique_ptr<TBitmap> portrait = BitmapOfPng(copy);
    ASSERT_EQ(std::pair(portrait->Width(), portrait->Height()),
              std::pair(PortraitOutput::Width, PortraitOutput::Height));

    int far = -1;
    EXPECT_TRUE(WaitFor([&] { return (far = PixelsOfOutputFarFrom("HEADLESS-1", *primary)) == 0; }, 30))
        << far << " pixels of the primary output unlike tapeta.bmp";
    EXPECT_TRUE(WaitFor([&] { return (far = PixelsOfOutputFarFrom(PortraitOutput::Name, *portrait)) == 0; }, 30))
        << far << " pixels of the portrait output unlike its copy";
    EXPECT_EQ(ProcessesNaming(folder_.Path()), 1) << "one swaybg shows both";
}
