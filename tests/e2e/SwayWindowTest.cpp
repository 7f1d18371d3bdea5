#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "catalogue/Catalogue.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/SwaySession.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

// How many pixels of the bitmap, placed at (left, top) of the screenshot, differ from the screenshot by more
// than the compositor's own scaling and colour handling may change them; -1 where it does not fit.
int PixelsFarFrom(const PngPixels& shot, int left, int top, const TBitmap& bitmap)
{
    if (left < 0 || top < 0 || left + bitmap.Width() > shot.Width || top + bitmap.Height() > shot.Height)
        return -1;
    const auto far = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8)
                return true;
        return false;
    };
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            count += far(shot.Pixels[static_cast<std::size_t>(top + y) * shot.Width + left + x],
                         bitmap.ScanLine(y)[x]);
    return count;
}

// A Wayland session without X, as sway gives it: the program draws its own window there and sets sway's
// wallpaper. One session serves every case; each case's program ends with the case.
class SwayWindow : public ProgramInPictureFolder {
protected:
    static void TearDownTestSuite() { session_.reset(); }

    void SetUp() override
    {
        for (const char* tool : {"sway", "swaymsg", "swaybg", "grim", "jq", "setpriv"})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        if (!session_)
            session_ = std::make_unique<SwaySession>(screenWidth, screenHeight);
        ASSERT_EQ(session_->Problem(), "");
    }

    // Leaves only the picture of that name in the folder.
    void KeepOnly(const std::string& picture) const
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg" && file.path().filename() != picture)
                fs::remove(file.path());
    }

    // Starts the program as the session's user, with a home of its own, on the pictures of its folder.
    pid_t Start() const
    {
        session_->HandOver(folder_.Path());
        // In the sanitizer build leaks are not looked for here: Mesa's software driver, which SDL's renderer
        // loads and unloads, leaves allocations whose frames name no module, so no suppression can match them.
        return session_->Start(Program(), folder_.Path(),
                               {"HOME=" + folder_.Path(), "DISPLAY", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    }

    std::optional<SwaySession::Window> WaitForWindow(const std::string& title = "Pulvane 1.1") const
    {
        std::optional<SwaySession::Window> window;
        WaitFor([&] { return (window = session_->FindWindow(title)).has_value(); }, 60);
        return window;
    }

    // Waits until the grid's first cell, inside its border at (8, 8), shows the thumbnail of that picture of
    // the folder; the window as sway last placed it, nothing when the cell never showed it.
    std::optional<SwaySession::Window> WaitForFirstCell(std::size_t picture) const
    {
        const std::unique_ptr<TPictureList> pictures = LoadPictures(folder_.Path());
        if (pictures->size() <= picture)
            return std::nullopt;
        const TBitmap& thumbnail = (*pictures)[picture]->GetThumbnail();
        std::optional<SwaySession::Window> window;
        const auto shows = [&] {
            // Sway may still be placing the window when it first shows, so its place is asked anew.
            window = session_->FindWindow("Pulvane 1.1");
            return window && PixelsFarFrom(session_->Shoot(), window->Left + 8, window->Top + 8, thumbnail) == 0;
        };
        return WaitFor(shows, 30) ? window : std::nullopt;
    }

    // Clicks the grid until the countdown's bar, at (7, 194) and 34 x 17, is gone, which shows that the
    // countdown stopped; whether it went. A click may come before the window takes it while the compositor still
    // maps it, or while the program is busy; the clicks are far enough apart not to make a double click.
    bool StopCountdown(const SwaySession::Window& window) const
    {
        TBitmap face;
        face.SetSize(34, 17);
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x)
                face.ScanLine(y)[x] = 0xD4D0C8;  // the window's face (clBtnFace)
        const auto gone = [&] {
            return PixelsFarFrom(session_->Shoot(), window.Left + 7, window.Top + 194, face) == 0;
        };
        for (int attempt = 0; attempt < 10; ++attempt) {
            session_->ClickAt(window.Left + Spots().Grid.X, window.Top + Spots().Grid.Y);
            if (WaitFor(gone, 2))
                return true;
        }
        return false;
    }

    static std::unique_ptr<SwaySession> session_;
};

std::unique_ptr<SwaySession> SwayWindow::session_;

