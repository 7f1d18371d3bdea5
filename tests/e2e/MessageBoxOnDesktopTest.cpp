#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/vcl/controls/MessageForm.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WindowBox.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* Name;
    int Width;
    int Height;
    int Scale;  // GDK_SCALE
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Name; }

// The bitmap with every pixel repeated as a block of scale x scale pixels, as the window shows it.
void Enlarge(const TBitmap& bitmap, int scale, TBitmap& enlarged)
{
    enlarged.SetSize(bitmap.Width() * scale, bitmap.Height() * scale);
    for (int y = 0; y < enlarged.Height(); ++y)
        for (int x = 0; x < enlarged.Width(); ++x)
            enlarged.ScanLine(y)[x] = bitmap.ScanLine(y / scale)[x / scale];
}

// The message boxes on a desktop whose window manager frames, places and focuses them, on screens from small
// to dense: a box fits the screen, shows its whole title and its text at the window's scale, takes the
// keyboard from the window, and lets the program go on once Enter closes it.
class MessageBoxOnDesktop : public ProgramInPictureFolder, public testing::WithParamInterface<Screen> {
protected:
    MessageBoxOnDesktop() { LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 240})); }

    pid_t Start() const
    {
        return StartInFolder(Program(), folder_.Path(),
                             FreshSession(folder_.Path(), {"GDK_SCALE=" + std::to_string(GetParam().Scale)}));
    }

    // A spot of the main window in its client pixels, where the window shows it.
    static Spot OnScreen(Spot spot) { return {spot.X * GetParam().Scale, spot.Y * GetParam().Scale}; }

    // Waits for the box with the title and checks it as a user sees it: its frame wholly on the screen, its
    // title whole, its client area exactly the box the program lays out for this screen, enlarged by the
    // window's scale. Gives the box's window, empty where none came.
    std::string CheckBox(const std::string& title, const std::string& text, ClassicLook::MessageIcon icon)
    {
        const Screen screen = GetParam();
        const std::string box = display_.WaitForWindow(title, 60);
        EXPECT_FALSE(box.empty()) << "no box titled " << title;
        if (box.empty())
            return box;
        TMessageForm form(title, text, icon, {0, 0, screen.Width / screen.Scale, screen.Height / screen.Scale});
        EXPECT_EQ(form.Caption(), title) << "the title is shown whole";
        TBitmap expected;
        Enlarge(form.Render(), screen.Scale, expected);
        int unlike = -1;
        EXPECT_TRUE(WaitFor([&] { return (unlike = PixelsUnlike(X11Session::Shoot(box), expected)) == 0; }, 10))
            << unlike << " pixels of the box differ from its drawing";
        const WindowBox framed = FramedBox(box);
        EXPECT_GE(framed.Left, 0);
        EXPECT_GE(framed.Top, 0);
        EXPECT_LE(framed.Left + framed.Width, screen.Width) << "the box runs off the screen";
        EXPECT_LE(framed.Top + framed.Height, screen.Height) << "the box runs off the screen";
        const int titleNeeds = MeasureTitle(title) + TMessageForm::TitleBarRoom;
        EXPECT_LE(ClientBox(box).Width, std::max(screen.Width * 2 / 3, titleNeeds * screen.Scale));
        EXPECT_GE(ClientBox(box).Width, MeasureTitle(title) * screen.Scale) << "no room for the title";
        return box;
    }

    static int MeasureTitle(const std::string& title)
    {
        TBitmap bitmap;
        bitmap.Canvas()->Font = TMessageForm::TitleFont();
        return bitmap.Canvas()->TextWidth(title);
    }

    // Once the box has the keyboard, presses the key where the keyboard is and waits until the box has gone.
    static bool CloseWithKey(const std::string& box, const std::string& key)
    {
        EXPECT_TRUE(X11Session::WaitForKeyboard(box, 10)) << "the box did not get the keyboard";
        RunProgram({"xdotool", "key", key});
        return X11Session::WaitForWindowToGo(box, 10);
    }

    X11Session display_{GetParam().Width, GetParam().Height};
    WindowManager manager_;
};

