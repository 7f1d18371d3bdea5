#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WindowBox.h"

namespace {

struct Screen {
    const char* Name;
    int Width;
    int Height;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.Name; }

// The window on a desktop whose window manager frames it with a title bar and borders.
class FramedWindow : public ProgramInPictureFolder, public testing::WithParamInterface<Screen> {
protected:
    FramedWindow() { LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 240})); }

    X11Session display_{GetParam().Width, GetParam().Height};
    WindowManager manager_;
};

TEST_P(FramedWindow, ShowsCentredWithItsFrameAndGrowsWithinTheScreenWhereItStaysAsThePanelCloses)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    const Screen screen = GetParam();
    RunningProgram program(StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path())));
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window";
    const MainWindowSpots& spots = Spots();
    ASSERT_TRUE(ClickAndSeeChange(window, spots.Grid)) << "the countdown did not stop";

    const WindowBox shown = FramedBox(window);
    ASSERT_GT(shown.Width, 0) << "no frame";
    // Twice the distance of the centres, which is a whole number whether the sizes are odd or even.
    EXPECT_LE(std::abs(2 * shown.Left + shown.Width - screen.Width), 1);
    EXPECT_LE(std::abs(2 * shown.Top + shown.Height - screen.Height), 1);

    ClickAt(window, spots.More);
    WindowBox open;
    EXPECT_TRUE(WaitFor([&] { return (open = FramedBox(window)).Height == shown.Height + 300; }, 10))
        << "the panel is 300 pixels high";
    // Its top edge stays while it fits below; otherwise it moves up until its bottom rests on the screen's,
    // but never so far that its title bar leaves the screen.
    EXPECT_EQ(open.Top, std::min(shown.Top, std::max(0, screen.Height - open.Height)));
    EXPECT_EQ(open.Left, shown.Left);
    EXPECT_EQ(open.Width, shown.Width);

    // The save button shows, its top rows at least, and takes a click there.
    const WindowBox client = ClientBox(window);
    ASSERT_LT(client.Top + spots.SaveTop.Y, screen.Height) << "the save button is off the screen";
    ClickAt(window, spots.SaveTop);
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(folder_.PathOf(".config/pulvane/user.reg")); }, 10))
        << "the options were not saved";
    // Where the whole window fits, so does the link at its bottom.
    if (open.Height <= screen.Height) {
        EXPECT_LT(client.Top + spots.Link.Y, screen.Height);
    }

    ClickAt(window, spots.More);
    EXPECT_TRUE(WaitFor([&] { return FramedBox(window).Height == shown.Height; }, 10)) << "the panel did not close";
    EXPECT_EQ(FramedBox(window), (WindowBox{open.Left, open.Top, shown.Width, shown.Height}));
}

const Screen Screens[] = {
    {"RoomBelow1280x1024", 1280, 1024},
    {"Laptop1280x800", 1280, 800},
    {"Vga640x480", 640, 480},
};

INSTANTIATE_TEST_SUITE_P(Screens, FramedWindow, testing::ValuesIn(Screens),
                         [](const testing::TestParamInfo<Screen>& test) { return test.param.Name; });

}  // namespace
