// Two monitors on one X screen (RandR monitors set with xrandr --setmonitor): each shows a wallpaper of its own
// size from a picture of its own, the calendar only on the primary, and changes go through the folder on both;
// and a panel's strut keeps the calendar within the work area.
#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status) clash with names in GoogleTest, so it comes after.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <set>

#include "tests/CaseName.h"
#include "tests/e2e/CapturedRun.h"
#include "tests/e2e/DesktopChecks.h"
#include "tests/e2e/ProgramInPictureFolder.h"
#include "tests/e2e/WindowManager.h"
#include "tests/support/JpegFixture.h"
#include "tests/support/RunProgram.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

struct Area {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct MonitorsCase {
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    Area Primary;
    Area Other;
    bool PortraitOther;

    friend void PrintTo(const MonitorsCase& c, std::ostream* out) { *out << c.Name; }
};

const MonitorsCase MonitorsCases[] = {
    {"LandscapePrimaryBesidePortrait", 3000, 1920, {0, 0, 1920, 1080}, {1920, 0, 1080, 1920}, true},
    {"TwoLandscapesOfDifferentSizes", 3200, 1080, {0, 0, 1920, 1080}, {1920, 0, 1280, 720}, false},
};

// How many pixels of the screenshot's area differ from the bitmap, which is as large as the area; -1 when not.
int PixelsUnlikeIn(const X11Session::Screenshot& shot, const Area& area, const TBitmap& bitmap)
{
    if (bitmap.Width() != area.Width || bitmap.Height() != area.Height || shot.Width < area.Left + area.Width ||
        shot.Height < area.Top + area.Height)
        return -1;
    int unlike = 0;
    for (int y = 0; y < area.Height; ++y)
        for (int x = 0; x < area.Width; ++x)
            unlike += shot.Pixel(area.Left + x, area.Top + y) != (bitmap.ScanLine(y)[x] & 0xFFFFFFu);
    return unlike;
}

// The picture a log line names for a wallpaper ("... monitor NAME from PICTURE saved as ..."); empty where none.
std::string PictureOf(const std::string& log, const std::string& monitorWords)
{
    std::smatch found;
    return std::regex_search(log, found, std::regex(monitorWords + " from (\\S+) saved as")) ? found[1].str() : "";
}

class MonitorsOnScreen : public ProgramInPictureFolder, public testing::WithParamInterface<MonitorsCase> {
protected:
    void SetUp() override
    {
        const MonitorsCase& c = GetParam();
        display_ = std::make_unique<X11Session>(c.ScreenWidth, c.ScreenHeight);
        ASSERT_TRUE(SetMonitor("*LEFT", c.Primary, "screen"));
        ASSERT_TRUE(SetMonitor("RIGHT", c.Other, "none"));
        // Two landscape pictures and two portrait ones, each of its own size so that no two are alike: whichever
        // the primary shows, one of each shape is left for the other monitor.
        LeavePictures({{"wide1.jpg", MakeJpeg({.Width = 640, .Height = 360})},
                       {"wide2.jpg", MakeJpeg({.Width = 800, .Height = 500})},
                       {"tall1.jpg", MakeJpeg({.Width = 360, .Height = 640})},
                       {"tall2.jpg", MakeJpeg({.Width = 400, .Height = 600})}});
        WriteCalendarOptions(folder_);
    }

    static bool SetMonitor(const std::string& name, const Area& area, const std::string& output)
    {
        const std::string geometry = std::to_string(area.Width) + "/1x" + std::to_string(area.Height) + "/1+" +
                                     std::to_string(area.Left) + "+" + std::to_string(area.Top);
        return RunProgram({"xrandr", "--setmonitor", name, geometry, output}).ExitCode == 0;
    }

