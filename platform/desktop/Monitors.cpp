/*
 * Finds the session's monitors by trying the sources from the most specific to the most general:
 * sway, Hyprland, other Wayland compositors, then X11. On X11 the window manager's one work area,
 * given for the whole root window, is cut to each RandR monitor. SessionMonitors puts the
 * program's window on top of this: it passes a list of several monitors through and otherwise
 * settles on a single one of the window's screen size.
 */
#include "platform/desktop/Monitors.h"

// The backend's names come before Xlib's macros (None, Bool), which would clash with them.
#include "platform/backend/Backend.h"
// clang-format off
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/backend/X11Connection.h"
#include "platform/backend/X11Property.h"
#include "platform/desktop/HyprlandMonitors.h"
#include "platform/desktop/SwayOutputs.h"
#include "platform/desktop/WaylandOutputs.h"
#include "platform/desktop/X11Layout.h"
#include "platform/desktop/X11Monitors.h"

namespace {

// The work area of the current workspace that the window manager names on the root window (_NET_WORKAREA,
// one rectangle per workspace), where it names one.
std::optional<MonitorArea> ReadWorkArea(Display* display, Window root)
{
    // True looks up an existing atom without creating one, so None means that no client has ever
    // named the property.
    const Atom workAreas = XInternAtom(display, "_NET_WORKAREA", True);
    if (workAreas == None)
        return std::nullopt;
    const Atom currentProperty = XInternAtom(display, "_NET_CURRENT_DESKTOP", True);
    const std::vector<long> current = currentProperty == None
                                          ? std::vector<long>{}
                                          : backend::PropertyItems(display, root, currentProperty, XA_CARDINAL, 1);
    // A missing or negative workspace number falls back to the first workspace.
    const long workspace = current.size() == 1 && current.front() >= 0 ? current.front() : 0;
    // The rectangles lie one after another, four numbers each: for workspace 2, 12 numbers are
    // read and its rectangle starts at index 8.
    const std::vector<long> areas = backend::PropertyItems(display, root, workAreas, XA_CARDINAL, 4 * (workspace + 1));
    const auto first = static_cast<std::size_t>(4 * workspace);
    // Some lists are shorter than the workspace number asks for; the caller then takes each
    // monitor whole.
    if (areas.size() < first + 4)
        return std::nullopt;
    return MonitorArea{static_cast<int>(areas[first]), static_cast<int>(areas[first + 1]),
                       static_cast<int>(areas[first + 2]), static_cast<int>(areas[first + 3])};
}

}  // namespace

std::vector<Monitor> DisplayMonitors()
{
    const char* sway = std::getenv("SWAYSOCK");
    // Sway's answer is final even when empty, and so is Hyprland's below; only the general Wayland
    // query goes on to X11 when it finds nothing.
    if (sway && *sway)
        return ReadSwayOutputs();
    const char* hyprland = std::getenv("HYPRLAND_INSTANCE_SIGNATURE");
    if (hyprland && *hyprland)
        return ReadHyprlandMonitors();
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland)
        if (std::vector<Monitor> outputs = ReadWaylandOutputs(); !outputs.empty())
            return outputs;
    const backend::X11Connection display = OpenSessionDisplay();
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display.get());
    const std::optional<MonitorArea> workArea = ReadWorkArea(display.get(), root);
    std::vector<Monitor> monitors;
    for (const RandrMonitor& found : ReadRandrMonitors(display.get(), root)) {
        const MonitorArea whole{0, 0, found.Area.Width, found.Area.Height};
        monitors.push_back(
            {found.Name, found.Area, found.Primary, workArea ? WorkAreaOn(found.Area, *workArea) : whole});
    }
    // Stable, so that the monitors beside the primary keep the order in which RandR reported them.
    std::stable_partition(monitors.begin(), monitors.end(), [](const Monitor& monitor) { return monitor.Primary; });
    if (!monitors.empty())
        monitors.front().Primary = true;
    return monitors;
}

MonitorArea WorkAreaOn(const MonitorArea& monitor, const MonitorArea& area)
{
    // The overlap is worked out in root coordinates and shifted at the end: a monitor {1920, 0,
    // 1920, 1080} and an area {0, 30, 3840, 1050} give {0, 30, 1920, 1050}.
    const int left = std::max(monitor.Left, area.Left);
    const int top = std::max(monitor.Top, area.Top);
    const int right = std::min(monitor.Left + monitor.Width, area.Left + area.Width);
    const int bottom = std::min(monitor.Top + monitor.Height, area.Top + area.Height);
    if (right <= left || bottom <= top)
        return {0, 0, monitor.Width, monitor.Height};
    return {left - monitor.Left, top - monitor.Top, right - left, bottom - top};
}

std::vector<Monitor> SessionMonitors()
{
    backend::Backend& window = backend::ProgramWindow();
    std::vector<Monitor> monitors = window.Headless() ? std::vector<Monitor>{} : DisplayMonitors();
    if (monitors.size() > 1)
        return monitors;
    const backend::ScreenSize screen = window.Screen();
    Monitor only{monitors.empty() ? std::string() : monitors.front().Name,
                 {0, 0, screen.Width, screen.Height},
                 true,
                 {0, 0, screen.Width, screen.Height}};
    // A monitor that matches the screen's size is kept whole, with its work area and position; at
    // any other size only its name is used.
    if (!monitors.empty() && monitors.front().Place.Width == screen.Width &&
        monitors.front().Place.Height == screen.Height)
        only = monitors.front();
    return {only};
}
