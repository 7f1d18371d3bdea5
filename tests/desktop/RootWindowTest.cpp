#include "platform/desktop/DesktopWallpaper.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) clash with names in GoogleTest, so it comes after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/X11Connection.h"
#include "platform/desktop/MonitorFill.h"
#include "platform/desktop/WallpaperCopies.h"
#include "tests/desktop/TestPictures.h"
#include "tests/desktop/WallpaperSession.h"
#include "tests/support/RunProgram.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// A bare X11 session of the test's own on Xvfb, which keeps what clients retain after they leave.
class RootWindow : public WallpaperSession {
protected:
    static constexpr int Width = 96;
    static constexpr int Height = 64;

    void SetUp() override { StartDisplay(Width, Height); }

    void StartDisplay(int width, int height)
    {
        for (const std::string tool : {"Xvfb", "xwd", "xprop", ImageMagick.c_str()})
            if (!CanRun(tool))
                GTEST_SKIP() << "needs " << tool;
        display_ = std::make_unique<VirtualDisplay>(width, height);
        ASSERT_FALSE(display_->Name().empty()) << "Xvfb did not start";
        environment_.Set("DISPLAY", display_->Name());
        environment_.Set("XDG_SESSION_TYPE", "x11");
    }

    std::vector<std::uint8_t> ScreenRgb() const
    {
        const std::string screen = folder_.PathOf("screen.xwd");
        if (RunProgram({"xwd", "-root", "-silent", "-display", display_->Name(), "-out", screen}).ExitCode != 0)
            return {};
        return DecodedRgb(screen);
    }

    // The pixmap a root window property names, as xprop reads it; None when it names none.
    Pixmap RootProperty(const std::string& property) const
    {
        const std::string output = RunProgram({"xprop", "-root", "-display", display_->Name(), property}).Output;
        const std::string::size_type number = output.find("pixmap id # ");
        return number == std::string::npos ? None : std::stoul(output.substr(number + 12), nullptr, 16);
    }

    backend::X11Connection Connect() const { return backend::X11Connection(XOpenDisplay(display_->Name().c_str())); }

    // The size of `pixmap`, asked of the server by a client of our own; none when there is no such pixmap.
    std::optional<std::pair<unsigned, unsigned>> PixmapSize(Pixmap pixmap) const
    {
        const backend::X11Connection connection = Connect();
        if (!connection)
            return std::nullopt;
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        Window root = None;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        const Status found = XGetGeometry(connection.get(), pixmap, &root, &x, &y, &width, &height, &border, &depth);
        XSetErrorHandler(previous);
        return found ? std::optional(std::pair(width, height)) : std::nullopt;
    }

    static bool Apply(const std::unique_ptr<TBitmap>& picture)
    {
        picture->SaveToFile("tapeta.bmp");
        return SetDesktopWallpaper("tapeta.bmp");
    }

    std::unique_ptr<VirtualDisplay> display_;
};

TEST_F(RootWindow, ShowsThePictureFromAPixmapThatBothPropertiesName)
{
    const auto picture = TestPicture(Width, Height, 5);
    ASSERT_TRUE(Apply(picture));
    EXPECT_EQ(ScreenRgb(), RgbOf(*picture));
    const Pixmap pixmap = RootProperty("_XROOTPMAP_ID");
    ASSERT_NE(pixmap, None);
    EXPECT_EQ(RootProperty("ESETROOT_PMAP_ID"), pixmap);
    EXPECT_EQ(PixmapSize(pixmap), std::pair(unsigned{Width}, unsigned{Height}));
}

TEST_F(RootWindow, ASecondChangeFreesTheFirstPixmapWithItsClient)
{
    ASSERT_TRUE(Apply(TestPicture(Width, Height, 1)));
    const Pixmap first = RootProperty("_XROOTPMAP_ID");
    ASSERT_TRUE(PixmapSize(first));

    const auto second = TestPicture(Width, Height, 2);
    ASSERT_TRUE(Apply(second));
    const Pixmap now = RootProperty("_XROOTPMAP_ID");
    EXPECT_NE(now, first);
    EXPECT_TRUE(PixmapSize(now));
    EXPECT_FALSE(PixmapSize(first));
    EXPECT_EQ(ScreenRgb(), RgbOf(*second));
}

