#pragma once
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/e2e/desktops/RealDesktop.h"
#include "tests/support/TempFolder.h"

// A desktop as the monitors' test starts it, and how the test knows it is up.
struct MonitorDesktop {
    std::string Name;
    std::string CurrentDesktop;
    std::vector<std::string> Program;
    std::vector<std::string> Up;
    std::string UpText;
    // Where the other monitors' pictures are read only when the desktop starts, as at the next login: the
    // desktop's settings file (in the home) that holds the primary's picture once the desktop has taken it.
    std::string PrimaryKeptIn;
    // The height of the panel the desktop puts along the primary's bottom edge, which the screen shows there.
    int PanelHeight = 0;
    // Where the desktop's session needs files of its own in the home: writes them and returns the command that
    // starts the session, which is then started instead of Program.
    std::vector<std::string> (*Session)(const TempFolder& home) = nullptr;
    // Whether the desktop sets the outputs to modes of its own when it starts, so that the test waits for that and
    // then sets them to its monitors again, as a user would in the desktop's display settings.
    bool SetsItsOwnModes = false;
};

struct Layout {
    std::string Name;
    DisplayMonitor Primary;
    DisplayMonitor Other;
};

void PrintTo(const MonitorDesktop& desktop, std::ostream* out);
void PrintTo(const Layout& layout, std::ostream* out);

using MonitorsCase = std::tuple<MonitorDesktop, Layout>;

// A landscape primary beside a portrait monitor, and two landscape monitors of different sizes.
extern const Layout MonitorLayouts[2];

// The test's name of a case: the desktop's and the layout's.
std::string MonitorsCaseName(const testing::TestParamInfo<MonitorsCase>& c);

// A desktop on two monitors that it sees as two, each an output of its own (Xorg's dummy driver): each monitor's
// part of the screen shows the wallpaper composed for it, the calendar whole on the primary. Instantiated with
// the light desktops in the desktops' tests, and with the heavy ones in the tests run with --all-desktops.
class MonitorsOnDesktop : public RealDesktop, public testing::WithParamInterface<MonitorsCase> {
protected:
    MonitorsOnDesktop() : RealDesktop({std::get<Layout>(GetParam()).Primary, std::get<Layout>(GetParam()).Other}) {}

    // Starts the desktop and waits until it is up.
    void StartUp(const MonitorDesktop& desktop);
};
