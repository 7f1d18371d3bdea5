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
    count = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) || major < 1 ||
        (major == 1 && minor < 5))
        return Monitors(nullptr, XRRFreeMonitors);
    return Monitors(XRRGetMonitors(display, root, True, &count), XRRFreeMonitors);
}

}  // namespace

std::vector<std::string> ReadMonitorNames(Display* display, Window root)
{
    int count = 0;
    const Monitors monitors = ActiveMonitors(display, root, count);
    std::vector<std::string> names;
    for (int index = 0; monitors && index < count; ++index) {
        const std::unique_ptr<char, XFreeDeleter> name(XGetAtomName(display, monitors.get()[index].name));
        if (name && *name.get())
            names.emplace_back(name.get());
    }
    return names;
}

std::vector<MonitorArea> ReadMonitors(Display* display, Window root)
{
    int count = 0;
    const Monitors reported = ActiveMonitors(display, root, count);
    if (!reported)
        return {};
    // Drawn last, the primary shows the wallpaper whole where another monitor clones part of it.
    std::vector<MonitorArea> monitors;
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
