#include "platform/desktop/X11Layout.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

#include "platform/desktop/X11Monitors.h"

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

std::optional<int> WorkspaceCount(Display* display, Window root)
{
    const Atom property = XInternAtom(display, "_NET_NUMBER_OF_DESKTOPS", True);
    if (property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, property, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left, &data) !=
        Success)
        return std::nullopt;
    const std::unique_ptr<unsigned char, XFreeDeleter> held(data);
    if (type != XA_CARDINAL || format != 32 || items != 1)
        return std::nullopt;
    const long count = *reinterpret_cast<const long*>(data);
    return count > 0 ? std::optional<int>(static_cast<int>(count)) : std::nullopt;
}

}  // namespace

X11Layout ReadX11Layout()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return {};
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(name));
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display.get());
    return {ReadMonitorNames(display.get(), root), WorkspaceCount(display.get(), root)};
}
