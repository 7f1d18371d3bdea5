// Prints where a user points at the main window's controls, a line "name x y" each, for the scripts that
// drive the window with xdotool.
#include <iostream>

#include "tests/e2e/MainWindowSpots.h"

int main()
{
    const MainWindowSpots& spots = Spots();
    const std::pair<const char*, Spot> named[] = {
        {"Grid", spots.Grid},       {"More", spots.More},         {"AutoRun", spots.AutoRun},
        {"Scaling", spots.Scaling}, {"Calendar", spots.Calendar}, {"BottomLeft", spots.BottomLeft},
        {"Big", spots.Big},         {"NameDays", spots.NameDays}, {"Save", spots.Save},
        {"Link", spots.Link},       {"SaveTop", spots.SaveTop},
    };
    for (const auto& [name, spot] : named)
        std::cout << name << ' ' << spot.X << ' ' << spot.Y << '\n';
}