TEST_F(RootWindow, APictureTheDesktopIsNotToBeToldOfLeavesTheRootAsItWas)
{
    ASSERT_TRUE(Apply(TestPicture(Width, Height, 1)));
    const Pixmap first = RootProperty("_XROOTPMAP_ID");
    const std::vector<std::uint8_t> shown = ScreenRgb();

    bool asked = false;
    EXPECT_FALSE(SetDesktopWallpaper(*TestPicture(Width, Height, 2), {}, [&] {
        asked = true;
        return false;
    }));
    EXPECT_TRUE(asked);
    EXPECT_EQ(RootProperty("_XROOTPMAP_ID"), first);
    EXPECT_EQ(RootProperty("ESETROOT_PMAP_ID"), first);
    EXPECT_TRUE(PixmapSize(first)) << "the earlier pixmap is kept";
    EXPECT_EQ(ScreenRgb(), shown);
}

// What another program left on the root before us: which properties name its pixmap.
struct EarlierSetter {
    const char* Name;
    bool RootProperty;
    bool SetterProperty;
    bool PixmapKept;
};

void PrintTo(const EarlierSetter& setter, std::ostream* out) { *out << setter.Name; }

class EarlierRootPixmap : public RootWindow, public testing::WithParamInterface<EarlierSetter> {};

TEST_P(EarlierRootPixmap, IsFreedOnlyWhenBothPropertiesNameIt)
{
    // The other program keeps its resources after it leaves, as a setter does.
    Pixmap theirs = None;
    {
        const backend::X11Connection other = Connect();
        ASSERT_TRUE(other);
        const Window root = DefaultRootWindow(other.get());
        theirs = XCreatePixmap(other.get(), root, 4, 4, DefaultDepth(other.get(), DefaultScreen(other.get())));
        const Pixmap elsewhere = XCreatePixmap(other.get(), root, 2, 2, 1);
        const auto name = [&](const char* property, Pixmap pixmap) {
            XChangeProperty(other.get(), root, XInternAtom(other.get(), property, False), XA_PIXMAP, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&pixmap), 1);
        };
        name("_XROOTPMAP_ID", GetParam().RootProperty ? theirs : elsewhere);
        name("ESETROOT_PMAP_ID", GetParam().SetterProperty ? theirs : elsewhere);
        XSetCloseDownMode(other.get(), RetainPermanent);
    }
    ASSERT_TRUE(PixmapSize(theirs));

    const auto picture = TestPicture(Width, Height, 3);
    ASSERT_TRUE(Apply(picture));
    EXPECT_EQ(PixmapSize(theirs).has_value(), GetParam().PixmapKept);
    EXPECT_EQ(ScreenRgb(), RgbOf(*picture));
}

const EarlierSetter EarlierSetters[] = {
    {"NamedByBoth", true, true, false},
    {"NamedAsTheRootPixmapOnly", true, false, true},
    {"NamedAsTheSettersPixmapOnly", false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Properties, EarlierRootPixmap, testing::ValuesIn(EarlierSetters),
                         [](const testing::TestParamInfo<EarlierSetter>& test) { return test.param.Name; });

// A screen larger than the wallpaper, parted into monitors as RandR reports them: the primary of the
// wallpaper's size at the top left; to its right one of another shape; below it one that overlaps it; and
// a part of the screen that no monitor shows.
class RootWindowOnMonitors : public RootWindow {
protected:
    static constexpr int ScreenWidth = 160;
    static constexpr int ScreenHeight = 112;
    struct OtherMonitor {
        MonitorArea Area;
        int CoveredRows;  // at its top, where the primary overlaps it
    };
    const MonitorArea primary_{0, 0, Width, Height};
    const std::vector<OtherMonitor> others_{{{96, 0, 64, 48}, 0}, {{0, 40, 48, 48}, 24}};

    void SetUp() override
    {
        if (!CanRun("xrandr"))
            GTEST_SKIP() << "needs xrandr";
        StartDisplay(ScreenWidth, ScreenHeight);
        if (IsSkipped() || HasFatalFailure())
            return;
        // The screen's one output goes to the primary (named with a star), whose place it takes; the others
        // show no output.
        ASSERT_TRUE(SetMonitor("*primary", primary_, "screen"));
        for (std::size_t index = 0; index < others_.size(); ++index)
            ASSERT_TRUE(SetMonitor("other" + std::to_string(index), others_[index].Area, "none"));
    }

    bool SetMonitor(const std::string& name, const MonitorArea& area, const std::string& output) const
    {
        const std::string geometry = std::to_string(area.Width) + "/1x" + std::to_string(area.Height) + "/1+" +
                                     std::to_string(area.Left) + "+" + std::to_string(area.Top);
        return RunProgram({"xrandr", "-display", display_->Name(), "--setmonitor", name, geometry, output}).ExitCode ==
               0;
    }
};

// The pixels of the area of a picture as bytes R, G, B, rows from the top.
std::vector<std::uint8_t> RgbIn(const std::vector<std::uint8_t>& rgb, int width, const MonitorArea& area)
{
    std::vector<std::uint8_t> part;
    for (int y = area.Top; y < area.Top + area.Height; ++y) {
        const auto row = rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + area.Left) * 3;
        part.insert(part.end(), row, row + area.Width * 3);
    }
    return part;
}

