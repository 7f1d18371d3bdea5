/*
 * Asks RandR for the monitors and turns them into plain areas for drawing. An empty result covers
 * every failure, so the caller needs a fallback of its own.
 */
#include "platform/win/wallpaper/X11Monitors.h"

#include <X11/extensions/Xrandr.h>

#include <memory>
#include <optional>

std::vector<MonitorArea> ReadMonitors(Display* display, Window root)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // XRRGetMonitors needs RandR 1.5, so 1.4 is turned down and 1.5 or 2.0 passes.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        major < 1 || (major == 1 && minor < 5))
        return {};
    int count = 0;
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> reported(
        XRRGetMonitors(display, root, True, &count), XRRFreeMonitors);
    if (!reported)
        return {};
    // Drawn last, the primary shows the wallpaper whole where another monitor clones part of it.
    std::vector<MonitorArea> monitors;
    // Held back until the loop ends, because the server may report the primary at any position: A,
    // primary, B becomes A, B, primary.
    std::optional<MonitorArea> primary;
    for (int index = 0; index < count; ++index) {
        const XRRMonitorInfo& monitor = reported.get()[index];
        if (monitor.width <= 0 || monitor.height <= 0)
            continue;
        const MonitorArea area{monitor.x, monitor.y, monitor.width, monitor.height};
        if (monitor.primary)
            primary = area;
        else
            monitors.push_back(area);
    }
    if (primary)
        monitors.push_back(*primary);
    return monitors;
}