TEST_F(SwayWindow, FloatsAtItsSizeAndLeftAloneChangesTheWallpaperEveryTime)
{
    // Two changes of two pictures: the second must show too, although the desktop is given the same file name.
    for (const std::string picture : {"dunes.jpg", "mountain-lake.jpg"}) {
        SCOPED_TRACE(picture);
        KeepOnly(picture);
        RunningProgram program(Start());

        const std::optional<SwaySession::Window> window = WaitForWindow();
        ASSERT_TRUE(window) << "no window";
        EXPECT_EQ(window->Kind, "floating_con") << "the window is tiled";
        EXPECT_EQ(window->Width, 115);
        EXPECT_EQ(window->Height, 216);
        const int status = program.WaitForExit(60);
        ASSERT_NE(status, -1) << "still running after a minute";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        ASSERT_EQ(wallpaper.Width(), screenWidth) << "the wallpaper is not of the output's size";
        // The compositor's wallpaper program takes a moment to draw the new picture.
        int far = -1;
        EXPECT_TRUE(WaitFor([&] { return (far = PixelsFarFrom(session_->Shoot(), 0, 0, wallpaper)) == 0; }, 30))
            << far << " pixels of the screen unlike tapeta.bmp";
    }
}

TEST_F(SwayWindow, AClickKeepsTheWindowOpenAndADoubleClickChangesTheWallpaper)
{
    KeepOnly("dunes.jpg");
    RunningProgram program(Start());
    // The window shows before its catalogue is complete, and a click only stops a countdown that runs: it
    // runs once the one picture's thumbnail shows.
    const std::optional<SwaySession::Window> window = WaitForFirstCell(0);
    ASSERT_TRUE(window) << "the first cell never showed the thumbnail";

    ASSERT_TRUE(StopCountdown(*window)) << "the countdown's bar stayed";
    session_->ClickAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, 2);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 30)) << "no wallpaper";
    // The countdown would have ended the program four seconds after it started.
    EXPECT_EQ(program.WaitForExit(6), -1) << "the window closed although it was clicked";
    EXPECT_TRUE(session_->FindWindow("Pulvane 1.1"));
}

TEST_F(SwayWindow, WheelOverTheGridScrollsItARowAStep)
{
    RunningProgram program(Start());
    std::optional<SwaySession::Window> window = WaitForFirstCell(0);
    ASSERT_TRUE(window) << "the first cell never showed the first thumbnail";
    ASSERT_TRUE(StopCountdown(*window)) << "the countdown's bar stayed";
    // The grid takes the wheel once the catalogue is complete, which is when its cache is written.
    const auto cached = [&] {
        std::error_code absent;
        for (const auto& file : fs::directory_iterator(folder_.PathOf(".cache/pulvane"), absent))
            if (file.path().extension() == ".thumbnails")
                return true;
        return false;
    };
    ASSERT_TRUE(WaitFor(cached, 60)) << "the catalogue was never complete";

    ASSERT_TRUE(session_->ScrollAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, 2));
    EXPECT_TRUE(WaitForFirstCell(2)) << "two steps towards the user";
    ASSERT_TRUE(session_->ScrollAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, -1));
    EXPECT_TRUE(WaitForFirstCell(1)) << "one step back";
}

// Tips are not shown on Wayland (SDL's popups there are refused by the compositor, which ends the connection);
// a pointer resting on a control with a hint, in the window that has the keyboard, leaves the window working.
TEST_F(SwayWindow, APointerRestingOnAHintedControlWithTheKeyboardFocusLeavesTheWindowWorking)
{
    KeepOnly("dunes.jpg");
    RunningProgram program(Start());
    std::optional<SwaySession::Window> window = WaitForFirstCell(0);
    ASSERT_TRUE(window) << "the first cell never showed the thumbnail";
    ASSERT_TRUE(StopCountdown(*window)) << "the countdown's bar stayed";
    ASSERT_TRUE(WaitFor([&] { return (window = session_->FindWindow("Pulvane 1.1")) && window->Focused; }, 30))
        << "the window never got the focus";
    const std::string inputs = session_->Run({"swaymsg", "-t", "get_inputs"}).Output;
    ASSERT_NE(inputs.find("\"keyboard\""), std::string::npos) << "the seat has no keyboard: " << inputs;

    // The grid's hint would show after half a second of rest (sway hides a pointer at rest only later).
    session_->PointAt(window->Left + Spots().Grid.X + 10, window->Top + Spots().Grid.Y + 10);
    EXPECT_EQ(program.WaitForExit(5), -1) << "the program ended while the pointer rested on the grid";
    // Still connected: a double-click on the picture changes the wallpaper.
    session_->ClickAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, 2);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 30)) << "no wallpaper";
    EXPECT_TRUE(session_->FindWindow("Pulvane 1.1"));
}

