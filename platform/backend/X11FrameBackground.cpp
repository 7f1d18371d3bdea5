#include "platform/backend/X11FrameBackground.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

namespace backend {
namespace {

// The image's pixels are the frame's, so they are taken out before Xlib frees the image.
struct ImageDestroyer {
    void operator()(XImage* image) const
    {
        image->data = nullptr;
        XDestroyImage(image);
    }
};

// Whether the image takes a frame's rows as they are: 32-bit words of 0x00RRGGBB in this machine's byte
// order, one row after another.
bool TakesFrameRows(const XImage& image, const Visual& visual)
{
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == nativeOrder && image.bytes_per_line == 4 * image.width &&
           visual.red_mask == 0xFF0000 && visual.green_mask == 0x00FF00 && visual.blue_mask == 0x0000FF;
}

}  // namespace

X11FrameBackground::X11FrameBackground(SDL_Window* window, Frame frame)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (frame.IsEmpty() || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, xwindow, &attributes) == 0)
        return;
    const auto width = static_cast<unsigned>(frame.Width);
    const auto height = static_cast<unsigned>(frame.Height);
    const auto depth = static_cast<unsigned>(attributes.depth);
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XCreateImage(display, attributes.visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0));
    if (!image || !TakesFrameRows(*image, *attributes.visual))
        return;
    // Xlib only reads the pixels to send them.
    image->data = const_cast<char*>(reinterpret_cast<const char*>(frame.Pixels));
    const Pixmap pixmap = XCreatePixmap(display, xwindow, width, height, depth);
    const GC context = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, context, image.get(), 0, 0, 0, 0, width, height);
    XFreeGC(display, context);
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
    XFlush(display_);
}

}  // namespace backend