TEST_F(RootWindowOnMonitors, CoverTheWholeRootWithThePictureOnEveryMonitor)
{
    const auto picture = TestPicture(Width, Height, 4);
    ASSERT_TRUE(Apply(picture));
    EXPECT_EQ(PixmapSize(RootProperty("_XROOTPMAP_ID")), std::pair(unsigned{ScreenWidth}, unsigned{ScreenHeight}));
    const std::vector<std::uint8_t> screen = ScreenRgb();
    ASSERT_EQ(screen.size(), std::size_t{ScreenWidth} * ScreenHeight * 3);

    // The primary shows the picture pixel for pixel, over the monitor that overlaps it.
    EXPECT_EQ(RgbIn(screen, ScreenWidth, primary_), RgbOf(*picture));
    // The others show it as it fills a monitor of their size, where the primary does not cover them.
    for (const auto& [other, covered] : others_) {
        TBitmap filled;
        filled.SetSize(other.Width, other.Height);
        FillMonitors(*picture, {{0, 0, other.Width, other.Height}}, filled);
        const MonitorArea shown{other.Left, other.Top + covered, other.Width, other.Height - covered};
        EXPECT_EQ(RgbIn(screen, ScreenWidth, shown),
                  RgbIn(RgbOf(filled), other.Width, {0, covered, other.Width, other.Height - covered}));
    }
    // No monitor shows the bottom right: it is black, not the picture tiled.
    EXPECT_EQ(RgbIn(screen, ScreenWidth, {48, 64, 112, 48}), std::vector<std::uint8_t>(112 * 48 * 3, 0));
}

// A wallpaper handed over in memory, as a change hands the one it composed: no file is read for it. A monitor
// whose copy is in memory shows that, whatever its file holds; a monitor whose copy is not is read from its file.
TEST_F(RootWindowOnMonitors, ShowTheWallpapersHandedInMemoryAndReadOnlyTheCopiesThatAreNot)
{
    const auto picture = TestPicture(Width, Height, 6);
    const auto onFile = TestPicture(others_[0].Area.Width, others_[0].Area.Height, 7);
    const std::shared_ptr<const TBitmap> inMemory = TestPicture(others_[0].Area.Width, others_[0].Area.Height, 8);
    const auto read = TestPicture(others_[1].Area.Width, others_[1].Area.Height, 9);
    const std::string heldCopy = WriteMonitorCopy(*onFile, "other0");
    WriteMonitorCopy(*read, "other1");
    ASSERT_FALSE(std::filesystem::exists("tapeta.bmp"));

    ASSERT_TRUE(SetDesktopWallpaper(*picture, {{heldCopy, inMemory}}));
    const std::vector<std::uint8_t> screen = ScreenRgb();
    ASSERT_EQ(screen.size(), std::size_t{ScreenWidth} * ScreenHeight * 3);
    EXPECT_EQ(RgbIn(screen, ScreenWidth, primary_), RgbOf(*picture));
    EXPECT_EQ(RgbIn(screen, ScreenWidth, others_[0].Area), RgbOf(*inMemory)) << "the copy in memory, not its file";
    const MonitorArea below = others_[1].Area;
    const int covered = others_[1].CoveredRows;
    EXPECT_EQ(RgbIn(screen, ScreenWidth, {below.Left, below.Top + covered, below.Width, below.Height - covered}),
              RgbIn(RgbOf(*read), below.Width, {0, covered, below.Width, below.Height - covered}))
        << "the copy read from its file";
}

}  // namespace
