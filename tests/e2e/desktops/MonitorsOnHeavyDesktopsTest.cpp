// The heavy desktops with two monitors (MonitorsOnDesktops.h): KDE Plasma shows a picture on each screen's
// desktop, Cinnamon one picture of the whole layout.
#include <gtest/gtest.h>

#include "tests/e2e/desktops/CinnamonSession.h"
#include "tests/e2e/desktops/MonitorsOnDesktops.h"

namespace {

const MonitorDesktop Desktops[] = {
    // Plasma's shell draws each screen's wallpaper in a window of its own; with no GPU, Qt Quick draws in
    // software. It answers desktop scripts once it has made a desktop for each screen.
    {"Plasma",
     "KDE",
     {"env", "QT_QUICK_BACKEND=software", "LIBGL_ALWAYS_SOFTWARE=1", "plasmashell"},
     {"gdbus", "call", "--session", "--dest", "org.kde.plasmashell", "--object-path", "/PlasmaShell", "--method",
      "org.kde.PlasmaShell.evaluateScript", "print(desktops().length)"},
     "('2',)",
     "",
     60},
    // Cinnamon's window manager gives the dummy outputs, of which it has no settings, their preferred modes
    // (1024 x 768) when it starts.
    {"Cinnamon", "X-Cinnamon", {}, CinnamonBackgroundDrawn, CinnamonBackgroundDrawnText, "", 40, CinnamonSession, true},
};

INSTANTIATE_TEST_SUITE_P(HeavyDesktops, MonitorsOnDesktop,
                         testing::Combine(testing::ValuesIn(Desktops), testing::ValuesIn(MonitorLayouts)),
                         MonitorsCaseName);

}  // namespace
