#pragma once
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/desktop/MonitorFill.h"

// One active monitor as RandR 1.5 reports it: its name (for a monitor of one output, the output's, such as
// "HDMI-1"; empty where it has none), where it shows on the root window, and whether it is the primary.
struct RandrMonitor {
    std::string Name;
    MonitorArea Area;
    bool Primary = false;
};

// The active monitors of a size above nothing, in RandR's order; empty where the server has no RandR 1.5 or
// reports none.
std::vector<RandrMonitor> ReadRandrMonitors(Display* display, Window root);

// The areas of the active monitors (ReadRandrMonitors), the primary last.
std::vector<MonitorArea> ReadMonitors(Display* display, Window root);

// The names RandR gives the active monitors, in its order.
std::vector<std::string> ReadMonitorNames(Display* display, Window root);
