#pragma once
#include <string>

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
