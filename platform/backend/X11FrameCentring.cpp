#include "platform/backend/X11FrameCentring.h"

#include "platform/backend/SdlX11Window.h"
#include "platform/backend/X11Property.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace backend {
namespace {

bool WindowManagerOffers(Display* display, Atom request)
{
    // With True the atom is only looked up: None means that nobody on this server has named it, so
    // it cannot be on offer.
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    if (request == None || supported == None)
        return false;
    const std::vector<long> atoms = PropertyItems(display, DefaultRootWindow(display), supported, XA_ATOM, 4096);
    return std::find(atoms.begin(), atoms.end(), static_cast<long>(request)) != atoms.end();
}

// Left, right, top and bottom, once the window manager has put them on the window; empty when it does not.
std::vector<long> AskForFrameExtents(Display* display, Window window, Atom request)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
    // Looking at the property leaves the window's events in the queue for SDL.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    for (int look = 0; look < 40; ++look) {
        std::vector<long> widths = PropertyItems(display, window, extents, XA_CARDINAL, 4);
        if (widths.size() == 4)
            return widths;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

}  // namespace

void CentreWithItsFrame(SDL_Window* hiddenWindow)
{
    const auto x11 = X11WindowOf(hiddenWindow);
    if (!x11)
        return;
    Display* display = x11->Connection;
    const Window window = x11->Id;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", True);
    if (!WindowManagerOffers(display, request))
        return;
    const std::vector<long> frame = AskForFrameExtents(display, window, request);
    if (frame.size() != 4)
        return;
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(hiddenWindow, &left, &top);
    left -= static_cast<int>((frame[0] + frame[1]) / 2);
    top -= static_cast<int>((frame[2] + frame[3]) / 2);
    XMoveWindow(display, window, left, top);
    // Window managers that place a new window by its size hints find the place there too.
    const std::unique_ptr<XSizeHints, int (*)(void*)> hints(XAllocSizeHints(), XFree);
    long supplied = 0;
    if (hints && XGetWMNormalHints(display, window, hints.get(), &supplied) != 0) {
        hints->x = left;
        hints->y = top;
        XSetWMNormalHints(display, window, hints.get());
    }
    XFlush(display);
}

}  // namespace backend
