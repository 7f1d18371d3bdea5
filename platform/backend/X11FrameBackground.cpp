/*
 * Has the X server keep a copy of the frame as the background of SDL's window, and takes that
 * background away again on destruction. The display is remembered only once the background is set,
 * so after an early return the destructor does nothing.
 */
#include "platform/backend/X11FrameBackground.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/backend/X11Pixmap.h"

namespace backend {

X11FrameBackground::X11FrameBackground(SDL_Window* window, Frame frame)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the structure it may fill, so it is set
    // before the call.
    SDL_VERSION(&info.version);
    if (frame.IsEmpty() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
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
    display_ = display;
    window_ = xwindow;
}

X11FrameBackground::~X11FrameBackground()
{
    if (display_ == nullptr)
        return;
    XSetWindowBackgroundPixmap(display_, window_, None);
    // The request would otherwise wait in Xlib's buffer until something else sends it.
    XFlush(display_);
}

}  // namespace backend
