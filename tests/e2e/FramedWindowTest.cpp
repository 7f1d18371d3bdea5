#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/WindowBox.h"

namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 800;

// The window on a desktop whose window manager frames it with a title bar and borders.
class FramedWindow : public ProgramInPictureFolder {
protected:
    FramedWindow() { LeaveOnePicture(MakeJpeg({.Width = 320, .Height = 240})); }

    X11Session display_{screenWidth, screenHeight};
    WindowManager manager_;
};

TEST_F(FramedWindow, ShowsCentredWithItsFrameAndKeepsItsTopEdgeAsThePanelOpensAndCloses)
{
    ASSERT_TRUE(manager_.Running()) << "the window manager did not start";
    RunningProgram program(StartInFolder(Program(), folder_.Path(), FreshSession(folder_.Path())));
    const std::string window = display_.WaitForWindow("Pulvane 1.1", 60);
    ASSERT_FALSE(window.empty()) << "no window";
    ClickAt(window, Grid);

    const WindowBox shown = FramedBox(window);
    ASSERT_GT(shown.Width, 0) << "no frame";
    // Twice the distance of the centres, which is a whole number whether the sizes are odd or even.
    EXPECT_LE(std::abs(2 * shown.Left + shown.Width - screenWidth), 1);
    EXPECT_LE(std::abs(2 * shown.Top + shown.Height - screenHeight), 1);

    ClickAt(window, More);
    const WindowBox open = FramedBox(window);
    EXPECT_EQ(open.Left, shown.Left);
    EXPECT_EQ(open.Top, shown.Top);
    EXPECT_EQ(open.Width, shown.Width);
    EXPECT_EQ(open.Height, shown.Height + 300) << "the panel is 300 pixels high";

    ClickAt(window, More);
    EXPECT_EQ(FramedBox(window), shown);
}

}  // namespace
