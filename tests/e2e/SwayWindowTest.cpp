#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "platform/vcl/controls/MessageForm.h"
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
        // The program of the case before has ended, but sway may not yet have taken its windows away, and one
        // of them would pass for this case's.
        ASSERT_TRUE(WaitFor([&] { return session_->ShowsNoWindow(); }, 30)) << "the windows of the case before stayed";
    }

    // Leaves only the sample picture of that name in the folder, brought back when an earlier call took it.
    void KeepOnly(const std::string& picture) const
    {
        for (const auto& file : fs::directory_iterator(folder_.Path()))
            if (file.path().extension() == ".jpg" && file.path().filename() != picture)
                fs::remove(file.path());
        fs::copy_file(std::string(PULVANE_SAMPLES) + "/" + picture, folder_.PathOf(picture),
                      fs::copy_options::skip_existing);
    }

    // Starts the program as the session's user, with a home of its own, on the pictures of its folder; its
    // thumbnails' cache goes under that home.
    pid_t Start() const
    {
        session_->HandOver(folder_.Path());
        // In the sanitizer build leaks are not looked for here: Mesa's software driver, which SDL's renderer
        // loads and unloads, leaves allocations whose frames name no module, so no suppression can match them.
        return session_->Start(
            Program(), folder_.Path(),
            {"HOME=" + folder_.Path(), "XDG_CACHE_HOME", "DISPLAY", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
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

    // Whether the catalogue comes to be complete, which is when its cache file is renamed into place.
    bool WaitForCatalogue() const
    {
        const auto cached = [&] {
            std::error_code absent;
            for (const auto& file : fs::directory_iterator(folder_.PathOf(".cache/pulvane"), absent))
                if (file.path().extension() == ".thumbnails")
                    return true;
            return false;
        };
        return WaitFor(cached, 60);
    }

    // Clicks the grid once it takes clicks and waits until the countdown's bar, at (7, 194) and 34 x 17, is
    // gone, which shows that the countdown stopped; what did not come when it did not. The grid takes no click
    // while the catalogue loads (the program is busy then), and the countdown starts only once it is complete.
    testing::AssertionResult StopCountdown(const SwaySession::Window& window) const
    {
        if (!WaitForCatalogue())
            return testing::AssertionFailure() << "the catalogue was never complete";
        TBitmap face;
        face.SetSize(34, 17);
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x)
                face.ScanLine(y)[x] = 0xD4D0C8;  // the window's face (clBtnFace)
        const auto gone = [&] {
            return PixelsFarFrom(session_->Shoot(), window.Left + 7, window.Top + 194, face) == 0;
        };
        session_->ClickAt(window.Left + Spots().Grid.X, window.Top + Spots().Grid.Y);
        if (!WaitFor(gone, 30))
            return testing::AssertionFailure() << "the countdown's bar stayed after a click on the grid";
        return testing::AssertionSuccess();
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

        // Sway knows the window's kind and size for sure once the window has drawn its first frame.
        const std::optional<SwaySession::Window> window = WaitForFirstCell(0);
        ASSERT_TRUE(window) << "no window showing the picture";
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

    ASSERT_TRUE(StopCountdown(*window));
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
    ASSERT_TRUE(StopCountdown(*window));
    // The grid takes the wheel, as it takes clicks, once the catalogue is complete, which StopCountdown saw.
    ASSERT_TRUE(session_->ScrollAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, 2))
        << "sway did not take two steps of the wheel";
    EXPECT_TRUE(WaitForFirstCell(2)) << "two steps towards the user";
    ASSERT_TRUE(session_->ScrollAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, -1))
        << "sway did not take a step back of the wheel";
    EXPECT_TRUE(WaitForFirstCell(1)) << "one step back";
}

// The size of the tip whose top-left corner is at (left, top) of the screenshot, as its frame shows it: a
// black line one pixel wide around the tips' light yellow face, which is bare along the frame. The pointer's
// picture may cover the corner, so the face is followed from 32 pixels to the right of it. Nothing where no
// tip starts there.
std::optional<std::pair<int, int>> TipAt(const PngPixels& shot, int left, int top)
{
    const auto at = [&](int x, int y) -> std::uint32_t {
        return x >= 0 && y >= 0 && x < shot.Width && y < shot.Height
                   ? shot.Pixels[static_cast<std::size_t>(y) * shot.Width + x]
                   : 0x808080;
    };
    constexpr std::uint32_t frame = 0x000000;
    constexpr std::uint32_t face = 0xFFFFE1;
    const int start = left + 32;
    if (!Near(at(start, top), frame) || !Near(at(start, top + 1), face))
        return std::nullopt;
    int right = start;  // the frame's right column
    while (Near(at(right, top + 1), face))
        ++right;
    int bottom = top + 1;  // the frame's bottom row
    while (Near(at(right - 1, bottom), face))
        ++bottom;
    int inside = right - 1;  // the face's left column
    while (Near(at(inside - 1, bottom - 1), face))
        --inside;
    if (inside != left + 1 || !Near(at(right, top + 1), frame) || !Near(at(right - 1, bottom), frame))
        return std::nullopt;
    return std::pair{right - left + 1, bottom - top + 1};
}

