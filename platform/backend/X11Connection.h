#pragma once
#include <X11/Xlib.h>

#include <memory>

namespace backend {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// A connection to an X display (XOpenDisplay's), closed when this goes.
using X11Connection = std::unique_ptr<Display, DisplayCloser>;

}  // namespace backend
