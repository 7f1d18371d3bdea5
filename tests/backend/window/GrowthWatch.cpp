/*
 * Runs a thread that photographs one screen row again and again and compares it with the expected
 * pixels whenever the window has its grown height. The thread uses its own X connection, so its
 * requests do not mix with those of the window under test. The plain counts belong to the thread
 * until Stop() has joined it; only the atomic look count may be read earlier.
 */
#include "tests/backend/window/GrowthWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/backend/X11Connection.h"

namespace {

// XDestroyImage is a macro, so it needs a wrapper to serve as a deleter; it frees the pixels too.
struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

int HeightOf(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 ? attributes.height : -1;
}

}  // namespace

// The thread starts in the initialiser list, so watcher_ must stay the last member declared. The
// lambda copies the arguments, as the caller's string may be gone before the thread reads it.
GrowthWatch::GrowthWatch(const std::string& display, unsigned long window, int grownHeight, Point rowStart,
                         std::vector<std::uint32_t> expected)
    : expected_(std::move(expected)), watcher_([=, this] { Watch(display, window, grownHeight, rowStart); })
{
}

GrowthWatch::~GrowthWatch() { Stop(); }

GrowthWatch::Seen GrowthWatch::Stop()
{
    stop_ = true;
    // False after the first call, so the destructor can stop again.
    if (watcher_.joinable())
        watcher_.join();
    return seen_;
}

void GrowthWatch::Watch(const std::string& display, unsigned long window, int grownHeight, Point rowStart)
{
    const backend::X11Connection connection(XOpenDisplay(display.c_str()));
    if (!connection)
        return;
    Display* x = connection.get();
    const auto width = static_cast<unsigned>(expected_.size());
    while (!stop_) {
        // The height before and after the look, so that a look taken while the window shrank does not count.
        const int before = HeightOf(x, window);
        const std::unique_ptr<XImage, ImageDestroyer> row(
            XGetImage(x, DefaultRootWindow(x), rowStart.X, rowStart.Y, width, 1, AllPlanes, ZPixmap));
        if (!row || before != grownHeight || HeightOf(x, window) != grownHeight)
            continue;
        ++seen_.Grown;
        // The row is already fetched, so a caller that shrinks the window on seeing this count
        // cannot spoil the comparison below.
        ++grownLooks_;
        for (unsigned column = 0; column < width; ++column)
            if ((XGetPixel(row.get(), static_cast<int>(column), 0) & 0xFFFFFF) != expected_[column]) {
                ++seen_.Stale;
                // One wrong pixel is enough, so a look counts as stale at most once.
                break;
            }
    }
}
