#include "platform/desktop/X11RootPixmap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/backend/X11Connection.h"
#include "platform/backend/X11Pixmap.h"
#include "platform/backend/X11Property.h"
#include "platform/desktop/MonitorFill.h"
#include "platform/desktop/X11Monitors.h"
#include "platform/vcl/graphics/Bitmap.h"

namespace {

// The X protocol gives a pixmap's sides 16 bits, and servers take at most this much.
constexpr int LargestSide = 32767;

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

// A pixmap of the root's depth holding `picture`; None when the screen's visual has no direct colours.
Pixmap DrawPixmap(Display* display, int screen, const TBitmap& picture)
{
    // A bitmap's rows follow one another, top first.
    return backend::PixmapOfPixels(display, RootWindow(display, screen), *DefaultVisual(display, screen),
                                   static_cast<unsigned>(DefaultDepth(display, screen)), picture.ScanLine(0),
                                   picture.Width(), picture.Height());
}

// What the whole root window shows: the picture as it is where it alone covers the root, as on one monitor of
// its size; otherwise, in `composed`, the picture on every monitor. Without a pixmap as large as the root the
// server would tile the picture across it.
const TBitmap& RootPicture(Display* display, int screen, const TBitmap& picture,
                           const std::vector<MonitorShown>& others, TBitmap& composed)
{
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    const MonitorArea wholeRoot{0, 0, width, height};
    std::vector<MonitorArea> monitors = ReadMonitors(display, RootWindow(display, screen));
    if (monitors.empty())
        monitors.push_back(wholeRoot);
    if (monitors == std::vector{wholeRoot} && picture.Width() == width && picture.Height() == height)
        return picture;
    std::vector<MonitorShown> shown;
    for (const MonitorArea& monitor : monitors) {
        const auto own = std::find_if(others.begin(), others.end(),
                                      [&](const MonitorShown& other) { return other.Area == monitor; });
        shown.push_back({monitor, own == others.end() ? &picture : own->Wallpaper});
    }
    composed.SetSize(width, height);
    FillMonitors(shown, composed);
    return composed;
}

// The pixmap that a root window property names, or None.
Pixmap NamedPixmap(Display* display, Window root, Atom property)
{
    const std::vector<long> items = backend::PropertyItems(display, root, property, XA_PIXMAP, 1);
    return items.size() == 1 ? static_cast<Pixmap>(items.front()) : None;
}

void NamePixmap(Display* display, Window root, Atom property, Pixmap pixmap)
{
    XChangeProperty(display, root, property, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
}

}  // namespace

bool SetRootWindowPixmap(const TBitmap& picture, const std::vector<MonitorShown>& others,
                         const std::function<bool()>& ready)
{
    if (picture.Empty() || picture.Width() > LargestSide || picture.Height() > LargestSide)
        return false;
    ErrorTrap errors;
    const backend::X11Connection connection(XOpenDisplay(nullptr));
    if (!connection)
        return false;
    Display* display = connection.get();
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);

    // Until the pixmap is drawn nothing has changed, and closing the connection frees what was made.
    TBitmap composed;
    const Pixmap pixmap = DrawPixmap(display, screen, RootPicture(display, screen, picture, others, composed));
    if (pixmap == None || errors.Refused(display) || (ready && !ready()))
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
