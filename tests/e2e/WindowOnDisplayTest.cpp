#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/X11Session.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WaitFor.h"

// Xlib's macros last, after every header that could meet them.
#include "platform/backend/X11Connection.h"
#include <X11/extensions/Xfixes.h>

namespace {

// The pointer's shape as the X server shows it.
struct PointerShape {
    int Width = 0;
    int Height = 0;
    int HotX = 0;
    int HotY = 0;
    std::vector<unsigned long> Pixels;

    bool operator==(const PointerShape&) const = default;
};

PointerShape CurrentPointerShape()
{
    const backend::X11Connection display(XOpenDisplay(nullptr));
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XFixesQueryExtension(display.get(), &eventBase, &errorBase))
        return {};
    XFixesCursorImage* image = XFixesGetCursorImage(display.get());
    if (image == nullptr)
        return {};
    PointerShape shape{image->width, image->height, image->xhot, image->yhot,
                       std::vector<unsigned long>(image->pixels, image->pixels + image->width * image->height)};
    XFree(image);
    return shape;
}

class WindowOnDisplay : public ProgramInPictureFolder {
protected:
    // Starts the program on a desktop that asks for the scale; its window's id, empty when none shows.
    std::string Start(int scale = 1)
    {
        program_.emplace(StartInFolder(Program(), folder_.Path(),
                                       FreshSession(folder_.Path(), {"GDK_SCALE=" + std::to_string(scale)})));
        return display_.WaitForWindow("Pulvane 1.1", 60);
    }

    // The pixels of the grid's first cell, inside its 2-pixel border at (6, 6), that differ from the
    // thumbnail of that picture, each of its pixels a block of scale x scale.
    int FirstCellDifferences(const X11Session::Screenshot& shot, std::size_t picture, int scale) const
    {
        const TBitmap& thumbnail = (*pictures_)[picture]->GetThumbnail();
        int different = 0;
        for (int y = 0; y < thumbnail.Height() * scale; ++y)
            for (int x = 0; x < thumbnail.Width() * scale; ++x)
                different += shot.Pixel(8 * scale + x, 8 * scale + y) != thumbnail.ScanLine(y / scale)[x / scale];
        return different;
    }

    X11Session display_{1280, 1024};
    std::optional<RunningProgram> program_;  // ends before the display does
    const std::unique_ptr<TPictureList> pictures_ = LoadPictures(folder_.Path());
};

class WindowAtScale : public WindowOnDisplay, public testing::WithParamInterface<int> {};

TEST_P(WindowAtScale, OpensWithTheFirstThumbnailInTheGridsFirstCell)
{
    const int scale = GetParam();
    const std::string window = Start(scale);
    ASSERT_FALSE(window.empty()) << "no window titled Pulvane 1.1 appeared";
    ASSERT_FALSE(pictures_->empty());

    // The window shows while its catalogue fills: the first thumbnail comes soon after.
    X11Session::Screenshot shot;
    const bool shown = WaitFor(
        [&] {
            shot = display_.Shoot(window);
            return shot.Width == 115 * scale && shot.Height == 216 * scale && FirstCellDifferences(shot, 0, scale) == 0;
        },
        30);
    ASSERT_EQ(shot.Width, 115 * scale);
    ASSERT_EQ(shot.Height, 216 * scale);
    EXPECT_TRUE(shown) << FirstCellDifferences(shot, 0, scale)
                       << " pixels of the first cell unlike the first thumbnail";

    const int status = program_->Stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the program ends cleanly when asked to: status " << status;
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowAtScale, testing::Values(1, 2), [](const testing::TestParamInfo<int>& scale) {
    return "Times" + std::to_string(scale.param);
});

TEST_F(WindowOnDisplay, PointerIsAHandOverTheLinkOnly)
{
    const std::string window = Start();
    ASSERT_FALSE(window.empty());
    const MainWindowSpots& spots = Spots();
    ASSERT_TRUE(ClickAndSeeChange(window, spots.Grid)) << "the countdown did not stop";
    ASSERT_TRUE(ClickAndSeeChange(window, spots.More)) << "the panel, where the link is, did not open";

    // Over the button that opened the panel the pointer already has the shape it has over the grid.
    PointAt(window, spots.Grid);
    const PointerShape overGrid = CurrentPointerShape();
    ASSERT_FALSE(overGrid.Pixels.empty()) << "the X server told no pointer shape";
    PointAt(window, spots.Link);
    EXPECT_TRUE(WaitFor([&] { return CurrentPointerShape() != overGrid; }, 10)) << "no other shape over the link";
    PointAt(window, spots.Grid);
    EXPECT_TRUE(WaitFor([&] { return CurrentPointerShape() == overGrid; }, 10))
        << "the shape did not come back when the pointer left the link";
}

TEST_F(WindowOnDisplay, WheelOverTheGridScrollsItARowAStep)
{
    ASSERT_GE(pictures_->size(), 5u) << "too few pictures to scroll";
    const std::string window = Start();
    ASSERT_FALSE(window.empty());
    const Spot grid = Spots().Grid;
    ASSERT_TRUE(ClickAndSeeChange(window, grid)) << "the countdown did not stop";

    PointAt(window, grid, {"click", "5", "click", "5"});
    EXPECT_TRUE(WaitFor([&] { return FirstCellDifferences(display_.Shoot(window), 2, 1) == 0; }, 10))
        << "two steps towards the user";
    PointAt(window, grid, {"click", "4"});
    EXPECT_TRUE(WaitFor([&] { return FirstCellDifferences(display_.Shoot(window), 1, 1) == 0; }, 10))
        << "one step back";
}

// The session ends, or the X server dies, while the window is open.
TEST_F(WindowOnDisplay, EndsWhenItsDisplayGoesAway)
{
    auto ownDisplay = std::make_unique<VirtualDisplay>();
    ASSERT_FALSE(ownDisplay->Name().empty()) << "Xvfb did not start";
    {
        const ScopedEnvironment onOwnDisplay({{"DISPLAY", ownDisplay->Name()}});
        const std::string window = Start();
        ASSERT_FALSE(window.empty());
        // Stops the countdown, which would end the program by itself.
        ASSERT_TRUE(ClickAndSeeChange(window, Spots().Grid));
    }
    ownDisplay.reset();
    EXPECT_NE(program_->WaitForExit(10), -1) << "the program still runs without its display";
}

}  // namespace
