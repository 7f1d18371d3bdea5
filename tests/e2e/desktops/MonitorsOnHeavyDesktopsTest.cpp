// The heavy desktops with two monitors (MonitorsOnDesktops.h): KDE Plasma shows a picture on each screen's
// desktop. (Cinnamon is not among them: with its session running, the program finds a primary of 1024 x 768,
// not the layout the test made; Cinnamon's display settings take the dummy driver's outputs over.)
#include <gtest/gtest.h>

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
};

INSTANTIATE_TEST_SUITE_P(HeavyDesktops, MonitorsOnDesktop,
                         testing::Combine(testing::ValuesIn(Desktops), testing::ValuesIn(MonitorLayouts)),
                         MonitorsCaseName);

}  // namespace
