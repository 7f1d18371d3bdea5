#pragma once
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/desktop/MonitorFill.h"

// The active monitors that RandR reports on the root window, the primary last; empty where the server has
// no RandR 1.5 or reports none.
std::vector<MonitorArea> ReadMonitors(Display* display, Window root);

// The names RandR gives the active monitors (for a monitor of one output, the output's, such as "HDMI-1"),
// in its order; empty where the server has no RandR 1.5 or reports none.
std::vector<std::string> ReadMonitorNames(Display* display, Window root);
