/*
 * Reads the active monitors through RandR and gives them in three forms. ReadRandrMonitors does
 * the asking, and the other two functions only filter or reorder its list, so its dropping of
 * monitors without a size holds for them too.
 */
#include "platform/desktop/X11Monitors.h"

#include <X11/extensions/Xrandr.h>

#include <memory>
#include <optional>

namespace {

using Monitors = std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)>;

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

// The active monitors as RandR 1.5 reports them; none where the server has no RandR 1.5.
Monitors ActiveMonitors(Display* display, Window root, int& count)
{
    // Set before the version check, so that the caller has a count of 0 when it returns early.
    count = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) || major < 1 ||
        (major == 1 && minor < 5))
        return Monitors(nullptr, XRRFreeMonitors);
    // True asks for active monitors only. The reply is one array, freed as a whole by
    // XRRFreeMonitors.
    return Monitors(XRRGetMonitors(display, root, True, &count), XRRFreeMonitors);
}

// None is never sent to the server, which would answer it with a protocol error. The text Xlib
// returns is copied, then freed with XFree.
std::string NameOf(Display* display, Atom name)
{
    const std::unique_ptr<char, XFreeDeleter> text(name == None ? nullptr : XGetAtomName(display, name));
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

std::vector<RandrMonitor> ReadRandrMonitors(Display* display, Window root)
{
    int count = 0;
    const Monitors reported = ActiveMonitors(display, root, count);
    std::vector<RandrMonitor> monitors;
    for (int index = 0; reported && index < count; ++index) {
        const XRRMonitorInfo& monitor = reported.get()[index];
        if (monitor.width > 0 && monitor.height > 0)
            monitors.push_back({NameOf(display, monitor.name),
                                {monitor.x, monitor.y, monitor.width, monitor.height},
                                monitor.primary != 0});
    }
    return monitors;
}

// Monitors without a name are left out, so an index here need not match one in ReadRandrMonitors.
std::vector<std::string> ReadMonitorNames(Display* display, Window root)
{
    std::vector<std::string> names;
    for (const RandrMonitor& monitor : ReadRandrMonitors(display, root))
        if (!monitor.Name.empty())
            names.push_back(monitor.Name);
    return names;
}

std::vector<MonitorArea> ReadMonitors(Display* display, Window root)
{
    // Drawn last, the primary shows the wallpaper whole where another monitor clones part of it.
    std::vector<MonitorArea> monitors;
    // Held back until the loop ends: a primary A reported before B and C gives B, C, A. Where none
    // is primary, RandR's order stays.
    std::optional<MonitorArea> primary;
    for (const RandrMonitor& monitor : ReadRandrMonitors(display, root)) {
        if (monitor.Primary)
            primary = monitor.Area;
        else
            monitors.push_back(monitor.Area);
    }
    if (primary)
        monitors.push_back(*primary);
    return monitors;
}
