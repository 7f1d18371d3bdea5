/*
 * Turns the frame into a pixmap that matches the window's visual and depth and sets it as the
 * window's background; the destructor takes it off over the same connection, so this object must
 * go before SDL closes the window.
 */
#include "platform/backend/X11FrameBackground.h"

#include "platform/backend/SdlX11Window.h"
#include "platform/backend/X11Pixmap.h"

namespace backend {

X11FrameBackground::X11FrameBackground(SDL_Window* window, Frame frame)
{
    const auto x11 = frame.IsEmpty() ? std::nullopt : X11WindowOf(window);
    if (!x11)
        return;
    Display* display = x11->Connection;
    const Window xwindow = x11->Id;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, xwindow, &attributes) == 0)
        return;
    const Pixmap pixmap = PixmapOfPixels(display, xwindow, *attributes.visual, static_cast<unsigned>(attributes.depth),
                                         frame.Pixels, frame.Width, frame.Height);
    if (pixmap == None)
        return;
    // The window keeps the pixmap for as long as it is its background.
    XSetWindowBackgroundPixmap(display, xwindow, pixmap);
    XFreePixmap(display, pixmap);
    // Set only once the background is in place, so the destructor does nothing after any of the
    // early returns.
    display_ = display;
    window_ = xwindow;
}

X11FrameBackground::~X11FrameBackground()
{
    if (display_ == nullptr)
        return;
    XSetWindowBackgroundPixmap(display_, window_, None);
    XFlush(display_);
}

}  // namespace backend
