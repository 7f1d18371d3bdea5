#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/WaitFor.h"

namespace {

// A desktop that draws its background on an X display: how its session names it, the programs that make it,
// and a command whose output holds a text once the desktop is up and would take a wallpaper.
struct X11Desktop {
    std::string Name;
    std::string CurrentDesktop;
    std::vector<std::vector<std::string>> Programs;
    std::vector<std::string> Up;
    std::string UpText;
};

void PrintTo(const X11Desktop& desktop, std::ostream* out) { *out << desktop.Name; }

// The middle of the screen, clear of the icons that desktops line up at the left and of panels.
constexpr ScreenRegion Middle = {320, 40, 1240, 700};

class OnX11Desktop : public RealDesktop, public testing::WithParamInterface<X11Desktop> {};

TEST_P(OnX11Desktop, ShowsEachNewWallpaperTheSecondChangeIncluded)
{
    const X11Desktop& desktop = GetParam();
    currentDesktop_ = desktop.CurrentDesktop;
    for (const auto& program : desktop.Programs)
        StartDesktop(program);
    ASSERT_TRUE(WaitFor([&] { return OutputInSession(desktop.Up).find(desktop.UpText) != std::string::npos; }, 60))
        << desktop.Name << " did not come up";

    // Two pictures far apart in colour, each shown in turn: a desktop that keeps the first because the
    // second comes under a name it has seen would fail the second.
    for (const char* sample : {"sunset-hills.jpg", "night-sky.jpg"}) {
        const auto wallpaper = ChangeWallpaperTo(sample);
        EXPECT_TRUE(ShowsOnScreen(*wallpaper, Middle)) << desktop.Name << " after the change to " << sample;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OnX11Desktop,
    testing::Values(
        // xfdesktop lists its pictures in its settings once it has drawn its own.
        X11Desktop{"Xfce",
                   "XFCE",
                   {{"xfdesktop", "--disable-wm-check"}},
                   {"xfconf-query", "-c", "xfce4-desktop", "-l"},
                   "/last-image"},
        X11Desktop{"Lxde", "LXDE", {{"pcmanfm", "--desktop"}}, WindowShows("pcmanfm"), "\n"},
        // A fresh profile shows no picture until it is told how to show one.
        X11Desktop{"LxqtFreshProfile", "LXQt", {{"pcmanfm-qt", "--desktop"}}, WindowShows("pcmanfm-qt"), "\n"},
        X11Desktop{
            "LxqtOwnProfile", "LXQt", {{"pcmanfm-qt", "--desktop", "--profile=lxqt"}}, WindowShows("pcmanfm-qt"), "\n"},
        X11Desktop{"Mate", "MATE", {{"caja", "--force-desktop", "--no-default-window"}}, WindowShows("caja"), "\n"},
        // The root window's own background, under a window manager that draws none.
        X11Desktop{
            "Openbox", "", {{"openbox", "--sm-disable"}}, {"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, "window id"}),
    [](const testing::TestParamInfo<X11Desktop>& desktop) { return desktop.param.Name; });

}  // namespace
