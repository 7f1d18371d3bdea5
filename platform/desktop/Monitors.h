#pragma once
#include <vector>

#include "platform/desktop/Monitor.h"

// The session's monitors, the primary first (the first one reported where none is the primary): on Wayland the
// compositor's outputs, on X11 the RandR 1.5 monitors of DISPLAY. One monitor is the program's window's screen (the
// headless backend's fixed size included), named as the session names it, so that one monitor gives the wallpaper it
// always had.
std::vector<Monitor> SessionMonitors();

// The monitors of the session, the primary first, as SessionMonitors has them but without asking the program's
// window: on sway (SWAYSOCK) its outputs (SwayOutputs.h), on Hyprland (HYPRLAND_INSTANCE_SIGNATURE) its monitors
// (HyprlandMonitors.h), on any other Wayland compositor (WAYLAND_DISPLAY) its outputs (WaylandOutputs.h), else the
// RandR monitors of DISPLAY; none without any.
std::vector<Monitor> DisplayMonitors();

// `area` cut to the monitor and made relative to its top-left corner; the whole monitor where they do not meet.
MonitorArea WorkAreaOn(const MonitorArea& monitor, const MonitorArea& area);