    std::unique_ptr<X11Session> display_;
};

TEST_P(MonitorsOnScreen, EachMonitorShowsItsOwnWallpaperAndOnlyThePrimaryTheCalendar)
{
    const MonitorsCase& c = GetParam();
    const CapturedRun run = RunCapturing(Program(), folder_.Path(), FreshSession(folder_.Path()), {}, 60);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;

    TBitmap primary;
    primary.LoadFromFile(folder_.PathOf("tapeta.bmp"));
    ASSERT_EQ(std::pair(primary.Width(), primary.Height()), std::pair(c.Primary.Width, c.Primary.Height))
        << "tapeta.bmp is the primary's wallpaper at its size";
    const fs::path copy = MonitorCopy(folder_.Path(), "RIGHT");
    ASSERT_FALSE(copy.empty()) << "the other monitor's own copy, named by it\n" << run.Errors;
    const std::unique_ptr<TBitmap> other = BitmapOfPng(copy);
    ASSERT_EQ(std::pair(other->Width(), other->Height()), std::pair(c.Other.Width, c.Other.Height));

    const X11Session::Screenshot shot = X11Session::ShootRoot();
    EXPECT_EQ(PixelsUnlikeIn(shot, c.Primary, primary), 0) << "the primary's part of the screen";
    EXPECT_EQ(PixelsUnlikeIn(shot, c.Other, *other), 0) << "the other monitor's part of the screen";

    EXPECT_FALSE(RowsWithWhiteBands(primary, false).empty()) << "the calendar at the primary's bottom right";
    EXPECT_TRUE(RowsWithWhiteBands(*other, false).empty() && RowsWithWhiteBands(*other, true).empty())
        << "no calendar on the other monitor";

    const std::string primaryPicture = PictureOf(run.Errors, "wallpaper of the primary monitor LEFT");
    const std::string otherPicture = PictureOf(run.Errors, "wallpaper of the monitor RIGHT");
    EXPECT_FALSE(primaryPicture.empty()) << run.Errors;
    EXPECT_NE(otherPicture, primaryPicture) << run.Errors;
    EXPECT_EQ(otherPicture.starts_with("tall"), c.PortraitOther) << "the picture of the monitor's shape\n"
                                                                 << run.Errors;
}

// Changes on demand, one after another: the one round of the folder gives each monitor its own picture, of its
// shape on the other monitor. The round counts both monitors' pictures: the primary, which may show any, never
// shows one that either monitor showed at the change before (three of the four are left to it, and at most two
// were shown), and the folder is gone through within the first four changes.
TEST_P(MonitorsOnScreen, ChangesOnDemandGiveEachMonitorItsOwnPictureAndGoThroughTheFolder)
{
    const MonitorsCase& c = GetParam();
    std::set<std::string> shown;
    std::set<std::string> before;
    for (int change = 0; change < 6; ++change) {
        const CapturedRun run =
            RunCapturing(Program(), folder_.Path(), FreshSession(folder_.Path(), {"XDG_STATE_HOME"}), {"--change"}, 60);
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        const std::string primaryPicture = PictureOf(run.Errors, "wallpaper of the primary monitor LEFT");
        const std::string otherPicture = PictureOf(run.Errors, "wallpaper of the monitor RIGHT");
        ASSERT_FALSE(primaryPicture.empty() || otherPicture.empty()) << run.Errors;
        EXPECT_NE(otherPicture, primaryPicture) << "change " << change << "\n" << run.Errors;
        EXPECT_EQ(otherPicture.starts_with("tall"), c.PortraitOther) << "change " << change << "\n" << run.Errors;
        EXPECT_FALSE(before.contains(primaryPicture)) << "change " << change << " brings back " << primaryPicture;
        before = {primaryPicture, otherPicture};
        if (change < 4)
            shown.insert(before.begin(), before.end());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"tall1.jpg", "tall2.jpg", "wide1.jpg", "wide2.jpg"}));
    EXPECT_FALSE(fs::is_empty(folder_.PathOf(".local/state/pulvane")))
        << "the round is kept in the user's state folder";
}

INSTANTIATE_TEST_SUITE_P(Layouts, MonitorsOnScreen, testing::ValuesIn(MonitorsCases), CaseName());

// A dock along the bottom of the screen that keeps `height` rows for itself, as a desktop's panel does.
class Panel {
public:
    Panel(int screenWidth, int screenHeight, int height) : display_(XOpenDisplay(nullptr))
    {
        if (!display_)
            return;
        const Window root = DefaultRootWindow(display_);
        window_ = XCreateSimpleWindow(display_, root, 0, screenHeight - height, static_cast<unsigned>(screenWidth),
                                      static_cast<unsigned>(height), 0, 0, 0);
        const Atom dock = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
        // Left, right, top, bottom, then the start and end of each edge's span.
        const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenWidth - 1};
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
        XMapWindow(display_, window_);
        XFlush(display_);
    }
    ~Panel()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

private:
    ::Display* display_;
    Window window_ = 0;
};

class CalendarBesidePanel : public ProgramInPictureFolder {
protected:
    static constexpr int Width = 1280;
    static constexpr int Height = 800;

    std::vector<int> CalendarRows()
    {
        const CapturedRun run = RunCapturing(Program(), folder_.Path(), FreshSession(folder_.Path()), {}, 60);
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        TBitmap wallpaper;
        wallpaper.LoadFromFile(folder_.PathOf("tapeta.bmp"));
        EXPECT_EQ(std::pair(wallpaper.Width(), wallpaper.Height()), std::pair(Width, Height));
        return RowsWithWhiteBands(wallpaper, false);
    }

    X11Session display_{Width, Height};
};

TEST_F(CalendarBesidePanel, TheCalendarsBottomCornerIsTheWorkAreas)
{
    const WindowManager openbox;
    ASSERT_TRUE(openbox.Running());
    LeaveOnePicture(MakeJpeg({.Width = 640, .Height = 400}));
    WriteCalendarOptions(folder_);
    const std::vector<int> alone = CalendarRows();
    ASSERT_FALSE(alone.empty());

    constexpr int PanelHeight = 60;
    const Panel panel(Width, Height, PanelHeight);
    ASSERT_TRUE(WaitFor(
        [] {
            return RunProgram({"xprop", "-root", "_NET_WORKAREA"}).Output.find("0, 0, 1280, 740") != std::string::npos;
        },
        20))
        << "Openbox took no room for the panel: " << RunProgram({"xprop", "-root", "_NET_WORKAREA"}).Output;
    std::vector<int> raised = alone;
    for (int& row : raised)
        row -= PanelHeight;
    EXPECT_EQ(CalendarRows(), raised) << "the calendar's bands, moved up by the panel's height";
}

}  // namespace
