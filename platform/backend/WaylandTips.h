#pragma once
#include "platform/backend/Backend.h"

#include <memory>

struct SDL_Window;

namespace backend {

// The tips of an SDL window on Wayland. SDL makes a tip window there a popup whose placement names only an
// offset, without the size and the anchor that the protocol asks for; the compositor refuses it and ends the
// connection, and with it the program. So the tip is a popup of the window's own surface made here, on SDL's
// connection: its pixels in shared memory, placed by the compositor and slid back onto the output where it
// would stick out, taking no input. Its events are read by SDL's own event loop. One tip shows at a time.
class WaylandTips {
public:
    // Binds what the compositor offers for popups on the window's connection; throws Exception where the
    // window is not SDL's Wayland one or the compositor lacks a part.
    explicit WaylandTips(SDL_Window* window);
    ~WaylandTips();
    WaylandTips(const WaylandTips&) = delete;
    WaylandTips& operator=(const WaylandTips&) = delete;

    // Shows the picture with its top-left corner at (x, y) of the window, in the window's pixels; replaces
    // the tip shown before. Throws Exception where its memory cannot be had.
    void Show(int x, int y, Frame picture);
    void Hide();

private:
    struct Globals;
    struct Tip;

    SDL_Window* window_;
    std::unique_ptr<Globals> globals_;
    std::unique_ptr<Tip> tip_;  // none while no tip shows
};

}  // namespace backend
