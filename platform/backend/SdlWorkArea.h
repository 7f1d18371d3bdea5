#pragma once

struct SDL_Window;

namespace backend {

// Moves the window up just enough that it ends within its screen's work area, the frame that a window manager
// draws round it counted (SDL reads _NET_WORKAREA and _NET_FRAME_EXTENTS on X11). Where the system places
// windows itself, as Wayland compositors do, nothing moves.
void KeepWithinWorkArea(SDL_Window* window);

}  // namespace backend
