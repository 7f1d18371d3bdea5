#pragma once
#include <string>
#include <vector>

#include "platform/desktop/MonitorFill.h"

// A monitor of the session, as its wallpaper is composed for it: its name as the session gives it ("HDMI-1";
// empty where it gives none), where it lies in the session's layout and its size in pixels (on X11 the root
// window's), whether it is the primary, and the part of it that the desktop leaves to windows, its panels'
// and docks' room taken off, relative to the monitor's top-left corner (the whole monitor where the session
// says nothing).
struct Monitor {
    std::string Name;
    MonitorArea Place;
    bool Primary = false;
    MonitorArea WorkArea;

    bool operator==(const Monitor&) const = default;
};

// A monitor and the picture file it is to show.
struct MonitorPicture {
    Monitor On;
    std::string Picture;
};

// The session's monitors, the primary first (the first one RandR reports where none is the primary): on X11
// the RandR 1.5 monitors of DISPLAY. One monitor is the program's window's screen (the headless backend's
// fixed size included), named as the session names it, so that one monitor gives the wallpaper it always had.
std::vector<Monitor> SessionMonitors();

// The RandR monitors of DISPLAY, the primary first, as SessionMonitors has them but without asking the
// program's window; none without an X display.
std::vector<Monitor> DisplayMonitors();

// `area` cut to the monitor and made relative to its top-left corner; the whole monitor where they do not meet.
MonitorArea WorkAreaOn(const MonitorArea& monitor, const MonitorArea& area);