// How many pixels of the rectangle of the screenshot are light, as a dialog's face is; -1 where it does not
// fit.
int LightPixels(const PngPixels& shot, const SwaySession::Window& area)
{
    if (area.Left < 0 || area.Top < 0 || area.Left + area.Width > shot.Width || area.Top + area.Height > shot.Height)
        return -1;
    int count = 0;
    for (int y = area.Top; y < area.Top + area.Height; ++y)
        for (int x = area.Left; x < area.Left + area.Width; ++x) {
            const std::uint32_t pixel = shot.Pixels[static_cast<std::size_t>(y) * shot.Width + x];
            count += (pixel >> 16 & 0xFF) > 0xD0 && (pixel >> 8 & 0xFF) > 0xD0 && (pixel & 0xFF) > 0xD0;
        }
    return count;
}

// A picture that cannot be read: its message shows in a box over the window, which zenity draws on Wayland.
// The box holds the program until it is closed, by its button or by a session that ends.
struct BoxEnding {
    const char* Name;
    bool ByButton;  // else by SIGTERM
};

void PrintTo(const BoxEnding& ending, std::ostream* out) { *out << ending.Name; }

class SwayMessageBox : public SwayWindow, public testing::WithParamInterface<BoxEnding> {};

TEST_P(SwayMessageBox, ShowsOverTheWindowUntilItsButtonOrTheSessionEndsIt)
{
    if (!CanRun("zenity"))
        GTEST_SKIP() << "needs zenity";
    KeepOnly("dunes.jpg");
    folder_.Write("broken.jpg", {'n', 'o'});
    const pid_t process = Start();
    RunningProgram program(process);

    const std::string title = "Pulvane - broken.jpg";
    std::optional<SwaySession::Window> box = WaitForWindow(title);
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->Kind, "floating_con");
    // The box is drawn once zenity has its first frame; its face is light, the output behind it black. Until
    // then sway may still know it at another size, so its place is asked anew.
    int light = -1;
    const auto drawn = [&] {
        box = session_->FindWindow(title);
        return box && (light = LightPixels(session_->Shoot(), *box)) > box->Width * box->Height / 2;
    };
    ASSERT_TRUE(WaitFor(drawn, 30)) << light << " light pixels in the box";

    if (GetParam().ByButton) {
        // Its one button, "OK", sits in the box's bottom right corner. As on the window, a click that comes
        // too early goes nowhere, so it is given again until the box goes.
        const auto gone = [&] { return !(box = session_->FindWindow(title)); };
        std::string clicked;
        for (int attempt = 0; attempt < 10 && !gone(); ++attempt) {
            const int x = box->Left + box->Width - 40;
            const int y = box->Top + box->Height - 24;
            clicked += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            session_->ClickAt(x, y);
            WaitFor(gone, 3);
        }
        EXPECT_TRUE(gone()) << "the box stayed, clicked at" << clicked;
        // The program goes on: the countdown runs and the one good picture becomes the wallpaper.
        const int status = program.WaitForExit(60);
        ASSERT_NE(status, -1) << "still running a minute after the box closed";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
        EXPECT_TRUE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "no wallpaper";
    } else {
        kill(process, SIGTERM);
        const int status = program.WaitForExit(10);
        ASSERT_NE(status, -1) << "still running ten seconds after SIGTERM";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "wait status " << status;
        // zenity, which shows the box, goes with the program.
        EXPECT_TRUE(WaitFor([&] { return !session_->FindWindow(title); }, 10)) << "the box stayed";
        EXPECT_FALSE(fs::exists(folder_.PathOf("tapeta.bmp")));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SwayMessageBox,
                         testing::Values(BoxEnding{"ClosedByItsButton", true}, BoxEnding{"SessionEnds", false}),
                         [](const testing::TestParamInfo<BoxEnding>& ending) { return ending.param.Name; });

}  // namespace
