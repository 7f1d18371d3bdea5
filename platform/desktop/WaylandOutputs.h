#pragma once
#include <vector>

#include "platform/desktop/Monitor.h"

// The outputs of the Wayland compositor that WAYLAND_DISPLAY names, as its protocol describes them, in the order
// it announces them, the first taken as the primary (Wayland names none). Each has its name (wl_output's from
// version 4 on, else xdg-output's), its place in the layout (xdg-output's logical position where the compositor
// has xdg-output, else wl_output's own) and its size in pixels: its current mode, turned as the output is turned,
// as sway's are (that is its logical size times its scale, where the scale is whole), or its logical size times
// its scale where it names no mode; and its size in the layout, xdg-output's logical size. None where no
// compositor answers within a tool's time limit.
std::vector<Monitor> ReadWaylandOutputs();
