/*
 * Reads the monitors' names and the window manager's workspace count from the X display, each left
 * empty where the display does not tell it.
 */
#include "platform/desktop/X11Layout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/backend/X11Connection.h"
#include "platform/backend/X11Property.h"
#include "platform/desktop/X11Monitors.h"

namespace {

std::optional<int> WorkspaceCount(Display* display, Window root)
{
    // True looks the atom up without making it; None means that no client has named it yet, so no
    // window can have the property.
    const Atom property = XInternAtom(display, "_NET_NUMBER_OF_DESKTOPS", True);
    if (property == None)
        return std::nullopt;
    const std::vector<long> count = backend::PropertyItems(display, root, property, XA_CARDINAL, 1);
    if (count.size() != 1 || count.front() <= 0)
        return std::nullopt;
    return static_cast<int>(count.front());
}

}  // namespace

backend::X11Connection OpenSessionDisplay()
{
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    return backend::X11Connection(name && *name ? XOpenDisplay(name) : nullptr);
}

X11Layout ReadX11Layout()
{
    const backend::X11Connection display = OpenSessionDisplay();
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display.get());
    return {ReadMonitorNames(display.get(), root), WorkspaceCount(display.get(), root)};
}
