#pragma once
#include "platform/backend/Backend.h"

struct SDL_Window;
struct _XDisplay;

namespace backend {

// An X window has no background of its own, so the part that comes into view as it grows or as it is mapped
// keeps whatever the screen showed there until the program draws. While this lives, the X server fills such
// a part with the frame instead, in the same request that makes it visible. Nothing happens for a window that
// is not on X11, or whose visual has no direct colours.
class X11FrameBackground {
public:
    // The frame is the window's full picture, already enlarged to window pixels.
    X11FrameBackground(SDL_Window* window, Frame frame);
    // Later exposures are drawn by the program again, from a frame that may have changed since.
    ~X11FrameBackground();
    X11FrameBackground(const X11FrameBackground&) = delete;
    X11FrameBackground& operator=(const X11FrameBackground&) = delete;

private:
    _XDisplay* display_ = nullptr;  // SDL's connection, none while nothing was set
    unsigned long window_ = 0;
};

}  // namespace backend
