#pragma once
#include <X11/Xlib.h>

#include <vector>

#include "platform/win/wallpaper/MonitorFill.h"

// The active monitors that RandR reports on the root window, the primary last; empty where the server has
// no RandR 1.5 or reports none.
std::vector<MonitorArea> ReadMonitors(Display* display, Window root);
