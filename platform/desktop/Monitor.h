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
    // Its size in the layout's own units where the session gives one: a Wayland output's logical size
    // (xdg-output), which is its size in pixels divided by its scale where the compositor lays its outputs out in
    // logical pixels, and its size in pixels where it lays them out in pixels (GNOME's default). Zero where the
    // layout counts the monitor's pixels (X11) or the session does not say (sway's and Hyprland's readers).
    int LayoutWidth = 0;
    int LayoutHeight = 0;

    // Where it lies in the layout, in the layout's own units.
    MonitorArea InLayout() const
    {
        return {Place.Left, Place.Top, LayoutWidth > 0 ? LayoutWidth : Place.Width,
                LayoutHeight > 0 ? LayoutHeight : Place.Height};
    }

    bool operator==(const Monitor&) const = default;
};

// A monitor and the picture file it is to show.
struct MonitorPicture {
    Monitor On;
    std::string Picture;
};
