/*
 * Runs hyprctl and reads its text line by line, each monitor's header opening an entry that the
 * lines after it fill in. The mode line has to come before the transform and disabled lines, which
 * alter the place it stored. Entries left without a size are dropped at the end, and only then is
 * the primary settled.
 */
#include "platform/desktop/HyprlandMonitors.h"

#include <cstdio>
#include <sstream>

#include "platform/process/ToolRunner.h"

std::vector<Monitor> ParseHyprlandMonitors(const std::string& described)
{
    std::vector<Monitor> monitors;
    std::istringstream lines(described);
    for (std::string line; std::getline(lines, line);) {
        char name[256] = {};
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        int turn = 0;
        char disabled[8] = {};
        if (std::sscanf(line.c_str(), "Monitor %255s (ID", name) == 1)
            monitors.push_back({name, {}, monitors.empty(), {}});
        else if (monitors.empty())
            continue;
        else if (std::sscanf(line.c_str(), " %dx%d@%*f at %dx%d", &width, &height, &left, &top) == 4)
            monitors.back().Place = {left, top, width, height};
        // Transforms 1, 3, 5 and 7 turn by 90 or 270 degrees, so that the mode's sides swap.
        else if (std::sscanf(line.c_str(), " transform: %d", &turn) == 1 && turn % 2 == 1)
            std::swap(monitors.back().Place.Width, monitors.back().Place.Height);
        else if (std::sscanf(line.c_str(), " disabled: %7s", disabled) == 1 && std::string(disabled) == "true")
            monitors.back().Place = {};
    }
    // Drops disabled monitors, whose place was emptied above, and headers that no mode line
    // followed.
    std::erase_if(monitors,
                  [](const Monitor& monitor) { return monitor.Place.Width <= 0 || monitor.Place.Height <= 0; });
    for (Monitor& monitor : monitors) {
        // Set again because the first monitor read may just have been erased.
        monitor.Primary = &monitor == &monitors.front();
        monitor.WorkArea = {0, 0, monitor.Place.Width, monitor.Place.Height};
    }
    return monitors;
}

std::vector<Monitor> ReadHyprlandMonitors()
{
    const ProgramResult result = RunTool({"hyprctl", "monitors"});
    return result.Succeeded() ? ParseHyprlandMonitors(result.Output) : std::vector<Monitor>{};
}