// The size of the tip whose top-left corner is within two pixels of (x, y) each way, which leaves room for
// the rounding of the pointer's place in the window; nothing where no tip starts there.
std::optional<std::pair<int, int>> TipNear(const PngPixels& shot, int x, int y)
{
    for (int top = y - 2; top <= y + 2; ++top)
        for (int left = x - 2; left <= x + 2; ++left)
            if (const std::optional<std::pair<int, int>> tip = TipAt(shot, left, top))
                return tip;
    return std::nullopt;
}

// A pointer resting on a control with a hint shows its tip below the pointer, as large as it needs to be, past
// the window's edge; it goes when the pointer leaves, and the window goes on working.
TEST_F(SwayWindow, APointerRestingOnAHintedControlShowsItsTipBelowItUntilItLeaves)
{
    KeepOnly("dunes.jpg");
    RunningProgram program(Start());
    std::optional<SwaySession::Window> window = WaitForFirstCell(0);
    ASSERT_TRUE(window) << "the first cell never showed the thumbnail";
    ASSERT_TRUE(StopCountdown(*window));
    ASSERT_TRUE(WaitFor([&] { return (window = session_->FindWindow("Pulvane 1.1")) && window->Focused; }, 30))
        << "the window never got the focus";

    // The grid's hint shows after half a second of rest (sway hides a pointer at rest only later), 20 pixels
    // below the pointer's tip.
    const int pointX = window->Left + Spots().Grid.X + 10;
    const int pointY = window->Top + Spots().Grid.Y + 10;
    session_->PointAt(pointX, pointY);
    std::optional<std::pair<int, int>> tip;
    ASSERT_TRUE(WaitFor([&] { return (tip = TipNear(session_->Shoot(), pointX, pointY + 20)).has_value(); }, 30))
        << "no tip below the pointer";
    EXPECT_GT(pointX + tip->first, window->Left + window->Width) << "the tip was cut at the window's edge";
    EXPECT_GT(tip->second, 10);

    session_->PointAt(window->Left + window->Width + 100, window->Top - 50);
    EXPECT_TRUE(WaitFor([&] { return !TipNear(session_->Shoot(), pointX, pointY + 20); }, 30)) << "the tip stayed";
    // Still connected: a double-click on the picture changes the wallpaper.
    session_->ClickAt(window->Left + Spots().Grid.X, window->Top + Spots().Grid.Y, 2);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 30)) << "no wallpaper";
    EXPECT_EQ(program.WaitForExit(1), -1) << "the program ended";
}

// A picture that cannot be read: its message shows in a box over the window, a second window of the program's
// own, which sway floats at its fixed size. The box holds the program until it is closed, by its button or by
// a session that ends.
struct BoxEnding {
    const char* Name;
    bool ByButton;  // else by SIGTERM
};

void PrintTo(const BoxEnding& ending, std::ostream* out) { *out << ending.Name; }

class SwayMessageBox : public SwayWindow, public testing::WithParamInterface<BoxEnding> {};

TEST_P(SwayMessageBox, ShowsOverTheWindowUntilItsButtonOrTheSessionEndsIt)
{
    KeepOnly("dunes.jpg");
    folder_.Write("broken.jpg", {'n', 'o'});
    const pid_t process = Start();
    RunningProgram program(process);

    const std::string title = "Pulvane - broken.jpg";
    std::optional<SwaySession::Window> box = WaitForWindow(title);
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->Kind, "floating_con");
    // The box as the program lays it out for the output, which is the work area here, and draws it.
    TMessageForm form(title, "Not a JPEG file: starts with 0x6e 0x6f.", ClassicLook::MessageIcon::Error,
                      {0, 0, screenWidth, screenHeight});
    const TBitmap& drawing = form.Render();
    // The box shows once the program has given it its first frame. Until then sway may still know it at
    // another size, so its place is asked anew.
    int far = -1;
    const auto drawn = [&] {
        box = session_->FindWindow(title);
        return box && (far = PixelsFarFrom(session_->Shoot(), box->Left, box->Top, drawing)) == 0;
    };
    ASSERT_TRUE(WaitFor(drawn, 30)) << far << " pixels of the box differ from its drawing";
    EXPECT_EQ(std::pair(box->Width, box->Height), std::pair(form.Width(), form.Height()));
    const std::optional<SwaySession::Window> window = WaitForWindow();
    ASSERT_TRUE(window) << "no main window";
    EXPECT_TRUE(box->Left < window->Left + window->Width && window->Left < box->Left + box->Width &&
                box->Top < window->Top + window->Height && window->Top < box->Top + box->Height)
        << "the box is not over the window";

    if (GetParam().ByButton) {
        // Its one button, "OK", sits at the bottom in the middle; the box takes the click once it has drawn
        // itself where sway placed it, which it has.
        const int x = box->Left + form.OK->Left() + form.OK->Width() / 2;
        const int y = box->Top + form.OK->Top() + form.OK->Height() / 2;
        session_->ClickAt(x, y);
        EXPECT_TRUE(WaitFor([&] { return !session_->FindWindow(title); }, 30))
            << "the box stayed, clicked at (" << x << ", " << y << ")";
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
        EXPECT_TRUE(WaitFor([&] { return !session_->FindWindow(title); }, 10)) << "the box stayed";
        EXPECT_FALSE(fs::exists(folder_.PathOf("tapeta.bmp")));
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, SwayMessageBox,
                         testing::Values(BoxEnding{"ClosedByItsButton", true}, BoxEnding{"SessionEnds", false}),
                         [](const testing::TestParamInfo<BoxEnding>& ending) { return ending.param.Name; });

}  // namespace
