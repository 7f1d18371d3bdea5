// Desktops with two monitors that they see as two, each an output of its own (Xorg's dummy driver), a landscape
// primary beside a portrait monitor and two landscape monitors of different sizes: each monitor's part of the
// screen shows the wallpaper composed for it, the calendar whole on the primary. MATE and LXQt show one picture
// of the whole layout, Xfce a picture in each monitor's own properties, LXDE the primary's at once and every
// other monitor's own from its desktop's settings, which pcmanfm reads when it starts.
#include <gtest/gtest.h>

#include "tests/e2e/desktops/MonitorsOnDesktops.h"

namespace {

const MonitorDesktop Desktops[] = {
    {"Mate", "MATE", {"caja", "--force-desktop", "--no-default-window"}, WindowShows("caja"), "\n"},
    // xfdesktop makes the properties of each monitor it finds, named by its output.
    {"Xfce",
     "XFCE",
     {"xfdesktop", "--disable-wm-check"},
     {"xfconf-query", "-c", "xfce4-desktop", "-l"},
     "/monitorDUMMY1/workspace0/last-image"},
    {"Lxqt", "LXQt", {"pcmanfm-qt", "--desktop"}, WindowShows("pcmanfm-qt"), "\n"},
    {"LxqtOwnProfile", "LXQt", {"pcmanfm-qt", "--desktop", "--profile=lxqt"}, WindowShows("pcmanfm-qt"), "\n"},
    {"Lxde",
     "LXDE",
     {"pcmanfm", "--desktop"},
     WindowShows("pcmanfm"),
     "\n",
     ".config/pcmanfm/default/desktop-items-0.conf"},
};

INSTANTIATE_TEST_SUITE_P(Desktops, MonitorsOnDesktop,
                         testing::Combine(testing::ValuesIn(Desktops), testing::ValuesIn(MonitorLayouts)),
                         MonitorsCaseName);

}  // namespace