TEST_P(MessageBoxOnDesktop, ABrokenPictureIsShownOverTheWindowAndEnterLetsTheCountdownRun)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    folder_.Write("broken.jpg", {'n', 'o'});
    RunningProgram program(Start());
    const std::string box =
        CheckBox("Pulvane - broken.jpg", "Not a JPEG file: starts with 0x6e 0x6f.", ClassicLook::MessageIcon::Error);
    ASSERT_FALSE(box.empty());
    // The window takes no click while the box shows: a click there would stop the countdown.
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 10);
    if (!window.empty())
        ClickAt(window, OnScreen(Spots().Grid));
    ASSERT_TRUE(CloseWithKey(box, "Return")) << "Enter did not close the box";

    const int status = program.WaitForExit(60);
    ASSERT_NE(status, -1) << "the countdown did not end the program";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_TRUE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "no wallpaper";
}

TEST_P(MessageBoxOnDesktop, AMovedAsideSettingsFileIsShownWrappedAndThePicturesStillChangeTheWallpaper)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    const std::string settings = folder_.PathOf(".config/pulvane/user.reg");
    fs::create_directories(fs::path(settings).parent_path());
    std::ofstream(settings) << "not a settings file\n";
    RunningProgram program(Start());
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window";
    ASSERT_TRUE(ClickAndSeeChange(window, OnScreen(Spots().Grid))) << "the countdown did not stop";
    ClickAt(window, OnScreen(Spots().More));
    ASSERT_TRUE(WaitFor([&] { return ClientBox(window).Height > 300 * GetParam().Scale; }, 10)) << "no options";
    ClickAt(window, OnScreen(Spots().SaveTop));

    std::string setAside;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const auto& file : fs::directory_iterator(fs::path(settings).parent_path()))
                if (file.path().filename().string().starts_with("user.reg.unreadable-"))
                    setAside = file.path().string();
            return !setAside.empty();
        },
        30))
        << "the settings file was not moved aside";
    const std::string text = "The settings file \"" + settings + "\" could not be read. It is kept as \"" + setAside +
                             "\", and the options are saved in a new file.";
    const std::string box = CheckBox("Pulvane", text, ClassicLook::MessageIcon::Information);
    ASSERT_FALSE(box.empty());
    ASSERT_TRUE(CloseWithKey(box, "Return")) << "Enter did not close the box";

    ClickAt(window, OnScreen(Spots().Grid), 2);
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_.PathOf("tapeta.bmp")); }, 30)) << "no wallpaper";
}

// Two pictures that cannot be read, two boxes one after the other: the first closed by a click on its OK
// button, the second by the window manager's close (Alt+F4); then the countdown runs.
TEST_P(MessageBoxOnDesktop, ItsOkButtonAndTheWindowManagersCloseEachCloseIt)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    const int scale = GetParam().Scale;
    folder_.Write("broken.jpg", {'n', 'o'});
    folder_.Write("cracked.jpg", {'n', 'o'});
    RunningProgram program(Start());
    const std::string text = "Not a JPEG file: starts with 0x6e 0x6f.";
    const std::string first = CheckBox("Pulvane - broken.jpg", text, ClassicLook::MessageIcon::Error);
    ASSERT_FALSE(first.empty());
    const TMessageForm form("Pulvane - broken.jpg", text, ClassicLook::MessageIcon::Error,
                            {0, 0, GetParam().Width / scale, GetParam().Height / scale});
    const WindowBox client = ClientBox(first);
    RunProgram({"xdotool", "mousemove", std::to_string(client.Left + (form.OK->Left() + form.OK->Width() / 2) * scale),
                std::to_string(client.Top + (form.OK->Top() + form.OK->Height() / 2) * scale), "click", "1"});
    ASSERT_TRUE(X11Session::WaitForWindowToGo(first, 10)) << "the click on OK did not close the box";

    const std::string second = CheckBox("Pulvane - cracked.jpg", text, ClassicLook::MessageIcon::Error);
    ASSERT_FALSE(second.empty());
    ASSERT_TRUE(CloseWithKey(second, "alt+F4")) << "the window manager's close did not close the box";

    const int status = program.WaitForExit(60);
    ASSERT_NE(status, -1) << "the countdown did not end the program";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    EXPECT_TRUE(fs::exists(folder_.PathOf("tapeta.bmp"))) << "no wallpaper";
}

const Screen Screens[] = {
    {"Xga1024x768", 1024, 768, 1},
    {"Laptop1280x800", 1280, 800, 1},
    {"Uhd3840x2160Scale2", 3840, 2160, 2},
};

INSTANTIATE_TEST_SUITE_P(Screens, MessageBoxOnDesktop, testing::ValuesIn(Screens),
                         [](const testing::TestParamInfo<Screen>& test) { return test.param.Name; });

}  // namespace
