#include "platform/win/wallpaper/X11RootPixmap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/Bitmap.h"

namespace {

// The X protocol gives a pixmap's sides 16 bits, and servers take at most this much.
constexpr int LargestSide = 32767;

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

struct XFreer {
    void operator()(unsigned char* data) const { XFree(data); }
};

// The image's pixels belong to a vector of ours, so they are taken out before Xlib frees the image.
struct ImageDestroyer {
    void operator()(XImage* image) const
    {
        image->data = nullptr;
        XDestroyImage(image);
    }
};

class GraphicsContext {
public:
    GraphicsContext(Display* display, Drawable drawable)
        : display_(display), context_(XCreateGC(display, drawable, 0, nullptr))
    {
    }
    ~GraphicsContext() { XFreeGC(display_, context_); }
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    GC Get() const { return context_; }

private:
    Display* display_;
    GC context_;
};

// Xlib hands protocol errors to one handler for the whole process, and its default one ends the process.
// While this lives, errors are only noted, so that a refused request makes our call fail instead.
class ErrorTrap {
public:
    ErrorTrap() : previous_(XSetErrorHandler(Note)) { noted_ = false; }
    ~ErrorTrap() { XSetErrorHandler(previous_); }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether a request sent since the last look was refused; waits for the server to answer them all.
    bool Refused(Display* display)
    {
        XSync(display, False);
        return std::exchange(noted_, false);
    }

private:
    static int Note(Display*, XErrorEvent*)
    {
        noted_ = true;
        return 0;
    }

    static inline bool noted_ = false;
    XErrorHandler previous_;
};

// An 8-bit channel placed in the bits of `mask`, whatever their number.
unsigned long Channel(std::uint8_t value, unsigned long mask)
{
    const int bits = std::popcount(mask);
    const unsigned long scaled = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return scaled << std::countr_zero(mask);
}

// Whether an image's rows hold pixels exactly as a bitmap's rows do: 32-bit words of 0x00RRGGBB in this
// machine's byte order, one row after another with no gap.
bool SameLayout(const XImage& image, const Visual& visual)
{
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    return image.bits_per_pixel == 32 && image.byte_order == nativeOrder && image.bytes_per_line == 4 * image.width &&
           visual.red_mask == 0xFF0000 && visual.green_mask == 0x00FF00 && visual.blue_mask == 0x0000FF;
}

// A pixmap of the root's depth holding `picture`; None when the screen's visual has no direct colours.
Pixmap DrawPixmap(Display* display, int screen, const TBitmap& picture)
{
    Visual* visual = DefaultVisual(display, screen);
    if (visual->c_class != TrueColor && visual->c_class != DirectColor)
        return None;
    const auto depth = static_cast<unsigned>(DefaultDepth(display, screen));
    const auto width = static_cast<unsigned>(picture.Width());
    const auto height = static_cast<unsigned>(picture.Height());

    const std::unique_ptr<XImage, ImageDestroyer> image(
        XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, width, height, 32, 0));
    if (!image)
        return None;
    std::vector<char> pixels;
    if (SameLayout(*image, *visual)) {
        // Xlib only reads the image's pixels to send them, so the bitmap's own rows serve.
        image->data = const_cast<char*>(reinterpret_cast<const char*>(picture.ScanLine(0)));
    } else {
        pixels.resize(static_cast<std::size_t>(image->bytes_per_line) * height);
        image->data = pixels.data();
    }
    for (int y = 0; y < picture.Height() && !pixels.empty(); ++y) {
        const TPixel* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const TPixel pixel = row[x];
            XPutPixel(image.get(), x, y,
                      Channel(static_cast<std::uint8_t>(pixel >> 16), visual->red_mask) |
                          Channel(static_cast<std::uint8_t>(pixel >> 8), visual->green_mask) |
                          Channel(static_cast<std::uint8_t>(pixel), visual->blue_mask));
        }
    }
    const Pixmap pixmap = XCreatePixmap(display, RootWindow(display, screen), width, height, depth);
    const GraphicsContext context(display, pixmap);
    XPutImage(display, pixmap, context.Get(), image.get(), 0, 0, 0, 0, width, height);
    return pixmap;
}

// The pixmap that a root window property names, or None.
Pixmap NamedPixmap(Display* display, Window root, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, property, 0, 1, False, XA_PIXMAP, &type, &format, &count, &left, &data) !=
        Success)
        return None;
    const std::unique_ptr<unsigned char, XFreer> held(data);
    if (type != XA_PIXMAP || format != 32 || count != 1)
        return None;
    // Xlib hands 32-bit items over as longs.
    Pixmap pixmap = None;
    std::memcpy(&pixmap, data, sizeof pixmap);
    return pixmap;
}

void NamePixmap(Display* display, Window root, Atom property, Pixmap pixmap)
{
    XChangeProperty(display, root, property, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
}

} // namespace

bool SetRootWindowPixmap(const TBitmap& picture)
{
    if (picture.Empty() || picture.Width() > LargestSide || picture.Height() > LargestSide)
        return false;
    ErrorTrap errors;
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(nullptr));
    if (!connection)
        return false;
    Display* display = connection.get();
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);

    // Until the pixmap is drawn nothing has changed, and closing the connection frees what was made.
    const Pixmap pixmap = DrawPixmap(display, screen, picture);
    if (pixmap == None || errors.Refused(display))
        return false;

    // A setter keeps its connection's resources, the pixmap among them, after it closes. When both
    // properties name the same pixmap, the previous setter left it so; its resources can go now that the
    // pixmap is replaced. It may have gone already, so a refusal here is no failure.
    const Atom rootPixmap = XInternAtom(display, "_XROOTPMAP_ID", False);
    const Atom setterPixmap = XInternAtom(display, "ESETROOT_PMAP_ID", False);
    const Pixmap previous = NamedPixmap(display, root, rootPixmap);
    if (previous != None && previous == NamedPixmap(display, root, setterPixmap)) {
        XKillClient(display, previous);
        errors.Refused(display);
    }

    NamePixmap(display, root, rootPixmap, pixmap);
    NamePixmap(display, root, setterPixmap, pixmap);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    XSetCloseDownMode(display, RetainPermanent);
    return !errors.Refused(display);
}
